// The gears crushed under the fallen chandelier. Among the wreck lie an unlit torch and a gear,
// each taken with a tap.

#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

namespace {

// One thing lying in the wreck: its picture is its touch area, and it goes with the take.
void addpickup(Room& room, Item item, const char* path, Box box) {
  Image& picture = room.image(path, box);
  room.onTap(picture, [&room, &picture, item] {
    takeitem(room, item, [&picture] { picture.visible = false; });
  });
  if (room.taken(item)) picture.visible = false;
}

}  // namespace

void basementgearsdestroyed(Room& room) {
  room.image("images/basementgeardestroy.jpg", {568, 320, 1136, 640});
  addpickup(room, Item::torchunlit, "images/torchunlitpickup.jpg", {630, 410, 92, 144});
  addpickup(room, Item::bmentgear, "images/gearpickup.jpg", {876, 492, 240, 120});
}

}  // namespace tv::rooms
