#pragma once
// What the desktop advertising service shows where a phone's host would answer a request
// with something of its own: an alert's text ("ADShowAlert"), or word that a store page
// would open ("ADShowMoreExciting"; the game has no browser). A strip across the upper
// part of the screen, drawn by the immediate GUI in front of the game, for a few seconds
// of real time (the game has usually stopped its own time then). A new notice replaces
// the one showing. The object is kept across scene loads and goes when its time is up.
#include <string>

#include "platform/core/engine.h"

namespace kr {

class HostNotice : public Component {
    KR_COMPONENT(HostNotice)
public:
    static constexpr const char* kObjectName = "HostNotice";
    static constexpr float kSeconds = 3.0f;
    static constexpr int kDepth = -1001;  // in front of the rewarded video too

    // Shows `text` for `seconds` of real time, in place of any notice showing.
    static HostNotice& show(Engine& e, const std::string& text, float seconds = kSeconds);
    // The line that says a store page would open, in the device's language.
    static std::string storePageText(const std::string& page, bool chinese);

    std::string text;
    float remaining = kSeconds;

    void frameStep() override;
    void onGui() override;
};

}  // namespace kr
