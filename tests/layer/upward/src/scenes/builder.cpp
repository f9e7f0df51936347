// Fixture: a builder reaching into the program (1).
#include "frontend/AdShow.h"
#include "app/game_setup.h"
