#pragma once
// What the tests of the menus' showcase watch in their real scenes: the clips that start
// on a carrier (with the time, and whether the model was mirrored), the sounds played on
// it, and how many copies of a template the scene holds.
#include <algorithm>
#include <string>
#include <vector>

#include "game/scenes/endless_scene_fixture.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"

namespace kr::test {

class ShowcaseSceneTest : public EndlessSceneTest {
protected:
    struct Seen {
        std::vector<std::string> clips;   // in the order they started
        std::vector<float> at;            // seconds after the watch began
        std::vector<bool> mirrored;       // the model's x scale negative as each started
        std::vector<std::string> sounds;  // played on the carrier's own source
    };
    Seen watch(GameObject& carrier, float secondsLong) {
        Seen out;
        auto* anim = carrier.getComponent<Animation>();
        std::vector<std::string> playing = playingOn(*anim);
        findAudio()->clearEvents();
        for (int i = 0; i < static_cast<int>(secondsLong * 60); ++i) {
            frames(1);
            std::vector<std::string> now = playingOn(*anim);
            for (const std::string& c : now)
                if (std::find(playing.begin(), playing.end(), c) == playing.end()) {
                    out.clips.push_back(c);
                    out.at.push_back(static_cast<float>(i + 1) / 60);
                    out.mirrored.push_back(carrier.transform().localScale().x < 0);
                }
            playing = now;
        }
        for (const PlayEvent& e : findAudio()->events())
            if (e.object == carrier.name()) out.sounds.push_back(e.clip);
        return out;
    }
    static std::vector<std::string> playingOn(const Animation& a) {
        std::vector<std::string> out;
        for (const AnimationState& s : a.states())
            if (s.enabled) out.push_back(s.name);
        return out;
    }
    int clonesNamed(const std::string& prefix) {
        int n = 0;
        for (GameObject* go : world().objects())
            if (go->name().rfind(prefix, 0) == 0 && go->name().find("(Clone)") != std::string::npos) ++n;
        return n;
    }
};

}  // namespace kr::test
