// The bricked-up door at the back of the basement. Oil drips from a pipe, and fills the bottle
// from behind the gears; the oil lights the wall lantern. By its light the two symbols on the
// bricks answer the pedestal: each lights when the pedestal shows its pattern. When both glow,
// lightning plays over the wall and the room leaves by itself for the basement, where the
// pedestal opens. The bow lies by the door, and joins the arrow if that is held already. Once the
// cannon has broken the door, the way through leads up the spiral stairs.

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/basement/basement.hpp"

namespace tv::rooms {

using enum Key;

namespace {

struct DoorRoom {
  Image* drop;
  Image* lantern;
  Image* symbol[2];
  Image* bow;
  Image* bottle;
  Image* broken;
  bool leaving = false;  // the room is on its way to the basement
};

// What tells the two symbols apart.
struct Symbol {
  Key active;
  const pedestal::State& pattern;
};
const Symbol kSymbols[2] = {{bmentsymbol1active, pedestal::kUpperSymbol},
                            {bmentsymbol2active, pedestal::kLowerSymbol}};

const char* const kEmitters[6] = {"E1", "E2", "E3", "E1botarc", "E2botflare", "E3botflare"};

// Arcs of lightning between the symbols.
ParticleType arcs() {
  ParticleType t;
  t.images = {"images/electric_arc6.png", "images/electric_arc5.png", "images/electric_arc4.png",
              "images/electric_arc3.png", "images/electric_arc2.png", "images/electric_arc1.png",
              "images/electric_arc0.png", "images/electric_arc.png"};
  t.width = 333;
  t.height = 166;
  t.hasPivot = true;
  t.pivotX = 166.5f;
  t.pivotY = 75;
  t.weight = -0.5f;
  t.directionSpread = 45;
  t.startOpacity = 0.5f;
  t.opacitySpread = 0.25f;
  t.fadeInSpeed = 4;
  t.fadeOutSpeed = -2;
  t.startScale = 0.75f;
  t.scaleInSpeed = 0.5f;
  t.emissionShape = 2;
  t.emissionRadius = 15;
  t.removedOffScreen = true;
  t.blend = Blend::add;
  t.lifetime = 4000;
  return t;
}

// A thin haze rising where the flares burst.
ParticleType haze() {
  ParticleType t;
  t.images = {"images/smoke4.png"};
  t.width = t.height = 256;
  t.weight = -0.1f;
  t.startSpeed = 15;
  t.speedSpread = 25;
  t.speedChange = -2;
  t.startOpacity = 0;
  t.fadeInSpeed = 0.25f;
  t.fadeOutSpeed = -0.5f;
  t.fadeOutDelay = 750;
  t.startScale = 0.2f;
  t.scaleSpread = 0.2f;
  t.scaleInSpeed = 0.5f;
  t.rotationSpread = 360;
  t.spin = 20;
  t.emissionShape = 2;
  t.emissionRadius = 15;
  t.blend = Blend::screen;
  t.lifetime = 3000;
  return t;
}

// Two tilted groups, over everything, put flares at the four corners around the symbols and arcs
// between them.
void addlightning(Room& room) {
  ParticleSystem& ps = room.particles();
  ps.defineType("arcs", arcs());
  ps.defineType("flash", preset("flash"));
  ps.defineType("smoke", haze());
  Group& upper = room.group(395, 100);
  upper.rotation = 30;
  Group& lower = room.group(255, 220);
  lower.rotation = -30;
  struct Place {
    Group& group;
    float x, y, angle;
  };
  const Place places[6] = {{upper, 241, 120, 0}, {upper, 90, 80, 45},  {upper, 388, 79, -45},
                           {lower, 241, 260, 0}, {lower, 90, 210, 45}, {lower, 388, 210, -45}};
  for (int i = 0; i < 6; ++i) {
    const Place& p = places[i];
    p.group.insert(ps.createEmitter(kEmitters[i], p.x, p.y, p.angle, true));
    if (p.x == 241) {
      ps.attach(kEmitters[i], "arcs", 7, 99999, 0);
    } else {
      ps.attach(kEmitters[i], "flash", 4, 99999, 0);
      ps.attach(kEmitters[i], "smoke", 3, 99999, 0);
    }
  }
}

// Shows what has been done here; it never hides anything.
void showdoorstate(Room& room, DoorRoom& d) {
  if (room[cannonfired] == 1) d.broken->alpha = 1;
  if (room[bmentlanterndoorlit] == 1) d.lantern->alpha = 1;
  for (int i = 0; i < 2; ++i)
    if (room[kSymbols[i].active] == 1) d.symbol[i]->alpha = 1;
}

void hidebow(Room& room, DoorRoom& d) {
  if (room.taken(Item::bow) || room.taken(Item::bowandarrow)) d.bow->visible = false;
}

// Both symbols lit and the pedestal not yet seen to open: the lightning, and back to the basement.
// A lit symbol touched again meanwhile starts the lightning over, but the room leaves only once,
// when the first lightning said.
void checkdoorsymbols(Room& room, DoorRoom& d) {
  if (room[bmentsymbol1active] != 1 || room[bmentsymbol2active] != 1 ||
      room[basementpedestalunlocked] != 0)
    return;
  room.after(1000, [&room] {
    for (const char* e : kEmitters) room.particles().stop(e);
  });
  room.play("sounds/electric.mp3");
  for (const char* e : kEmitters) room.particles().start(e);
  if (d.leaving) return;
  d.leaving = true;
  room.after(1500, [&room] { room.go(SceneId::basement); });
}

void oildrip(Room& room, DoorRoom& d) {
  d.drop->y = 216;
  room.fade(*d.drop, 1, 400, [&room, &d] {
    room.play("sounds/drip.mp3");
    room.tween(*d.drop, {{{Prop::y, 516}, {Prop::alpha, 0}}, 1000});
    room.after(1500, [&room, &d] { oildrip(room, d); });
  });
}

void tappipe(Room& room, DoorRoom& d) {
  if (room.selected(Item::gearbottle)) {
    d.bottle->alpha = 1;
    room.after(2000, [&room, &d] { room.fade(*d.bottle, 0, 400); });
    exchangeitem(room, Item::gearbottle, Item::bottleofoil);
  } else if (!room.taken(Item::bottleofoil)) {
    popupmessage(room.game(), "Oil is dripping from the pipe.");
  }
}

void taplantern(Room& room, DoorRoom& d) {
  if (room.selected(Item::bottleofoil)) {
    useupitem(room, Item::bottleofoil);
    room.play("sounds/torch.mp3");
    room.set(bmentlanterndoorlit, 1);
    showdoorstate(room, d);
  } else if (room[bmentlanterndoorlit] == 0) {
    popupmessage(room.game(), "A lantern is attached to the wall.");
  }
}

void tapsymbol(Room& room, DoorRoom& d, const Symbol& s) {
  if (room[cannonfired] == 1) {
    room.go(SceneId::spiralstairsone);
  } else if (pedestal::symbollights(storedpedestal(room), s.pattern,
                                    room[bmentlanterndoorlit] == 1)) {
    room.play("sounds/rune.mp3");
    room.set(s.active, 1);
    showdoorstate(room, d);
    checkdoorsymbols(room, d);
  } else {
    popupmessage(room.game(), "A wall of bricks has been built to block the entrance.");
  }
}

void tapbow(Room& room, DoorRoom& d) {
  if (room.taken(Item::bow)) return;
  if (!room.taken(Item::arrow)) {
    takeitem(room, Item::bow, [&] { hidebow(room, d); });
  } else {
    exchangeitem(
        room, Item::arrow, Item::bowandarrow, {}, [&] { hidebow(room, d); }, Item::bow);
  }
}

}  // namespace

void basementdoor(Room& room) {
  DoorRoom& d = room.local<DoorRoom>();
  for (const char* s :
       {"sounds/drip.mp3", "sounds/rune.mp3", "sounds/torch.mp3", "sounds/electric.mp3"})
    room.sound(s);

  room.image("images/basementdoor.jpg", {568, 320, 1136, 640});
  d.drop = &transparent(room.image("images/pipedrip.png", {856, 216, 12, 32}));
  d.lantern = &transparent(room.image("images/bmentlanternlit.jpg", {450, 280, 596, 560}));
  d.symbol[0] = &transparent(room.image("images/bmentsymbol1active.jpg", {562, 206, 164, 180}));
  d.symbol[1] = &transparent(room.image("images/bmentsymbol2active.jpg", {560, 356, 188, 140}));
  // The bow's picture is its touch area, also once it is gone.
  d.bow = &room.image("images/bowpickup.jpg", {782, 454, 120, 220});
  d.bow->hitTestable = true;
  room.onTap(*d.bow, [&room, &d] { tapbow(room, d); });
  d.bottle = &transparent(room.image("images/bottlebasementdooruse.jpg", {870, 260, 60, 72}));
  room.area({562, 205, 164, 146}, [&room, &d] { tapsymbol(room, d, kSymbols[0]); });
  room.area({562, 356, 164, 146}, [&room, &d] { tapsymbol(room, d, kSymbols[1]); });
  room.area({337, 183, 173, 227}, [&room, &d] { taplantern(room, d); });
  room.area({842, 216, 140, 152}, [&room, &d] { tappipe(room, d); });
  d.broken = &transparent(room.image("images/basementdoordestroyclose.jpg", {570, 292, 352, 532}));
  addlightning(room);

  oildrip(room, d);
  checkdoorsymbols(room, d);
  hidebow(room, d);
  showdoorstate(room, d);
}

}  // namespace tv::rooms
