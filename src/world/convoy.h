#pragma once
// A car that brings a second one along: a copy of `follower` `gap` metres further down the
// road, one lane over (the next of `lanes`, round to the first), so each car the traffic
// spawner places comes as a pair that always leaves a lane open. The second car's own
// convoy is emptied, so a pair never grows into a column. Scene content: the objective
// scenes pair their cars, as their missions count cars passed and cars wrecked.
#include <vector>

#include "platform/core/engine.h"

class convoy : public kr::Component {
    KR_COMPONENT(convoy)
public:
    kr::Ref<kr::GameObject> follower;  // template of the second car; empty: a car on its own
    std::vector<float> lanes;          // lane x positions, as the spawner's
    float gap = 30;                    // metres along the road, beyond this car

    void start() override;

    // ---- rules, pure ----
    // The lane after the one nearest `x` (the first after the last); `x` itself without lanes.
    static float laneAfter(const std::vector<float>& lanes, float x);
};
