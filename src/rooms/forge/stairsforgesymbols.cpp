// The rune plate close up: six runes in a ring round a centre plate, each with the three corners
// of a small triangle about it. A rune stays dark until it is first touched; then it shows one dot
// (runes 1, 3 and 5) or two (runes 2, 4 and 6) on its corners, and every further touch turns them
// a corner on. The centre plate turns to its next face at each touch. Set right, the symbols glow
// up, and the talons lie on the centre plate.

#include <string>

#include "core/particlepresets.hpp"
#include "inventory/inventory.hpp"
#include "rooms/forge/forge.hpp"
#include "rooms/forge/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kCentreFlare = "Esymbolcenter";

// One row a rune: its touch area, its flare and its glow.
struct RuneRow {
  Vec2 area;
  Vec2 flare;
  const char* glow;
  const char* glowtype;
  Vec2 glowat;
};
constexpr RuneRow kRunes[forge::kRunes] = {
    {{428, 217}, {430, 217}, "planetE1", "planet", {430, 213}},
    {{569, 155}, {569, 155}, "moonE1", "moon", {563, 157}},
    {{705, 222}, {705, 222}, "planetE2", "planet", {706, 213}},
    {{431, 381}, {431, 381}, "moonE2", "moon", {435, 381}},
    {{569, 429}, {569, 450}, "planetE3", "planet", {569, 448}},
    {{705, 378}, {705, 378}, "moonE3", "moon", {700, 381}},
};

struct Lock {
  bool centreready = true;  // off for the moment the plate turns
  bool talonsready = true;  // off while the symbols glow up
  Image* face2;
  Image* face3;
  Image* talons;
  Emitter* dots[forge::kRunes][2] = {};
};

Key runekey(int k) {
  return family(forgesymbol1pos, k);
}
std::string flarename(int k) {
  return "Esymbol" + std::to_string(k);
}

forge::Runes storedrunes(const Room& room) {
  forge::Runes r{};
  for (int k = 1; k <= forge::kRunes; ++k) r.rune[k - 1] = room[runekey(k)];
  r.face = room[forgesymbolspos];
  return r;
}

void lightdots(Room& room, Lock& l, int k) {
  for (int d = 0; d < forge::dotcount(k); ++d) room.particles().start(l.dots[k - 1][d]->name());
}

void endsymbolsreveal(Room& room, Lock& l) {
  l.talons->alpha = 1;
  room.particles().stop("sunE1");
  for (const RuneRow& row : kRunes) room.particles().stop(row.glow);
  l.talonsready = true;
}

void checkforgesymbols(Room& room, Lock& l) {
  if (room[forgesymbolsunlocked] == 1) l.talons->alpha = room.taken(Item::talons) ? 0 : 1;
  if (room[forgesymbolsunlocked] == 0 && forge::runessolved(storedrunes(room))) {
    l.talonsready = false;
    room.set(forgesymbolsunlocked, 1);
    room.play("sounds/spellreveal2.mp3");
    room.particles().start("sunE1");
    for (const RuneRow& row : kRunes) room.particles().start(row.glow);
    room.after(2000, [&room, &l] { endsymbolsreveal(room, l); });
  }
}

void showforgesymbols(Room& room, Lock& l) {
  for (int k = 1; k <= forge::kRunes; ++k) {
    const int state = room[runekey(k)];
    if (state == 0) continue;
    for (int d = 0; d < forge::dotcount(k); ++d) {
      const Vec2 at = forge::dotplace(k, state, d);
      l.dots[k - 1][d]->moveTo(at.x, at.y);
    }
    lightdots(room, l, k);
  }
  if (room[forgesymbolspos] == 2) l.face2->alpha = 1;
  if (room[forgesymbolspos] == 3) l.face3->alpha = 1;
}

