#pragma once
// The references both endless riders take alike from the bike and the scene, and the
// clip and sound names they share; each rider's wiring adds its own.
#include "scenes/assets/clip_lengths.h"
#include "scenes/wiring/endlessmodeControl_wiring.h"

namespace kr::scenes {

template <class Rider>
void wireEndlessRiderParts(Rider& ctl, const PlayerBikeRig& bike, const EndlessRiderScene& scene) {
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

    ctl.cam = scene.camera;
    ctl.maincam = scene.camera;
    ctl.leftTarget = scene.leftTarget;
    ctl.rightTarget = scene.rightTarget;
    ctl.scorePop = scene.scorePop;
    ctl.explosionEffect = scene.explosionEffect;
    ctl.bluedamageCar = scene.bluedamageCar;
    ctl.greydamageCar = scene.greydamageCar;
    ctl.blackdamageCar = scene.blackdamageCar;

    ctl.idle = clips::kIdle;
    ctl.race = clips::kRace;
    ctl.oneWheeling = clips::kOneWheeling;
    ctl.death = clips::kDeath;
    ctl.survive = clips::kSurvive;
    ctl.punch = clips::kPunch;
    ctl.boostanim = clips::kBoostAnim;
    ctl.unstable = clips::kUnstable;
    ctl.stunt1 = clips::kStunt1;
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
}

}  // namespace kr::scenes
