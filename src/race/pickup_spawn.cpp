/*
 * Places a copy of a randomly drawn pickup template in a randomly drawn lane, at the height and
 * distance the caller gives.
 */
#include "race/pickup_spawn.h"

#include "platform/core/log.h"

namespace kr::pickups {

GameObject* spawn(const std::vector<Ref<GameObject>>& templates, const std::vector<float>& lanes, float y, float z,
                  const char* owner) {
    if (templates.empty() || lanes.empty()) {
        log::warnOnce(std::string(owner) + ".empty",
                      std::string(owner) + ": no pickup templates or lanes; nothing spawns");
        return nullptr;
    }
    Random& rnd = engine().random();
    // The index stays in bounds because the upper end is left out: three templates give 0, 1 or 2.
    const Ref<GameObject>& t = templates[static_cast<size_t>(rnd.range(0, static_cast<int>(templates.size())))];
    float x = lanes[static_cast<size_t>(rnd.range(0, static_cast<int>(lanes.size())))];
    // An unset entry in the list skips this spawn without a log line.
    if (!t) return nullptr;
    return instantiate(*t, {x, y, z}, Quat::identity());
}

}  // namespace kr::pickups
