// The lion's rings close up: a socket for a fang on the left, a star in the middle with the metal
// ring at its heart, and a gem dial at each of the star's corners. The mechanism is dead until the
// fang sits in its socket; then the star turns on from dial to dial, with a glow marking the dial
// it points at, and a tap on another dial swaps the two dials' gems. Once the dials read 2, 3, 4, 1
// (top left, top right, bottom left, bottom right) the mechanism comes free around the ring, and
// the ring can be taken.

#include "core/particlepresets.hpp"
#include "core/popup.hpp"
#include "inventory/inventory.hpp"
#include "rooms/lion/lion.hpp"
#include "rooms/lion/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kFangSound = "sounds/spellreveal2.mp3";
constexpr const char* kStarSound = "sounds/birdboxunlock.mp3";
constexpr const char* kDialSound = "sounds/mechanical.mp3";
constexpr const char* kSolvedSound = "sounds/tombstoneglow.mp3";

// The dials in the order of lion::Dial: their keys, their corner pictures and where they stand.
struct DialLook {
  Key key;
  const char* corner;
  Vec2 centre;
  Box area;
};
constexpr DialLook kDialLooks[lion::kDials] = {
    {topleftgempos, "images/lionstarcorner1.png", {416, 236}, {416, 235, 135, 135}},
    {toprightgempos, "images/lionstarcorner2.png", {727, 236}, {722, 235, 135, 135}},
    {botleftgempos, "images/lionstarcorner3.png", {416, 453}, {416, 444, 135, 135}},
    {botrightgempos, "images/lionstarcorner4.png", {727, 453}, {722, 450, 135, 135}},
};
// Where the marker glows over the dial the star points at, for star positions 1 to 4.
constexpr Vec2 kMarkerAt[4] = {{727, 235}, {727, 454}, {416, 454}, {416, 235}};

constexpr const char* kSideGlows[] = {"flashE1", "flashE2", "flashE3", "flashE4"};

struct Rings {
  Image* fang;
  Image* freevert;
  Image* freehorz;
  Image* ringtaken;
  Group* dial[lion::kDials];
  Group* star;
  Emitter* marker;
  bool starready = true;  // off while the star turns
  bool dialready = true;  // off while two dials turn
};

lion::Rings savedrings(const Room& room) {
  lion::Rings r;
  r.star = room[lionstarpos];
  for (int d = 0; d < lion::kDials; ++d) r.dials[d] = room[kDialLooks[d].key];
  return r;
}

void placemarker(Room& room, Rings& g) {
  const Vec2 at = kMarkerAt[room[lionstarpos] - 1];
  g.marker->moveTo(at.x, at.y);
}

void placegems(Room& room, Rings& g) {
  g.star->rotation = lion::starangle(room[lionstarpos]);
  placemarker(room, g);
  for (int d = 0; d < lion::kDials; ++d)
    g.dial[d]->rotation = lion::dialangle(room[kDialLooks[d].key]);
}

void showfangplaced(Room& room, Rings& g) {
  if (room[liontoothplaced] != 1) return;
  g.fang->alpha = 1;
  room.particles().start("ringE1");
  for (const char* glow : kSideGlows) room.particles().start(glow);
}

// Shows the freed mechanism once solved, and finds the win at the tap that completes it, while the
// last two dials are still turning.
void checklionunlock(Room& room, Rings& g) {
  if (room[lionpuzzleunlocked] == 1) {
    g.freevert->alpha = g.freehorz->alpha = 1;
    if (room.taken(Item::metalring)) g.ringtaken->alpha = 1;
  }
  if (room[lionpuzzleunlocked] == 0 && lion::solved(savedrings(room))) {
    room.particles().stop("ringE1");
    room.particles().start("starE1");
    room.play(kSolvedSound);
    room.after(2000, [&room] { room.particles().stop("starE1"); });
    room.set(lionpuzzleunlocked, 1);
    room.fade(*g.freevert, 1, 1000);
    room.fade(*g.freehorz, 1, 1000);
  }
}

void placefang(Room& room, Rings& g) {
  if (!room.selected(Item::fang)) return;
  room.play(kFangSound);
  useupitem(room, Item::fang);
  room.set(liontoothplaced, 1);
  showfangplaced(room, g);
}

