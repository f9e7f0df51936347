// Fixture of the include-direction test: the engine reaching into the gameplay (2).
#include "platform/core/engine.h"
#include "race/PlayerControl.h"
#include "state/store_keys.h"
