#pragma once
// The options screen's Controls page: a row per rebindable action (its name, its keys,
// its pad buttons), a message line, Reset and Back, and the conflict dialog over it.
#include <vector>

#include "platform/core/engine.h"

namespace kr {
class UiText;
}

namespace kr::scenes::menu {

inline constexpr const char* kControlsPage = "ControlsPage";
inline constexpr const char* kControlsButton = "ControlsButton";  // on the options page
inline constexpr const char* kControlsResetButton = "ControlsResetButton";
inline constexpr const char* kControlsBackButton = "ControlsBackButton";
inline constexpr const char* kConflictDialog = "ControlsConflict";
inline constexpr const char* kSwapButton = "ControlsSwapButton";
inline constexpr const char* kSwapCancelButton = "ControlsCancelButton";
inline constexpr const char* kControlsMessage = "ControlsMessage";
// Row i's cells: "ControlsKey<i>", "ControlsPad<i>" (buttons), "ControlsName<i>".
inline constexpr const char* kKeyCellPrefix = "ControlsKey";
inline constexpr const char* kPadCellPrefix = "ControlsPad";

struct ControlsPageRig {
    Ref<GameObject> page;  // carries ControlsMenu
    std::vector<Ref<UiText>> names, keyCells, padCells;
    Ref<UiText> message;
    Ref<GameObject> conflictDialog;
    Ref<UiText> conflictText;
};

// Stands at `sortOrder` (its dialog two above), hidden until opened.
ControlsPageRig buildControlsPage(World& w, int sortOrder);
// The Open action the options page's Controls button calls.
std::string openControlsAction();

}  // namespace kr::scenes::menu
