// Fixture: the ground floor reaching up (1).
#include "state/object_names.h"
#include "frontend/AdShow.h"
