// The coffin room: a stone coffin in the middle, the fireplace with its old shield on the left,
// the window at the back and the door to the tree room on the right, between two fires. Turned,
// the gilded key brings the player back here, and the coffin slides open on that arrival.

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "rooms/coffin/coffin.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Hub {
  Image* swords;
  Image* brokenwindow;
  Reel* coffin;
};

// The coffin's opening plays once, on the first arrival after the key turned, whatever the road.
// It is stored as shown before it plays, so leaving during the clip never replays it.
void checkcoffinopen(Room& room, Hub& h) {
  if (room[gildedkeyused] != 1) return;
  h.coffin->visible = true;
  if (room[coffinopened] == 0) {
    room.set(coffinopened, 1);
    room.play("sounds/stonecoffinopen.mp3");
    h.coffin->run(8, 1, 13);
  } else {
    h.coffin->still(13);
  }
}

void showhubstate(Room& room, Hub& h) {
  checkcoffinopen(room, h);
  if (room[coffinwindowbroken] == 1) h.brokenwindow->alpha = 1;
  // One sword on the shield is in the room picture already.
  if (room[fireplaceshieldpos] == 2) h.swords->alpha = 1;
}

}  // namespace

void coffinroom(Room& room) {
  Hub& h = room.local<Hub>();
  room.sound("sounds/stonecoffinopen.mp3");

  room.image("images/coffinroom.jpg", {568, 320, 1136, 640});
  h.swords = &transparent(room.image("images/swordsinshieldafar.jpg", {196, 290, 72, 112}));
  h.brokenwindow =
      &transparent(room.image("images/coffinwindowbrokenafar.jpg", {568, 214, 148, 180}));
  h.coffin = &room.reel(Room::frames("coffinopenanim", 13), {650, 360, 448, 256});
  h.coffin->hitTestable = false;
  room.area({208, 342, 139, 223}, [&room] { room.go(SceneId::coffinfireplace); });
  room.area({569, 213, 124, 164}, [&room] { room.go(SceneId::coffinwindow); });
  room.area({571, 393, 288, 176}, [&room] { room.go(SceneId::coffinclose); });
  room.area({932, 292, 160, 323}, [&room] { room.go(SceneId::coffindoor); });

  TorchLook fire;
  fire.smoke = wideSmoke();
  fire.fire = torchFire2();
  addTorch(room.particles(), room.view(), "fireE1", 386, 335, 0.6f, fire);
  addTorch(room.particles(), room.view(), "FireE2", 752, 335, 0.6f, fire);
  room.particles().start("fireE1");
  room.particles().start("FireE2");
  showhubstate(room, h);
}

}  // namespace tv::rooms
