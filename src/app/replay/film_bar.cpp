/*
 * Builds the replay's overlay as a list of boxes and labels, and finds which button lies under a
 * point. Both work from buttonRect, so what is drawn and what can be clicked stay in step. Nothing
 * is kept between calls: the caller passes the whole FilmView and the screen size. Entries go in
 * from back to front, so a text follows the box it stands on.
 */
#include "app/replay/film_bar.h"

#include <algorithm>
#include <array>

namespace kr::app {

namespace {

struct BarButton {
    FilmButton button;
    const char* label;
};
// Left to right at the bar's right end.
constexpr std::array<BarButton, 6> kButtons{{{FilmButton::PauseResume, "pause"},
                                             {FilmButton::Half, "0.5x"},
                                             {FilmButton::Normal, "1x"},
                                             {FilmButton::Double, "2x"},
                                             {FilmButton::Quadruple, "4x"},
                                             {FilmButton::Restart, "restart"}}};

// Sizes for a 720-pixel-high screen, scaled with the screen so the bar reads the same
// in a small window (never below the 120-pixel screen's share).
float scaleOf(int screenHeight) { return std::max(0.35f, float(screenHeight) / 720.0f); }
float barHeight(float s) { return 40 * s; }
float buttonWidth(FilmButton b, float s) {
    return (b == FilmButton::PauseResume || b == FilmButton::Restart ? 84 : 56) * s;
}

// Walks from the right end back to button i, taking off each button's width and a gap of 6. At
// 1280x720 the last one, restart, goes 1274 - 90 = 1184, then + 6 gives x = 1190 and a right edge
// at 1274; 4x then spans 1128 to 1184. A new width in kButtons moves the buttons to its left by
// itself.
Rect buttonRect(size_t i, int w, int h) {
    float s = scaleOf(h);
    float x = float(w) - 6 * s;
    // The test comes before j is lowered, so the body runs for button i itself and not with a
    // wrapped index, even for i = 0.
    for (size_t j = kButtons.size(); j-- > i;) x -= buttonWidth(kButtons[j].button, s) + 6 * s;
    return Rect(x + 6 * s, float(h) - barHeight(s) + 5 * s, buttonWidth(kButtons[i].button, s), barHeight(s) - 10 * s);
}

// PauseResume lights up while paused, next to the chosen speed, so two buttons can be lit at once;
// Restart has no state to show.
bool selected(FilmButton b, const FilmView& v) {
    switch (b) {
        case FilmButton::Half:
            return v.speed == FilmSpeed::Half;
        case FilmButton::Normal:
            return v.speed == FilmSpeed::Normal;
        case FilmButton::Double:
            return v.speed == FilmSpeed::Double;
        case FilmButton::Quadruple:
            return v.speed == FilmSpeed::Quadruple;
        case FilmButton::PauseResume:
            return v.paused;
        case FilmButton::Restart:
            return false;
    }
    return false;
}

DrawEntry box(const Rect& r, const Rect& screen, Color c) {
    DrawEntry e;
    e.kind = DrawKind::Box;
    e.rect = r;
    e.clip = screen;
    e.color = c;
    return e;
}

DrawEntry label(const Rect& r, const Rect& screen, const std::string& text, int size, TextAnchor at, Color c) {
    DrawEntry e;
    e.kind = DrawKind::Label;
    e.rect = r;
    e.clip = screen;
    e.text = text;
    e.fontSize = size;
    e.alignment = at;
    e.textColor = c;
    return e;
}

}  // namespace

std::string filmStatusLine(const FilmView& v) {
    std::string line =
        "frame " + std::to_string(v.frame) + " / " + std::to_string(v.total) + "   " + speedLabel(v.speed);
    if (v.ended)
        line += "   end";
    else if (v.paused)
        line += "   paused";
    return line;
}

DrawList filmOverlay(const FilmView& v, int w, int h) {
    DrawList list;
    const float s = scaleOf(h);
    const Rect screen(0, 0, float(w), float(h));
    // The floor holds the text up on small screens: at the lowest scale 18 * 0.35 is cut to 6 and
    // becomes 8.
    const int text = std::max(8, int(18 * s));
    const Color white = Color::white();
    // The progress of the film, a thin line along the bar's top edge (alone at the screen's
    // bottom edge while the bar is away).
    float done = v.total > 0 ? std::min(1.0f, float(v.frame) / float(v.total)) : 1.0f;
    // An ended film skips this branch, so its bar and card are drawn whatever barShown says.
    if (!v.barShown && !v.ended) {
        list.push_back(box(Rect(0, float(h) - 3 * s, float(w) * done, 3 * s), screen, Color(1, 0.8f, 0.2f, 1)));
        return list;
    }
    list.push_back(box(Rect(0, float(h) - barHeight(s), float(w), barHeight(s)), screen, Color(0, 0, 0, 0.65f)));
    list.push_back(box(Rect(0, float(h) - barHeight(s), float(w) * done, 3 * s), screen, Color(1, 0.8f, 0.2f, 1)));
    list.push_back(label(Rect(12 * s, float(h) - barHeight(s), float(w) * 0.5f, barHeight(s)), screen,
                         "replay   " + filmStatusLine(v), text, TextAnchor::MiddleLeft, white));
    for (size_t i = 0; i < kButtons.size(); ++i) {
        Rect r = buttonRect(i, w, h);
        bool on = selected(kButtons[i].button, v);
        list.push_back(box(r, screen, on ? Color(1, 0.8f, 0.2f, 0.9f) : Color(1, 1, 1, 0.18f)));
        // The label names what a press would do, so a paused film offers "play" on the same
        // button.
        const char* name = kButtons[i].button == FilmButton::PauseResume && v.paused ? "play" : kButtons[i].label;
        list.push_back(label(r, screen, name, text, TextAnchor::MiddleCenter, on ? Color(0, 0, 0, 1) : white));
    }
    if (v.ended) {
        // The game's last picture dims behind an opaque card: a panel or dialog of the game
        // under it must not read through the verdict.
        list.push_back(box(Rect(0, 0, float(w), float(h) - barHeight(s)), screen, Color(0, 0, 0, 0.7f)));
        // Centred on the whole screen: at 1280x720 it covers x 280 to 1000 and y 240 to 480.
        Rect card(float(w) * 0.5f - 360 * s, float(h) * 0.5f - 120 * s, 720 * s, 240 * s);
        list.push_back(box(card, screen, Color(0.02f, 0.02f, 0.04f, 1)));
        Color verdict = v.matches ? Color(0.45f, 1, 0.45f, 1) : Color(1, 0.5f, 0.4f, 1);
        list.push_back(label(Rect(card.x, card.y + 30 * s, card.width, 40 * s), screen, "End of the replay",
                             std::max(10, int(28 * s)), TextAnchor::MiddleCenter, white));
        list.push_back(label(Rect(card.x + 10 * s, card.y + 96 * s, card.width - 20 * s, 44 * s), screen, v.verdict,
                             text, TextAnchor::MiddleCenter, verdict));
        list.push_back(label(Rect(card.x, card.y + 170 * s, card.width, 40 * s), screen,
                             "R: play it again    Esc: leave", text, TextAnchor::MiddleCenter,
                             Color(0.8f, 0.8f, 0.8f, 1)));
    }
    return list;
}

// The right and bottom edges are outside, and the gaps between buttons give nothing. Whether the
// bar is showing isn't known here; FilmControl::click drops the button when it was hidden.
std::optional<FilmButton> filmButtonAt(int w, int h, float x, float y) {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        Rect r = buttonRect(i, w, h);
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return kButtons[i].button;
    }
    return std::nullopt;
}

}  // namespace kr::app
