#pragma once
// Object names and tags that components of different classes find each other by. Scene
// builders name the objects with these, and components look them up with the same
// constants, so a rename cannot leave a lookup behind.
namespace kr::names {

inline constexpr const char* kPlayerBike = "Fatguy-on-harley_animated-FBX 1";  // light player bike
inline constexpr const char* kPlayer = "Player";                               // heavy player object
inline constexpr const char* kGraphics = "graphics";                           // the display object
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kLapComplete = "lapComplete";  // finish markers and their volumes
inline constexpr const char* kBackPoint = "backPoint";      // a bike's tail collider: never a hit
inline constexpr const char* kBikerFat = "biker_fat-01";    // light rider mesh
inline constexpr const char* kBikeBody = "bike_body";       // light bike mesh
inline constexpr const char* kBikerV3 = "biker-v3";         // heavy rider mesh
inline constexpr const char* kBikeCrb = "bike_crb";         // heavy bike mesh
inline constexpr const char* kOpponent = "opponent";
inline constexpr const char* kOpponentFatguy = "opponentFatguy";
inline constexpr const char* kOpponentTallguys = "opponentTallguys";
inline constexpr const char* kPlayerTarget = "playerTarget";  // end of a boost
inline constexpr const char* kTimeFinish = "TimeFinish";
inline constexpr const char* kTimeGate = "TimeFinishTimeMode(Clone)";  // the streamed time gate
inline constexpr const char* kFlyoverStart = "flyoverStart";
inline constexpr const char* kFlyoverEnd = "flyoverend";
inline constexpr const char* kEventPoint = "eventPoint";    // a rider's probe origin: never scores
inline constexpr const char* kStoreNotice = "StoreNotice";  // the "not saving" strip of a game that cannot save
// The menu showcase: its carriers are told apart by name (mirroring, sounds, shadows).
inline constexpr const char* kShowcaseBike1 = "bike1";
inline constexpr const char* kShowcaseBike2 = "bike2";
inline constexpr const char* kShowcaseBike3 = "bike3";
inline constexpr const char* kBackgroundTrigger = "Trigger3";  // the garage road places a background as it leaves

}  // namespace kr::names

namespace kr::tags {

inline constexpr const char* kPlayer = "Player";              // the player rider
inline constexpr const char* kOpponent = "Opponent";          // rival bodies
inline constexpr const char* kAttack = "attack";              // rivals' striking colliders
inline constexpr const char* kPlayerAttack = "PlayerAttack";  // the player's punch and kick probes
inline constexpr const char* kOpponentBody = "OpponentBody";  // rival body parts that score
inline constexpr const char* kHurdle = "hurdle";              // obstacles and cars the gun may hit
inline constexpr const char* kMainCamera = "MainCamera";      // what the audio listener follows
inline constexpr const char* kNoHitMark = "NoHitMark";        // shots leave no bullet mark on it
inline constexpr const char* kPickUp = "PickUp";              // likewise: pick-ups stay clean

}  // namespace kr::tags
