// The old cannon on the basement floor, with a set bear trap beside it. A brick dropped on the
// trap springs it, and the sprung trap can be carried off. The cannon takes the iron ball and the
// gear as its wheel, in either order; then a tap turns it towards the door, and the burning torch
// lights its fuse. Two seconds later the room leaves by itself for the basement, where the shot
// breaks the door.

#include "core/audio.hpp"
#include "core/flipreel.hpp"
#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Cannon {
  Image* settrap;
  Image* brick;
  Reel* trapclip;
  Image* wheeled;
  Reel* loadnowheel;
  Reel* loadwheel;
  Reel* turning;
  Image* torch;
};

void showcannonstate(Room& room, Cannon& c) {
  if (room[cannonwheelplaced] == 1 && room[cannonturned] == 0) {
    c.wheeled->alpha = 1;
  } else if (room[cannonwheelplaced] == 1 && room[cannonturned] == 1) {
    c.turning->visible = true;
    c.turning->still(4);
  }
}

// The brick falls onto the trap's plate and the jaws snap shut.
void springtrap(Room& room, Cannon& c) {
  if (!room.selected(Item::coalsbrick) || room.taken(Item::beartrap)) return;
  exchangeitem(room, Item::coalsbrick, Item::beartrap);
  room.tween(*c.brick, {{{Prop::alpha, 1}}, 200});
  room.tween(*c.brick, {{{Prop::y, 440}}, 1000});
  room.tween(*c.brick, {{{Prop::rotation, 0}}, 1000, 0, Ease::linear, [&room, &c] {
                          room.play("sounds/beartrap.mp3");
                          room.after(1000, [&room, &c] { room.fade(*c.trapclip, 0, 400); });
                          c.settrap->alpha = 0;
                          c.brick->alpha = 0;
                          c.trapclip->visible = true;
                          c.trapclip->run(12, 1, 6);
                        }});
}

void lightfuse(Room& room, Cannon& c) {
  room.particles().start("fireE1");
  useupitem(room, Item::coalstorch);
  c.torch->alpha = 1;
  room.set(cannonlit, 1);
  room.after(1000, [&room, &c] {
    room.fade(*c.torch, 0, 400);
    room.particles().start("fireE2");
    room.particles().stop("fireE1");
    room.after(1000, [&room] { room.go(SceneId::basement); });
    Sound explosion = room.release("sounds/explode.mp3");
    room.play(explosion, {kPickupChannel, 0, [&g = room.game()](const SoundEnd& end) {
                            disposecellexplosion(g, end);
                          }});
  });
}

void tapcannon(Room& room, Cannon& c) {
  const bool wheel = room[cannonwheelplaced] == 1, ball = room[ironballincannon] == 1;
  if (room.selected(Item::ironball) && !ball) {
    Reel& clip = wheel ? *c.loadwheel : *c.loadnowheel;
    clip.visible = true;
    clip.run(6, 1, clip.totalFrames());
    room.play("sounds/cannonball.mp3");
    useupitem(room, Item::ironball);
    room.set(ironballincannon, 1);
  } else if (room.selected(Item::bmentgear) && !wheel) {
    c.loadnowheel->visible = false;
    useupitem(room, Item::bmentgear);
    room.set(cannonwheelplaced, 1);
    room.play("sounds/metalplaced.mp3");
    showcannonstate(room, c);
  } else if (wheel && ball && room[cannonturned] == 0) {
    c.loadwheel->visible = false;
    c.turning->visible = true;
    c.turning->run(6, 1, 4);
    room.set(cannonturned, 1);
    room.play("sounds/cannonturn.mp3");
  } else if (room[cannonturned] == 1 && room.selected(Item::coalstorch)) {
    lightfuse(room, c);
  } else if (!wheel && !ball && !room.selected(Item::bmentgear) && !room.selected(Item::ironball)) {
    popupmessage(room.game(), "An old cannon sits half broken on the stone floor.");
  }
}

}  // namespace

void basementcannon(Room& room) {
  Cannon& c = room.local<Cannon>();
  addTorch(room.particles(), room.view(), "fireE1", 437, 284);
  TorchLook fuse;
  fuse.sparks = TorchLook::Sparks::afterFire;
  fuse.spark = quickSpark();
  addTorch(room.particles(), room.view(), "fireE2", 403, 272, 1, fuse);
  for (const char* s : {"sounds/beartrap.mp3", "sounds/cannonball.mp3", "sounds/metalplaced.mp3",
                        "sounds/cannonturn.mp3", "sounds/explode.mp3"})
    room.sound(s);

  room.image("images/basementcannon.jpg", {568, 320, 1136, 640});
  c.settrap = &room.image("images/beartrap.jpg", {290, 460, 260, 184});
  c.brick = &transparent(room.image("images/beartrapbrick.png", {283, 121, 56, 48}));
  c.brick->rotation = 70;
  // The trap clip, hidden until the trap snaps, is the trap's touch area.
  c.trapclip = &room.reel(Room::frames("beartrapanim", 6), {290, 460, 260, 184});
  room.onTap(*c.trapclip, [&room, &c] { springtrap(room, c); });
  c.wheeled = &transparent(room.image("images/cannonwheelplaced.jpg", {552, 276, 532, 356}));
  c.loadnowheel = &room.reel(Room::frames("canonloadnowheelanim", 4), {800, 378, 156, 164});
  c.loadwheel = &room.reel(Room::frames("canonloadwheelanim", 5), {778, 230, 136, 144});
  c.turning = &room.reel(Room::frames("cannonturnanim", 4), {496, 276, 664, 552});
  room.area({561, 281, 499, 311}, [&room, &c] { tapcannon(room, c); });
  c.torch = &transparent(room.image("images/cannontorchuse.jpg", {478, 324, 140, 136}));

  showcannonstate(room, c);
  if (room.taken(Item::beartrap)) c.settrap->alpha = 0;
}

}  // namespace tv::rooms
