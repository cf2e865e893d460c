#include "story/scenery.hpp"

#include "core/particlepresets.hpp"

namespace tv::story {

void pulselight(Room& room, Node& light, double ms) {
  const float to = light.alpha > 0.5f ? 0 : 1;
  room.fade(light, to, ms, [&room, &light, ms] { pulselight(room, light, ms); });
}

namespace {

// One half of the sway; the grey army's arrival starts the other half for both.
void sway(Room& room, Node& black, Node& grey, bool apart) {
  room.tween(black, {{{Prop::y, apart ? 225.0f : 215.0f}}, 3000});
  room.tween(
      grey,
      {{{Prop::y, apart ? 245.0f : 255.0f}}, 3000, 0, Ease::linear, [&room, &black, &grey, apart] {
         sway(room, black, grey, !apart);
       }});
}

}  // namespace

void swayarmies(Room& room, Node& black, Node& grey) {
  sway(room, black, grey, true);
}

Emitter& addEndingFlare(Room& room, Group& parent, const std::string& name, float x, float y,
                        float perSecond, float scale, bool loop) {
  // The rooms' red flash, spinning faster and shrinking away sooner.
  Emitter& e = addPointFlash(room.particles(), parent, name, x, y, perSecond, scale, loop,
                             spinningRedFlash(), "flash");
  room.particles().start(name);
  return e;
}

}  // namespace tv::story
