#pragma once
// The real endless scenes with their traffic: the spawner, its templates, copies placed
// by hand where a test needs one, and the rider's root carried forward as its mover
// would carry it.
#include <string>
#include <vector>

#include "game/scenes/endless_scene_fixture.h"
#include "world/TrafficManager.h"

namespace kr::test {

class TrafficSceneTest : public EndlessSceneTest {
protected:
    void startIn(const std::string& scene, int levels = 0) {
        st().setInt("levels", levels);
        load(scene);
        holdStill();  // the tests carry the root themselves (ride()), with no rivals about
        beginRun();
    }
    TrafficManager& traffic() {
        GameObject* go = world().find("TrafficManager");
        KR_CHECK(go && go->getComponent<TrafficManager>(), "no traffic spawner in the scene");
        return *go->getComponent<TrafficManager>();
    }
    GameObject& templateNamed(const std::string& name) {
        for (const Ref<GameObject>& t : traffic().bike)
            if (t && t->name() == name) return *t;
        KR_CHECK(false, "no traffic template " + name);
        return *traffic().bike.front();
    }
    // A copy of a template `ahead` of the bike in lane x, as the spawner places it.
    GameObject* copyAhead(const std::string& name, float ahead, float x) {
        float z = bike()->transform().position().z + ahead;
        return instantiate(templateNamed(name), {x, traffic().yAxis, z}, Quat::identity());
    }
    GameObject* root() { return named("PlayerRoot"); }
    // The rider's root forward by `step` each frame, for n frames (0.9 is plain riding).
    void ride(int n, float step = 0.9f) {
        for (int i = 0; i < n; ++i) {
            root()->transform().translate({0, 0, step});
            frames(1);
        }
    }
    // Every live copy of the spawner's templates.
    std::vector<GameObject*> copies() {
        std::vector<GameObject*> out;
        for (GameObject* h : world().findAllWithTag("hurdle"))
            if (h->name().find("(Clone)") != std::string::npos) out.push_back(h);
        return out;
    }
};

}  // namespace kr::test
