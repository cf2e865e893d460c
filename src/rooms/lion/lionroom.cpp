// The lion room, reached through the door behind the dragon room's right wall. A broom leans by
// the door on the left, a torch burns on the back wall with its glow pulsing round it, the sphere
// room opens on the right and the lion's rings sit below the torch. The door on the left is never
// locked: each visit, the first tap swings it open and the next goes through to the telescope
// room.

#include <optional>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/lion/lion.hpp"

namespace tv::rooms {

namespace {

struct LionRoom {
  Image* broom;
  Image* torchtaken;
  std::optional<Door> door;
};

// Once the torch is off the wall the taken picture covers it and its glow, and the fire is out.
void showliontorch(Room& room, LionRoom& l) {
  if (room.taken(Item::spheretorch)) {
    l.torchtaken->alpha = 1;
    room.particles().stop("fireE1");
  } else {
    room.particles().start("fireE1");
  }
}

// The broom picture is its own touch area, so once it is hidden it takes no more taps.
void showbroom(Room& room, LionRoom& l) {
  if (room.taken(Item::broom)) l.broom->visible = false;
}

void taketorch(Room& room, LionRoom& l) {
  if (room.taken(Item::spheretorch)) return;
  takeitem(room, Item::spheretorch);
  showliontorch(room, l);
}

void pulseglow(Room& room, Node& glow, float to) {
  room.fade(glow, to, 800, [&room, &glow, to] { pulseglow(room, glow, 1 - to); });
}

}  // namespace

void lionroom(Room& room) {
  LionRoom& l = room.local<LionRoom>();
  addTorch(room.particles(), room.view(), "fireE1", 715, 192, 0.5f);

  room.image("images/lionroom.jpg", {568, 320, 1136, 640});
  l.broom = &room.image("images/broompickup.jpg", {238, 406, 92, 172});
  room.onTap(*l.broom, [&room, &l] { takeitem(room, Item::broom, [&] { showbroom(room, l); }); });
  Reel& clip = room.reel(Room::frames("liondooranim", 4), {364, 346, 152, 256});
  l.door.emplace(room, SceneId::telescoperoom, [&room, &clip] {
    clip.visible = true;
    clip.run(8, 1, 4);
    room.play(room.game().sounds.doorsound, {6});
  });
  Image& glow = transparent(room.image("images/lionroomtorchglow.jpg", {716, 136, 248, 272}));
  l.torchtaken = &transparent(room.image("images/liontorchtaken.jpg", {702, 164, 444, 328}));

  room.area({713, 214, 107, 137}, [&room, &l] { taketorch(room, l); });
  room.area({864, 348, 165, 233}, [&room] { room.go(SceneId::sphereroom); });
  room.area({630, 391, 237, 164}, [&room] { room.go(SceneId::lionroomrings); });
  room.area({363, 343, 158, 260}, [&l] { l.door->tap(); });

  showliontorch(room, l);
  pulseglow(room, glow, 1);
  showbroom(room, l);
}

}  // namespace tv::rooms
