#pragma once
// The Controls page of the options screen: every action of the key bindings
// (binding_table.h) with its keyboard keys and its pad buttons, each cell a button.
//
// Choosing a cell (click, or Return / pad A on the focused cell) waits for the next key
// (keyboard column) or pad button (pad column): it becomes the action's only key of that
// kind. Esc cancels the wait. A key another action already uses at the same moment is a
// conflict: both rows are marked, the conflict dialog names the other action, and Swap
// gives the key to this action and this action's old keys to the other (Cancel, or Esc,
// changes nothing). An action left without a key of that kind is said so, never
// silently. Every change is applied and saved at once (KeyBindings).
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/resources/color.h"

namespace kr {
class UiText;
}

class ControlsMenu : public kr::Component {
    KR_COMPONENT(ControlsMenu)
public:
    static constexpr kr::Color kNormal{1, 1, 1, 1};
    static constexpr kr::Color kWaiting{1, 0.8f, 0.15f, 1};
    static constexpr kr::Color kConflict{1, 0.35f, 0.3f, 1};

    // ---- set in the scene: one entry per row, in bindingActions() order ----
    std::vector<kr::Ref<kr::UiText>> names, keyCells, padCells;
    kr::Ref<kr::UiText> message;             // the line under the table
    kr::Ref<kr::GameObject> conflictDialog;  // shown while a conflict waits for Swap or Cancel
    kr::Ref<kr::UiText> conflictText;

    // ---- state, readable by tests and scenario files ----
    int waitingRow = -1;  // the row whose cell waits for a key; -1 none
    bool waitingPad = false;
    int conflictRow = -1;  // the row a conflicting key was pressed for; -1 none

    // ---- public actions ----
    void Open();
    void Close();
    void RebindKey(int row);
    void RebindPad(int row);
    void AcceptSwap();
    void CancelSwap();
    void ResetDefaults();

    void onEnable() override;
    void frameStep() override;

private:
    void wait(int row, bool pad);
    void capture(const std::string& key);
    void assign(int row, bool pad, const std::string& key);
    void say(const std::string& english, const std::string& chinese);
    void refresh();
    void closeDialog();

    // The cell to give the focus back to once the page is the front panel again.
    kr::Ref<kr::GameObject> refocus_;
    std::string conflictKey_;
    std::vector<std::string> conflictWith_;
};
