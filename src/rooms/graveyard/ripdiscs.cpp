// Two star-shaped discs on the graveyard wall, geared together. The left one is the throwing star
// itself, set with a gem; the right one still lacks its gem. While the right disc is free a touch
// on either turns both an eighth; the coin jammed into the right disc holds it, so the left turns
// alone, and a touch on the right disc gives the coin back. With the lion's gem set, the coin in,
// the left disc upright and the right one half a turn round, red flares burst where they meet and
// the left disc drops out of its seat, to be taken.

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/graveyard/graveyard.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct StarDiscs {
  Image* coin;
  Image* left;
  Image* rightplain;
  Image* rightgem;
  bool ready = true;  // false while a turn settles
};

void showdiscs(Room& room, StarDiscs& s) {
  if (room.taken(Item::throwingstar)) s.left->alpha = 0;
  if (room[gemplaced] == 1) {
    s.rightplain->alpha = 0;
    s.rightgem->alpha = 1;
  }
  s.left->moveTo(363, 307);
  s.left->rotation = graveyard::discangle(room[leftdiscpos]);
  s.rightplain->rotation = s.rightgem->rotation = graveyard::discangle(room[rightdiscpos]);
}

void showcoin(Room& room, StarDiscs& s) {
  s.coin->alpha = room[coinindisc] == 1 ? 1 : 0;
}

// Every step is an eighth clockwise, the two discs always the same way round.
void animatedisc(Room& room, Image& disc, int from) {
  if (from == 1) disc.rotation = 0;
  room.tween(disc, {{{Prop::rotation, graveyard::discturnend(from)}}, 500, 0, Ease::inOutQuad});
}

// The star shakes loose of its seat a second after the flares.
void dropstar(Room& room, StarDiscs& s) {
  s.left->rotation = 0;
  room.tween(*s.left, {{{Prop::x, 356}, {Prop::y, 339}, {Prop::rotation, 17}}, 400});
  room.play("sounds/metalplaced.mp3");
  room.particles().stop("flashE1");
  room.particles().stop("flashE2");
}

void checkdiscs(Room& room, StarDiscs& s) {
  if (!graveyard::discsopen(graveyard::saveddiscs(room))) return;
  room.set(ripdiscsunlocked, 1);
  room.particles().start("flashE1");
  room.particles().start("flashE2");
  room.play("sounds/runereverse.mp3");
  room.after(1000, [&room, &s] { dropstar(room, s); });
}

void turndiscs(Room& room, StarDiscs& s) {
  s.ready = false;
  room.after(400, [&s] { s.ready = true; });
  room.play("sounds/discmove.mp3");
  const graveyard::Discs before = graveyard::saveddiscs(room), after = graveyard::turned(before);
  room.set(leftdiscpos, after.left);
  if (!before.coin) {
    room.set(rightdiscpos, after.right);
    animatedisc(room, *s.rightplain, before.right);
    animatedisc(room, *s.rightgem, before.right);
  }
  checkdiscs(room, s);
  animatedisc(room, *s.left, before.left);
}

void tapleft(Room& room, StarDiscs& s) {
  switch (graveyard::leftdisctap(graveyard::saveddiscs(room), room.taken(Item::throwingstar),
                                 s.ready, graveyard::selecteditem(room))) {
    case graveyard::LeftDiscTap::turn: turndiscs(room, s); break;
    case graveyard::LeftDiscTap::takestar:
      takeitem(room, Item::throwingstar);
      s.left->alpha = 0;
      break;
    case graveyard::LeftDiscTap::nothing: break;
  }
}

void tapright(Room& room, StarDiscs& s) {
  switch (graveyard::rightdisctap(graveyard::saveddiscs(room), s.ready,
                                  graveyard::selecteditem(room))) {
    case graveyard::RightDiscTap::turn: turndiscs(room, s); break;
    case graveyard::RightDiscTap::putcoin:
      useupitem(room, Item::coin);
      room.play("sounds/dynamiteplace.mp3");
      room.set(coinindisc, 1);
      showcoin(room, s);
      checkdiscs(room, s);
      break;
    case graveyard::RightDiscTap::takecoin:
      room.set(coinindisc, 0);
      takeitem(room, Item::coin);
      showcoin(room, s);
      break;
    case graveyard::RightDiscTap::setgem:
      useupitem(room, Item::liongem);
      room.play("sounds/gem.mp3");
      room.set(gemplaced, 1);
      showdiscs(room, s);
      checkdiscs(room, s);
      break;
    case graveyard::RightDiscTap::wontbudge: popupmessage(room.game(), "It won't budge!"); break;
    case graveyard::RightDiscTap::nothing: break;
  }
}

Image& maskeddisc(Room& room, const char* path, const char* mask, float x) {
  Image& disc = room.image(path, {x, 307, 408, 404});
  room.mask(disc, mask);
  return disc;
}

}  // namespace

void ripdiscs(Room& room) {
  StarDiscs& s = room.local<StarDiscs>();
  ParticleType red = preset("flash");
  red.startTint = {1, 0, 0, 1};
  addPointFlash(room.particles(), room.view(), "flashE1", 542, 307, 10, 1, false, red);
  addPointFlash(room.particles(), room.view(), "flashE2", 607, 307, 10, 1, false, red);
  for (const char* path : {"sounds/discmove.mp3", "sounds/dynamiteplace.mp3", "sounds/gem.mp3",
                           "sounds/runereverse.mp3", "sounds/metalplaced.mp3"})
    room.sound(path);

  room.image("images/ripdiscs.jpg", {568, 320, 1136, 640});
  s.coin = &transparent(room.image("images/disccoinplaced.jpg", {810, 230, 72, 72}));
  s.left = &maskeddisc(room, "images/discsleftstargem.jpg", "images/discsleftstargemmask.jpg", 363);
  s.rightplain =
      &maskeddisc(room, "images/discsrightstar.jpg", "images/discsrightstarmask.jpg", 777);
  s.rightgem = &transparent(
      maskeddisc(room, "images/discsleftstargem.jpg", "images/discsleftstargemmask.jpg", 777));
  room.area({364, 295, 353, 381}, [&room, &s] { tapleft(room, s); });
  room.area({774, 295, 353, 381}, [&room, &s] { tapright(room, s); });

  showdiscs(room, s);
  showcoin(room, s);
}

}  // namespace tv::rooms
