#pragma once
// Registers every owner of the shared run values with the class registry, so that the
// global reset restores all of them. Needed because a static library drops the object
// file of a class nothing references yet, and its registration with it. Call once at
// start-up (installSceneCatalogue does) and in tests that check the reset.
namespace kr::state {

void registerClassWideValues();

}  // namespace kr::state
