/*
 * Puts a scripted ad service behind the engine's Ads module and checks both directions of the
 * traffic. A request passes through Ads, which matches the command name exactly and drops unknown
 * ones, before it reaches the service. Answers travel back through a queue in Ads, so the caller's
 * callback runs during a later frames() call even if the service answered at once. Most tests
 * therefore look twice: nothing has arrived before the frame, and the value is there after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_commands.h"
#include "platform/ads/ads.h"
#include "platform/ads/fake_ad_service.h"
#include "support/harness.h"

namespace kr {
namespace {

class AdsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ads_ = &Ads::install(eng());
        // Ads takes ownership of the fake and fake_ only borrows it. Tests that put in another
        // service must not use fake_ afterwards.
        fake_ = &ads_->setService(std::make_unique<FakeAdService>());
    }
    Ads* ads_ = nullptr;
    FakeAdService* fake_ = nullptr;
};

// ---- command checking ----

TEST_F(AdsTest, EveryCommandOfTheFixedListReachesTheService) {
    for (auto cmd : ad_commands::kAll) EXPECT_TRUE(ads_->request(std::string(cmd), "p")) << cmd;
    // ASSERT, because the loop below indexes requests() by positions in kAll and a shorter list
    // would be read past its end.
    ASSERT_EQ(fake_->requests().size(), ad_commands::kAll.size());
    for (size_t i = 0; i < ad_commands::kAll.size(); ++i)
        EXPECT_EQ(fake_->requests()[i], (FakeAdService::Request{std::string(ad_commands::kAll[i]), "p"}));
    EXPECT_EQ(logCount("not a known command"), 0);
}

TEST_F(AdsTest, UnknownCommandsAreLoggedAndDropped) {
    // Case, leading and trailing blanks, a missing last letter and the empty string all count:
    // names are compared as they stand, without trimming or folding.
    const std::vector<std::string> bad = {"",
                                          "adshownative",
                                          "ADShowNative ",
                                          " ADShowNative",
                                          "ADShowNativ",
                                          "showIconNative",
                                          "ADShowVideo",
                                          "onchannelinfo"};
    for (auto& cmd : bad) {
        // Starting from an empty log ties the count of one to this command alone.
        clearLog();
        EXPECT_FALSE(ads_->request(cmd, "101")) << '"' << cmd << '"';
        EXPECT_EQ(logCount("\"" + cmd + "\""), 1) << '"' << cmd << '"';
    }
    EXPECT_TRUE(fake_->requests().empty());
}

TEST_F(AdsTest, AnUnknownCommandAskedEveryFrameIsLoggedOnceAndNeverSent) {
    // The parameter differs each time ("0" to "4"), so the single log line shows that repeats are
    // recognised by command and not by parameter.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ads_->request("ADShowNatve", std::to_string(i)));
    EXPECT_EQ(logCount("\"ADShowNatve\""), 1);
    EXPECT_TRUE(ads_->request("ADShowNative", "101")) << "a good command after a bad one still goes through";
    EXPECT_EQ(fake_->requests(), (std::vector<FakeAdService::Request>{{"ADShowNative", "101"}}));
}

// ---- rewarded videos ----

TEST_F(AdsTest, RewardedVideoAnswerArrivesOnTheNextFrameExactlyOnce) {
    for (bool watched : {true, false}) {
        fake_->setVideoAnswer(watched);
        std::vector<bool> got;
        ads_->rewardedVideo("Unlock", [&](bool w) { got.push_back(w); });
        // The fake answered inside the call; the game must not see it there.
        EXPECT_TRUE(got.empty());
        // The answer already given waits here until the next frame hands it over.
        EXPECT_EQ(ads_->pendingDeliveries(), 1u);
        frames(1);
        EXPECT_EQ(got, std::vector<bool>{watched});
        // Extra frames would expose an answer that stayed queued and was delivered again.
        frames(3);
        EXPECT_EQ(got.size(), 1u);
    }
    EXPECT_EQ(fake_->count("TestADShowVideo", "Unlock"), 2);
}

TEST_F(AdsTest, HeldVideoIsDeliveredOnlyAfterTheServiceAnswers) {
    // With no answer set, the fake holds the request until answerVideo() is called.
    fake_->setVideoAnswer(std::nullopt);
    std::optional<bool> got;
    ads_->rewardedVideo("Skip", [&](bool w) { got = w; });
    frames(5);
    EXPECT_FALSE(got.has_value());
    ASSERT_EQ(fake_->heldVideos(), 1u);
    EXPECT_TRUE(fake_->answerVideo(false));
    // Even a late answer is queued first, so the callback has still not run.
    EXPECT_FALSE(got.has_value());
    frames(1);
    EXPECT_EQ(got, std::optional<bool>(false));
    EXPECT_FALSE(fake_->answerVideo(true));  // nothing left to answer
}

TEST_F(AdsTest, CompletionAskingAgainIsAnsweredOnALaterFrameNotReentrantly) {
    fake_->setVideoAnswer(true);
    int depth = 0, calls = 0, maxDepth = 0;
    // The callback asks again from inside its own delivery. Calls 1 and 2 queue another video and
    // call 3 stops, which makes one call per frame over three frames. Delivering new answers
    // within the same pass would give 3 calls after the first frame, and delivering them inside
    // the request would raise maxDepth above 1.
    std::function<void(bool)> again = [&](bool) {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (++calls < 3) ads_->rewardedVideo("Skip", again);
        --depth;
    };
    ads_->rewardedVideo("Skip", again);
    for (int f = 1; f <= 3; ++f) {
        frames(1);
        EXPECT_EQ(calls, f);
    }
    EXPECT_EQ(maxDepth, 1);
}

TEST_F(AdsTest, SecondAnswerFromABuggyServiceIsIgnored) {
    // Answers each request twice, inside the call itself; Ads has to keep the first answer and log
    // the second.
    struct Twice : AdService {
        void request(const std::string&, const std::string&) override {}
        void rewardedVideo(const std::string&, std::function<void(bool)> done) override {
            done(true);
            done(false);
        }
        void channelInfo(std::function<void(const ChannelInfo&)> done) override {
            done(ChannelInfo{});
            done(ChannelInfo{});
        }
    };
    ads_->setService(std::make_unique<Twice>());
    std::vector<bool> got;
    int channel = 0;
    ads_->rewardedVideo("Unlock", [&](bool w) { got.push_back(w); });
    ads_->channelInfo([&](const ChannelInfo&) { ++channel; });
    frames(2);
    EXPECT_EQ(got, std::vector<bool>{true});
    EXPECT_EQ(channel, 1);
    // One line for the video and one for the channel info.
    EXPECT_EQ(logCount("answered twice"), 2);
}

// ---- channel info ----

TEST_F(AdsTest, ChannelInfoRecordArrivesOnTheMainLoop) {
    ChannelInfo info;
    info.showExit = false;
    info.platform = "desk";
    fake_->setChannelInfo(info);
    // Held back so that the test decides when the answer comes.
    fake_->holdChannelInfo(true);
    std::optional<ChannelInfo> got;
    ads_->channelInfo([&](const ChannelInfo& c) { got = c; });
    frames(2);
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(fake_->answerChannelInfo());
    EXPECT_FALSE(got.has_value());
    frames(1);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->showExit);
    EXPECT_EQ(got->platform, "desk");
    EXPECT_EQ(fake_->count("onChannelInfo", ""), 1);
}

// ---- the default service ----

TEST_F(AdsTest, DefaultServiceLogsRequestsAndNeverRewardsAVideoItCannotShow) {
    Ads& a = Ads::install(eng());  // swaps back to the logging service
    // Installing again keeps the same Ads object and changes just its service, so pointers to it
    // stay good.
    EXPECT_EQ(&a, ads_);
    EXPECT_TRUE(a.request("ADShowNative", "101"));
    EXPECT_EQ(logCount("ADShowNative(\"101\")"), 1);
    std::optional<bool> watched;
    std::optional<bool> showExit;
    a.rewardedVideo("Unlock", [&](bool w) { watched = w; });
    a.channelInfo([&](const ChannelInfo& c) { showExit = c.showExit; });
    frames(1);
    // The caller still gets an answer, on the next frame as usual, so game code waiting for the
    // video is not left hanging.
    EXPECT_EQ(watched, std::optional<bool>(false));
    EXPECT_EQ(showExit, std::optional<bool>(true));
}

}  // namespace
}  // namespace kr
