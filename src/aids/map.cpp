// The castle map: a picture larger than the screen that the player drags about with a finger, a
// black tile over every area whose hub room has not been entered yet, and a blinking spot on the
// area the player stands in. Nothing on it leads anywhere but the back arrow, back to the room.

#include <optional>

#include "aids/aids.hpp"
#include "aids/areas.hpp"
#include "aids/backarrow.hpp"
#include "core/flipreel.hpp"

namespace tv::aids {

namespace {

struct Map {
  Group* group = nullptr;
  Image* tile[kAreaCount + 1] = {};  // [2]..[18]
  Reel* spot = nullptr;
  // Where the group stood when the touch that drags it began, and where that touch began. A move
  // of any other touch (one that began on the back arrow) leaves the map where it is.
  Vec2 mark;
  std::optional<Vec2> touchstart;
};

void uncovermapareas(Room& room, Map& m) {
  for (int a = 2; a <= kAreaCount; ++a)
    if (uncovered(room.game(), a)) m.tile[a]->alpha = 0;
}

// The spot on the player's area, and the map opened over it. Area 1's opening is where the group
// is made, so the group stays.
void placemapspot(Room& room, Map& m) {
  const auto area = areaofscene(room[Key::scene]);
  if (!area) return;
  const MapArea& a = maparea(*area);
  m.spot->moveTo(a.spot.x, a.spot.y);
  if (*area != 1) m.group->moveTo(a.opening.x, a.opening.y);
}

// The map follows the finger's travel since the touch began, one unit for one, held within the
// device class's limits. A touch may begin during the fade; it moves the map only once the screen
// takes touches, and then by the whole way the finger has come.
bool dragmap(Room& room, Map& m, const Touch& t) {
  if (t.phase == Touch::began) {
    m.mark = {m.group->x, m.group->y};
    m.touchstart = Vec2{t.xStart, t.yStart};
    return false;
  }
  if (t.phase != Touch::moved || !room.game().accepting()) return false;
  if (!m.touchstart || m.touchstart->x != t.xStart || m.touchstart->y != t.yStart) return false;
  const GameState& g = room.game();
  const Vec2 to = clampmap(draglimits(g.iphonefour, g.ipad),
                           {t.x - t.xStart + m.mark.x, t.y - t.yStart + m.mark.y});
  m.group->moveTo(to.x, to.y);
  return true;
}

}  // namespace

void map(Room& room) {
  Map& m = room.local<Map>();
  m.group = &room.group(700, 50);

  Image& picture = room.image("images/map.jpg", {0, 0, 1464, 1320}, m.group);
  for (int a = 2; a <= kAreaCount; ++a) {
    const Vec2 at = maparea(a).spot;
    m.tile[a] = &room.image(covertile(a), {at.x, at.y, 264, 148}, m.group);
  }
  m.spot = &room.reel(Room::frames("mapspot", 11, ".png"), {243, 190, 40, 40}, m.group);
  m.spot->visible = true;
  m.spot->hitTestable = false;
  Image& back = backarrow(room, "images/backarrowmap.png");

  m.spot->run(8, 1, 11, 0);
  room.onTouch(picture, [&room, &m](const Touch& t) { return dragmap(room, m, t); });
  room.onTap(back, [&room] { backtoroom(room); });

  uncovermapareas(room, m);
  placemapspot(room, m);
}

}  // namespace tv::aids
