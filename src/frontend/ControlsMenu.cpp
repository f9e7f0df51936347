/*
 * Rebinds keys as a small state machine held in waitingRow and conflictRow, where -1 means idle.
 * RebindKey or RebindPad starts a wait, frameStep passes the pressed key to capture, and capture
 * either assigns it at once or, on a clash, opens the dialog and leaves the bindings untouched
 * until AcceptSwap or CancelSwap. A wait cannot start while a conflict is open, and capture ends
 * the wait before it records a conflict, so the two states do not overlap. refresh redraws the
 * table from the key bindings and this state.
 */
#include "frontend/ControlsMenu.h"

#include <algorithm>

#include "frontend/bilingual_text.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/key_bindings.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

KR_REGISTER_CLASS(ControlsMenu) {
    KR_FIELDS(waitingRow, waitingPad, conflictRow);
    KR_ACTIONS(Open, Close, RebindKey, RebindPad, AcceptSwap, CancelSwap, ResetDefaults);
}

using kr::frontend::showText;

namespace {

const std::vector<kr::BindingAction>& actions() { return kr::bindingActions(); }

// Two keys give "A / B"; an empty list gives an empty string, which callers replace with their own
// word for no key.
std::string joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "" : " / ") + kr::keyLabel(k);
    return out;
}

std::string englishName(const std::string& action) {
    const kr::BindingAction* a = kr::findBindingAction(action);
    return a ? a->english : action;
}
std::string chineseName(const std::string& action) {
    const kr::BindingAction* a = kr::findBindingAction(action);
    return a ? a->chinese : action;
}

// The stick tilts and moves the focus, and the pad's Back is Esc: neither is offered.
bool capturable(const std::string& key) {
    // rfind with start 0 matches only at the beginning, so this rejects names that start with
    // "gamepad stick ", whatever direction follows.
    return key != "escape" && key != "gamepad back" && key.rfind("gamepad stick ", 0) != 0;
}

}  // namespace

void ControlsMenu::Open() {
    gameObject().setActive(true);
    refresh();
}

void ControlsMenu::Close() {
    // Goes first so that a pending swap is dropped, with its dialog, before the page is hidden.
    CancelSwap();
    waitingRow = -1;
    gameObject().setActive(false);
}

void ControlsMenu::onEnable() {
    // A wait or conflict left from an earlier showing is forgotten here; its key was never written
    // to the bindings.
    waitingRow = conflictRow = -1;
    if (kr::GameObject* d = conflictDialog.get()) d->setActive(false);
    const kr::KeyBindings& b = kr::keyBindings();
    if (!b.loadProblems().empty() && b.keepingDamagedFile()) {
        // Said where the player looks for it: the log alone is not enough (the log has
        // the full path and every problem; the page has room for the first, in short).
        std::string why = b.loadProblems().front();
        // Keeps the part before the first semicolon. Without one, find gives npos and the whole
        // text stays.
        why = why.substr(0, why.find(';'));
        say("bindings.json could not be used (" + why +
                "): default keys in use. It is kept as bindings.json.bad when you change a key.",
            "bindings.json 无法使用,正在使用默认按键;更改按键时原文件会保存为 bindings.json.bad。");
    } else {
        say("Choose a key to change it.", "选择一个按键来更改。");
    }
    refresh();
}

void ControlsMenu::RebindKey(int row) { wait(row, false); }
void ControlsMenu::RebindPad(int row) { wait(row, true); }

void ControlsMenu::wait(int row, bool pad) {
    // Rows index the action list directly later on, so a bad row stops here. An open conflict must
    // be settled before another wait starts.
    if (row < 0 || row >= static_cast<int>(actions().size()) || conflictRow >= 0) return;
    waitingRow = row;
    waitingPad = pad;
    if (pad)
        say("Press a button on the pad (Esc cancels).", "按下手柄上的一个按钮(Esc 取消)。");
    else
        say("Press a key (Esc cancels).", "按下一个键(Esc 取消)。");
    refresh();
}

