// The tree, close up. A rope over a branch holds the chandelier up out of sight; the broken glass
// cuts it, the player keeps the rope, and the chandelier swings down and crashes with its torch
// still burning. The rope pulls the axe out of the trunk, and the axe chops wood. Herbs grow at the
// foot. Water poured on the tree opens the golden disk on the trunk, which holds the gilded key.

#include "rooms/tree/tree.hpp"

#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// Disk clip frames: 1 to 5 the disk opening, 5 open with the key, 6 open and empty.
constexpr int kDiskWithKey = 5, kDiskEmpty = 6;
// Where the chandelier group hangs out of sight, and where it lies on the floor.
constexpr float kHangingY = -500, kHangingTurn = -90, kFloorY = 578;

struct Tree {
  Image* cutrope;
  Image* choppedtree;
  Image* crashed;
  Image* torchtaken;
  Group* chandelier;
  Image* falling;
  Image* axe;
  Image* pouring;
  Image* ropeonaxe;
  Reel* disk;
  Reel* chop;
  Reel* ropeaxe;
  Image* herbs;
  bool torchreachable = false;  // the chandelier lies on the floor
  bool diskready = true;        // no key while the disk is opening
};

void startsplash(Room& room) {
  room.particles().start("dropsE1");
  room.particles().start("foamE1");
}

void diskcheck(Room& room, Tree& t) {
  if (room[treediscopened] != 1) return;
  t.disk->visible = true;
  t.disk->still(room.taken(Item::gildedkey) ? kDiskEmpty : kDiskWithKey);
}

void opentreedisk(Room& room, Tree& t) {
  room.play("sounds/mechanical.mp3");
  t.disk->visible = true;
  t.disk->run(8, 1, kDiskWithKey);
}

// The chandelier swings down from above, its torch flame with it, and crashes on the floor.
void dropchandelier(Room& room, Tree& t) {
  t.falling->alpha = 1;
  room.move(*t.chandelier, 0, kFloorY, 1500);
  room.tween(*t.chandelier, {{{Prop::rotation, 0}}, 1500});
  room.after(1500, [&room, &t] {
    room.fade(*t.crashed, 1, 200, [&t] {
      t.falling->alpha = 0;
      t.torchreachable = true;
    });
  });
}

void taprope(Room& room, Tree& t) {
  if (room.selected(Item::windowglass)) {
    exchangeitem(room, Item::windowglass, Item::treerope);
    room.fade(*t.cutrope, 1, 400);
    dropchandelier(room, t);
    room.play("sounds/chandelierfall.mp3");
    room.set(treeropecut, 1);
  } else if (room[treeropecut] == 0) {
    popupmessage(room.game(), "A rope that is supporting the chandelier.");
  }
}

void taptorch(Room& room, Tree& t) {
  if (!t.torchreachable || room.taken(Item::torchlit)) return;
  takeitem(room, Item::torchlit, [&t] { t.torchtaken->alpha = 1; });
  room.particles().stop("fireE1");
}

void waterthedisk(Room& room, Tree& t) {
  room.set(treediscopened, 1);
  t.diskready = false;
  exchangeitem(room, Item::waterbucket, Item::bucket);
  t.pouring->alpha = 1;
  room.particles().start("splatE1");
  room.after(300, [&room] { startsplash(room); });
  room.after(2000, [&room, &t] {
    t.pouring->alpha = 0;
    opentreedisk(room, t);
    for (const char* e : {"dropsE1", "foamE1", "splatE1"}) room.particles().stop(e);
    room.after(625, [&t] { t.diskready = true; });
  });
}

// The rope, tied to the handle, pulls the axe out of the trunk.
void pullaxe(Room& room, Tree& t) {
  room.fade(*t.ropeonaxe, 1, 500);
  exchangeitem(room, Item::treerope, Item::treeaxe, [&room] { room.play("sounds/rope.mp3"); });
  room.after(800, [&room, &t] {
    t.axe->alpha = 0;
    t.ropeonaxe->alpha = 0;
    t.ropeaxe->visible = true;
    t.ropeaxe->run(8, 1, 5);
    room.after(1000, [&room, &t] { room.fade(*t.ropeaxe, 0, 800); });
  });
}

void chopwood(Room& room, Tree& t) {
  t.chop->visible = true;
  t.chop->run(30, 1, 15, 4);
  exchangeitem(room, Item::treeaxe, Item::treewood, [&room] { room.play("sounds/treechop.mp3"); });
  room.after(500, [&room, &t] {
    room.fade(*t.choppedtree, 1, 1000);
    room.fade(*t.chop, 0, 1000);
  });
}

void tapaxe(Room& room, Tree& t) {
  const bool water = room.selected(Item::waterbucket);
  if (room.selected(Item::treerope) && !water) {
    pullaxe(room, t);
  } else if (!room.selected(Item::treerope) && !room.taken(Item::treeaxe) && !water) {
    popupmessage(room.game(), "The axe won't budge from the tree.");
  } else if (room.taken(Item::treeaxe) && room.selected(Item::treeaxe) && !water) {
    chopwood(room, t);
  } else if (water && room[treediscopened] == 0) {
    room.play("sounds/waterpour.mp3");
    waterthedisk(room, t);
  }
}

