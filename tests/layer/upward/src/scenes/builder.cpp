// Fixture: a builder reaching into the program (1).
#include "app/game_setup.h"
#include "frontend/AdShow.h"