void ControlsMenu::frameStep() {
    // closeDialog leaves the cell here. The request is kept over as many frames as it takes for
    // this page to become the front panel.
    if (kr::GameObject* cellObject = refocus_.get()) {
        kr::UiFocus& focus = kr::ui().focus();
        if (focus.panel() == &gameObject()) {
            focus.focus(cellObject->getComponent<kr::UiButton>());
            refocus_.reset();
        }
    }
    kr::Input& in = kr::input();
    // While this page is open its keys are its own: the menu behind must not also go back.
    auto backDown = [&] {
        // Escape works even when the menu-back command is bound to other keys, so the page can
        // still be left after any rebinding.
        if (!in.getKeyDown("escape") && !in.commandDown(kr::commands::kMenuBack)) return false;
        in.takeKey("escape");
        for (const std::string& k : in.keysFor(kr::commands::kMenuBack)) in.takeKey(k);
        return true;
    };
    if (conflictRow >= 0) {
        if (backDown()) CancelSwap();
        return;
    }
    if (waitingRow >= 0) {
        // Works on a copy, because the keys are taken from the input before they are examined
        // below.
        std::vector<std::string> down(in.keysDownThisFrame().begin(), in.keysDownThisFrame().end());
        // Nothing pressed while waiting acts on the page (Return would click, arrows move).
        for (const std::string& k : down) in.takeKey(k);
        if (std::find(down.begin(), down.end(), "escape") != down.end()) {
            waitingRow = -1;
            say("Cancelled: nothing changed.", "已取消,没有更改。");
            refresh();
            return;
        }
        // The first suitable key wins. A key of the other kind, such as a pad button during a
        // keyboard wait, is swallowed and the wait goes on.
        for (const std::string& k : down)
            if (capturable(k) && kr::isPadKey(k) == waitingPad) {
                capture(k);
                return;
            }
        return;
    }
    if (backDown()) Close();
}

void ControlsMenu::capture(const std::string& key) {
    const int row = waitingRow;
    const bool pad = waitingPad;
    // The row and column were copied above, so the wait can end here whichever way the key is
    // handled.
    waitingRow = -1;
    const std::string action = actions()[static_cast<size_t>(row)].name;
    kr::KeyBindings& b = kr::keyBindings();
    std::vector<std::string> others = kr::clashes(b.table(), action, key);
    if (others.empty()) {
        assign(row, pad, key);
        return;
    }
    // From here frameStep accepts only the back keys. The key and the clashing actions are kept
    // for AcceptSwap, and nothing is bound yet.
    conflictRow = row;
    conflictKey_ = key;
    conflictWith_ = others;
    std::string en, zh;
    for (const std::string& o : others) {
        en += (en.empty() ? "" : ", ") + englishName(o);
        zh += (zh.empty() ? "" : "、") + chineseName(o);
    }
    const std::string label = kr::keyLabel(key);
    const std::string old = joined(b.keysOf(action, pad));
    showText(conflictText,
             label + " is already bound to " + en + ".\nSwap: " + englishName(action) + " takes " + label + ", " + en +
                 " takes " + (old.empty() ? "no key" : old) + ".",
             label + " 已用于" + zh + "。\n交换:" + chineseName(action) + "使用 " + label + "," + zh + "使用 " +
                 (old.empty() ? "无" : old) + "。");
    say(label + " is already bound to " + en + ".", label + " 已用于" + zh + "。");
    if (kr::GameObject* d = conflictDialog.get()) d->setActive(true);
    refresh();
}

void ControlsMenu::assign(int row, bool pad, const std::string& key) {
    kr::KeyBindings& b = kr::keyBindings();
    const std::string action = actions()[static_cast<size_t>(row)].name;
    // Replaces the whole list of this kind: an action with two keyboard keys has one afterwards,
    // while its pad buttons are not part of the call.
    b.setKeys(action, pad, {key});
    if (!b.lastSaveError().empty())
        say("Changed for this run; " + b.lastSaveError(), "本次已更改,但无法保存按键设置。");
    else
        say(englishName(action) + ": " + kr::keyLabel(key), chineseName(action) + ":" + kr::keyLabel(key));
    refresh();
}

