#pragma once
// "SoundOff" silences the whole game, whichever screen is up: the audio model is given a
// mute rule that reads the stored switch every frame. The screens' own listener-volume
// rules (pause, results, quit dialog) still apply underneath when sound is on.
namespace kr {
class Engine;
}

namespace kr::sound {

// Installs the rule on the engine's audio model (adding the model if it has none). Safe
// to call again. Without a progress store nothing is muted.
void installSoundSwitch(Engine& engine);

}  // namespace kr::sound
