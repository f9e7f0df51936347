// Fixture: gameplay reaching into the builders and the program (2); the rest is allowed.
#include <vector>

#include "app/cli.h"
#include "displays/pop_up.h"
#include "endless/rider_rig.h"
#include "scenes/prefabs/result_card.h"
