#pragma once
// The marker board on each side wall of the shield room: sixteen holes in two square rings around
// an empty centre, eight markers of four shapes, and a mode switch. In ring mode a marker on the
// outer ring steps clockwise to the next outer hole; in radial mode a marker crosses to the hole on
// the other ring along the same line from the centre. A marker only goes into a free hole.
// Plain values, so the rules can be read, tested and searched apart from the pictures.
//
// Holes are numbered 1 to 16 row by row from the top (1 2 3 / 4 5 6 / 7 8 . 9 10 / 11 12 13 /
// 14 15 16); markers 1 to 8.

#include <array>
#include <initializer_list>

namespace tv::rooms::shield {

constexpr int kHoles = 16, kMarkers = 8;

// The next outer hole clockwise, or 0 for an inner hole; and the hole across on the other ring.
struct HoleWays {
  int successor;
  int partner;
};
constexpr std::array<HoleWays, kHoles + 1> kHoleWays = {{{0, 0},
                                                         {2, 4},
                                                         {3, 5},
                                                         {10, 6},
                                                         {0, 1},
                                                         {0, 2},
                                                         {0, 3},
                                                         {1, 8},
                                                         {0, 7},
                                                         {0, 10},
                                                         {16, 9},
                                                         {0, 14},
                                                         {0, 15},
                                                         {0, 16},
                                                         {7, 11},
                                                         {14, 12},
                                                         {15, 13}}};

enum class Shape { horizontal, diagonal2, diagonal1, vertical };
constexpr int kShapes = 4;

// Three horizontal markers, two of each diagonal and one vertical; a new game has all eight on
// the inner ring.
constexpr std::array<Shape, kMarkers + 1> kMarkerShape = {
    Shape::horizontal, Shape::horizontal, Shape::horizontal, Shape::horizontal, Shape::diagonal2,
    Shape::diagonal1,  Shape::diagonal2,  Shape::vertical,   Shape::diagonal1};
constexpr std::array<int, kMarkers + 1> kStartHole = {0, 4, 5, 6, 8, 9, 11, 12, 13};

// One board as it is saved: each marker's hole, each hole's "taken" flag, and the mode.
struct Board {
  std::array<int, kMarkers + 1> at{};    // [1]..[8]: the marker's hole
  std::array<bool, kHoles + 1> taken{};  // [1]..[16]
  bool radial = false;
  friend bool operator==(const Board&, const Board&) = default;
};

constexpr Board startboard() {
  Board b;
  for (int k = 1; k <= kMarkers; ++k) {
    b.at[k] = kStartHole[k];
    b.taken[kStartHole[k]] = true;
  }
  return b;
}

// The marker standing in the hole, or 0.
constexpr int markerat(const Board& b, int hole) {
  for (int k = 1; k <= kMarkers; ++k)
    if (b.at[k] == hole) return k;
  return 0;
}

// Where a marker in the hole would go in the mode, or 0 where it cannot go anywhere.
constexpr int targethole(int hole, bool radial) {
  return radial ? kHoleWays[hole].partner : kHoleWays[hole].successor;
}

// What a tap on a hole does: nothing on an empty hole; a slide into a free target; otherwise the
// marker rattles where it stands.
struct HoleTap {
  enum Kind { nothing, slide, blocked };
  Kind kind = nothing;
  int marker = 0;
  int from = 0, to = 0;  // `to` is 0 for an inner marker in ring mode
  friend bool operator==(HoleTap, HoleTap) = default;
};

constexpr HoleTap holetap(const Board& b, int hole) {
  const int k = markerat(b, hole);
  if (k == 0) return {};
  const int to = targethole(hole, b.radial);
  return {to != 0 && !b.taken[to] ? HoleTap::slide : HoleTap::blocked, k, hole, to};
}

// The board after a tap: a slide moves the marker and the two flags together.
constexpr Board aftertap(Board b, const HoleTap& tap) {
  if (tap.kind != HoleTap::slide) return b;
  b.at[tap.marker] = tap.to;
  b.taken[tap.to] = true;
  b.taken[tap.from] = false;
  return b;
}

// The holes each shape must fill for the hub's door, one bit a hole (bit N for hole N).
using Pattern = std::array<unsigned, kShapes>;
constexpr unsigned holes(std::initializer_list<int> list) {
  unsigned set = 0;
  for (int h : list) set |= 1u << h;
  return set;
}

// The left wall: horizontals 6 9 13, diagonals of the second kind 4 5, of the first kind 11 12,
// the vertical 8. The right wall: horizontals 4 8 11, 12 13, 5 6, the vertical 9. Both fill the
// inner ring.
constexpr Pattern kLeftPattern = {holes({6, 9, 13}), holes({4, 5}), holes({11, 12}), holes({8})};
constexpr Pattern kRightPattern = {holes({4, 8, 11}), holes({12, 13}), holes({5, 6}), holes({9})};

// Every marker stands in one of the holes of its shape. Only the markers' holes count.
constexpr bool solved(const Board& b, const Pattern& p) {
  for (int k = 1; k <= kMarkers; ++k) {
    const int h = b.at[k];
    if (h < 1 || h > kHoles || !(p[static_cast<int>(kMarkerShape[k])] & (1u << h))) return false;
  }
  return true;
}

}  // namespace tv::rooms::shield
