#include "frontend/MainMenuScript.h"

KR_REGISTER_CLASS(MainMenuScript) {
    KR_FIELDS(helpbool);
}
