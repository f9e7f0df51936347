#pragma once
// Wiring of the race boost meter: its level pictures and its button look.
class boostControl;

namespace kr::scenes {

void wire(boostControl& meter);

}  // namespace kr::scenes
