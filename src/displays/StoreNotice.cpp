/*
 * Puts a warning on screen when progress will not be kept. A callback on scene loading checks the
 * store each time and, if it is not acquired, creates a new notice in that scene. The notice
 * stamps its start time, draws on GUI passes until its time is up, then stays in the scene without
 * drawing.
 */
#include "displays/StoreNotice.h"

#include <algorithm>

#include "frontend/LanguageManager.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/progress_store.h"
#include "state/object_names.h"

KR_REGISTER_CLASS(StoreNotice) { KR_FIELDS(heldByAnotherGame, shownSince); }

std::string StoreNotice::text(bool another, bool chinese) {
    if (another)
        return chinese ? "另一个游戏正在使用此数据文件夹：这里的进度和按键设置都不会保存"
                       : "Another game is using this data folder: nothing you do here is saved";
    return chinese ? "无法写入数据文件夹：这里的进度和按键设置都不会保存"
                   : "The data folder cannot be written: nothing you do here is saved";
}

void StoreNotice::start() { shownSince = kr::engine().clock().realtimeSinceStartup(); }

void StoreNotice::onGui() {
    // Real time: a pause card (time scale 0) does not keep it up.
    if (kr::engine().clock().realtimeSinceStartup() - shownSince > kShownSeconds) return;
    kr::Gui& g = kr::gui();
    const float W = float(kr::engine().screen().width()), H = float(kr::engine().screen().height());
    kr::GuiStyle style("storeNotice");
    style.fontSize = std::max(10, int(std::min(W, H) * 0.032f));
    style.alignment = kr::TextAnchor::MiddleCenter;
    style.wordWrap = true;
    style.normal.textColor = kr::Color{1.0f, 0.92f, 0.55f, 1.0f};
    g.setDepth(-1000);  // over every HUD and card
    // On a 1280 by 720 screen the strip starts at y 619.2 and is 72 high, with a font size of 23
    // (720 x 0.032, cut to a whole number).
    const kr::Rect strip{0.08f * W, 0.86f * H, 0.84f * W, 0.1f * H};
    g.setColor(kr::Color{0.0f, 0.0f, 0.0f, 0.72f});
    g.box(strip);
    // Back to white, so the label does not take on the strip's translucent black.
    g.setColor(kr::Color::white());
    g.label(strip, text(heldByAnotherGame, LanguageManager::mLanguage == Language::Chinese), style);
}

void StoreNotice::installOn(kr::Engine& e) {
    // The callback keeps a reference to the engine, so the engine must outlive it.
    e.scenes().onLoaded([&e](const std::string&) {
        const kr::ProgressStore* s = e.findModule<kr::ProgressStore>();
        if (!s || s->acquired()) return;
        auto* notice = e.world().create(kr::names::kStoreNotice)->addComponent<StoreNotice>();
        notice->heldByAnotherGame = s->heldByAnotherGame();
    });
}
