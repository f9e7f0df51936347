#include "platform/ads/rewarded_video_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "platform/input/binding_table.h"
#include "platform/input/input.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace kr {

KR_REGISTER_CLASS(RewardedVideoOverlay) {
    KR_FIELDS(parameter, length, remaining, chinese);
    KR_ACTIONS(close);
}

namespace {

// Above every panel of the game, so the blocker takes the touches first.
constexpr int kBlockerSortOrder = 1000000;

GuiStyle textStyle(int size, bool bold, TextAnchor align, Color color) {
    GuiStyle s("rewardedVideoText");
    s.fontSize = size;
    s.bold = bold;
    s.alignment = align;
    s.wordWrap = true;
    s.normal.textColor = color;
    return s;
}

}  // namespace

RewardedVideoOverlay& RewardedVideoOverlay::play(Engine& e, const std::string& parameter, float seconds, bool chinese,
                                                 std::function<void(bool)> done) {
    GameObject* go = e.world().create(kObjectName);
    auto* blocker = go->addComponent<UiRect>();
    blocker->stretch();
    blocker->sortOrder = kBlockerSortOrder;
    auto* img = go->addComponent<UiImage>();
    img->color = {0, 0, 0, 0};  // invisible: the GUI draws the look; this only takes touches
    auto* o = go->addComponent<RewardedVideoOverlay>();
    o->parameter = parameter;
    o->length = o->remaining = std::max(0.0f, seconds);
    o->chinese = chinese;
    o->done_ = std::move(done);
    e.world().dontDestroyOnLoad(go);
    // The video has the sound, as when the host's player takes the focus.
    if (Audio* a = e.findModule<Audio>()) {
        o->audioWasPaused_ = a->paused();
        a->setPaused(true);
    }
    return *o;
}

std::string RewardedVideoOverlay::title() const { return chinese ? "激励视频" : "Rewarded video"; }

std::string RewardedVideoOverlay::countdownText() const {
    int s = static_cast<int>(std::ceil(std::max(0.0f, remaining)));
    return chinese ? std::to_string(s) + " 秒后获得奖励" : "Reward in " + std::to_string(s) + " s";
}

void RewardedVideoOverlay::close() { finish(false); }

void RewardedVideoOverlay::frameStep() {
    if (answered_) return;
    // Real time: the game has usually stopped its own time while it waits for the video.
    remaining -= engine().clock().unscaledDeltaTime();
    if (remaining <= 0) {
        remaining = 0;
        finish(true);
        return;
    }
    // The player's back key, as bound (Esc and the pad's B unless rebound), so a player who
    // moved "back" elsewhere closes the video with the key every menu answers to.
    if (Input* in = engine().findModule<Input>(); in && in->commandDown(commands::kMenuBack)) finish(false);
}

void RewardedVideoOverlay::onGui() {
    if (answered_) return;
    Gui& g = gui();
    const float W = static_cast<float>(engine().screen().width());
    const float H = static_cast<float>(engine().screen().height());
    const float unit = std::min(W, H);
    g.setDepth(kDepth);

    // The whole screen is one invisible button, so no GUI button behind can be pressed.
    GuiStyle none("rewardedVideoBackdrop");
    none.normal.background = "transparent";
    g.button(Rect(0, 0, W, H), "", none);

    g.setColor({1, 1, 1, 0.8f});
    g.drawTexture(Rect(0, 0, W, H), "black");
    // The "video": a framed picture in the middle whose colour drifts as it plays.
    const Rect frame(W * 0.15f, H * 0.14f, W * 0.7f, H * 0.72f);
    float played = length > 0 ? 1.0f - remaining / length : 1.0f;
    g.setColor({0.85f, 0.85f, 0.9f, 1});
    g.drawTexture(Rect(frame.x - 3, frame.y - 3, frame.width + 6, frame.height + 6), "white");
    g.setColor({0.1f + 0.25f * played, 0.18f, 0.45f - 0.2f * played, 1});
    g.drawTexture(frame, "white");
    g.setColor(Color::white());

    const int titleSize = static_cast<int>(std::lround(unit / 12));
    const int textSize = static_cast<int>(std::lround(unit / 22));
    g.label(Rect(frame.x, frame.y + frame.height * 0.2f, frame.width, titleSize * 1.6f), title(),
            textStyle(titleSize, true, TextAnchor::MiddleCenter, Color::white()));
    g.label(Rect(frame.x, frame.y + frame.height * 0.5f, frame.width, textSize * 1.6f), countdownText(),
            textStyle(textSize, false, TextAnchor::MiddleCenter, {1, 0.9f, 0.4f, 1}));

    // Progress bar along the bottom of the picture.
    const Rect bar(frame.x + frame.width * 0.1f, frame.y + frame.height * 0.78f, frame.width * 0.8f, unit * 0.025f);
    g.setColor({0.2f, 0.2f, 0.25f, 1});
    g.drawTexture(bar, "white");
    g.setColor({1, 0.8f, 0.2f, 1});
    g.drawTexture(Rect(bar.x, bar.y, bar.width * std::clamp(played, 0.0f, 1.0f), bar.height), "white");
    g.setColor(Color::white());

    // Close, top right of the picture, big enough for a finger.
    const float c = std::max(48.0f, unit * 0.09f);
    GuiStyle closeStyle =
        textStyle(static_cast<int>(std::lround(c * 0.5f)), true, TextAnchor::MiddleCenter, Color::white());
    closeStyle.normal.background = "";
    if (g.button(Rect(frame.xMax() - c * 1.2f, frame.y + c * 0.2f, c, c), kCloseText, closeStyle)) finish(false);
}

void RewardedVideoOverlay::restoreAudio() {
    if (Audio* a = engine().findModule<Audio>()) a->setPaused(audioWasPaused_);
}

void RewardedVideoOverlay::finish(bool watched) {
    if (answered_) return;
    answered_ = true;
    restoreAudio();
    if (done_) done_(watched);
    done_ = nullptr;
    destroy(&gameObject());
}

void RewardedVideoOverlay::onDestroy() {
    if (answered_) return;
    answered_ = true;
    restoreAudio();
    if (done_) done_(false);
    done_ = nullptr;
}

}  // namespace kr
