/*
 * Builds a small heavy-bike race out of real bodies, colliders and clips, and drives it frame by
 * frame for the tests. SetUp adds the engine modules, scene() loads a one-scene build list, and
 * the builders called inside it fill the shared pointers that step(), blow() and the accessors
 * then work on. makeRider has to run before makeRival, because a rival is wired to the current
 * rider. The level variant runs the game's own scenes instead: a load handler looks the parts up
 * again after each load, and raceLevel then moves the finish and the rivals close to the rider.
 */
#include "game/race/heavy_race_fixture.h"

#include <memory>
#include <vector>

#include "displays/Common.h"
#include "displays/graphicsStyle.h"
#include "displays/handleArrow.h"
#include "displays/race_hud.h"
#include "endless/rider_rig.h"
#include "game/fixtures/game_modules.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/media_modules.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/progress_store.h"
#include "platform/ui/ui_button.h"
#include "race/attacked.h"
#include "race/attackingRival.h"
#include "race/collision.h"
#include "race/opponentControl.h"
#include "race/opponentTranslate.h"
#include "race/tallguyControls.h"
#include "scenes/prefabs/race_result_panels.h"
#include "scenes/wiring/graphicsStyle_wiring.h"
#include "world/ObjectController.h"
#include "world/camFollow.h"

