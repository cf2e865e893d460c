// The drain at the foot of the drain-door wall: an opening under a grating of bars, with a gold
// coin lying beside it. Dry, it shows a rope lying far down on its floor. Once the burst cask has
// flooded it, the rope floats up, the water ripples and glints, and four things go through the
// grating: the cloth comes out wet, the horn fishes out the rope, the saw cuts a bar off (the bar
// is kept as a metal rod), and through that gap the chalice is filled.

#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/spike/spike.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct Drain {
  Image* waterA;
  Image* waterB;
  Image* floatingrope;
  Image* sunkenrope;
  Image* coin;
  Image* cloth;
  Image* horn;
  Image* hornwithrope;
  Image* saw;
  Image* cutbar;
  Image* chalice;
};

// The water swells and settles, a second each way, for as long as the player looks.
void ripple(Room& room, Drain& d, bool swell) {
  room.tween(*d.waterA,
             {{{Prop::width, swell ? 550.0f : 480.0f}}, 1000, 0, Ease::linear, [&room, &d, swell] {
                ripple(room, d, !swell);
              }});
  room.tween(*d.waterB, {{{Prop::height, swell ? 720.0f : 640.0f}}, 1000});
  room.tween(
      *d.floatingrope,
      {{{Prop::width, swell ? 148.0f : 164.0f}, {Prop::height, swell ? 126.0f : 140.0f}}, 1000});
}

void flood(Room& room, Drain& d) {
  d.sunkenrope->alpha = 0;
  room.play("sounds/drain.mp3", {.loops = -1});
  ripple(room, d, true);
  room.particles().start("sparklesE1");
  room.particles().start("ringsE1");
  d.waterA->alpha = 0.1f;
  d.waterB->alpha = 0.1f;
}

void showdrainstate(Room& room, Drain& d) {
  if (room[sawused] == 1) d.cutbar->visible = false;
  if (room[caskbroken] == 1) {
    d.floatingrope->alpha = room.taken(Item::catapultrope) ? 0 : 1;
    flood(room, d);
  }
  if (room.taken(Item::coin)) d.coin->visible = false;
}

void dipcloth(Room& room, Drain& d) {
  d.cloth->alpha = 1;
  room.move(*d.cloth, 536, 318, 1000, Ease::linear, [&room, &d] {
    room.play("sounds/flaskfill.mp3");
    room.move(*d.cloth, 418, 219, 1000, Ease::linear,
              [&room, &d] { room.fade(*d.cloth, 0, 1000); });
  });
}

// The horn goes down, comes up with the rope caught on it, and the floating rope is gone.
void diphorn(Room& room, Drain& d) {
  d.horn->alpha = 1;
  room.tween(*d.hornwithrope, {{{Prop::y, 386}}, 1000});
  room.tween(*d.horn, {{{Prop::y, 386}}, 1000, 0, Ease::linear, [&room, &d] {
                         room.play("sounds/flaskfill.mp3");
                         room.fade(*d.floatingrope, 0, 1000);
                         room.fade(*d.horn, 0, 1000);
                         room.fade(*d.hornwithrope, 1, 1000);
                         room.tween(*d.horn, {{{Prop::y, 280}}, 1000});
                         room.tween(*d.hornwithrope,
                                    {{{Prop::y, 280}}, 1000, 0, Ease::linear, [&room, &d] {
                                       room.fade(*d.hornwithrope, 0, 1000);
                                     }});
                       }});
}

// Two strokes of the saw, and the lower bar falls away.
void sawstroke(Room& room, Drain& d, int stroke) {
  room.play("sounds/saw.mp3");
  room.move(*d.saw, 529, 302, 400, Ease::linear, [&room, &d, stroke] {
    room.move(*d.saw, 481, 274, 400, Ease::linear, [&room, &d, stroke] {
      if (stroke == 1) {
        sawstroke(room, d, 2);
      } else {
        room.fade(*d.saw, 0, 400);
        room.fade(*d.cutbar, 0, 400);
      }
    });
  });
}

void dipchalice(Room& room, Drain& d) {
  d.chalice->alpha = 1;
  room.tween(*d.chalice,
             {{{Prop::rotation, -50}, {Prop::x, 600}}, 1500, 0, Ease::linear, [&room, &d] {
                room.fade(*d.chalice, 0, 400);
              }});
}

