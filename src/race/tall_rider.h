#pragma once
// What the two tall race riders share: `tallguyControls` (the heavy-bike races "heavyBike"
// and "heavyBikeEnvoirment", HUD `graphicsStyle`) and `newEnvPlayercontrol` (its copy with
// its own class-wide values, HUD `styleGui`). Touches give reverse, punch, kick, stunts and
// the boost hold; rivals' blows wobble and then crash the rider; the finish gate decides the
// knockout round; the ramp ("flyover") triggers set the bike's drag for the jump. The rider
// does not push the bike forward itself (see each class for what does).
//
// `Self` keeps the class-wide values under the names both classes use and says which HUD it
// reports to (`Self::Hud`) and whether it is the new-environment copy (`Self::kNewEnvironment`),
// whose differences are marked where they act.
//
// The tall world is laid out sideways to the light one: the road's cross direction is
// world y, the rider's heading shows in its Euler z angle, a ramp's height in local z.
#include <string>
#include <vector>

#include "endless/rider_rig.h"
#include "platform/core/engine.h"
#include "platform/gui/gui_style.h"
#include "platform/time/routine.h"
#include "race/PlayerControl.h"
#include "state/screen_rect.h"

class camFollow;

template <class Self>
class TallRider : public kr::Component {
public:
    // ---- per-race state and scene-set references ----
    kr::Ref<kr::GameObject> smoke, smokePosition;
    std::string lapClearSound;
    bool flyover = false, reverseforce = false;
    int stuntCount = 0;  // position in the stunt cycle, 1..4
    bool lapcompleted = false;
    kr::Ref<kr::GameObject> player, raceSound;
    std::string race, idle, reverse, kick, punch, death, survive, oneWheeling, unstable, boostAnimation, stunt1;
    kr::Ref<kr::GameObject> rearWheel1;  // its wheel collider
    float vertMovement = 0.0f;
    bool audioplayOnce = false, attackOnce = false, leftPunchbool = false, leftAttackbool = false;
    bool stuntbool = false, flyoverStart = false, stuntOnce = false;
    std::string brakeSound, surviveSound, deathSound;
    bool cameraScripton = false, isStunting = false, wrongway = false;
    kr::Ref<kr::GameObject> shiftParticle, shiftParticle2, raycastpunch, raycastkick;
    std::string wrongwayTexture;
    bool isAttacking = false;
    bool crash = false;  // down after three hits, until recovery
    bool oneWheel = false, flyoverStarted = false, playOnce = false, unstability = false;
    kr::GuiStyle stuntstyle, booststyle, punchstyle, kickstyle;
    kr::state::ScreenRect BrakeRect, stuntRect, stuntBtnRect, boostRect, boostBtnRect, rightPunchRect, rightKickRect,
        rightKickBtnRect;

    // ---- hooks ----
    void start() override;
    void fixedStep() override;  // finish, ramps, wrong way, reversing, touches
    void frameStep() override;  // cruise pose, blows, stunts, boost
    void onGui() override;
    void onContactBegin(const kr::Collision& c) override;
    void onTriggerEnter(kr::Collider& other) override;

    // ---- timed calls ----
    void soundOn();
    void wrongwayOn();
    void punchOn();
    void attackOn();
    void stuntOn();
    void levelclear();
    void unstablebike();
    void crashOn();
    void flyoverOn();
    kr::Routine flashPlayer();

    // ---- rules, pure ----
    // Drag for the jump by the bike's forward velocity at the ramp's foot; a slow bike keeps `current`.
    static float rampDrag(float velocityZ, float current);
    static bool isWrongWay(float heading) { return heading >= 270; }  // Euler z, 0..360
    // The finish's (and second stunt's) mirror fix of the x scale at world y `y`.
    static float mirroredScale(float scaleX, float y);
    // The blow's mirror towards the rival's side: punches face one way, kicks the other.
    static float blowScale(float scaleX, bool kick, bool rivalOnRight, bool rivalOnLeft);
    static int nextStunt(int count) { return count >= 4 ? 1 : count + 1; }

    static constexpr float kWalkSpeed = 1000.0f, kBoostSpeed = 1500.0f;  // `speed` for the forward drive

protected:
    Self& self() { return static_cast<Self&>(*this); }
    kr::RiderRig rig() const { return {gameObject(), player.get()}; }
    kr::Rigidbody* playerBody() const;
    camFollow* camera() const;
    // The HUD on "graphics" (`Self::Hud`), null without one.
    auto* hud() const { return graphics_ ? graphics_->template getComponent<typename Self::Hud>() : nullptr; }
    void setBoostEffects(bool on);
    void setConstraints(uint32_t flags);
    void finish(bool fromTrigger);
    void mirrorFix();
    void crashSequence();
    void cruise();
    void reversing();
    void handleTouches();
    void liftTouch();
    void stashTaps();
    void syncControls(bool shown);
    void startBlow(const kr::Ref<kr::GameObject>& probe, const std::string& clip, bool kickBlow, const char* end);
    void endBlow(const kr::Ref<kr::GameObject>& probe);
    void startStunt();
    void rampStep();
    void wrongWayStep();
    void enterRamp();
    void leaveRamp();
    void resizeBackPoint(kr::Vec3 center, float sizeX, bool centerYToo);
    void setOwnBoxCenterX(float x);

    kr::Ref<kr::GameObject> lapMarker_;  // "lapComplete"
    kr::Ref<kr::GameObject> camera_;     // "Main Camera"
    kr::Ref<kr::GameObject> graphics_;   // "graphics"
    PlayerControl::Rects rects_;         // the tall rider's buttons sit where the light rider's do
    std::vector<kr::Vec2> pendingTaps_;  // taps no physics step saw
};
