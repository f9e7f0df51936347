#pragma once
// Pays points for the tall rider's blows that land on rivals: a hit bonus on the contact,
// and a knock-down bonus when the rival touched last turns out to be down 0.75 s later.
// Sits on an object of the tall rider that touches rivals; pays into tallguyControls in
// the heavy-bike race levels and into endlessTallguyControl in the heavy endless levels.
#include <string>

#include "platform/core/engine.h"

class score : public kr::Component {
    KR_COMPONENT(score)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline bool opponentCrashedonce = false;  // a knock-down bonus may be paid

    kr::Ref<kr::GameObject> player;  // the rider: its controller, animation player and audio source
    std::string kick, punch;         // clips: which blow is playing
    std::string kicksound, punchsound;
    bool oppoCrashed = false;          // the rival touched last was found down
    kr::Ref<kr::GameObject> oppo;      // the rival touched last
    kr::Ref<kr::GameObject> scorePop;  // "+50" pop-up template
    std::string scoring;               // unused

    static constexpr float kLookAgain = 0.75f;  // from a hit to the look at the rival's state
    static constexpr int kRaceHit = 100, kRaceKnockDown = 200;
    static constexpr int kEndlessHit = 50, kEndlessKnockDown = 100;

    void start() override;
    void onContactBegin(const kr::Collision& c) override;
    void frameStep() override;
    void crashed();   // timed call, race levels: is the rival down?
    void crashed1();  // timed call, endless levels

    // The other side of a contact is a rival (its striking collider, a body part that
    // scores, its body or its object), and not the rider's own probe origin.
    static bool touchesRival(const kr::GameObject& other);

private:
    void blowSound() const;
};
