#pragma once
// What several story scenes show alike: lights that glow in and out, the two armies swaying on
// the horizon, and the red flare of the ending.

#include <string>

#include "core/room.hpp"

namespace tv::story {

// The light fades to the other end of its range (alpha 0 or 1) in `ms`, and back, until the scene
// goes. One that starts lit dims first.
void pulselight(Room& room, Node& light, double ms = 1000);

// The grey army rises 10 while the black one behind it sinks 10, in 3000 ms, then both return:
// a 6000 ms cycle, from where they are made (black at y 215, grey at y 255).
void swayarmies(Room& room, Node& black, Node& grey);

// The ending's red flare: "images/flarered.png" turning as it swells and fades, at (x, y).
Emitter& addEndingFlare(Room& room, Group& parent, const std::string& name, float x, float y,
                        float perSecond, float scale, bool loop);

}  // namespace tv::story
