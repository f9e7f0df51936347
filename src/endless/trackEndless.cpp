#include "endless/trackEndless.h"

#include "platform/core/log.h"

KR_REGISTER_CLASS(trackEndless) {
    c.field("checkPoints", &trackEndless::checkPoints);
    c.field("audioSource", &trackEndless::audioSource);
    c.field("TimeFinishLine", &trackEndless::TimeFinishLine);
    c.field("FirstTrack", &trackEndless::FirstTrack);
    c.field("SecondTrack", &trackEndless::SecondTrack);
    c.field("player", &trackEndless::player);
    c.field("tunnel", &trackEndless::tunnel);
    c.field("timer", &trackEndless::timer);
    c.field("position", &trackEndless::position);
    c.field("rotation", &trackEndless::rotation);
    c.field("trackBool", &trackEndless::trackBool);
    c.field("endPoint", &trackEndless::endPoint);
    c.field("other", &trackEndless::other);
    c.field("lapclear", &trackEndless::lapclear);
    c.field("previousTime", &trackEndless::previousTime);
    c.field("distance", &trackEndless::distance);
    c.field("scorePop", &trackEndless::scorePop);
    c.field("level", &trackEndless::level);
    c.field("timerValue", &trackEndless::timerValue);
    c.field("firstTrigger", &trackEndless::firstTrigger);
    c.field("triggered", &trackEndless::triggered);
    c.field("timeupSound", &trackEndless::timeupSound);
    c.field("newTimer", &trackEndless::newTimer);
    c.field("perTimer", &trackEndless::perTimer);
    c.field("lastTime", &trackEndless::lastTime);
    c.field("playOnce", &trackEndless::playOnce);
    c.field("startTimer", &trackEndless::startTimer);
    c.field("instantiate", &trackEndless::instantiate);
    c.field("i", &trackEndless::i);
    c.call("setting", &trackEndless::setting);
}

namespace {
constexpr float kPassedBy = -1.5f;  // the rider is this far past the gate
constexpr float kRearmDelay = 5.0f;
}  // namespace

// ---- rules ----

kr::Vec3 trackEndless::gatePosition(float end, float offset) { return {kGateXY.x, kGateXY.y, end + offset}; }

float trackEndless::firstKindCheckpoint(float& t, float& value) {
    if (t <= 0) return 0;
    if (value >= 10) value -= 5;
    t += value;
    return value;
}

float trackEndless::secondKindCheckpoint(float& t, float& value) {
    if (t <= 0) return 0;
    value = value >= 10 ? value - 5 : 30;
    t += value;
    return value;
}

float trackEndless::gateExitCheckpoint(float& t, float& value) {
    if (t <= 0) return 0;
    value = 45;
    t += 45;
    return 45;
}

std::string trackEndless::checkpointText(int n, bool chinese) {
    return chinese ? "检查点 " + std::to_string(n) + " 已清除" : "Checkpoint " + std::to_string(n) + " cleared";
}

// ---- hooks ----

void trackEndless::start() {}
void trackEndless::frameStep() {}
void trackEndless::onTriggerExit(kr::Collider&) {}

void trackEndless::setting() {
    instantiate = true;
    triggered = false;
}
