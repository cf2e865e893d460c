// The hall door at the end of the corridor, the way out of the cells. Beside it a lever and a set
// of gears: pulled on its own the lever only spins the gears; with the chain from the second cell
// fitted onto them, it winds the chain and the door swings open a second later. The door is drawn
// closed, the lever up, on every visit; once unlocked, a pull on the lever opens it again.

#include <optional>
#include <string>
#include <vector>

#include "core/door.hpp"
#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/cells/cells.hpp"
#include "rooms/cells/torchglow.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct HallDoor {
  Image* leverdown;
  Reel* gears;
  Reel* chain;
  std::optional<Door> door;
  bool leverready = true;  // the lever can be pulled
};

// The gears turn forwards and back again, then come to rest.
std::vector<std::string> gearframes() {
  std::vector<std::string> paths = Room::frames("hallgearanim", 10);
  for (int i = 9; i >= 1; --i) paths.push_back("images/hallgearanim" + std::to_string(i) + ".jpg");
  paths.push_back("images/hallgearanim11.jpg");
  return paths;
}

std::vector<std::string> chainframes() {
  std::vector<std::string> paths = {"images/chainongears.jpg"};
  for (const std::string& p : Room::frames("chaingearsanim", 10)) paths.push_back(p);
  return paths;
}

void showdoorstate(Room& room, HallDoor& d) {
  if (room[halldoorchainplaced] == 1) {
    d.chain->visible = true;
    d.chain->still(1);
  }
}

// Without the chain the lever only spins the gears, and springs back up.
void pullidle(Room& room, HallDoor& d) {
  d.leverready = false;
  d.leverdown->alpha = 1;
  room.play("sounds/lever.mp3");
  d.gears->visible = true;
  d.gears->run(10, 1, 20);
  room.after(800, [&d] {
    d.leverdown->alpha = 0;
    d.leverready = true;
  });
}

void fitchain(Room& room, HallDoor& d) {
  room.set(halldoorchainplaced, 1);
  room.play("sounds/chains.mp3");
  showdoorstate(room, d);
  useupitem(room, Item::metalchain);
}

// With the chain fitted the lever stays down, winds the chain, and the door opens a second later.
void windchain(Room& room, HallDoor& d) {
  d.leverready = false;
  d.leverdown->alpha = 1;
  room.play("sounds/gears.mp3");
  d.chain->visible = true;
  d.chain->run(10, 2, 11);
  room.after(1000, [&d] { d.door->open(); });
}

void tapmechanism(Room& room, HallDoor& d) {
  if (!d.leverready) return;
  if (room[halldoorchainplaced] == 0 && !room.selected(Item::metalchain)) {
    pullidle(room, d);
  } else if (room[halldoorchainplaced] == 0) {
    fitchain(room, d);
  } else if (room[halldoorunlocked] == 0) {
    room.set(halldoorunlocked, 1);
    windchain(room, d);
  } else if (!d.door->shown()) {
    windchain(room, d);
  }
}

// The door goes through only once it has opened in this visit; the lever opens it, never the door.
void tapdoor(Room& room, HallDoor& d) {
  if (d.door->shown()) {
    d.door->tap();
  } else if (room[halldoorchainplaced] == 0) {
    popupmessage(room.game(), "The door won't open.", {&room.game().sounds.doorlocked, 7});
  }
}

}  // namespace

void cellhalldoor(Room& room) {
  HallDoor& d = room.local<HallDoor>();
  for (const char* s : {"sounds/lever.mp3", "sounds/gears.mp3", "sounds/chains.mp3"}) room.sound(s);
  TorchLook torch;
  torch.fire = torchFire3();
  torch.sparks = TorchLook::Sparks::beforeSmoke;
  addTorch(room.particles(), room.view(), "fireE1", 290, 300, 0.9f, torch);
  room.particles().start("fireE1");

  room.image("images/cellhalldoor.jpg", {568, 320, 1136, 640});
  d.leverdown = &transparent(room.image("images/hallswitchon.jpg", {752, 314, 132, 224}));
  Image& glow = room.image("images/cellhalldoortorchglow.jpg", {274, 300, 212, 360});
  d.gears = &room.reel(gearframes(), {908, 298, 120, 200});
  d.chain = &room.reel(chainframes(), {870, 296, 200, 220});
  Reel& opening = room.reel(Room::frames("halldooranim", 7), {566, 294, 324, 544});
  d.door.emplace(room, SceneId::knightroom, [&room, &opening] {
    room.play(room.game().sounds.doorsound);
    opening.visible = true;
    opening.run(10, 1, 7);
  });
  room.area({848, 318, 279, 252}, [&room, &d] { tapmechanism(room, d); });
  room.area({570, 273, 282, 414}, [&room, &d] { tapdoor(room, d); });
  // The glow holds full for a beat before it starts to dim.
  pulse(room, glow, 1);
  showdoorstate(room, d);
}

}  // namespace tv::rooms
