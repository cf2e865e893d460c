// The bird cage's lock close up, with its three holes. The talons fit them: two flares run up the
// lock's rim from its foot, one each way, and meet at its top, and the player is brought back to
// the cage, which then opens.

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::LockTap;

namespace {

struct Lock {
  Image* talons;
  Group* rim[2];  // each turns its flare half round the lock, one each way
};

void unlock(Room& room, Lock& l) {
  useupitem(room, Item::talons);
  l.talons->visible = true;
  // The cage counts as open from here, whether or not the player waits to be taken back to it.
  room.set(birdcageunlocked, 1);
  room.play("sounds/magicshine.mp3");
  room.tween(*l.rim[0], {{{Prop::rotation, 360}}, 2000});
  room.tween(*l.rim[1], {{{Prop::rotation, 0}}, 2000});
  room.particles().start("flareE1");
  room.particles().start("flareE2");
  room.after(3000, [&room] { room.go(SceneId::stairsstatuebirdcage); });
}

void taplock(Room& room, Lock& l) {
  switch (stairs::locktap(room[birdcageunlocked] == 1, stairs::selecteditem(room))) {
    case LockTap::unlock: unlock(room, l); break;
    case LockTap::look: popupmessage(room.game(), "A strange lock with three holes."); break;
    case LockTap::nothing: break;
  }
}

}  // namespace

void stairsstatuebirdcagelock(Room& room) {
  Lock& l = room.local<Lock>();
  room.sound("sounds/magicshine.mp3");

  room.image("images/stairsstatuebirdcagelock.jpg", {568, 320, 1136, 640});
  l.talons = &hidden(room.image("images/talonsused.jpg", {568, 316, 240, 240}));
  // Both flares wait at the foot of the lock: 160 above each group's centre, turned half round.
  const char* names[] = {"flareE1", "flareE2"};
  for (int i = 0; i < 2; ++i) {
    l.rim[i] = &room.group(568, 316);
    l.rim[i]->rotation = 180;
    addPointFlash(room.particles(), *l.rim[i], names[i], 0, -160, 10);
  }
  room.area({568, 316, 360, 360}, [&room, &l] { taplock(room, l); });
}

}  // namespace tv::rooms
