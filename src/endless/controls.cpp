#include "endless/controls.h"

KR_REGISTER_CLASS(controls) {
    KR_FIELDS(dir);
}
