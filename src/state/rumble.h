#pragma once
// The pad's rumble on what happens to the player's rider: brief on a knock-down, harder on
// a crash. Through the input model, which leaves it out while the Options screen has
// rumble off; a pad without motors ignores it.
namespace kr::rumble {

void knockDown();
void crash();

}  // namespace kr::rumble