// Example: A has q, B has e and r, and e is pressed for A. A becomes e; B loses e, keeps r and
// receives q if that clashes with nothing, ending with r and q.
void ControlsMenu::AcceptSwap() {
    if (conflictRow < 0) return;
    kr::KeyBindings& b = kr::keyBindings();
    const int row = conflictRow;
    const std::string action = actions()[static_cast<size_t>(row)].name;
    const std::string key = conflictKey_;
    const std::vector<std::string> others = conflictWith_;
    const bool pad = kr::isPadKey(key);
    // Must be read before the next call overwrites the list, or there would be nothing to hand
    // over.
    const std::vector<std::string> given = b.keysOf(action, pad);
    // Done before the loop so that the trial tables below no longer show the old keys under this
    // action, where they could count as clashes.
    b.setKeys(action, pad, {key});
    std::string bare, bareZh;
    for (const std::string& o : others) {
        std::vector<std::string> keep;
        for (const std::string& k : b.keysOf(o, pad))
            if (k != key) keep.push_back(k);
        for (const std::string& k : given) {
            // If the action already held the contested key, it must not be handed back to the
            // other action.
            if (k == key) continue;
            // Tests each old key on a copy of the current table. With several other actions, keys
            // given to earlier ones are already in it, so a later one receives the same key only
            // if the two do not clash.
            kr::BindingTable trial = b.table();
            trial[o].push_back(k);
            if (kr::clashes(trial, o, k).empty()) keep.push_back(k);
        }
        b.setKeys(o, pad, keep);
        if (keep.empty()) {
            bare += (bare.empty() ? "" : ", ") + englishName(o);
            bareZh += (bareZh.empty() ? "" : "、") + chineseName(o);
        }
    }
    closeDialog();
    // There is one message line, so a failed save comes before an action left without keys, and
    // that before the plain result.
    if (!b.lastSaveError().empty())
        say("Changed for this run; " + b.lastSaveError(), "本次已更改,但无法保存按键设置。");
    else if (!bare.empty())
        say(bare + (pad ? " has no pad button now: choose one." : " has no key now: choose one."),
            bareZh + (pad ? "现在没有手柄按钮,请选择一个。" : "现在没有按键,请选择一个。"));
    else
        say(englishName(action) + ": " + kr::keyLabel(key) + " (swapped)",
            chineseName(action) + ":" + kr::keyLabel(key) + "(已交换)");
    refresh();
}

void ControlsMenu::CancelSwap() {
    // Without a conflict this does nothing, so Close and ResetDefaults can call it freely without
    // changing the message.
    if (conflictRow < 0) return;
    closeDialog();
    say("Cancelled: nothing changed.", "已取消,没有更改。");
    refresh();
}

void ControlsMenu::closeDialog() {
    const int row = conflictRow;
    // The column comes from the kind of the contested key, which closing the dialog does not
    // clear.
    const bool pad = kr::isPadKey(conflictKey_);
    conflictRow = -1;
    conflictWith_.clear();
    if (kr::GameObject* d = conflictDialog.get()) d->setActive(false);
    // The page takes the focus back on its first cell; the player was on this row.
    const auto& cells = pad ? padCells : keyCells;
    if (row >= 0 && row < static_cast<int>(cells.size()))
        if (kr::UiText* t = cells[static_cast<size_t>(row)].get()) refocus_ = kr::Ref<kr::GameObject>(&t->gameObject());
}

void ControlsMenu::ResetDefaults() {
    // Ends any open conflict first; its "Cancelled" message is then replaced by the one below.
    CancelSwap();
    waitingRow = -1;
    kr::KeyBindings& b = kr::keyBindings();
    b.resetToDefaults();
    if (!b.lastSaveError().empty())
        say("Defaults restored for this run; " + b.lastSaveError(), "本次已恢复默认按键,但无法保存。");
    else
        say("Default keys restored.", "已恢复默认按键。");
    refresh();
}

void ControlsMenu::say(const std::string& english, const std::string& chinese) { showText(message, english, chinese); }

void ControlsMenu::refresh() {
    const kr::KeyBindings& b = kr::keyBindings();
    for (size_t i = 0; i < actions().size(); ++i) {
        const kr::BindingAction& a = actions()[i];
        const int row = static_cast<int>(i);
        bool marked = row == conflictRow;
        // The test matters because onEnable resets conflictRow but leaves conflictWith_ filled;
        // old names must not mark rows.
        if (conflictRow >= 0)
            for (const std::string& o : conflictWith_) marked = marked || o == a.name;
        // The scene's lists may be shorter than the action list; rows without an element are
        // skipped.
        if (i < names.size()) {
            showText(names[i], a.english, a.chinese);
            if (kr::UiText* t = names[i].get()) t->color = marked ? kConflict : row == waitingRow ? kWaiting : kNormal;
        }
        for (int pad = 0; pad < 2; ++pad) {
            const auto& cells = pad ? padCells : keyCells;
            if (i >= cells.size()) continue;
            // waitingPad keeps its value after a wait ends, so it counts only together with a
            // matching row.
            const bool waiting = row == waitingRow && waitingPad == bool(pad);
            const std::string keys = joined(b.keysOf(a.name, pad));
            if (waiting && pad)
                showText(cells[i], "press a button", "按下一个按钮");
            else if (waiting)
                showText(cells[i], "press a key", "按下一个键");
            else
                showText(cells[i], keys.empty() ? "none" : keys, keys.empty() ? "无" : keys);
            // An action without a key of this kind stands out until it gets one.
            if (kr::UiText* t = cells[i].get()) t->color = waiting ? kWaiting : keys.empty() ? kConflict : kNormal;
        }
    }
}
