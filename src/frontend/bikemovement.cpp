/*
 * Registers a component with no fields, calls or behaviour.
 */
#include "frontend/bikemovement.h"

KR_REGISTER_CLASS(bikemovement) {}
