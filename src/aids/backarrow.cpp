#include "aids/backarrow.hpp"

#include "core/audio.hpp"
#include "core/navigation.hpp"

namespace tv::aids {

namespace {

// One leg of the sway; its end starts the other. Each leg is filed under a key of its own.
void sway(Room& room, Node& arrow, bool left) {
  auto next = [&room, &arrow, left] { sway(room, arrow, !left); };
  room.tween(arrow, {{{Prop::x, left ? 200.0f : 220.0f}}, 1000, 0, Ease::linear, next},
             left ? "backarrowleft" : "backarrowright");
}

}  // namespace

Image& backarrow(Room& room, const std::string& picture) {
  Image& arrow = room.image(picture, {220, 574, 144, 110});
  sway(room, arrow, true);
  return arrow;
}

void backtoroom(Room& room) {
  GameState& g = room.game();
  g.mixer.stop(kBackChannel);
  playsound(g, g.sounds.backsound, kBackChannel);
  gotosavedscene(g);
}

}  // namespace tv::aids
