// The replay window's film clock, controls and bar, without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/replay/film_bar.h"
#include "app/replay/film_clock.h"
#include "app/replay/film_control.h"

namespace kr::test {
namespace {

using app::FilmButton;
using app::FilmControl;
using app::FilmSpeed;

// Each row passes explicit shown-frame indices 0 to 5, which ties the half-speed pattern to the
// index: even indices run one simulation frame and odd ones none, so six shown frames advance the
// film by three.
TEST(FilmClock, SimulationFramesPerShownFrameAtEachSpeedAndPaused) {
    struct Case {
        FilmSpeed speed;
        bool paused;
        std::vector<int> firstSix;
    };
    // The paused rows take the slowest and the fastest speed, since a pause must win over either
    // one.
    const Case cases[] = {
        {FilmSpeed::Half, false, {1, 0, 1, 0, 1, 0}},  // each simulation frame shown twice
        {FilmSpeed::Normal, false, {1, 1, 1, 1, 1, 1}},    {FilmSpeed::Double, false, {2, 2, 2, 2, 2, 2}},
        {FilmSpeed::Quadruple, false, {4, 4, 4, 4, 4, 4}}, {FilmSpeed::Half, true, {0, 0, 0, 0, 0, 0}},
        {FilmSpeed::Quadruple, true, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (int shown = 0; shown < 6; ++shown) got.push_back(app::simFramesPerShownFrame(c.speed, c.paused, shown));
        // The whole sequence is compared, not its sum: 0, 1, 0, 1, 0, 1 also adds up to three but
        // would start half speed with a frame that stands still.
        EXPECT_EQ(got, c.firstSix) << app::speedLabel(c.speed) << (c.paused ? " paused" : "");
    }
}

// The frames a control runs over `shown` shown frames.
int runFor(FilmControl& c, int shown) {
    // This advances the control itself, so successive calls on one control add up: the half-speed
    // beat and the time the bar stays shown both carry over to the next call.
    int n = 0;
    for (int i = 0; i < shown; ++i) n += c.nextShownFrame();
    return n;
}

// One control goes through the whole test, so each step starts from the speed and pause the step
// before left behind; moving a step changes what the later ones should expect.
TEST(FilmControl, KeysPauseResumeChooseSpeedsRestartAndLeave) {
    FilmControl c;
    EXPECT_EQ(runFor(c, 60), 60) << "1x: a second of film a second";
    struct KeyCase {
        const char* key;
        int framesIn60;
        const char* label;
    };
    // The order of the rows matters. "7" chooses no speed, so its row expects the 1x that "2" has
    // just set; placed after "4" it would have to expect 4x. The counts are 60 shown frames times
    // the speed, such as 60 x 0.5 = 30.
    for (const KeyCase& k : {KeyCase{"1", 30, "0.5x"}, KeyCase{"3", 120, "2x"}, KeyCase{"4", 240, "4x"},
                             KeyCase{"2", 60, "1x"}, KeyCase{"7", 60, "1x"}}) {
        EXPECT_EQ(c.key(k.key), FilmControl::Command::None);
        EXPECT_STREQ(app::speedLabel(c.speed()), k.label) << k.key;
        EXPECT_EQ(runFor(c, 60), k.framesIn60) << k.key;
    }
    // Half speed is set before the pause so that the 4x seen after it can only come from the key
    // pressed while paused.
    c.key("1");
    EXPECT_EQ(c.key("space"), FilmControl::Command::None);
    EXPECT_TRUE(c.paused());
    EXPECT_EQ(runFor(c, 30), 0) << "paused: the picture stands";
    c.key("4");
    EXPECT_EQ(runFor(c, 30), 0) << "a speed chosen while paused does not start the film";
    c.key("space");
    EXPECT_FALSE(c.paused());
    // Ten shown frames at 4x make 40, so the speed chosen during the pause was kept and took
    // effect on resuming.
    EXPECT_EQ(runFor(c, 10), 40);
    // Restart and Leave come back as commands for the caller to carry out. For a restart the
    // caller then reports back through restarted(), as done below.
    EXPECT_EQ(c.key("r"), FilmControl::Command::Restart);
    EXPECT_EQ(c.key("escape"), FilmControl::Command::Leave);
    // Pauses first, so that restarted() has a pause to clear.
    c.key("space");
    c.restarted();
    EXPECT_FALSE(c.paused()) << "a restart plays from the beginning";
    EXPECT_EQ(c.speed(), FilmSpeed::Quadruple) << "at the speed chosen";
}

TEST(FilmControl, HalfSpeedRunsOnTheFirstShownFrameAfterItIsChosen) {
    // Chosen after an odd number of shown frames, the half-speed beat starts afresh: the
    // next picture moves, it does not wait a frame.
    FilmControl c;
    // Three is odd on purpose: a beat counted on from here would stand at index 3, where half
    // speed runs nothing, and the next check would get 0.
    runFor(c, 3);
    c.key("1");
    EXPECT_EQ(c.nextShownFrame(), 1);
    EXPECT_EQ(c.nextShownFrame(), 0);
    // A pause keeps the beat where it stood: two shown frames went by, so the next runs one.
    c.key("space");
    // Five is odd too. If paused frames counted, the beat would stand at 2 + 5 = 7 and the next
    // frame would run nothing; held at 2, it runs one.
    runFor(c, 5);
    c.key("space");
    EXPECT_EQ(c.nextShownFrame(), 1);
}

TEST(FilmBar, EveryDrawnButtonIsClickableAndDoesWhatItSays) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{640, 360}, std::pair{1920, 1080}}) {
        app::FilmView v;
        v.frame = 120;
        v.total = 600;
        kr::DrawList list = app::filmOverlay(v, w, h);
        struct Want {
            const char* text;
            FilmButton button;
        };
        for (Want want : {Want{"pause", FilmButton::PauseResume}, Want{"0.5x", FilmButton::Half},
                          Want{"1x", FilmButton::Normal}, Want{"2x", FilmButton::Double},
                          Want{"4x", FilmButton::Quadruple}, Want{"restart", FilmButton::Restart}}) {
            // The exact text match passes over the status line, which holds "1x" only as part of a
            // longer text. The middle of the drawn rectangle then serves as the click point, so
            // the drawing and filmButtonAt must agree on the layout at each screen size.
            auto it = std::find_if(list.begin(), list.end(), [&](const DrawEntry& e) { return e.text == want.text; });
            // An assertion that stops the test, because the iterator is dereferenced next; the
            // same goes for the hit below.
            ASSERT_NE(it, list.end()) << want.text;
            const Rect& r = it->rect;
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.width, float(w)) << want.text << " inside the " << w << " screen";
            auto hit = app::filmButtonAt(w, h, r.x + r.width / 2, r.y + r.height / 2);
            ASSERT_TRUE(hit) << want.text;
            EXPECT_EQ(*hit, want.button) << want.text;
        }
        EXPECT_FALSE(app::filmButtonAt(w, h, float(w) / 2, float(h) / 2)) << "the picture above the bar is no button";
    }
    FilmControl c;
    // button() is called directly here; click(), with its own rule for a bar that has gone, is
    // tested further down.
    c.button(FilmButton::Double);
    EXPECT_EQ(c.speed(), FilmSpeed::Double);
    c.button(FilmButton::PauseResume);
    EXPECT_TRUE(c.paused());
    EXPECT_EQ(c.button(FilmButton::Restart), FilmControl::Command::Restart);
}

