// The anvil. The ball and chain from the coals is laid on it and the pickaxe cuts it apart, two
// swings with sparks; then the anvil gives up the iron ball and, after it, the chain shackle.

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Anvil {
  Image* whole;
  Image* cut;
  Image* balltaken;  // the chain shackle left alone
  Image* pickaxe;
};

void showanvilstage(Room& room, Anvil& a) {
  if (room[ballandchainplaced] != 1) return;
  const bool cut = room[ballandchainbroken] == 1, ball = room.taken(Item::ironball),
             shackle = room.taken(Item::chainshackle);
  a.whole->alpha = !cut ? 1 : 0;
  a.cut->alpha = cut && !ball && !shackle ? 1 : 0;
  a.balltaken->alpha = cut && ball && !shackle ? 1 : 0;
}

void sparkhit(Room& room) {
  room.particles().start("sparkE1");
  room.play("sounds/anvilhit.mp3");
}

void swing(Room& room, Anvil& a) {
  a.pickaxe->rotation = -50;
  room.tween(*a.pickaxe, {{{Prop::rotation, 25}}, 800, 0, Ease::inQuad});
}

// Two blows of the pickaxe, each with its sparks and ring, and the chain comes apart.
void cutchain(Room& room, Anvil& a) {
  a.pickaxe->alpha = 1;
  swing(room, a);
  room.after(700, [&room] { sparkhit(room); });
  room.after(2000, [&room] { sparkhit(room); });
  room.after(1300, [&room, &a] {
    swing(room, a);
    room.after(800, [&room, &a] { showanvilstage(room, a); });
    room.after(900, [&room, &a] {
      room.fade(*a.pickaxe, 0, 400);
      room.play("sounds/chainlatch.mp3");
    });
  });
}

void tapanvil(Room& room, Anvil& a) {
  const bool cut = room[ballandchainbroken] == 1;
  if (room.selected(Item::ballandchain)) {
    room.play("sounds/cannonball.mp3");
    useupitem(room, Item::ballandchain);
    room.set(ballandchainplaced, 1);
    showanvilstage(room, a);
  } else if (room.selected(Item::pickaxe) && room[ballandchainplaced] == 1) {
    room.set(ballandchainbroken, 1);
    useupitem(room, Item::pickaxe);
    cutchain(room, a);
  } else if (cut && !room.taken(Item::ironball) && !room.taken(Item::chainshackle)) {
    takeitem(room, Item::ironball, [&] { showanvilstage(room, a); });
  } else if (cut && room.taken(Item::ironball) && !room.taken(Item::chainshackle)) {
    takeitem(room, Item::chainshackle, [&] { showanvilstage(room, a); });
  } else if (!room.selected(Item::pickaxe) && room[ballandchainplaced] == 0) {
    popupmessage(room.game(), "An anvil used for forging tools.");
  }
}

}  // namespace

void basementanvil(Room& room) {
  Anvil& a = room.local<Anvil>();
  for (const char* s : {"sounds/cannonball.mp3", "sounds/anvilhit.mp3", "sounds/chainlatch.mp3"})
    room.sound(s);

  room.image("images/basementanvil.jpg", {568, 320, 1136, 640});
  a.whole = &transparent(room.image("images/ballchainanvil.jpg", {578, 256, 212, 200}));
  a.cut = &transparent(room.image("images/ballchaindetachanvil.jpg", {578, 256, 212, 200}));
  a.balltaken = &transparent(room.image("images/balltakenanvil.jpg", {578, 256, 212, 200}));
  // The pickaxe turns about its grip, near the lower left of its picture.
  a.pickaxe = &transparent(room.image("images/pickaxeuse.png", {280, 100, 356, 288}));
  a.pickaxe->anchorX = 0.1f;
  a.pickaxe->anchorY = 0.9f;
  a.pickaxe->rotation = -50;
  room.area({559, 302, 428, 253}, [&room, &a] { tapanvil(room, a); });
  addHitSparks(room.particles(), room.view(), "sparkE1", 556, 255);

  showanvilstage(room, a);
}

}  // namespace tv::rooms