void tapdisk(Room& room, Tree& t) {
  const bool water = room.selected(Item::waterbucket);
  if (!room.taken(Item::gildedkey) && room[treediscopened] == 1 && t.diskready) {
    takeitem(room, Item::gildedkey);
    diskcheck(room, t);
  } else if (water && room[treediscopened] == 0) {
    waterthedisk(room, t);
  } else if (!water && room[treediscopened] == 0) {
    popupmessage(room.game(), "A golden disk is attached to the tree.");
  }
}

void tapherbs(Room& room, Tree& t) {
  takeitem(room, Item::treeherbs, [&t] { t.herbs->visible = false; });
}

// The pour's drops and foam, where the water lands.
void addpour(Room& room) {
  ParticleSystem& ps = room.particles();
  for (const char* type : {"drops", "pourfoam", "splat"}) ps.defineType(type, preset(type));
  room.view().insert(ps.createEmitter("dropsE1", 703, 510, 0, true));
  ps.attach("dropsE1", "drops", 5, 99999, 1);
  room.view().insert(ps.createEmitter("foamE1", 703, 510, 0, true));
  ps.attach("foamE1", "pourfoam", 3, 99999, 1);
}

// The splash, where the water leaves the bucket.
void addsplash(Room& room) {
  ParticleSystem& ps = room.particles();
  room.group().insert(ps.createEmitter("splatE1", 736, 249, 220, true));
  ps.attach("splatE1", "splat", 7, 99999, 1);
  ps.setScale("splatE1", 0.8f);
}

// The chandelier hangs out of sight above the top edge, turned on its side, its torch burning; it
// turns about the group's origin as it swings down.
Group& addchandelier(Room& room, Tree& t) {
  Group& chandelier = room.group(0, kHangingY);
  chandelier.rotation = kHangingTurn;
  t.falling =
      &transparent(room.image("images/chandelierfall.png", {295, -120, 300, 204}, &chandelier));
  TorchLook look;
  look.fire = torchFire2();
  look.smoke = wideSmoke();
  addTorch(room.particles(), chandelier, "fireE1", 407, -190, 0.8f, look);
  return chandelier;
}

}  // namespace

void treeroomtree(Room& room) {
  Tree& t = room.local<Tree>();
  for (const char* s : {"sounds/chandelierfall.mp3", "sounds/waterpour.mp3",
                        "sounds/mechanical.mp3", "sounds/rope.mp3", "sounds/treechop.mp3"})
    room.sound(s);

  addpour(room);
  room.image("images/treeroomtree.jpg", {568, 320, 1136, 640});
  room.area({254, 142, 192, 284}, [&room, &t] { taprope(room, t); });
  room.area({590, 106, 251, 194}, [&room, &t] { tapdisk(room, t); });
  t.cutrope = &transparent(room.image("images/ropecutbytree.jpg", {254, 142, 192, 284}));
  t.choppedtree = &transparent(room.image("images/treecut.jpg", {712, 464, 192, 116}));
  room.area({302, 453, 265, 183}, [&room, &t] { taptorch(room, t); });
  t.crashed = &transparent(room.image("images/chandeliercrashed.jpg", {296, 450, 312, 236}));
  t.torchtaken = &transparent(room.image("images/torchtakenchandelier.jpg", {412, 432, 80, 112}));
  t.chandelier = &addchandelier(room, t);
  t.axe = &room.image("images/axeintree.jpg", {640, 300, 124, 192});
  addsplash(room);
  t.pouring = &transparent(room.image("images/bucketuseontree.png", {776, 214, 104, 104}));
  t.ropeonaxe = &transparent(room.image("images/axeropeanim1.jpg", {778, 420, 380, 440}));
  t.disk = &room.reel(Room::frames("treediskanim", 6), {560, 144, 172, 132});
  std::vector<std::string> swing = Room::frames("treechopanim", 8);
  for (int i = 7; i >= 1; --i) swing.push_back("images/treechopanim" + std::to_string(i) + ".jpg");
  t.chop = &room.reel(swing, {650, 404, 244, 216});
  std::vector<std::string> ropeaxe;
  for (int i = 2; i <= 6; ++i) ropeaxe.push_back("images/axeropeanim" + std::to_string(i) + ".jpg");
  t.ropeaxe = &room.reel(ropeaxe, {778, 420, 380, 440});
  t.herbs = &room.image("images/herbspickup.jpg", {918, 336, 108, 204});
  room.onTap(*t.herbs, [&room, &t] { tapherbs(room, t); });
  room.area({590, 353, 251, 281}, [&room, &t] { tapaxe(room, t); });

  // The flame burns on every visit; while the chandelier hangs it is out of sight.
  room.particles().start("fireE1");
  diskcheck(room, t);
  if (room.taken(Item::treeherbs)) t.herbs->visible = false;
  if (room.taken(Item::treeaxe)) t.axe->alpha = 0;
  if (room.taken(Item::torchlit)) t.torchtaken->alpha = 1;
  if (room[treeropecut] == 1) {
    t.torchreachable = true;
    t.crashed->alpha = 1;
    t.cutrope->alpha = 1;
    // The chandelier lies on the floor, its torch still burning until it is taken.
    if (!room.taken(Item::torchlit)) {
      t.chandelier->y = kFloorY;
      t.chandelier->rotation = 0;
    }
  }
  if (room.taken(Item::treewood)) t.choppedtree->alpha = 1;
}

}  // namespace tv::rooms