namespace kr::test {

namespace {
std::shared_ptr<AnimationClip> clip(const char* name, float length, WrapMode wrap = WrapMode::Once) {
    return std::make_shared<AnimationClip>(name, length, wrap);
}

// The clip names here must match the strings that makeRider and makeRival put in the component
// fields. Attack and kick share a length, so timing alone cannot tell them apart; race and idle
// loop and do not end by themselves.
void addClips(GameObject& go, float attackLen, float surviveLen, float deathLen, float punchLen) {
    auto* a = go.addComponent<Animation>();
    a->addClip(clip("race", 1.0f, WrapMode::Loop));
    a->addClip(clip("idle", 1.0f, WrapMode::Loop));
    a->addClip(clip("stunt", 1.0f));
    a->addClip(clip("attack", attackLen));
    a->addClip(clip("kick", attackLen));
    a->addClip(clip("punch", punchLen));
    a->addClip(clip("survive", surviveLen));
    a->addClip(clip("death", deathLen));
}

void registerSound(Audio& au, const char* name) {
    au.registerClip(makeAudioClip(name, 8000, std::vector<float>(800, 0.1f)));
}

// The rider mesh children that the blink switches.
void meshChildren(World& w, GameObject& parent) {
    // Tests look these two children up by name under the rival to see the blink, so the names must
    // stay the same in both places.
    for (const char* part : {"biker_fat-01", "bike_body"}) w.create(part, &parent)->addComponent<MeshRenderer>();
}
}  // namespace

void HeavyRaceTest::SetUp() {
    EngineTest::SetUp();
    installMediaModules(eng());
    eng().addModule(std::make_unique<ProgressStore>());
    eng().addModule(std::make_unique<PhysicsWorld>());
    // The hand-built scenes have no ground, so with gravity on the riders would fall out of line
    // with the probes and blocks.
    physics().setGravity({0, 0, 0});
    for (const char* s : {"crash", "deathSound", "kickSound", "punchSound"}) registerSound(sound(), s);
}

void HeavyRaceTest::scene(const std::string& name, std::function<void(World&)> build) {
    // The build list keeps its own copy of the builder, but whatever a test's lambda captures by
    // reference must still be alive when the scene loads.
    eng().scenes().setBuildList({{name, [build](Engine& e) { build(e.world()); }, {}}});
    eng().scenes().loadNow(0);
    // One frame lets the new components start before the test sets flags or velocities.
    frames(1);
}

void HeavyRaceTest::level(const std::string& name) {
    scene(name, [this](World& w) { makeRider(w); });
}

// Refills the fixture's pointers, so after a second scene() they name the new rider and its parts.
// Pointers a test saved from the earlier scene must not be used any more.
GameObject* HeavyRaceTest::makeRider(World& w) {
    rider = w.create("Player");
    rider->setTag("Player");
    auto* rb = rider->addComponent<Rigidbody>();
    rb->setMass(100);
    rb->setConstraints(kFreezeRotation);
    auto* box = rider->addComponent<BoxCollider>();
    box->setCenter({0, 1, 0});
    // With its centre at y 1, the box stands from y 0 to 2 and reaches from z -1 to 1.
    box->setSize({1, 2, 2});
    addClips(*rider, kAttackLen, kSurviveLen, kDeathLen, kPunchLen);
    // This volume is the base for the engine sound: the companion test expects 0.5 + 0.02 = 0.52
    // on raceobj's source.
    rider->addComponent<AudioSource>()->volume = 0.5f;

    eventPoint = w.create("eventPoint", rider);
    // The origin lies 0.1 in front of the rider's box, so a ray sent forward from it does not
    // begin inside the rider's own collider.
    eventPoint->transform().setLocalPosition({0, 0.5f, 1.1f});
    probe = w.create("raycastpunch", rider);
    probe->setTag("PlayerAttack");
    probe->transform().setLocalPosition({0, 0, -30});  // parked well behind until a blow
    auto* fist = probe->addComponent<BoxCollider>();
    fist->setSize({0.5f, 0.5f, 0.5f});
    fist->setEnabled(false);  // live only while a blow plays
    raceobj = w.create("raceobj", rider);
    raceobj->addComponent<AudioSource>()->volume = 0.5f;
    raceSound = w.create("raceSound", rider);
    shift1 = w.create("shiftParticle", rider);
    shift2 = w.create("shiftParticle2", rider);

    // The fields a heavy-bike scene sets on its rider.
    auto* tc = rider->addComponent<tallguyControls>();
    tc->player = rider;
    tc->raceSound = raceSound;
    tc->shiftParticle = shift1;
    tc->shiftParticle2 = shift2;
    tc->raycastpunch = probe;
    tc->kick = "kick";
    tc->punch = "punch";
    tc->death = "death";
    tc->race = "race";
    auto* co = rider->addComponent<collision>();
    co->player = rider;
    co->eventPoint = eventPoint;
    co->raceobj = raceobj;
    co->death = "death";
    co->race = "race";
    co->deathSound = "deathSound";
    rider->addComponent<attackingRival>();
    return rider;
}

// The rival is a child of a root that carries opponentTranslate, so tests reach the push through
// the rival's parent. `at` is a world position.
GameObject* HeavyRaceTest::makeRival(World& w, const std::string& name, Vec3 at) {
    GameObject* root = w.create(name + " root");
    GameObject* rival = w.create(name, root);
    rival->setTag("Opponent");
    rival->transform().setPosition(at);
    auto* rb = rival->addComponent<Rigidbody>();
    rb->setMass(100);
    rb->setConstraints(kFreezeRotation);
    auto* box = rival->addComponent<BoxCollider>();
    box->setCenter({0, 1, 0});
    box->setSize({1, 2, 2});
    addClips(*rival, kAttackLen, kSurviveLen, kDeathLen, kPunchLen);
    rival->addComponent<AudioSource>();
    meshChildren(w, *rival);

    auto* oc = rival->addComponent<opponentControl>();
    // Takes the pointer as it is now: before makeRider has run in this scene, it would be null or
    // name an earlier scene's rider.
    oc->player = rider;
    oc->opponent = rival;
    oc->eventPoint = w.create("rivalEventPoint", rival);
    oc->eventPoint->transform().setLocalPosition({0, 0.5f, 1.1f});
    oc->punch = "punch";
    oc->idle = "idle";
    oc->attack = "attack";
    oc->stunt = "stunt";
    oc->race = "race";
    auto* hit = rival->addComponent<attacked>();
    hit->survive = "survive";
    hit->race = "race";
    hit->crashSound = "crash";
    hit->itself = rival;
    hit->Player = rider;
    auto* push = root->addComponent<opponentTranslate>();
    push->childplayer = rival;
    // At this speed the rival is pushed along; a test that needs it to stay in place sets the
    // value to 0 after loading.
    push->translatespeed = 300;
    return rival;
}

GameObject* HeavyRaceTest::block(World& w, const std::string& name, const std::string& tag, Vec3 at, Vec3 size,
                                 bool trigger) {
    GameObject* go = w.create(name);
    go->setTag(tag);
    go->transform().setPosition(at);
    auto* rb = go->addComponent<Rigidbody>();
    // A kinematic body is not pushed by contacts, so the block stays where a test puts it, while a
    // rider it overlaps can be shoved aside.
    rb->setKinematic(true);
    auto* box = go->addComponent<BoxCollider>();
    box->setSize(size);
    box->setTrigger(trigger);
    return go;
}

void HeavyRaceTest::step() {
    // Frames last 1/60 s and physics steps 0.02 s, so some frames run no step: the first reaches
    // 0.0167 s, the second 0.0333 s and runs one. The loop ends only if physics time moves on.
    do frames(1);
    while (eng().lastPhysicsSteps() == 0);
}

// Without `rearm` the latches stay as the last blow left them, so a second touch of the same punch
// is not counted.
void HeavyRaceTest::blow(GameObject& target, bool rearm) {
    if (rearm) {
        tallguyControls::hitOnce = true;
        tallguyControls::playAnimationOnce = true;
    }
    // A touch counts only while the rider is attacking, so this is set before the probe reaches
    // the target and cleared after it has left.
    tall().isAttacking = true;
    RiderRig::armProbe(Ref<GameObject>(probe));
    // The world position overrides the probe's place under the rider; 1 up is the centre of the
    // target's box.
    probe->transform().setPosition(target.transform().position() + Vec3{0, 1, 0});
    step();
    step();
    // Back to the parked place from makeRider, with two steps for the contact to end before the
    // probe is disarmed. The recovery test subtracts a blow's four steps, 4 * 0.02 = 0.08 s, from
    // its expected down time, so a change in the number of steps must be made there too.
    probe->transform().setLocalPosition({0, 0, -30});
    step();
    step();
    RiderRig::disarmProbe(Ref<GameObject>(probe));
    tall().isAttacking = false;
}

// These accessors dereference the component without a check, so the object must exist and have
// been built with it.
tallguyControls& HeavyRaceTest::tall() { return *rider->getComponent<tallguyControls>(); }
collision& HeavyRaceTest::companion() { return *rider->getComponent<collision>(); }
opponentControl& HeavyRaceTest::control(GameObject& rival) { return *rival.getComponent<opponentControl>(); }
attacked& HeavyRaceTest::receiver(GameObject& rival) { return *rival.getComponent<attacked>(); }
Rigidbody& HeavyRaceTest::body(GameObject& go) { return *go.getComponent<Rigidbody>(); }
Animation& HeavyRaceTest::anim(GameObject& go) { return *go.getComponent<Animation>(); }
Audio& HeavyRaceTest::sound() { return audio(); }

// ---- a whole level ----

void HeavyRaceLevelTest::SetUp() {
    // Calls EngineTest's SetUp and passes over HeavyRaceTest's, since the game's engine replaces
    // the hand-made set of modules. Zero gravity and the made-up sounds therefore do not apply
    // here.
    EngineTest::SetUp();
    ads = &useGameEngine(engine_);
    // A card's next round or retry loads the scene again: the parts are the new scene's.
    eng().scenes().onLoaded([this](const std::string&) { findParts(); });
}

// In a scene without a "Player" this stops early: rider is null and the part pointers keep their
// old values, so rider has to be checked first.
void HeavyRaceLevelTest::findParts() {
    rider = world().find("Player");
    lapMarker = world().find("lapComplete");
    if (!rider) return;
    auto part = [this](const char* n) {
        Transform* t = rider->transform().find(n);
        return t ? &t->gameObject() : nullptr;
    };
    probe = part("raycastpunch");
    eventPoint = part("eventPoint");
    // Here one object fills both roles, unlike the hand-built rider, which has two.
    raceobj = raceSound = part("raceSound");
    shift1 = part("leftNitro");
    shift2 = part("rightNitro");
}

void HeavyRaceLevelTest::raceLevel(const std::string& name, int round, float finishZ, float rivalGap) {
    // The round is stored before the load, because the scene lays out its road and finish from it
    // as it starts.
    st().setInt("KnockOutLevel", round);
    const int index = eng().scenes().indexOf(name);
    KR_CHECK(index >= 0, "no such race scene");
    eng().scenes().loadNow(index);
    frames(1);  // the track builder lays the round's road and finish as the scene starts
    // The pointers checked here were filled by the load handler set up in SetUp.
    KR_CHECK(rider && rider->getComponent<tallguyControls>(), "no tall rider \"Player\" in the scene");
    KR_CHECK(lapMarker && probe && eventPoint && raceSound && shift1 && shift2, "a part of the heavy race is missing");
    // This has to follow the frame above, or the track builder would put the finish back in its
    // own place.
    placeField(round, finishZ, rivalGap);
}

// Distances count from where the rider is now. With a gap of 5 the third rival stands 15 ahead; a
// rival the scene does not have is skipped.
void HeavyRaceLevelTest::placeField(int round, float finishZ, float rivalGap) {
    const Vec3 at = rider->transform().position();
    const Vec3 gate = lapMarker->transform().position();
    lapMarker->transform().setPosition({gate.x, gate.y, at.z + finishZ});
    // The round's rivals in a file out to the side, each `rivalGap` on from the last.
    for (int k = 1; k <= ObjectController::rivalsInRound(round); ++k)
        if (GameObject* r = world().find("opponent" + std::to_string(k)))
            r->transform().setPosition({10, at.y, at.z + rivalGap * static_cast<float>(k)});
}

float HeavyRaceLevelTest::clipLength(const std::string& clip) {
    const ClipPtr c = anim(*rider).clip(clip);
    KR_CHECK(c, "the rider has no such clip");
    return c->length();
}

graphicsStyle& HeavyRaceLevelTest::hud() { return *world().find("graphics")->getComponent<graphicsStyle>(); }

ProgressStore& HeavyRaceLevelTest::st() { return *eng().findModule<ProgressStore>(); }

bool HeavyRaceLevelTest::showing(const std::string& card) {
    GameObject* go = world().findAny(card);
    // A card switched on under a hidden parent does not count as showing, hence the check of the
    // whole hierarchy.
    return go && go->activeInHierarchy();
}

void HeavyRaceLevelTest::click(const std::string& button) {
    GameObject* go = world().findAny(button);
    KR_CHECK(go && go->activeInHierarchy(), "no such button showing");
    go->getComponent<UiButton>()->click();
    // The frame lets the click take effect. If it loads a scene, the fixture's pointers are
    // refreshed, but copies a test took before the click are stale.
    frames(1);
}

}  // namespace kr::test
