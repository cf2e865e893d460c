#pragma once
// The channel plan, the interface sounds and the music. Channel 1 carries the music, 2 the back
// sound, 3 the HUD's menu sound, 4 the pickup sound and the long one-shots; everything else plays
// from 5 up. The music and sound switches set the channels' volumes.

#include "core/state.hpp"

namespace tv {

constexpr int kMusicChannel = 1, kBackChannel = 2, kMenuChannel = 3, kPickupChannel = 4;
constexpr int kFirstSceneChannel = 5, kLastSceneChannel = 21;

void loadInterfaceSounds(GameState& g);
// Applies `musicon` and `soundon` to the channel volumes.
void changesound(GameState& g);
// Stops whatever plays on channels 5 to 21.
void stopsound(GameState& g);
int playsound(GameState& g, const Sound& sound, int channel = 0);

// The music switches: each moves the one looping track on channel 1 to another.
void starttitle(GameState& g);
void titletointro(GameState& g);
void introtogame(GameState& g);
void titletogame(GameState& g);
void gametotitle(GameState& g);
void gametoend(GameState& g);
void endtotitle(GameState& g);

// Completion calls of the long one-shots on channel 4: when the sound ends they stop its channel
// (if it still plays that sound) and let the sound go.
void disposecellexplosion(GameState& g, const SoundEnd& end);
void disposeladder(GameState& g, const SoundEnd& end);

}  // namespace tv