void tapdrain(Room& room, Drain& d) {
  const spike::Drain drain{room[caskbroken] == 1, room.taken(Item::catapultrope),
                           room[sawused] == 1};
  switch (spike::draintap(drain, spike::selecteditem(room))) {
    case spike::DrainTap::barelysee:
      popupmessage(room.game(), "You can barely see an object at the bottom of the drain.");
      break;
    case spike::DrainTap::barstoothick:
      popupmessage(room.game(), "The bars are too thick to stick your hand through.");
      break;
    case spike::DrainTap::dipcloth:
      dipcloth(room, d);
      exchangeitem(room, Item::cloth, Item::dampcloth);
      break;
    case spike::DrainTap::diphorn:
      diphorn(room, d);
      exchangeitem(room, Item::horn, Item::catapultrope);
      break;
    case spike::DrainTap::sawbar:
      exchangeitem(room, Item::saw, Item::drainrod);
      room.set(sawused, 1);
      d.saw->alpha = 1;
      sawstroke(room, d, 1);
      break;
    case spike::DrainTap::dipchalice:
      exchangeitem(room, Item::chalice, Item::filledgoblet);
      dipchalice(room, d);
      break;
    case spike::DrainTap::nothing: break;
  }
}

// Glints drifting on the water and rings spreading where drops fall.
void addwatereffects(Room& room, Group& parent) {
  ParticleSystem& ps = room.particles();
  ParticleType sparkles;
  sparkles.images = {"images/sparks1.png", "images/water_bump.png", "images/sparks1.png"};
  sparkles.width = sparkles.height = 128;
  sparkles.speedSpread = 25;
  sparkles.startOpacity = 0;
  sparkles.opacitySpread = 0.1f;
  sparkles.fadeInSpeed = 0.1f;
  sparkles.fadeOutSpeed = -0.5f;
  sparkles.fadeOutDelay = 1000;
  sparkles.rotationSpread = 360;
  sparkles.startScale = 0.6f;
  sparkles.scaleSpread = 0.3f;
  sparkles.scaleInSpeed = 0.3f;
  sparkles.scaleOutDelay = 600;
  sparkles.emissionShape = 3;
  sparkles.emissionRadius = 400;
  sparkles.lifetime = 4000;
  sparkles.blend = Blend::add;
  ps.defineType("sparkles", sparkles);

  ParticleType rings;
  rings.images = {"images/water_ring.png"};
  rings.width = rings.height = 128;
  rings.startOpacity = 0.75f;
  rings.fadeOutSpeed = -0.5f;
  rings.startScale = 0.1f;
  rings.scaleSpread = 0.1f;
  rings.scaleInSpeed = 2;
  rings.emissionShape = 3;
  rings.emissionRadius = 400;
  rings.lifetime = 4000;
  rings.blend = Blend::add;
  ps.defineType("rings", rings);

  parent.insert(ps.createEmitter("sparklesE1", 568, 320, 0, true));
  ps.attach("sparklesE1", "sparkles", 5, 5000, 0);
  ps.setScale("sparklesE1", 0.9f);
  parent.insert(ps.createEmitter("ringsE1", 568, 320, 0, true));
  ps.attach("ringsE1", "rings", 1, 5000, 0);
  ps.setScale("ringsE1", 0.5f);
}

}  // namespace

void spikedrain(Room& room) {
  Drain& d = room.local<Drain>();
  for (const char* s : {"sounds/drain.mp3", "sounds/flaskfill.mp3", "sounds/saw.mp3"})
    room.sound(s);

  room.image("images/drainbottom.jpg", {565, 318, 396, 344});
  d.waterA = &transparent(room.image("images/background_water.jpg", {568, 320, 480, 320}));
  d.waterB = &transparent(room.image("images/background_water.jpg", {568, 320, 640, 640}));
  d.floatingrope = &transparent(room.image("images/ropepickup.png", {575, 333, 164, 140}));
  d.sunkenrope = &room.image("images/ropebottom.png", {575, 333, 104, 88});
  addwatereffects(room, room.group());
  // The room's picture with the drain opening cut out, over the water.
  Image& wall = room.image("images/spikedrain.jpg", {568, 320, 1136, 640});
  room.mask(wall, "images/drainmask.png");
  room.image("images/drainbars.png", {564, 316, 508, 300});
  d.coin = &room.image("images/goldcoinpickup.jpg", {296, 258, 100, 100});
  room.onTap(*d.coin,
             [&room, &d] { takeitem(room, Item::coin, [&d] { d.coin->visible = false; }); });
  room.area({560, 326, 400, 316}, [&room, &d] { tapdrain(room, d); });
  d.cloth = &transparent(room.image("images/clothdrip.png", {418, 219, 148, 144}));
  d.horn = &transparent(room.image("images/hornuse.png", {522, 280, 108, 248}));
  d.hornwithrope = &transparent(room.image("images/hornuserope.png", {522, 280, 108, 248}));
  d.saw = &transparent(room.image("images/sawuse.png", {481, 274, 172, 120}));
  room.image("images/clothbar.png", {563, 390, 436, 28});
  d.cutbar = &room.image("images/clothbarbot.png", {563, 333, 424, 28});
  // The chalice tips about a point near its rim.
  d.chalice = &transparent(room.image("images/chaliceuse.png", {553, 300, 140, 68}));
  d.chalice->anchorY = 0.1f;
  d.chalice->rotation = 50;

  showdrainstate(room, d);
}

}  // namespace tv::rooms
