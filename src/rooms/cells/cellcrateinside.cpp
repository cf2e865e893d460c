// Inside the fallen crate: a stick of dynamite, taken with a tap.

#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

namespace {

struct Crate {
  Image* dynamite;
};

void showcratestate(Room& room, Crate& c) {
  if (room.taken(Item::dynamite)) c.dynamite->visible = false;
}

}  // namespace

void cellcrateinside(Room& room) {
  Crate& c = room.local<Crate>();
  room.image("images/cellcrateclose.jpg", {568, 320, 1136, 640});
  // The dynamite is its own touch area; once taken it is hidden and takes no more taps.
  c.dynamite = &room.image("images/dynamiteimg.jpg", {516, 480, 236, 112});
  room.onTap(*c.dynamite,
             [&room, &c] { takeitem(room, Item::dynamite, [&] { showcratestate(room, c); }); });
  showcratestate(room, c);
}

}  // namespace tv::rooms
