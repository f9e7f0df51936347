/*
 * Mirrors the endless rider's hit count and run state into a picture. The frame step copies the
 * values from the seat and switches the image on or off; the GUI pass then picks the sprite from
 * those copies.
 */
#include "race/playerHealthBar.h"

#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "platform/ui/ui_image.h"
#include "state/run_states.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(playerHealthBar) { KR_FIELDS(target, counter, skip, playerDeath, gameOver, myGUITexture, levelID); }

int playerHealthBar::spriteFor(int n, bool dead) {
    // Death wins over the count, so a dead rider with 1 hit still shows sprite 3.
    if (dead) return 3;
    if (n <= 0) return 0;
    if (n <= 3) return n;
    return -1;
}

void playerHealthBar::start() {
    using namespace kr::scenes;
    levelID = activeIs(kHeavybikeGame) ? 1 : activeIs(kHeavybikeGameNew) ? 2 : activeIs(kKnockout) ? 3 : 0;
}

void playerHealthBar::frameStep() {
    const kr::endless::Seat s = kr::endless::seat(target.get());
    counter = s.rider ? s.rider->newCount : 0;
    playerDeath = s.rider && s.isdead;
    if (levelID == 0) skip = s.rider && s.rider->skipClicked;
    gameOver = endlessmodeGraphics::gameMode;
    auto* image = gameObject().getComponent<kr::UiImage>();
    if (!image) return;
    // Run states other than these two leave the image as it was.
    if (gameOver == kr::runstate::kGameOver)
        image->setEnabled(false);
    else if (gameOver == kr::runstate::kIdle)
        image->setEnabled(true);
}

void playerHealthBar::onGui() {
    int sprite = spriteFor(counter, playerDeath);
    // Past this check the index is 0 to 3, which fits the four sprites.
    if (sprite < 0) return;
    if (auto* image = gameObject().getComponent<kr::UiImage>()) image->texture = healthbar[static_cast<size_t>(sprite)];
}
