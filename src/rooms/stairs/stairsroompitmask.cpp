// The golden mask close up. The crystal set as its eye opens it, and it stays open.

#include "core/flipreel.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/stairs/stairs.hpp"

namespace tv::rooms {

using enum Key;
using stairs::MaskTap;

namespace {

struct Mask {
  Image* crystal;
  Reel* opening;
};

void showmaskstate(Room& room, Mask& m) {
  if (room[crystaleyeplaced] != 1) return;
  m.opening->visible = true;
  m.opening->still(5);
}

void seteye(Room& room, Mask& m) {
  // The mask counts as open from here: leaving before it has opened still finds it open.
  room.set(crystaleyeplaced, 1);
  room.play("sounds/gem.mp3");
  useupitem(room, Item::crystal);
  m.crystal->alpha = 1;
  room.after(400, [&room, &m] {
    room.play("sounds/visor.mp3");
    m.opening->visible = true;
    m.opening->run(8, 1, 5);
  });
}

void tapmask(Room& room, Mask& m) {
  switch (stairs::masktap(room[crystaleyeplaced] == 1, stairs::selecteditem(room))) {
    case MaskTap::seteye: seteye(room, m); break;
    case MaskTap::look:
      popupmessage(room.game(), "An intricate golden mask rests on the wall.");
      break;
    case MaskTap::nothing: break;
  }
}

}  // namespace

void stairsroompitmask(Room& room) {
  Mask& m = room.local<Mask>();
  for (const char* s : {"sounds/gem.mp3", "sounds/visor.mp3"}) room.sound(s);

  room.image("images/stairsroompitmask.jpg", {568, 320, 1136, 640});
  m.crystal = &transparent(room.image("images/crystalplaced.jpg", {613, 282, 64, 56}));
  room.area({613, 325, 251, 312}, [&room, &m] { tapmask(room, m); });
  m.opening = &room.reel(Room::frames("maskanim", 5), {613, 325, 252, 312});
  showmaskstate(room, m);
}

}  // namespace tv::rooms
