#include "scenes/wiring/endlessTallguyControl_wiring.h"

#include "endless/endlessTallguyControl.h"
#include "platform/resources/resources.h"
#include "scenes/assets/clip_lengths.h"
#include "scenes/assets/endless_textures.h"
#include "scenes/assets/race_textures.h"

namespace kr::scenes {
namespace {

GuiStyle buttonStyle(const char* name, const char* texture) {
    GuiStyle s(name);
    s.normal.background = texture;
    s.pressed.background = texture;
    return s;
}

}  // namespace

void wire(endlessTallguyControl& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene) {
    // The bike object is the rider's body as well: animation player, rigid body, colliders.
    ctl.player = bike.bike;
    ctl.Biker = bike.rider;
    ctl.bikeBody = bike.bikeBody;
    ctl.raycastpunch = bike.punchProbe;
    ctl.raycastkick = bike.kickProbe;
    ctl.pistol = bike.pistol;
    ctl.pistol2 = bike.pistol2;
    ctl.bullet_point = bike.muzzle;
    ctl.target_rotation = bike.aim;
    ctl.camTarget = bike.camTarget;
    ctl.camTarget2 = bike.camTarget2;
    ctl.backTraget = bike.backTarget;
    ctl.bikerShadow = bike.shadow;
    ctl.raceSound = bike.engineSound;
    ctl.leftNitro = bike.leftNitro;
    ctl.rightNitro = bike.rightNitro;
    ctl.ragdoll = bike.ragdoll;
    ctl.rg_doll_rigid = bike.ragdoll;
    ctl.foot = bike.foot;

    ctl.cam = scene.camera;
    ctl.maincam = scene.camera;
    ctl.leftTarget = scene.leftTarget;
    ctl.rightTarget = scene.rightTarget;
    ctl.scorePop = scene.scorePop;
    ctl.explosionEffect = scene.explosionEffect;
    ctl.bluedamageCar = scene.bluedamageCar;
    ctl.greydamageCar = scene.greydamageCar;
    ctl.blackdamageCar = scene.blackdamageCar;
    ctl.damageCar = scene.damageCar;
    ctl.margaladamageCar = scene.margaladamageCar;

    ctl.idle = clips::kIdle;
    ctl.race = clips::kRace;
    ctl.oneWheeling = clips::kOneWheeling;
    ctl.death = clips::kDeath;
    ctl.survive = clips::kSurvive;
    ctl.punch = clips::kPunch;
    ctl.boostanim = clips::kBoostAnim;
    ctl.kick = heavyclips::kKick;
    ctl.unstable = clips::kUnstable;
    ctl.stunt1 = clips::kStunt1;
    ctl.stunt2 = heavyclips::kStunt2;
    ctl.stunt3 = heavyclips::kStunt3;
    // The endless sound bank registers each of these under its own field's name.
    ctl.surviveSound = "surviveSound";
    ctl.hitgrunt = "hitgrunt";
    ctl.deathSound = "deathSound";
    ctl.hurdleSound = "hurdleSound";
    ctl.punchSound = "punchSound";
    ctl.kickSound = "kickSound";
    ctl.kickAttack = "kickAttack";
    ctl.punchAttack = "punchAttack";
    ctl.expoSound = "expoSound";
    ctl.stuntSound = "stuntSound";
    ctl.lapClearSound = "lapClearSound";

    // The light bike's pictures for the same actions, so a player who changes bikes finds
    // every control where its picture says.
    textures::registerRaceTextures(resources());  // the skip button's picture
    ctl.punchstyle = buttonStyle("punch", textures::kButtonPunch);
    ctl.kickstyle = buttonStyle("kick", textures::kButtonKick);
    ctl.firestyle = buttonStyle("fire", textures::kButtonGun);
    ctl.stuntstyle = buttonStyle("stunt", textures::kButtonStunt);
    ctl.skipstyle = buttonStyle("skip", textures::kButtonSkip);
}

}  // namespace kr::scenes
