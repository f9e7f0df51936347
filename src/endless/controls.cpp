#include "endless/controls.h"

KR_REGISTER_CLASS(controls) {
    c.field("dir", &controls::dir);
}
