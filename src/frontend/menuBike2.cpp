/*
 * Registers the component and its shared counter, with no behaviour added.
 */
#include "frontend/menuBike2.h"

KR_REGISTER_CLASS(menuBike2) {
    KR_FIELDS(count);
}
