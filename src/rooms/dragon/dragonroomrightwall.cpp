// The dragon room's right wall: four symbol stones on a 3 x 3 grid. Every tap on the grid moves
// each symbol one cell the way its left-wall disc points and turns it that way; a white flash
// marks the cell a symbol leaves, a red one a symbol that could not move. When all four stand and
// face as the dragon's orbs show, the wall flashes and a door appears over the grid, and from then
// on a tap on the grid leads into the lion room.

#include <string>

#include "core/particlepresets.hpp"
#include "rooms/dragon/dragon.hpp"
#include "rooms/dragon/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

// The symbols' centres, cell by cell; the right column's flashes burn a little to their left.
constexpr Vec2 kCellCentre[dragon::kCells] = {{399, 211}, {573, 211}, {746, 211},
                                              {399, 327}, {573, 327}, {746, 327},
                                              {399, 448}, {573, 448}, {749, 448}};
constexpr Vec2 kFlashAt[dragon::kCells] = {{399, 211}, {573, 211}, {744, 211},
                                           {399, 327}, {573, 327}, {744, 327},
                                           {399, 448}, {573, 448}, {744, 448}};

// Each symbol bears the picture of the disc that steers it.
struct SymbolLook {
  const char* picture;
  Key disc;
};
const SymbolLook kSymbolLooks[dragon::kSymbols] = {
    {"images/dwallTLdisc.jpg", drsymboltopleftpos},
    {"images/dwallTRdisc.jpg", drsymboltoprightpos},
    {"images/dwallBLdisc.jpg", drsymbolbotleftpos},
    {"images/dwallBRdisc.jpg", drsymbolbotrightpos},
};

struct RightWall {
  Image* symbol[dragon::kSymbols];
  Image* door;
  bool ready = true;  // false while the symbols move
};

dragon::Wall savedwall(const Room& room) {
  dragon::Wall w;
  for (int k = 1; k <= dragon::kSymbols; ++k) {
    w.cell[k - 1] = room[family(rightwallsymbol1pos, k)];
    w.facing[k - 1] = room[family(rightwallsymbol1rot, k)];
  }
  for (int c = 1; c <= dragon::kCells; ++c)
    w.occupied[c - 1] = room[family(rightwallpos1occupy, c)] != 0;
  return w;
}

void storewall(Room& room, const dragon::Wall& w) {
  for (int c = 1; c <= dragon::kCells; ++c)
    room.set(family(rightwallpos1occupy, c), w.occupied[c - 1] ? 1 : 0);
  for (int k = 1; k <= dragon::kSymbols; ++k) {
    room.set(family(rightwallsymbol1pos, k), w.cell[k - 1]);
    room.set(family(rightwallsymbol1rot, k), w.facing[k - 1]);
  }
}

dragon::Discs saveddiscs(const Room& room) {
  dragon::Discs d{};
  for (int k = 0; k < dragon::kSymbols; ++k) d[k] = room[kSymbolLooks[k].disc];
  return d;
}

std::string flashname(bool red, int cell) {
  return (red ? "Eredsymbol" : "Esymbol") + std::to_string(cell);
}

void stopwhiteflash(Room& room) {
  for (bool red : {true, false})
    for (int c = 1; c <= dragon::kCells; ++c) room.particles().stop(flashname(red, c));
}

void flashcell(Room& room, bool red, int cell) {
  room.particles().start(flashname(red, cell));
  room.after(500, [&room] { stopwhiteflash(room); });
}

void placesymbols(Room& room, RightWall& r) {
  const dragon::Wall w = savedwall(room);
  for (int k = 0; k < dragon::kSymbols; ++k) {
    const Vec2 at = kCellCentre[w.cell[k] - 1];
    r.symbol[k]->moveTo(at.x, at.y);
    r.symbol[k]->rotation = dragon::restangle(w.facing[k]);
  }
}

void revealdragondoor(Room& room, RightWall& r) {
  room.fade(*r.door, 1, 1000);
  stopwhiteflash(room);
}

// Run when the scene is made and when the symbols come to rest, so that a win whose last tap was
// cut short by leaving is still found on the next visit.
void checkdragonwall(Room& room, RightWall& r) {
  if (room[dragondoorrevealed] == 1) r.door->alpha = 1;
  if (room[dragondoorrevealed] == 0 && dragon::solved(savedwall(room))) {
    room.set(dragondoorrevealed, 1);
    room.play("sounds/spellreveal.mp3");
    room.after(1000, [&room, &r] { revealdragondoor(room, r); });
    for (bool red : {true, false})
      for (int c = 1; c <= dragon::kCells; ++c) room.particles().start(flashname(red, c));
  }
}

void resetwall(Room& room, RightWall& r) {
  r.ready = true;
  checkdragonwall(room, r);
}

// The new cells and facings are stored at the tap; the slides and turns only show them.
void movesymbols(Room& room, RightWall& r) {
  r.ready = false;
  room.after(1000, [&room, &r] { resetwall(room, r); });
  room.play("sounds/dragonmove.mp3");
  const dragon::Pass pass = dragon::movepass(savedwall(room), saveddiscs(room));
  storewall(room, pass.wall);
  for (int k = 0; k < dragon::kSymbols; ++k) {
    const dragon::Step& step = pass.steps[k];
    Image& symbol = *r.symbol[k];
    if (step.moved()) {
      const Vec2 to = kCellCentre[step.to - 1];
      room.move(symbol, to.x, to.y, 1000);
    }
    flashcell(room, !step.moved(), step.from);
    room.tween(symbol, {{{Prop::rotation, dragon::restangle(pass.wall.facing[k])}}, 1000});
  }
}

void tapwall(Room& room, RightWall& r) {
  if (!r.ready) return;
  if (room[dragondoorrevealed] == 1) {
    room.go(SceneId::lionroom);
  } else {
    movesymbols(room, r);
  }
}

}  // namespace

void dragonroomrightwall(Room& room) {
  RightWall& r = room.local<RightWall>();
  // The flashes burn over every picture of the wall, the symbols and the door included.
  ParticleSystem& ps = room.particles();
  for (int c = 1; c <= dragon::kCells; ++c) {
    const Vec2 at = kFlashAt[c - 1];
    addSymbolGlow(ps, room.view(), flashname(false, c), at.x, at.y, 0.8f);
    addSymbolGlow(ps, room.view(), flashname(true, c), at.x, at.y, 0.8f, tintedRedFlash(),
                  "redflash");
  }
  room.sound("sounds/dragonmove.mp3");
  room.sound("sounds/spellreveal.mp3");

  room.image("images/dragonroomrightwall.jpg", {568, 320, 1136, 640});
  // The whole grid is one touch area; the symbols take no touches of their own.
  room.area({569, 330, 457, 354}, [&room, &r] { tapwall(room, r); });
  for (int k = 0; k < dragon::kSymbols; ++k) {
    r.symbol[k] = &room.image(kSymbolLooks[k].picture, {0, 0, 106, 106});
    room.mask(*r.symbol[k], "images/dwalldiscmask.jpg", 0, 0, 0.6625f, 0.6625f);
  }
  r.door = &transparent(room.image("images/dragondoorreveal.jpg", {578, 376, 524, 528}));

  checkdragonwall(room, r);
  placesymbols(room, r);
}

}  // namespace tv::rooms
