#pragma once
// The forge's three locks as plain values:
// - the furnace top: three rings, each turned a sixth clockwise by its button, and fourteen light
//   dots set in them, of which a fourth button lights one of four patterns. It opens with every
//   ring at its first position and the first pattern lit, once the arrowhead stands in the
//   sundial;
// - the platform: eleven tiles on a grid of four by three with one cell free; a touched tile
//   slides into the free cell beside it. Three tiles must lie where the light marks of the scroll
//   in the window fall;
// - the rune triangle: six runes, each dark until touched and then showing one or two dots on the
//   corners of its triangle, every touch turning them a corner on; and a centre plate with three
//   faces.
//
// Rings, dots, tiles, cells and runes are numbered from 1; number k is at [k - 1].

#include <array>
#include <optional>

#include "engine/geometry.hpp"

namespace tv::rooms::forge {

// --- The furnace top

constexpr int kRings = 3, kRingPositions = 6, kPatterns = 4, kFurnaceDots = 14;

struct Furnace {
  std::array<int, kRings> ring;  // 1..6: (p - 1) sixths of a turn clockwise
  int pattern;                   // the lit dots, 1..4
  bool operator==(const Furnace&) const = default;
};

constexpr Furnace kNewFurnace = {{3, 1, 4}, 2};

constexpr int nextring(int position) {
  return position % kRingPositions + 1;
}
constexpr int nextpattern(int pattern) {
  return pattern % kPatterns + 1;
}
constexpr float ringangle(int position) {
  return 60.0f * static_cast<float>(position - 1);
}

// A ring's turn from `position` to the next: always a sixth clockwise. From the last position it
// goes on to a full turn, and from the first it starts again at 0, which looks the same.
struct Turn {
  float from, to;
};
constexpr Turn ringturn(int position) {
  return {ringangle(position), ringangle(position) + 60.0f};
}

// Where a dot sits: its ring, and its offset from the ring's centre with the ring at 0 degrees.
struct Dot {
  int ring;
  Vec2 offset;
};
constexpr Dot kDots[kFurnaceDots] = {
    {1, {-61, -15}},  {1, {46, -40}},  {1, {58, 17}},   {1, {-47, 41}}, {2, {-82, -47}},
    {2, {-21, -91}},  {2, {46, -80}},  {2, {-48, 82}},  {2, {20, 92}},  {2, {80, 48}},
    {3, {-113, -65}}, {3, {111, -64}}, {3, {-113, 65}}, {3, {111, 65}},
};

// The dots each pattern lights; dots 2, 3, 6 and 10 never light.
constexpr bool kLit[kPatterns][kFurnaceDots] = {
    {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1},
    {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0},
    {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1},
};
constexpr bool lit(int pattern, int dot) {
  return kLit[pattern - 1][dot - 1];
}

// The lock gives way only with the arrowhead standing in the sundial.
constexpr bool furnaceopens(const Furnace& f, bool arrowheadplaced) {
  return arrowheadplaced && f.ring == std::array<int, kRings>{1, 1, 1} && f.pattern == 1;
}

// The four buttons: one for each ring, one for the dots.
enum class FurnaceButton { ring1, ring2, ring3, dots };
constexpr Furnace press(Furnace f, FurnaceButton b) {
  if (b == FurnaceButton::dots) {
    f.pattern = nextpattern(f.pattern);
  } else {
    int& r = f.ring[static_cast<int>(b)];
    r = nextring(r);
  }
  return f;
}

// --- The sliding tile platform

constexpr int kTiles = 11, kCells = 12, kColumns = 4;

// Cells run row by row from the top left, 151 units apart.
constexpr Vec2 cellcentre(int cell) {
  const int column = (cell - 1) % kColumns, row = (cell - 1) / kColumns;
  return {345.0f + 151.0f * static_cast<float>(column), 128.0f + 151.0f * static_cast<float>(row)};
}
constexpr bool samerow(int a, int b) {
  return (a - 1) / kColumns == (b - 1) / kColumns;
}

// The cells a tile may slide into from each cell, in the order they are tried; 0 ends a list.
constexpr int kNeighbours[kCells][4] = {
    {2, 5},        {1, 6, 3},  {2, 4, 7}, {3, 8},     {1, 6, 9},   {2, 5, 7, 10},
    {3, 6, 8, 11}, {4, 7, 12}, {5, 10},   {6, 9, 11}, {7, 10, 12}, {11, 8},
};

struct Platform {
  std::array<int, kTiles> tile;       // the cell each tile lies on
  std::array<bool, kCells> occupied;  // the same layout seen from the cells
  bool operator==(const Platform&) const = default;
};

constexpr Platform newplatform() {
  Platform p{};
  for (int k = 1; k <= kTiles; ++k) p.tile[k - 1] = k;
  for (int c = 1; c <= kCells; ++c) p.occupied[c - 1] = c != kCells;
  return p;
}
constexpr Platform kNewPlatform = newplatform();

struct Slide {
  int from, to;
};
// Where tile k slides when touched: into the first free neighbour of its cell, or nowhere. A tile
// on no cell of the grid stays where it is.
constexpr std::optional<Slide> slide(const Platform& p, int k) {
  const int from = p.tile[k - 1];
  if (from < 1 || from > kCells) return std::nullopt;
  for (int to : kNeighbours[from - 1]) {
    if (to == 0) break;
    if (!p.occupied[to - 1]) return Slide{from, to};
  }
  return std::nullopt;
}
constexpr Platform apply(Platform p, int k, Slide s) {
  p.occupied[s.from - 1] = false;
  p.occupied[s.to - 1] = true;
  p.tile[k - 1] = s.to;
  return p;
}

// The three marks fall on cells 11, 9 and 4, and light only once the scroll is in the window.
constexpr bool platformsolved(const Platform& p, bool scrollplaced) {
  return scrollplaced && p.tile[0] == 11 && p.tile[7] == 9 && p.tile[8] == 4;
}

// Where each tile comes to rest when the solved platform slides its tiles aside: stacked in pairs
// in the two outer columns.
constexpr int kRestCell[kTiles] = {1, 1, 5, 5, 9, 9, 4, 4, 12, 12, 8};
constexpr int restcell(int k) {
  return kRestCell[k - 1];
}

// --- The rune triangle

constexpr int kRunes = 6, kFaces = 3;

struct Runes {
  std::array<int, kRunes> rune;  // 0 dark, then 1, 2, 3
  int face;                      // the centre plate, 1..3
  bool operator==(const Runes&) const = default;
};

constexpr Runes kNewRunes = {{0, 0, 0, 0, 0, 0}, 2};
constexpr Runes kRunesSolution = {{2, 3, 3, 2, 1, 1}, 1};

// Dark to the first state, then round the three; a rune never goes dark again.
constexpr int nextrune(int state) {
  return state % 3 + 1;
}
constexpr int nextface(int face) {
  return face % kFaces + 1;
}
constexpr bool runessolved(const Runes& r) {
  return r == kRunesSolution;
}

// Runes 1, 3 and 5 show one dot, runes 2, 4 and 6 two.
constexpr int dotcount(int rune) {
  return rune % 2 == 1 ? 1 : 2;
}

// The corners of a rune's triangle: top, lower right, lower left.
enum Corner { top, lowerright, lowerleft };
constexpr Vec2 kCorners[kRunes][3] = {
    {{430, 118}, {506, 265}, {364, 265}}, {{572, 53}, {643, 210}, {495, 210}},
    {{706, 127}, {778, 267}, {633, 267}}, {{437, 286}, {510, 424}, {368, 428}},
    {{566, 353}, {642, 488}, {499, 488}}, {{702, 290}, {773, 428}, {629, 428}},
};

// The corner of dot d (0 or 1) in state 1..3. The first dot stands at the top in state 1; the
// second, a corner behind it, at the lower left. Each state moves both a corner clockwise.
constexpr Corner dotcorner(int state, int d) {
  return static_cast<Corner>((state - 1 + 2 * d) % 3);
}
constexpr Vec2 dotplace(int rune, int state, int d) {
  return kCorners[rune - 1][dotcorner(state, d)];
}

// Everything a player can do to the lock: touch rune 1..6, or the centre (0).
constexpr Runes touch(Runes r, int what) {
  if (what == 0) {
    r.face = nextface(r.face);
  } else {
    r.rune[what - 1] = nextrune(r.rune[what - 1]);
  }
  return r;
}

}  // namespace tv::rooms::forge
