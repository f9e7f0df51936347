/*
 * Passes the floating-text object on to the scorer, unchecked.
 */
#include "scenes/wiring/hideit_wiring.h"

#include "displays/hideit.h"

namespace kr::scenes {

void wire(hideit& scorer, const Ref<GameObject>& scorePop) { scorer.scorePop = scorePop; }

}  // namespace kr::scenes
