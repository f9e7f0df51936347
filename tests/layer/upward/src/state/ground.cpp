// Fixture: the ground floor reaching up (1).
#include "frontend/AdShow.h"
#include "state/object_names.h"
