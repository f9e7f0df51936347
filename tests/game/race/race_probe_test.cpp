/*
 * Plays the race scene for forty seconds after the countdown without any input and prints the
 * rider's and rivals' state once a second; the only check is that the countdown finishes.
 */
#include <cstdio>
#include "game/race/race_scene_fixture.h"
#include "displays/Common.h"
#include "displays/styleGui.h"
#include "platform/physics/rigidbody.h"
namespace kr::test {
TEST_F(RaceSceneTest, Probe) {
    load("scene", 1);
    ASSERT_TRUE(runCountdown());
    // The second passes before the print, so t=0 shows the state one second after the countdown.
    for (int s = 0; s < 40; ++s) {
        seconds(1);
        auto* c = bike()->getComponent<Common>();
        std::printf("t=%d z=%.1f x=%.2f y=%.3f S=%.1f hits=%d crash=%d pos=%d dist=%.0f mode=%s | ", s, bike()->transform().position().z,
                    bike()->transform().position().x, bike()->transform().position().y, speedFigure(), rider().attackCount, rider().crash, c->position, PlayerControl::distance, styleGui::gameMode.c_str());
        for (int k = 1; k <= 5; ++k) {
            auto* o = rivalObject(k);
            // x is the world position but z is relative to the bike, positive ahead:
            // "3:(-2.0,1.5P2)" is rival 3, 1.5 ahead, in range, hit count 2; C marks a crashed
            // one.
            std::printf("%d:(%.1f,%.1f%s%s%d) ", k, o->transform().position().x, o->transform().position().z - bike()->transform().position().z,
                        rival(k).crashed ? "C" : "", rival(k).playerInRange ? "P" : "", receiver(k).count);
        }
        std::printf("\n");
    }
}
}
