#pragma once
// A label a component rewrites (a value, a key name, a message): both languages go to the
// label's language component, so a later relabel keeps it right, and the run's language
// is shown now.
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/ui_text.h"

namespace kr::frontend {

void showText(const Ref<UiText>& label, const std::string& english, const std::string& chinese);

}  // namespace kr::frontend
