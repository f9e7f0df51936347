/*
 * Looks textures up by name through the engine's resource store and reads single pixels back to
 * see which image came out. Some lookups are repeated, because caching, logging and pointer
 * stability only show on a second request. The painter test works on a Texture of its own, without
 * the store.
 */
#include <gtest/gtest.h>

#include "platform/resources/resources.h"
#include "platform/resources/texture_painter.h"
#include "support/harness.h"

namespace kr {
namespace {

class ResourcesTest : public test::EngineTest {};

TEST_F(ResourcesTest, BuiltInTexturesKnowTheirNameAndColour) {
    struct Case {
        const char* name;
        Color expected;
    };
    for (const Case& c :
         {Case{"white", Color::white()}, Case{"black", Color::black()}, Case{"transparent", Color::clear()}}) {
        const Texture* t = resources().texture(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->name(), c.name);
        EXPECT_TRUE(t->valid());
        EXPECT_EQ(t->pixel(0, 0), c.expected) << c.name;
        EXPECT_EQ(t->pixel(t->width() - 1, t->height() - 1), c.expected) << c.name;
    }
}

TEST_F(ResourcesTest, UnknownNameGivesNullAndOneLogLine) {
    EXPECT_EQ(resources().texture("noSuchSkin"), nullptr);
    // The repeated request must not log again, so code that asks for a missing name over and over
    // cannot flood the log. A different unknown name still gets its own line.
    EXPECT_EQ(resources().texture("noSuchSkin"), nullptr);
    EXPECT_EQ(resources().texture("noSuchBadge"), nullptr);
    EXPECT_EQ(logCount("noSuchSkin"), 1);
    EXPECT_EQ(logCount("noSuchBadge"), 1);
}

TEST_F(ResourcesTest, RegisteredGeneratorRunsOnceAndReRegistrationKeepsThePointer) {
    int runs = 0;
    resources().registerTexture("badge", [&](Texture& t) {
        ++runs;
        paint::solid(t, 8, 2, Color::red());
    });
    const Texture* first = resources().texture("badge");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(resources().texture("badge"), first);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first->width(), 8);
    EXPECT_EQ(first->height(), 2);
    EXPECT_EQ(first->pixel(7, 1), Color::red());

    uint32_t rev = first->revision();
    // Callers may hold the first pointer for long, so the new image has to appear behind it. The
    // higher revision tells them that the pixels changed.
    resources().registerTexture("badge", [](Texture& t) { paint::solid(t, 2, 2, Color::blue()); });
    EXPECT_EQ(resources().texture("badge"), first);
    EXPECT_EQ(first->pixel(1, 1), Color::blue());
    EXPECT_GT(first->revision(), rev);
}

TEST_F(ResourcesTest, MissingGeneratorGivesNamedPlaceholderAndAnError) {
    resources().registerTexture("empty", nullptr);
    const Texture* t = resources().texture("empty");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "empty");
    EXPECT_TRUE(t->valid());
    EXPECT_EQ(t->pixel(0, 0), Color(1, 0, 1, 1));
    EXPECT_EQ(logCount("\"empty\": generator produced no valid image"), 1);
}

TEST_F(ResourcesTest, PaintersClipAtTheEdges) {
    Texture t("t", 4, 4);
    // From -2 with a width of 4 the rectangle covers columns and rows up to 1, so (1, 1) is its
    // last pixel and (2, 2) stays clear.
    paint::rect(t, -2, -2, 4, 4, Color::red());
    EXPECT_EQ(t.pixel(1, 1), Color::red());
    EXPECT_EQ(t.pixel(2, 2), Color::clear());
    t.setPixel(10, 10, Color::red());  // ignored, no write past the buffer
    EXPECT_EQ(t.pixel(10, 10), Color::clear());
    paint::checker(t, 4, 2, 2, Color::white(), Color::black());
    EXPECT_EQ(t.pixel(0, 0), Color::white());
    EXPECT_EQ(t.pixel(2, 0), Color::black());
    EXPECT_EQ(t.pixel(3, 1), Color::black());
}

}  // namespace
}  // namespace kr
