/*
 * Registers the heavy-bike rider with the engine and lists its fields by name; no behaviour is
 * defined here. The first list holds the class-wide fields, the second the per-object ones, and
 * each name must match a member in the header.
 */
#include "endless/endlessTallguyControl.h"

KR_REGISTER_CLASS(endlessTallguyControl) {
    KR_FIELDS(audioSource, playAnimationOnce, hitOnce, stuntcounter, Playerattackcount, crashCount,
              carHitCount, cash, high, score, newscore, speed, triggerDistance, scoreOnce, distance,
              attackCount, rivalOnLeft, rivalOnRight, isdead, startGame, counter, isFire, camOn,
              moveBackwords);
    KR_FIELDS(skipClicked, newCount, stuntCount, boostbool, isPickup, stuntbool, isBoost, crash, isAttacking,
              isStunting, lapcompleted, oneTime, audioplayOnce, unstability, oppoattack, punchOnce, attackOnce,
              stuntOnce, playOnce, leftPunchbool, leftAttackbool, levels, biker, player, maincam, foot, kick,
              stunt2, stunt3, lapClearSound);
}
