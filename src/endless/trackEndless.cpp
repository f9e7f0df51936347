#include "endless/trackEndless.h"

#include "displays/pop_up.h"
#include "endless/endless_seat.h"
#include "endless/endlessmodeGraphics.h"
#include "frontend/AdShow.h"
#include "frontend/LanguageManager.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/store/progress_store.h"
#include "state/object_names.h"
#include "state/run_kinds.h"
#include "state/run_states.h"
#include "state/store_keys.h"

KR_REGISTER_CLASS(trackEndless) {
    KR_FIELDS(checkPoints, audioSource, TimeFinishLine, FirstTrack, SecondTrack, player, tunnel, timer, position,
              rotation, trackBool, endPoint, other, lapclear, previousTime, distance, scorePop, level, timerValue,
              firstTrigger, triggered, timeupSound, newTimer, perTimer, lastTime, playOnce, startTimer, instantiate, i);
    KR_CALLS(setting);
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

void trackEndless::start() {
    triggered = false;
    playOnce = true;
    checkPoints = 0;
    instantiate = true;
    level = kr::store().getInt(kr::keys::kLevels);
    timer = 0;
    timerValue = 50;
    firstTrigger = true;
    endPoint += other;

    if (!TimeFinishLine) {
        kr::log::warn("trackEndless: no time gate template; the road will not stream");
    } else {
        respawnGate(level == kr::runkind::kTime ? -1000.0f : -55.0f, level == kr::runkind::kTime);
    }
    if (Track[0]) {
        SecondTrack = kr::instantiate(*Track[0], {position.x, position.y, endPoint}, kr::Quat::identity());
        SecondTrack->transform().rotate(kr::Vec3(0, 90, 0));
    } else {
        kr::log::warn("trackEndless: no first road piece");
    }
    trackBool = !trackBool;

    timer = timerValue;
    startTimer = false;
    tunnel = true;
    newTimer = timerValue * 20 / 100;
    perTimer = timerValue - newTimer;
    lastTime = newTimer;
}

void trackEndless::frameStep() {
    if (level == kr::runkind::kTime) {
        startTimer = riderStarted();
        distance = riderDistance();
        // A cleared run keeps the time it was cleared with: a clock still running would
        // turn the level-complete card into a game over under the player's eyes.
        if (startTimer && !cleared()) timer -= kr::time::deltaTime();
        if (timer >= 0 && timer <= 1 && playOnce) {
            playSound(timeupSound, false);
            playOnce = false;
        }
        if (timer <= 0) setGameOver();
    }

    // Time mode's passing rule. In an endless run it used to take the pass for itself (the
    // clock holds its start value there) and do nothing, which swallowed the distance rule
    // below: a gate ridden through before the streamer re-armed (a boost covers the 5 s
    // in well under one gate's spacing) then laid no road, and the rider rode onto sky.
    if (level == kr::runkind::kTime && timer > 0 && distance <= kPassedBy && !triggered) {
        triggered = true;
        ++checkPoints;
        popCheckpointText();
        if (firstTrigger) {
            firstKindCheckpoint(timer, timerValue);
            respawnGate(95, true);
            firstTrigger = false;
            invoke("setting", kRearmDelay);
        } else {
            firstTrigger = true;
            if (timer > 0) {
                secondKindCheckpoint(timer, timerValue);
                layNextPiece();
                respawnGate(150, true);
                invoke("setting", kRearmDelay);
            }
        }
    }

    if (level == kr::runkind::kEndless) {
        distance = riderTriggerDistance();
        if (distance <= kPassedBy && !triggered) {
            triggered = true;
            layNextPiece();
            respawnGate(100, false);
            invoke("setting", kRearmDelay);
        }
    }
}

void trackEndless::onTriggerExit(kr::Collider& leaving) {
    const std::string& name = colliderObjectName(leaving);
    if (name.find(kr::names::kTimeFinish) == std::string::npos) return;
    triggered = true;
    if (!instantiate) return;
    if (level == kr::runkind::kTime) {
        ++checkPoints;
        popCheckpointText();
        playSound(lapclear, true);
        if (firstTrigger) {
            if (timer > 0) {
                gateExitCheckpoint(timer, timerValue);
            } else {
                setGameOver();
                reportLost();
            }
            layNextPiece();
            respawnGate(-600, true);
            firstTrigger = false;
            instantiate = false;
            invoke("setting", kRearmDelay);
        } else if (timer <= 0) {
            setGameOver();
            reportLost();
        } else {
            gateExitCheckpoint(timer, timerValue);
            layNextPiece();
            respawnGate(-600, true);
            instantiate = false;
            invoke("setting", kRearmDelay);
        }
    } else if (level == kr::runkind::kEndless) {
        ++checkPoints;
        layNextPiece();
        respawnGate(-500, false);
        instantiate = false;
        invoke("setting", kRearmDelay);
    }
}

void trackEndless::setting() {
    instantiate = true;
    triggered = false;
}

// ---- pieces and gates ----

void trackEndless::layNextPiece() {
    endPoint += other;
    kr::Vec3 slot{position.x, position.y, endPoint};
    if (tunnel) {
        if (FirstTrack) kr::destroy(FirstTrack.get());
        if (Track[4]) {
            FirstTrack = kr::instantiate(*Track[4], slot, kr::Quat::identity());
            FirstTrack->transform().rotate(kr::Vec3(0, 90, 0));
        } else {
            FirstTrack.reset();
            kr::log::warn("trackEndless: no tunnel template; the slot stays empty");
        }
    } else {
        int index = pieceToMove(kr::engine().random().range(0, 3));
        if (Track[index]) {
            Track[index]->transform().setPosition(slot);
        } else {
            kr::log::warn("trackEndless: road piece " + std::to_string(index) + " is missing");
        }
    }
    tunnel = !tunnel;
}

// The random piece, unless it still lies under or ahead of the rider: moving that one
// took the road from under the bike (how often depends on the random sequence, so a run
// with more random draws, such as pickups, could ride onto sky). Then the piece furthest
// behind goes instead.
int trackEndless::pieceToMove(int random) const {
    const float riderZ = transform().position().z;
    auto behind = [&](int i) { return Track[i] && Track[i]->transform().position().z + other / 2 < riderZ; };
    if (behind(random)) return random;
    int furthest = random;
    for (int i = 0; i < 3; ++i)
        if (Track[i] &&
            (!Track[furthest] || Track[i]->transform().position().z < Track[furthest]->transform().position().z))
            furthest = i;
    return furthest;
}

void trackEndless::respawnGate(float offset, bool visible) {
    if (previousTime) kr::destroy(previousTime.get());
    previousTime.reset();
    if (!TimeFinishLine) return;
    kr::GameObject* gate = kr::instantiate(*TimeFinishLine, gatePosition(endPoint, offset), kr::Quat::identity());
    gate->transform().rotate(kr::Vec3(0, 90, 0));
    previousTime = gate;
    setVisible(*gate, visible);
}

void trackEndless::popCheckpointText() {
    if (!scorePop || !player) return;
    kr::display::popUp(scorePop, checkpointText(checkPoints, LanguageManager::mLanguage == Language::Chinese),
                       player->transform().position() + kCheckpointTextOffset);
}

void trackEndless::setVisible(kr::GameObject& gate, bool visible) {
    for (kr::MeshRenderer* r : gate.getComponentsInChildren<kr::MeshRenderer>(true)) r->setEnabled(visible);
}

// On the bike's own audio source; a bike without one still sounds, from where it stands.
void trackEndless::playSound(const std::string& clipName, bool asClip) {
    kr::AudioClipPtr clip = kr::audio().clip(clipName);
    if (!clip) return;  // the audio model has logged the unknown name
    auto* source = gameObject().getComponent<kr::AudioSource>();
    if (!source) {
        kr::log::warnOnce("trackEndless.noSound." + gameObject().name(),
                          "trackEndless on '" + gameObject().name() + "': no audio source of its own");
        kr::audio().playClipAtPoint(clip, transform().position());
        return;
    }
    if (asClip) source->clip = clip;
    source->playOneShot(clip);
    if (asClip) source->loop = false;
}
bool trackEndless::cleared() { return endlessmodeGraphics::gameMode == kr::runstate::kLevelComplete; }
// A run that is cleared stays cleared: its one result card is the level-complete card.
void trackEndless::setGameOver() {
    if (!cleared()) endlessmodeGraphics::gameMode = kr::runstate::kGameOver;
}
void trackEndless::reportLost() { AdShow::AdLost(); }

// ---- the scene's rider ----

bool trackEndless::riderStarted() const { return kr::endless::seat().startGame; }
float trackEndless::riderDistance() const { return kr::endless::seat().distance; }
float trackEndless::riderTriggerDistance() const { return kr::endless::seat().triggerDistance; }

const std::string& trackEndless::colliderObjectName(kr::Collider& c) {
    static const std::string none;
    // A gate removed while the bike is still inside it reports no exit: only the gate
    // in place counts, so a passage the distance rule already handled is not counted twice.
    if (c.gameObject().isDestroyed()) return none;
    return c.gameObject().name();
}
