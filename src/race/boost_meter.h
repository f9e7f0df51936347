#pragma once
// The meter pictures both boost meters (`boostControl`, `tallguyboost`) keep under the same
// names: the meter's level lives only in which picture the button shows.
#include <algorithm>
#include <string>

namespace kr::race {

// The picture of `charges` (0 = empty .. 10) among the meter's fields.
template <class Meter>
const std::string& meterPicture(const Meter& m, int charges) {
    const std::string* table[] = {&m.boostempty, &m.boost1, &m.boost2, &m.boost3, &m.boost4, &m.boost5,
                                  &m.boost6,     &m.boost7, &m.boost8, &m.boost9, &m.boost10};
    return *table[std::clamp(charges, 0, 10)];
}

// 0 (empty, or a picture that is none of the levels) .. 10, from the button's picture.
template <class Meter>
int meterLevel(const Meter& m) {
    const std::string& bg = m.booststyle.normal.background;
    for (int l = 10; l >= 1; --l)
        if (!meterPicture(m, l).empty() && bg == meterPicture(m, l)) return l;
    return 0;
}

}  // namespace kr::race
