/*
 * Shows one timed text strip over the game. show() reuses the live notice or creates an object
 * that survives scene loads, then sets its text and time. frameStep() counts down in unscaled time
 * and destroys the object at zero, while onGui() draws the strip from the same two fields.
 */
#include "platform/ads/host_notice.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/gui.h"

namespace kr {

KR_REGISTER_CLASS(HostNotice) { KR_FIELDS(text, remaining); }

HostNotice& HostNotice::show(Engine& e, const std::string& text, float seconds) {
    HostNotice* n = e.world().findObjectOfType<HostNotice>();
    if (!n) {
        GameObject* go = e.world().create(kObjectName);
        e.world().dontDestroyOnLoad(go);
        n = go->addComponent<HostNotice>();
    }
    n->text = text;
    // A negative time becomes 0, which draws nothing and ends at the next frameStep().
    n->remaining = std::max(0.0f, seconds);
    return *n;
}

std::string HostNotice::storePageText(const std::string& page, bool chinese) {
    if (page.empty()) return chinese ? "更多精彩游戏" : "More games from the makers";
    return (chinese ? "将打开商店页面:\n" : "Opens the store page:\n") + page;
}

void HostNotice::frameStep() {
    remaining -= engine().clock().unscaledDeltaTime();
    if (remaining <= 0) destroy(&gameObject());
}

void HostNotice::onGui() {
    if (remaining <= 0 || text.empty()) return;
    Gui& g = gui();
    const float W = static_cast<float>(engine().screen().width());
    const float H = static_cast<float>(engine().screen().height());
    const float unit = std::min(W, H);
    g.setDepth(kDepth);
    // At 1920 by 1080 the strip is about 1459 wide and 216 high, starting at y 216; the font size
    // rounds to 42.
    const Rect strip(W * 0.12f, H * 0.2f, W * 0.76f, unit * 0.2f);
    g.setColor({0.05f, 0.05f, 0.08f, 0.92f});
    g.drawTexture(strip, "white");
    g.setColor({1, 0.8f, 0.2f, 1});
    g.drawTexture(Rect(strip.x, strip.y, strip.width, 3), "white");
    g.setColor(Color::white());
    GuiStyle s("hostNoticeText");
    s.fontSize = static_cast<int>(std::lround(unit / 26));
    s.bold = true;
    s.wordWrap = true;
    s.alignment = TextAnchor::MiddleCenter;
    s.normal.textColor = Color::white();
    g.label(Rect(strip.x + unit * 0.03f, strip.y, strip.width - unit * 0.06f, strip.height), text, s);
}

}  // namespace kr
