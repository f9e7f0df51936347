#include "race/race_control_label.h"

#include <algorithm>

#include "frontend/LanguageManager.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "world/ControlHint.h"

namespace kr::race {

std::string controlName(const std::string& control, bool chinese) {
    const BindingAction* a = findBindingAction(control);
    if (!a) return "";
    return chinese ? a->chinese : a->english;
}

void drawControlLabel(Gui& g, const Rect& r, const std::string& control) {
    // A fifth of the control's height reads on a phone and leaves the icon clear.
    GuiStyle style("raceControlLabel");
    style.fontSize = std::max(12, static_cast<int>(r.height * 0.2f));
    style.bold = true;
    style.alignment = TextAnchor::LowerCenter;
    g.label(r, controlName(control, LanguageManager::mLanguage == Language::Chinese), style);
    const Input* in = engine().findModule<Input>();
    std::string hint = in ? ControlHint::hintFor(*in, control) : std::string();
    if (hint.empty()) return;
    style.alignment = TextAnchor::UpperCenter;
    style.normal.textColor = Color{1.0f, 0.9f, 0.3f, 1.0f};  // the key in gold, apart from the name
    g.label(r, hint, style);
}

}  // namespace kr::race
