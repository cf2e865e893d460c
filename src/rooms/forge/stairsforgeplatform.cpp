// The stone platform in the forge: eleven tiles, each with a symbol, on a grid of four by three
// with one cell free; a touched tile slides into the free cell beside it. Once the scroll hangs in
// the window, light marks three places on the grid. With the right three tiles on them the tiles
// slide aside to the outer columns and an arrowhead appears in the middle of the platform.

#include <string>

#include "inventory/inventory.hpp"
#include "rooms/forge/forge.hpp"
#include "rooms/forge/rules.hpp"

namespace tv::rooms {

using enum Key;

namespace {

constexpr const char* kArrowheadFade = "arrowheadfade";

struct Tile {
  Image* tile;
  Image* symbol;
};

struct Platform {
  Tile tiles[forge::kTiles];
  Image* arrowhead;
  Image* arrowheadtaken;
  Image* marks[3];
};

Key tilekey(int k) {
  return family(platformsymbol1pos, k);
}
Key occupykey(int cell) {
  return family(ppos1occupy, cell);
}

forge::Platform storedplatform(const Room& room) {
  forge::Platform p{};
  for (int k = 1; k <= forge::kTiles; ++k) p.tile[k - 1] = room[tilekey(k)];
  for (int c = 1; c <= forge::kCells; ++c) p.occupied[c - 1] = room[occupykey(c)] == 1;
  return p;
}

void puttile(Tile& t, int cell) {
  if (cell < 1 || cell > forge::kCells) return;
  const Vec2 at = forge::cellcentre(cell);
  t.tile->moveTo(at.x, at.y);
  t.symbol->moveTo(at.x, at.y);
}

void showplatformtiles(Room& room, Platform& p) {
  if (room[scrollplaced] == 1)
    for (Image* mark : p.marks) mark->alpha = 1;
  for (int k = 1; k <= forge::kTiles; ++k) puttile(p.tiles[k - 1], room[tilekey(k)]);
}

// The tiles part to the two outer columns and the arrowhead fades in between them.
void revealarrowhead(Room& room, Platform& p) {
  room.after(
      400,
      [&room, &p] {
        room.tween(*p.arrowhead, {{{Prop::alpha, 1}}, 1000}, kArrowheadFade);
      },
      kArrowheadFade);
  for (int k = 1; k <= forge::kTiles; ++k) {
    const Vec2 at = forge::cellcentre(forge::restcell(k));
    for (Image* picture : {p.tiles[k - 1].tile, p.tiles[k - 1].symbol})
      room.move(*picture, at.x, at.y, 1000);
  }
  room.play("sounds/spellreveal.mp3");
}

void checkplatformunlock(Room& room, Platform& p) {
  if (room[forgeplatformunlocked] == 1) {
    for (int k = 1; k <= forge::kTiles; ++k) puttile(p.tiles[k - 1], forge::restcell(k));
    if (!room.taken(Item::arrowhead)) {
      p.arrowhead->alpha = 1;
    } else {
      room.cancel(kArrowheadFade);
      p.arrowhead->alpha = 0;
      p.arrowheadtaken->alpha = 1;
    }
  }
  if (room[forgeplatformunlocked] == 0 &&
      forge::platformsolved(storedplatform(room), room[scrollplaced] == 1)) {
    room.set(forgeplatformunlocked, 1);
    room.after(1000, [&room, &p] { revealarrowhead(room, p); });
  }
}

void taptile(Room& room, Platform& p, int k) {
  if (room[forgeplatformunlocked] == 1) return;
  if (const auto slide = forge::slide(storedplatform(room), k)) {
    room.play("sounds/shieldslide.mp3");
    room.set(occupykey(slide->from), 0);
    room.set(occupykey(slide->to), 1);
    room.set(tilekey(k), slide->to);
    // Along the row or the column, whichever the tile slides on.
    const Vec2 at = forge::cellcentre(slide->to);
    const TweenTarget target = forge::samerow(slide->from, slide->to) ? TweenTarget{Prop::x, at.x}
                                                                      : TweenTarget{Prop::y, at.y};
    for (Image* picture : {p.tiles[k - 1].tile, p.tiles[k - 1].symbol})
      room.tween(*picture, {{target}, 400});
  }
  checkplatformunlock(room, p);
}

void taparrowhead(Room& room, Platform& p) {
  takeitem(room, Item::arrowhead, [&room, &p] { checkplatformunlock(room, p); });
}

}  // namespace

void stairsforgeplatform(Room& room) {
  Platform& p = room.local<Platform>();
  room.sound("sounds/shieldslide.mp3");
  room.sound("sounds/spellreveal.mp3");

  room.image("images/stairsforgeplatform.jpg", {568, 320, 1136, 640});
  // Tile 11 at the bottom and tile 1 on top, where their edges overlap.
  for (int k = forge::kTiles; k >= 1; --k) {
    const Vec2 at = forge::cellcentre(k);
    Tile& t = p.tiles[k - 1];
    t.tile = &room.image("images/platformtile.png", {at.x, at.y, 172, 172});
    t.symbol =
        &room.image("images/platformsymbol" + std::to_string(k) + ".jpg", {at.x, at.y, 88, 88});
    // Tiles 10 and 11 answer anywhere on the tile, the others only on their symbol.
    room.onTap(k >= 10 ? *t.tile : *t.symbol, [&room, &p, k] { taptile(room, p, k); });
  }
  p.arrowhead = &transparent(room.image("images/arrowheadpickup.jpg", {568, 276, 228, 244}));
  room.onTap(*p.arrowhead, [&room, &p] { taparrowhead(room, p); });
  p.arrowheadtaken = &transparent(room.image("images/arrowheadtaken.jpg", {568, 276, 228, 244}));
  p.marks[0] = &transparent(room.image("images/sunsymbollight.png", {388, 235, 176, 472}));
  p.marks[1] = &transparent(room.image("images/archersymbollight.png", {652, 232, 156, 468}));
  p.marks[2] = &transparent(room.image("images/scorpsymbollight.png", {822, 82, 124, 164}));

  showplatformtiles(room, p);
  checkplatformunlock(room, p);
}

}  // namespace tv::rooms
