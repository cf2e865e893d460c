// The cask hanging over the drain door, seen from the ledge. Once the throwing star has burst it
// from below, the wheel for the catapult's crank lies in its broken staves.

#include "inventory/inventory.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Cask {
  Image* withwheel;
  Image* empty;
};

void showcaskstate(Room& room, Cask& c) {
  if (room[caskbroken] == 0) return;
  const bool taken = room.taken(Item::turnwheel);
  c.withwheel->alpha = taken ? 0 : 1;
  c.empty->alpha = taken ? 1 : 0;
}

void tapcask(Room& room, Cask& c) {
  if (room[caskbroken] == 1 && !room.taken(Item::turnwheel)) {
    takeitem(room, Item::turnwheel);
    showcaskstate(room, c);
  }
}

}  // namespace

void spikecask(Room& room) {
  Cask& c = room.local<Cask>();
  room.image("images/spikecask.jpg", {568, 320, 1136, 640});
  c.withwheel = &transparent(room.image("images/caskwheelpickup.jpg", {535, 320, 510, 316}));
  c.empty = &transparent(room.image("images/caskwheeltaken.jpg", {535, 320, 510, 316}));
  room.area({535, 320, 510, 316}, [&room, &c] { tapcask(room, c); });
  showcaskstate(room, c);
}

}  // namespace tv::rooms
