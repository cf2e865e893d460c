#include "menus/common.hpp"

#include "engine/platform.hpp"

namespace tv::menus {

float backarrowx(const GameState& g) {
  if (g.iphonefour) return 185;
  if (g.ipad) return 220;
  return 100;
}

namespace {

// One half of the pulse; its end starts the other half.
void sizebackarrow(Room& room, Node& arrow, bool shrink) {
  const float w = shrink ? 130 : 144, h = shrink ? 99 : 110;
  auto next = [&room, &arrow, shrink] { sizebackarrow(room, arrow, !shrink); };
  room.tween(arrow, {{{Prop::width, w}, {Prop::height, h}}, 1000, 0, Ease::linear, next});
}

}  // namespace

void pulsebackarrow(Room& room, Node& arrow) {
  sizebackarrow(room, arrow, true);
}

void backtotitle(Room& room) {
  room.play(room.game().sounds.backsound);
  room.go(SceneId::title);
}

}  // namespace tv::menus
