// The prison cell, where every game begins: four ways into close-ups, a torch, small pictures of
// the progress made in them, and the dynamite's explosion, played here once on the first arrival
// after the fuse was lit in the cracked floor.

#include "core/particlepresets.hpp"
#include "core/room.hpp"
#include "rooms/cells/cells.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Cell {
  Image* rockgone;
  Image* crackgone;
  Image* cratedown;
  Image* dynamite;
  Image* gatedestroyed;
};

void showcellstate(Room& room, Cell& c) {
  if (room[dynamiteplaced] == 1) c.dynamite->alpha = 1;
  c.rockgone->visible = room[cellstone] == 4;
  c.crackgone->visible = room[cellcrack] == 4;
  if (room[cratedown] == 1) c.cratedown->alpha = 1;
}

// The outcome of the fuse lit in the cracked floor, once.
void explodedynamite(Room& room, Cell& c) {
  if (room[dynamiteplaced] != 1 || room[magglassused] != 1 || room[dynamiteexploded] != 0) return;
  room.particles().start("explosionE1");
  room.after(300, [&room] { room.particles().stop("explosionE1"); });
  room.set(dynamiteexploded, 1);
  room.fade(*c.gatedestroyed, 1, 500);
  room.fade(*c.dynamite, 0, 500);
}

}  // namespace

void cell(Room& room) {
  Cell& c = room.local<Cell>();
  room.image("images/cell.jpg", {568, 320, 1136, 640});
  addExplosion(room.particles(), room.view(), "explosionE1", 488, 404);
  Group& flame = room.group();
  addTorch(room.particles(), flame, "fireE1", 711, 229, 0.35f);
  room.particles().start("fireE1");

  c.rockgone = &hidden(room.image("images/cellrockgone.jpg", {838, 472, 160, 116}));
  c.crackgone = &hidden(room.image("images/cellcrackgone.jpg", {314, 462, 112, 56}));
  c.cratedown = &transparent(room.image("images/cratedownafar.jpg", {468, 310, 128, 144}));
  c.dynamite = &transparent(room.image("images/dynamiteplacedafar.jpg", {488, 404, 72, 44}));
  c.gatedestroyed = &transparent(room.image("images/gatedestroyafar.jpg", {502, 314, 220, 260}));

  room.area({824, 455, 195, 117}, [&room] { room.go(SceneId::cellbones); });
  room.area({399, 455, 261, 92}, [&room] { room.go(SceneId::cellcracks); });
  room.area({612, 274, 426, 245}, [&room] { room.go(SceneId::cellgate); });
  room.area({209, 206, 120, 109}, [&room] { room.go(SceneId::cellwindow); });

  if (room[dynamiteexploded] == 1) c.gatedestroyed->alpha = 1;
  explodedynamite(room, c);
  showcellstate(room, c);
}

}  // namespace tv::rooms