// The key and the marker move at the tap; the turn only shows it.
void turnstar(Room& room, Rings& g) {
  room.play(kStarSound);
  g.starready = false;
  room.after(400, [&g] { g.starready = true; });
  const int from = room[lionstarpos];
  if (from == 1) g.star->rotation = lion::starangle(1);
  room.tween(*g.star, {{{Prop::rotation, lion::starturnend(from)}}, 400});
  room.set(lionstarpos, lion::nextstar(from));
  placemarker(room, g);
}

void tapcentre(Room& room, Rings& g) {
  if (room[liontoothplaced] == 0) {
    popupmessage(room.game(), "The mechanism fails to operate.");
  } else if (room[lionpuzzleunlocked] == 0) {
    if (g.starready) turnstar(room, g);
  } else if (!room.taken(Item::metalring)) {
    takeitem(room, Item::metalring);
    checklionunlock(room, g);
  }
}

// Both new values are stored at the tap; the two dials then turn to them.
void tapdial(Room& room, Rings& g, lion::Dial tapped) {
  if (room[liontoothplaced] == 0) {
    popupmessage(room.game(), "The mechanism fails to operate.");
    return;
  }
  if (room[lionpuzzleunlocked] == 1 || !g.dialready) return;
  g.dialready = false;
  room.after(1000, [&g] { g.dialready = true; });
  room.play(kDialSound);
  const lion::Rings after = lion::tapdial(savedrings(room), tapped);
  for (const lion::Dial d : {lion::pointeddial(after.star), tapped}) {
    const int value = after.dials[d];
    if (value == room[kDialLooks[d].key]) continue;
    room.set(kDialLooks[d].key, value);
    room.tween(*g.dial[d], {{{Prop::rotation, lion::dialangle(value)}}, 1000});
  }
  checklionunlock(room, g);
}

void addglows(Room& room, Rings& g) {
  ParticleSystem& ps = room.particles();
  g.marker = &addPlanet(ps, room.view(), "ringE1", 727, 235, "ring");
  ParticleType star = preset("planet");
  star.images = {"images/lionstarsymbol.png"};
  star.scaleOutSpeed = 2;
  ps.defineType("star", star);
  room.view().insert(ps.createEmitter("starE1", 571, 343, 0, true));
  ps.attach("starE1", "star", 5, 99999, 0);
  addPointFlash(ps, room.view(), "flashE1", 280, 245, 10, 0.15f, true, redFlash());
  addPointFlash(ps, room.view(), "flashE2", 860, 245, 10, 0.15f, true, redFlash());
  addFairyDust(ps, room.view(), "flashE3", 280, 245);
  addFairyDust(ps, room.view(), "flashE4", 860, 245);
}

}  // namespace

void lionroomrings(Room& room) {
  Rings& g = room.local<Rings>();
  addglows(room, g);
  for (const char* s : {kFangSound, kStarSound, kDialSound, kSolvedSound}) room.sound(s);

  room.image("images/lionroomrings.jpg", {568, 320, 1136, 640});
  g.fang = &transparent(room.image("images/fangplaced.jpg", {318, 358, 80, 80}));
  g.freevert = &transparent(room.image("images/lionfreevert.jpg", {572, 328, 100, 524}));
  g.freehorz = &transparent(room.image("images/lionfreehorz.jpg", {570, 354, 672, 88}));
  g.ringtaken = &transparent(room.image("images/lionringtaken.jpg", {572, 344, 188, 200}));
  // Each dial turns whole, its corner and its gem together.
  for (int d = 0; d < lion::kDials; ++d) {
    const DialLook& look = kDialLooks[d];
    g.dial[d] = &room.group(look.centre.x, look.centre.y);
    room.image(look.corner, {0, 0, 140, 140}, g.dial[d]);
    room.image("images/lionpuzzlegem.png", {0, -65, 44, 44}, g.dial[d]);
  }
  // The star is its one gem, circling the centre as the star turns.
  g.star = &room.group(570, 345);
  room.image("images/lionpuzzlegem.png", {0, -78, 44, 44}, g.star);
  g.star->rotation = lion::starangle(1);

  room.area({300, 342, 115, 135}, [&room, &g] { placefang(room, g); });
  room.area({569, 344, 135, 135}, [&room, &g] { tapcentre(room, g); });
  for (const lion::Dial d : {lion::botright, lion::topright, lion::topleft, lion::botleft})
    room.area(kDialLooks[d].area, [&room, &g, d] { tapdial(room, g, d); });

  checklionunlock(room, g);
  showfangplaced(room, g);
  placegems(room, g);
}

}  // namespace tv::rooms