TEST(FilmBar, ShowsFrameTotalSpeedPausedAndTheEndCardsVerdict) {
    app::FilmView v;
    v.frame = 120;
    v.total = 600;
    v.speed = FilmSpeed::Double;
    v.paused = true;
    EXPECT_EQ(app::filmStatusLine(v), "frame 120 / 600   2x   paused");
    // Joins the entries with a bar after each one, so a search for "|play|" finds only an entry
    // whose whole text is "play".
    auto texts = [](const kr::DrawList& l) {
        std::string all;
        for (const DrawEntry& e : l) all += e.text + "|";
        return all;
    };
    std::string running = texts(app::filmOverlay(v, 1280, 720));
    EXPECT_NE(running.find("frame 120 / 600   2x   paused"), std::string::npos) << running;
    EXPECT_NE(running.find("|play|"), std::string::npos) << "paused, the button resumes: " << running;
    EXPECT_EQ(running.find("End of the replay"), std::string::npos);
    // The view is still paused here, yet the status line must read "end" in place of "paused".
    v.ended = true;
    v.frame = 600;
    v.verdict = "hash differs: recorded 0123456789abcdef, got fedcba9876543210";
    std::string ended = texts(app::filmOverlay(v, 1280, 720));
    EXPECT_NE(ended.find("End of the replay"), std::string::npos) << ended;
    EXPECT_NE(ended.find(v.verdict), std::string::npos) << ended;
    EXPECT_NE(ended.find("frame 600 / 600   2x   end"), std::string::npos) << ended;
}

