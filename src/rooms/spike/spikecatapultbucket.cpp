// The bucket of the fully drawn catapult. A saw lies in it; once it is out, the large stone goes
// in, ready to be thrown.

#include "inventory/inventory.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Bucket {
  Image* saw;
  Image* stone;
};

void showbucketstate(Room& room, Bucket& b) {
  b.saw->visible = !room.taken(Item::saw);
  if (room[largestoneincatapult] == 1) b.stone->alpha = 1;
}

void tapbucket(Room& room, Bucket& b) {
  if (!room.taken(Item::saw)) {
    takeitem(room, Item::saw, [&room, &b] { showbucketstate(room, b); });
  } else if (room.selected(Item::largestone)) {
    useupitem(room, Item::largestone);
    room.play("sounds/stonecrack.mp3");
    room.set(largestoneincatapult, 1);
    b.stone->alpha = 1;
  }
}

}  // namespace

void spikecatapultbucket(Room& room) {
  Bucket& b = room.local<Bucket>();
  room.sound("sounds/stonecrack.mp3");
  room.image("images/spikecatapultbucket.jpg", {568, 320, 1136, 640});
  // The saw's place stays the bucket's touch area once the saw is gone.
  b.saw = &room.image("images/handsawpickup.jpg", {556, 360, 280, 200});
  b.saw->hitTestable = true;
  room.onTap(*b.saw, [&room, &b] { tapbucket(room, b); });
  b.stone = &transparent(room.image("images/largestoneplaced.jpg", {538, 296, 436, 292}));
  showbucketstate(room, b);
}

}  // namespace tv::rooms
