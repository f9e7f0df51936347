/*
 * Turns keys and clicks into changes of speed and pause, and tells how many simulation frames the
 * next picture runs. Restart and Leave are only handed back as commands: the caller does the work,
 * and calls restarted() once the game is back at its start. nextShownFrame belongs once in each
 * shown frame, as both counters advance there.
 */
#include "app/replay/film_control.h"

namespace kr::app {

void FilmControl::setSpeed(FilmSpeed s) {
    // Choosing the current speed again must not reset half speed's beat.
    if (s == speed_) return;
    speed_ = s;
    shown_ = 0;
}

FilmControl::Command FilmControl::key(const std::string& name) {
    sinceTouched_ = 0;
    if (name == "space") return button(FilmButton::PauseResume);
    if (name == "r") return button(FilmButton::Restart);
    if (name == "escape") return Command::Leave;
    if (auto s = speedForKey(name)) setSpeed(*s);
    return Command::None;
}

FilmControl::Command FilmControl::click(std::optional<FilmButton> b) {
    // Read before the touch is counted, or a click on the hidden bar would already press its
    // button.
    const bool wasShown = barShown();
    sinceTouched_ = 0;
    return wasShown && b ? button(*b) : Command::None;
}

FilmControl::Command FilmControl::button(FilmButton b) {
    sinceTouched_ = 0;
    switch (b) {
        case FilmButton::PauseResume:
            paused_ = !paused_;
            break;
        case FilmButton::Half:
            setSpeed(FilmSpeed::Half);
            break;
        case FilmButton::Normal:
            setSpeed(FilmSpeed::Normal);
            break;
        case FilmButton::Double:
            setSpeed(FilmSpeed::Double);
            break;
        case FilmButton::Quadruple:
            setSpeed(FilmSpeed::Quadruple);
            break;
        case FilmButton::Restart:
            return Command::Restart;
    }
    return Command::None;
}

int FilmControl::nextShownFrame() {
    // Asked before the count goes up, so the first frame at a new speed is number 0. The count
    // rests while paused, but the time since the last touch runs on.
    int n = simFramesPerShownFrame(speed_, paused_, shown_);
    if (!paused_) ++shown_;
    ++sinceTouched_;
    return n;
}

void FilmControl::restarted() {
    paused_ = false;
    shown_ = 0;
}

}  // namespace kr::app
