#include "frontend/LanguageManager.h"

KR_REGISTER_CLASS(LanguageManager) {
    KR_FIELDS(mLanguage, isLoad);
}
