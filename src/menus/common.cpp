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

void maskwith(Room& room, Node& node, const std::string& path, float dx, float dy) {
  DisplayContext& display = room.game().display;
  Mask mask;
  mask.path = display.paths.intern(path);
  mask.x = dx;
  mask.y = dy;
  if (display.assets)
    if (auto size = display.assets->imageSize(path)) {
      mask.width = size->first;
      mask.height = size->second;
    }
  node.mask = mask;
}

}  // namespace tv::menus
