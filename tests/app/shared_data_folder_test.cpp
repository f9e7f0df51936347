// A second game started on a data folder another game holds: it plays, says on the
// screen that nothing is kept, and writes nothing into the folder, key bindings included
// (else whichever game wrote last would win).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game_setup.h"
#include "displays/StoreNotice.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/input/key_bindings.h"
#include "platform/store/file_store_backend.h"
#include "platform/store/progress_store.h"
#include "state/scene_names.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

class SharedDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        dir_ = fs::temp_directory_path() / ("kr_shared_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        log::setQuiet(false);
        fs::remove_all(dir_);
    }
    bool noticeShown(Engine& game) {
        game.runFrame();
        for (const DrawEntry& e : gui(game).drawList())
            if (e.text == StoreNotice::text(true, false)) return true;
        return false;
    }
    fs::path dir_;
};

TEST_F(SharedDataFolder, TheSecondGameSaysSoOnScreenAndWritesNothing) {
    ProgressStore first(std::make_unique<FileStoreBackend>(dir_.string()));  // the game already running
    ASSERT_TRUE(first.acquired());
    app::GameSetup setup;
    setup.store = app::StoreKind::File;
    setup.dataDir = dir_.string();
    auto second = app::makeGame(setup);
    ASSERT_TRUE(app::startGame(*second, scenes::kMainMenu));
    EXPECT_TRUE(noticeShown(*second)) << "the menu says that nothing is saved";

    KeyBindings& bindings = *second->findModule<KeyBindings>();
    ASSERT_TRUE(bindings.setKeys("PunchButton", false, {"p"}));
    EXPECT_EQ(bindings.keysOf("PunchButton", false), (std::vector<std::string>{"p"})) << "changed for this run";
    EXPECT_NE(bindings.lastSaveError().find("another game is using this data folder"), std::string::npos)
        << bindings.lastSaveError();
    EXPECT_FALSE(fs::exists(dir_ / "bindings.json"));

    // Shown for the first seconds of each scene, not over the whole game.
    second->runFrames(int(StoreNotice::kShownSeconds * 60) + 30);
    EXPECT_FALSE(noticeShown(*second));
    second->scenes().loadNow(second->scenes().indexOf(scenes::kEndlessMode));
    EXPECT_TRUE(noticeShown(*second)) << "every scene says it again";
    second.reset();
    EXPECT_FALSE(fs::exists(dir_ / "bindings.json"));
}

TEST_F(SharedDataFolder, TheGameThatOwnsTheFolderShowsNoStripAndSavesItsKeys) {
    app::GameSetup setup;
    setup.store = app::StoreKind::File;
    setup.dataDir = dir_.string();
    auto game = app::makeGame(setup);
    ASSERT_TRUE(app::startGame(*game, scenes::kMainMenu));
    EXPECT_FALSE(noticeShown(*game));
    ASSERT_TRUE(game->findModule<KeyBindings>()->setKeys("PunchButton", false, {"p"}));
    EXPECT_TRUE(fs::exists(dir_ / "bindings.json"));
}

}  // namespace
}  // namespace kr::test
