#include "frontend/LanguageManager.h"

KR_REGISTER_CLASS(LanguageManager) {
    c.field("mLanguage", &LanguageManager::mLanguage);
    c.field("isLoad", &LanguageManager::isLoad);
}
