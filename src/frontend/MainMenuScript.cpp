#include "frontend/MainMenuScript.h"

KR_REGISTER_CLASS(MainMenuScript) {
    c.field("helpbool", &MainMenuScript::helpbool);
}