// A dark rune flares up and then shows its dots; a lit one turns its dots a corner on. The dots
// follow each touch at once, so quick touches leave them where the rune now stands.
void taprune(Room& room, Lock& l, int k) {
  if (room[forgesymbolsunlocked] == 1) return;
  const int state = forge::nextrune(room[runekey(k)]);
  if (room[runekey(k)] == 0) {
    room.set(runekey(k), state);
    room.particles().start(flarename(k));
    room.play("sounds/rune.mp3");
    room.after(600, [&room, &l, k] {
      room.particles().stop(flarename(k));
      lightdots(room, l, k);
    });
  } else {
    room.play("sounds/eyemagicactive.mp3");
    room.set(runekey(k), state);
    for (int d = 0; d < forge::dotcount(k); ++d) {
      const Vec2 at = forge::dotplace(k, state, d);
      room.move(*l.dots[k - 1][d], at.x, at.y, 600);
    }
  }
  checkforgesymbols(room, l);
}

void turncentre(Room& room, Lock& l) {
  l.centreready = false;
  for (int k = 1; k <= forge::kRunes; ++k) room.particles().start(flarename(k));
  room.particles().start(kCentreFlare);
  room.play("sounds/portal.mp3");
  room.after(400, [&room] {
    for (int k = 1; k <= forge::kRunes; ++k) room.particles().stop(flarename(k));
    room.particles().stop(kCentreFlare);
  });
  room.after(400, [&l] { l.centreready = true; });
  const int face = forge::nextface(room[forgesymbolspos]);
  room.set(forgesymbolspos, face);
  room.fade(*l.face2, face == 2 ? 1 : 0, 400);
  room.fade(*l.face3, face == 3 ? 1 : 0, 400);
  checkforgesymbols(room, l);
}

void tapcentre(Room& room, Lock& l) {
  if (!l.centreready) return;
  if (room[forgesymbolsunlocked] == 0) {
    turncentre(room, l);
  } else if (!room.taken(Item::talons) && l.talonsready) {
    takeitem(room, Item::talons, [&room, &l] { checkforgesymbols(room, l); });
  }
}

}  // namespace

void stairsforgesymbols(Room& room) {
  Lock& l = room.local<Lock>();
  ParticleSystem& ps = room.particles();
  const ParticleType flare = preset("flash");
  for (int k = 1; k <= forge::kRunes; ++k) {
    const RuneRow& row = kRunes[k - 1];
    addSymbolGlow(ps, room.view(), flarename(k), row.flare.x, row.flare.y, 0.8f, flare, "redflash");
    for (int d = 0; d < forge::dotcount(k); ++d) {
      const Vec2 at = forge::dotplace(k, 1, d);
      const std::string name = "Esymbolsmall" + std::to_string(k) + (d == 1 ? "b" : "");
      l.dots[k - 1][d] = &addSymbolGlow(ps, room.view(), name, at.x, at.y, 0.5f, flare, "redflash");
    }
    addPlanet(ps, room.view(), row.glow, row.glowat.x, row.glowat.y, row.glowtype);
  }
  addSymbolGlow(ps, room.view(), kCentreFlare, 569, 280, 0.8f, flare, "redflash");
  addPlanet(ps, room.view(), "sunE1", 569, 277, "sun");
  // The moon and the sun glow as the planets do, in pictures of their own.
  for (const char* glow : {"moon", "sun"}) {
    ParticleType t = preset("planet");
    t.images = {std::string("images/forge") + glow + "symbol.png"};
    ps.defineType(glow, t);
  }
  for (const char* s : {"sounds/rune.mp3", "sounds/eyemagicactive.mp3", "sounds/portal.mp3",
                        "sounds/spellreveal2.mp3"})
    room.sound(s);

  // The plate shows its first face in the picture itself; the other two lie over it.
  room.image("images/stairsforgesymbols.jpg", {568, 320, 1136, 640});
  l.face2 = &transparent(room.image("images/forgesymbols2.jpg", {568, 300, 380, 378}));
  l.face3 = &transparent(room.image("images/forgesymbols3.jpg", {568, 300, 380, 378}));
  l.talons = &transparent(room.image("images/talonspickup.jpg", {572, 280, 124, 120}));
  for (int k = 1; k <= forge::kRunes; ++k) {
    const Vec2 at = kRunes[k - 1].area;
    room.area({at.x, at.y, 127, 120}, [&room, &l, k] { taprune(room, l, k); });
  }
  room.area({569, 285, 127, 120}, [&room, &l] { tapcentre(room, l); });

  checkforgesymbols(room, l);
  showforgesymbols(room, l);
}

}  // namespace tv::rooms
