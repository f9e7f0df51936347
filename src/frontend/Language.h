#pragma once
// Display language of the whole run, chosen once by LanguageManager.
enum class Language : int { English = 0, Chinese = 1 };
