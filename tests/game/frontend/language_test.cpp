/*
 * Checks that labels, pictures, 3D texts and run summaries come out in the run's language, Chinese
 * or English. Plain tables first pin the static text rules. Components on hand-made elements then
 * show what enabling, ChangLanguage and relabelScene do, and real scenes show the manager choosing
 * a language and applying it on load. The static LanguageManager::mLanguage is the shared state:
 * components read it when enabled, so a test sets it before enabling an element or loading a
 * scene. In the scene tests start() has to come before the load, because it sets up the engine
 * with the device language.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "displays/RaceSummary.h"
#include "displays/RunSummary.h"
#include "frontend/LanguageImageComponent.h"
#include "frontend/LanguageManager.h"
#include "frontend/LanguageTextComponent.h"
#include "frontend/LanguageTextMeshComponent.h"
#include "frontend/ReplayButtons.h"
#include "game/fixtures/game_modules.h"
#include "game/scenes/endless_scene_fixture.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/prefabs/endless_panels.h"
#include "support/harness.h"
#include "world/ControlHint.h"

namespace kr {
namespace {

// ---- rules ----

TEST(LanguageRules, ChineseForEveryChineseDeviceLanguageOnly) {
    struct Case {
        const char* device;
        Language want;
    };
    // Both separators count, "zh_CN" as well as "zh-Hant", with or without an encoding suffix. An
    // empty language and the plain "C" locale fall back to English like any other language.
    for (Case c :
         {Case{"zh", Language::Chinese}, Case{"zh_CN.UTF-8", Language::Chinese}, Case{"zh-Hant", Language::Chinese},
          Case{"zh_TW", Language::Chinese}, Case{"en", Language::English}, Case{"en_US.UTF-8", Language::English},
          Case{"", Language::English}, Case{"fr", Language::English}, Case{"C", Language::English}})
        EXPECT_EQ(LanguageManager::languageFor(c.device), c.want) << '"' << c.device << '"';
}

TEST(LanguageRules, BackslashNAndStarBothBreakLines) {
    struct Case {
        const char* in;
        const char* out;
    };
    // These are C++ literals, so "\\n" is a backslash followed by the letter n, as typed into a
    // scene's text. Two breaks in a row are not merged, and a backslash with no n after it stays.
    // In "\\\\n" the first backslash is kept and the second pairs with the n.
    for (Case c : {Case{"a\\nb*c", "a\nb\nc"}, Case{"\\n*", "\n\n"}, Case{"**", "\n\n"}, Case{"", ""},
                   Case{"ends\\", "ends\\"}, Case{"\\\\n", "\\\n"}, Case{"no breaks", "no breaks"}})
        EXPECT_EQ(LanguageTextComponent::lineBreaks(c.in), c.out) << c.in;
}

// ---- the components on hand-made elements ----

class LanguageComponentTest : public test::EngineTest {
protected:
    // The texts are filled in after the component is added, so callers pass active = false and
    // switch the element on afterwards; enabling then finds both texts in place.
    LanguageTextComponent* textElement(const std::string& ch, const std::string& en, bool active = true) {
        GameObject* go = world().create("label");
        go->setActive(active);
        go->addComponent<UiRect>();
        go->addComponent<UiText>();
        auto* l = go->addComponent<LanguageTextComponent>();
        l->ChineseText = ch;
        l->EnglishText = en;
        return l;
    }
    static std::string shown(const LanguageTextComponent& l) { return l.gameObject().getComponent<UiText>()->text; }
};

TEST_F(LanguageComponentTest, OnlyAnExactOldWordIsPutRightWhenEnabled) {
    LanguageManager::mLanguage = Language::Chinese;
    struct Case {
        const char* scene;
        const char* shown;
    };
    // The whole string has to match: "对不起" starts with the old word "对", "游戏" contains "戏" and "加载
    // " has a trailing space, and all three stay as they are.
    for (Case c :
         {Case{"对", "确定"}, Case{"不", "取消"}, Case{"加载", "加载中"}, Case{"戏", "开始"}, Case{"附件", "配件"},
          Case{"范围", "开始射击"}, Case{"对不起", "对不起"}, Case{"加载 ", "加载 "}, Case{"游戏", "游戏"}}) {
        auto* l = textElement(c.scene, "en", false);
        l->gameObject().setActive(true);
        EXPECT_EQ(shown(*l), c.shown) << c.scene;
    }
}

TEST_F(LanguageComponentTest, TextFollowsTheRunsLanguageWhenEnabledAndWhenAsked) {
    auto* l = textElement("开始*游戏", "Start\\ngame", false);
    l->gameObject().setActive(true);
    EXPECT_EQ(shown(*l), "Start\ngame");
    LanguageManager::mLanguage = Language::Chinese;
    // Assigning mLanguage touches no element by itself; switching the element off and on runs the
    // enabling step again, which picks up the new language.
    l->gameObject().setActive(false);
    l->gameObject().setActive(true);
    EXPECT_EQ(shown(*l), "开始\n游戏");
    // The argument decides here, since mLanguage is still Chinese.
    l->ChangLanguage(Language::English);
    EXPECT_EQ(shown(*l), "Start\ngame");
}

TEST_F(LanguageComponentTest, ElementsWithoutTheirPartWarnOnceAndChangeNothing) {
    GameObject* go = world().create("bare");
    auto* t = go->addComponent<LanguageTextComponent>();
    auto* m = go->addComponent<LanguageTextMeshComponent>();
    auto* i = go->addComponent<LanguageImageComponent>();
    // Three rounds against an expected count of one show that a component warns the first time
    // only, not on every call.
    for (int n = 0; n < 3; ++n) {
        t->ChangLanguage(Language::Chinese);
        m->ChangLanguage(Language::Chinese);
        i->ChangLanguage(Language::Chinese);
    }
    EXPECT_EQ(logCount("has no text element"), 1);
    EXPECT_EQ(logCount("has no 3D text"), 1);
    EXPECT_EQ(logCount("has no image element"), 1);
}

TEST_F(LanguageComponentTest, PicturesAnd3DTextsSwapWithTheLanguage) {
    GameObject* pic = world().create("picture");
    pic->addComponent<UiRect>();
    auto* img = pic->addComponent<UiImage>();
    auto* li = pic->addComponent<LanguageImageComponent>();
    li->ChineseSprite = "logoCh";
    li->EnglishSprite = "logo";
    GameObject* sign = world().create("sign");
    auto* tm = sign->addComponent<TextMesh>();
    auto* lm = sign->addComponent<LanguageTextMeshComponent>();
    lm->ChineseText = "第*一";
    lm->EnglishText = "1st";
    // The language is passed in and mLanguage is left alone. One call has to reach both the
    // picture and the 3D text, and the star in the 3D text becomes a line break as it does in
    // labels.
    LanguageManager::relabelScene(Language::Chinese);
    EXPECT_EQ(img->texture, "logoCh");
    EXPECT_EQ(tm->text, "第\n一");
    LanguageManager::relabelScene(Language::English);
    EXPECT_EQ(img->texture, "logo");
    EXPECT_EQ(tm->text, "1st");
}

// ---- the manager in real scenes ----

class LanguageSceneTest : public test::EndlessSceneTest {
protected:
    // The game set up again on a device of that language, as a player's start-up is.
    void start(const std::string& deviceLanguage) {
        app::GameSetup setup;
        setup.language = deviceLanguage;
        ads_ = &test::useGameEngine(engine_, setup);
    }
    std::string text(const std::string& object) { return named(object)->getComponent<UiText>()->text; }
};

TEST_F(LanguageSceneTest, DeviceLanguageIsChosenOnceAndAnyLaterManagerRemovesItself) {
    start("zh_CN.UTF-8");
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_TRUE(LanguageManager::isLoad);
    // If the second manager chose again it would now read "en", so the Chinese expected below
    // proves that the first choice holds.
    eng().device().language = "en";
    GameObject* second = world().create("LanguageManager");
    second->addComponent<LanguageManager>();
    frames(1);
    EXPECT_EQ(world().findObjectsOfType<LanguageManager>(true).size(), 1u);
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese) << "decided once per run";
    load("endlessMode");
    EXPECT_EQ(logCount("Chinese======================="), 1) << "one relabel per load, by the first manager";
}

TEST_F(LanguageSceneTest, EndlessSceneShowsChineseEverywhereEvenInClosedPanels) {
    start("zh");
    load("endlessMode");
    // The panel is still closed when its texts are read, so the relabel on load must reach
    // inactive objects too.
    EXPECT_FALSE(named("skipPanel")->activeSelf());
    EXPECT_EQ(text("skipTitle"), "你被击倒了!\n观看视频立即继续骑行");
    EXPECT_EQ(text(scenes::kSkipButton), "跳过");
    beginRun();
    // Opening the panel enables its components, which set their texts once more; the result must
    // still be Chinese.
    named("skipPanel")->setActive(true);
    EXPECT_EQ(text(scenes::kSkipButton), "跳过");
}

// Every scene of the build list in both languages: a text added to any scene without its
// Chinese fails here. Texts a component writes itself (the result panels' figures, the
// replay note) take the run's language from that component instead.
class EveryScene : public LanguageSceneTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(EveryScene, EveryRetainedTextExistsInBothLanguages) {
    auto [index, chinese] = GetParam();
    ASSERT_LT(index, eng().scenes().sceneCount());
    start(chinese ? "zh" : "en");
    eng().scenes().loadNow(index);
    // No frame runs after the load, so the texts must already be right at that point, and the
    // pointers gathered here stay good for the loop below.
    std::set<const UiText*> replayNotes;  // written by the card's ReplayButtons in the run's language
    for (ReplayButtons* b : world().findObjectsOfType<ReplayButtons>(true)) replayNotes.insert(b->note.get());
    for (UiText* t : world().findObjectsOfType<UiText>(true)) {
        if (t->gameObject().getComponent<RunSummary>() || t->gameObject().getComponent<RaceSummary>() ||
            t->gameObject().getComponent<ControlHint>())
            continue;
        // The note is known only through its ReplayButtons, so it is matched by pointer and not by
        // a component on its own object.
        if (replayNotes.count(t)) continue;
        auto* l = t->gameObject().getComponent<LanguageTextComponent>();
        // This has to be an ASSERT because l is dereferenced next; it ends the test for this scene
        // at the first text without the component.
        ASSERT_NE(l, nullptr) << "\"" << t->text << "\" on " << t->gameObject().name() << " has no language component";
        EXPECT_FALSE(l->ChineseText.empty() || l->EnglishText.empty()) << t->gameObject().name();
        const std::string& want = chinese ? l->ChineseText : l->EnglishText;
        // The stored text may hold break marks, so it goes through the same conversion before
        // comparing.
        EXPECT_EQ(t->text, LanguageTextComponent::lineBreaks(want)) << t->gameObject().name();
    }
}

// Eleven scene indices times two languages give 22 tests, with names such as scene3_zh. The range
// is fixed: a scene at index 11 or above is covered only once the upper bound is raised.
INSTANTIATE_TEST_SUITE_P(BuildList, EveryScene, ::testing::Combine(::testing::Range(0, 11), ::testing::Bool()),
                         [](const auto& info) {
                             return "scene" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_zh" : "_en");
                         });

TEST(RunSummaryText, FiguresInBothLanguagesAndCashOnlyAtGameOver) {
    EXPECT_EQ(RunSummary::summary(RunSummary::Kind::Over, 750, 1234, 750, 1750, false),
              "Score  750\nDistance  1234 m\nCash earned  +750\nCash  1750");
    EXPECT_EQ(RunSummary::summary(RunSummary::Kind::Over, 750, 1234, 750, 1750, true),
              "得分  750\n距离  1234 m\n获得金币  +750\n金币总数  1750");
    EXPECT_EQ(RunSummary::summary(RunSummary::Kind::Pause, 50, 10, 0, 0, true), "得分  50\n距离  10 m");
    // The two cash figures are 99 here and still do not appear, so it is the kind that hides them
    // and not a zero amount.
    EXPECT_EQ(RunSummary::summary(RunSummary::Kind::Complete, 50, 10, 99, 99, false), "Score  50\nDistance  10 m");
}

TEST_F(LanguageSceneTest, EachLoadRelabelsTheNewScene) {
    start("en");
    load("endlessMode");
    EXPECT_EQ(text(scenes::kSkipButton), "Skip");
    // Whatever changed the run's language, the next load applies it to that scene.
    LanguageManager::mLanguage = Language::Chinese;
    load("endlessMode");
    EXPECT_EQ(text(scenes::kSkipButton), "跳过");
    // One line for each of the two loads: the first logged English, the second Chinese, and the
    // assignment in between logged nothing.
    EXPECT_EQ(logCount("English======================="), 1);
    EXPECT_EQ(logCount("Chinese======================="), 1);
    EXPECT_EQ(world().findObjectsOfType<LanguageManager>(true).size(), 1u) << "kept across loads";
}

}  // namespace
}  // namespace kr
