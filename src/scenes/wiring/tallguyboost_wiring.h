#pragma once
// Wiring of the tall rider's boost meter: its pictures, starting empty.
class tallguyboost;

namespace kr::scenes {

void wire(tallguyboost& meter);

}  // namespace kr::scenes
