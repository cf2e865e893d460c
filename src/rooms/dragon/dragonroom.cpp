// The dragon room: the left wall with its discs, the dragon in the middle with its orbs, and the
// right wall with the symbol grid. Once the grid is solved the door behind it shows from here; it
// is reached through the right wall, as the room has no way of its own into the lion room.

#include "rooms/dragon/dragon.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Hub {
  Image* door;
};

void showdragondoor(Room& room, Hub& h) {
  if (room[dragondoorrevealed] == 1) h.door->alpha = 1;
}

}  // namespace

void dragonroom(Room& room) {
  Hub& h = room.local<Hub>();
  room.image("images/dragonroom.jpg", {568, 320, 1136, 640});
  room.area({315, 318, 171, 286}, [&room] { room.go(SceneId::dragonroomleftwall); });
  room.area({566, 291, 258, 232}, [&room] { room.go(SceneId::dragonroomdragonwall); });
  room.area({816, 318, 171, 286}, [&room] { room.go(SceneId::dragonroomrightwall); });
  // The door seen from afar lies on the right wall's area and leaves its touches to it.
  h.door = &transparent(room.image("images/dragondoorrevealafar.jpg", {820, 360, 88, 180}));
  showdragondoor(room, h);
}

}  // namespace tv::rooms
