// Fixture: the program may include everything (0).
#include "scenes/catalogue.h"
#include "state/store_keys.h"