// The bar stands over the game's on-screen controls: it goes a few seconds after the
// viewer's last key or click, stays while paused, and a click on the bare picture only
// brings it back (it never presses the button that was there).
TEST(FilmBar, GoesAfterAFewSecondsAndComesBackOnAKeyOrAClick) {
    FilmControl c;
    EXPECT_TRUE(c.barShown()) << "shown as the film starts";
    runFor(c, FilmControl::kBarShownFrames);
    EXPECT_FALSE(c.barShown());
    EXPECT_EQ(c.click(FilmButton::Double), FilmControl::Command::None);
    EXPECT_EQ(c.speed(), FilmSpeed::Normal) << "the first click only shows the bar";
    EXPECT_TRUE(c.barShown());
    // The same click again: now that the bar is back, it reaches the button.
    c.click(FilmButton::Double);
    EXPECT_EQ(c.speed(), FilmSpeed::Double);
    runFor(c, FilmControl::kBarShownFrames);
    EXPECT_FALSE(c.barShown());
    // The bar is away at this point, yet the key pauses at once. Only a click is spent on bringing
    // the bar back.
    c.key("space");
    runFor(c, 2 * FilmControl::kBarShownFrames);
    EXPECT_TRUE(c.barShown()) << "paused, the bar stays";
    c.key("space");
    runFor(c, FilmControl::kBarShownFrames);
    EXPECT_FALSE(c.barShown());
    c.key("3");
    EXPECT_TRUE(c.barShown());

    // Away, only the progress line is drawn, at the screen's bottom edge.
    app::FilmView v;
    v.frame = 300;
    v.total = 600;
    v.barShown = false;
    const kr::DrawList away = app::filmOverlay(v, 1280, 720);
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].rect.yMax(), 720);
    EXPECT_LE(away[0].rect.height, 4);
    // 300 of 600 frames on a screen 1280 wide gives 1280 x 300 / 600 = 640.
    EXPECT_FLOAT_EQ(away[0].rect.width, 640) << "half the film";
    // barShown is still false, so the end of the film must override it.
    v.ended = true;
    EXPECT_GT(app::filmOverlay(v, 1280, 720).size(), 3u) << "the end card brings the bar back";
}

// The end card is opaque over a dimmed picture: nothing of the game's panels reads through.
TEST(FilmBar, TheEndCardIsOpaqueOverTheDimmedPicture) {
    app::FilmView v;
    v.ended = true;
    v.frame = v.total = 600;
    v.verdict = "hash matches";
    const kr::DrawList l = app::filmOverlay(v, 1280, 720);
    // The list is searched in drawing order: the card must come before the title and the dimming
    // box before the card, or one would cover what should lie on top of it.
    auto title = std::find_if(l.begin(), l.end(), [](const DrawEntry& e) { return e.text == "End of the replay"; });
    ASSERT_NE(title, l.end());
    // The width limit keeps the full-width dimming box, which also lies around the title, from
    // being taken for the card.
    auto card = std::find_if(l.begin(), title, [&](const DrawEntry& e) {
        return e.kind == DrawKind::Box && e.rect.x <= title->rect.x && e.rect.xMax() >= title->rect.xMax() &&
               e.rect.y <= title->rect.y && e.rect.width < 1280;
    });
    ASSERT_NE(card, title) << "a card under the title";
    EXPECT_EQ(card->color.a, 1.0f);
    // Asking for a height over 600, not the full 720, lets the dimming stop short of the screen's
    // bottom edge.
    auto dim = std::find_if(l.begin(), card, [](const DrawEntry& e) {
        return e.kind == DrawKind::Box && e.rect.x == 0 && e.rect.y == 0 && e.rect.width == 1280 && e.rect.height > 600;
    });
    ASSERT_NE(dim, card) << "the picture dims behind the card";
    EXPECT_GE(dim->color.a, 0.6f);
}

}  // namespace
}  // namespace kr::test
