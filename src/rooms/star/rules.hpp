#pragma once
// The star room's two mechanisms and the portal staff's case, as plain values.
//
// The star door holds nine discs, each turned clockwise a step at a tap: the large one and the
// four on the diagonals in eighths, the four small ones in quarters. The door opens once all nine
// stand as the telescope's star picture shows them.
//
// The star wheel has a pointer that steps round ten fixed places, a bar at each place that the
// centre pushes in, and a catcher that pulls every bar out again. Some sets of bars pushed in show
// a symbol in the wheel's middle; three of them, the three regular figures that the ten places are
// made of, are the clues of the telescope's wheels and go into the journal.
//
// The staff's case is shut by five bars that slide out one a tap, top first; the next tap takes
// the staff.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace tv::rooms::star {

// --- The star door's discs, numbered 1 to 9: the large one, the four on the diagonals (top left,
// top right, bottom left, bottom right), then the small ones above, left, right and below.
constexpr int kDiscs = 9;
using Discs = std::array<int, kDiscs>;  // each disc's position, 1 upright

constexpr int discpositions(int disc) {
  return disc <= 5 ? 8 : 4;
}
constexpr float discstep(int disc) {
  return 360.0f / static_cast<float>(discpositions(disc));
}
constexpr int nextdisc(int disc, int position) {
  return position % discpositions(disc) + 1;
}
// Where a disc at rest stands.
constexpr float discangle(int disc, int position) {
  return discstep(disc) * static_cast<float>(position - 1);
}
// A turn out of `position` ends one step on: out of the last place at the full turn, which looks
// upright. The turn out of 1 starts upright, so a disc never turns back.
constexpr float discturnend(int disc, int position) {
  return discstep(disc) * static_cast<float>(position);
}

constexpr Discs kNewDoor{1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Discs kOpenDoor{7, 5, 5, 1, 1, 4, 4, 4, 4};

constexpr Discs turndisc(Discs d, int disc) {
  d[disc - 1] = nextdisc(disc, d[disc - 1]);
  return d;
}
constexpr bool dooropens(const Discs& d) {
  return d == kOpenDoor;
}
// Once solved the discs spin back upright, the top right and bottom right ones the other way.
constexpr float spinend(int disc) {
  return disc == 3 || disc == 5 ? 360.0f : -360.0f;
}

// --- The star wheel. Places 1 to 10 run clockwise from the top; bar k belongs to place k.
constexpr int kPlaces = 10;
constexpr int kSymbols = 8;
using Bars = std::uint16_t;  // bit k - 1: bar k is pushed in

constexpr Bars bar(int place) {
  return static_cast<Bars>(1u << (place - 1));
}
constexpr Bars bars(std::initializer_list<int> places) {
  Bars b = 0;
  for (int p : places) b = static_cast<Bars>(b | bar(p));
  return b;
}
constexpr bool pushedin(Bars b, int place) {
  return (b & bar(place)) != 0;
}

// The pointer's angle at each place, clockwise from straight up. The places are not evenly
// spread: they are a pentagon, a square and a triangle that share the bottom place.
constexpr std::array<float, kPlaces> kPlaceAngle{0, 36, 60, 90, 108, 180, 252, 270, 300, 324};

constexpr float pointerangle(int place) {
  return kPlaceAngle[place - 1];
}
constexpr int nextplace(int place) {
  return place % kPlaces + 1;
}
// The pointer's turn out of `place`: to the next place's angle, and out of the last one to the
// full turn. The turn out of 1 starts at 0, so the pointer always turns clockwise.
constexpr float pointerturnend(int place) {
  return place == kPlaces ? 360.0f : pointerangle(nextplace(place));
}

// Where bar k lies: out at the rim on its place's ray, or pushed in across the centre.
struct Point {
  float x, y;
};
struct BarPlace {
  Point out, in;
  float rotation;
};
constexpr Point kWheelCentre{568, 237};
constexpr std::array<BarPlace, kPlaces> kBarPlaces{{
    {{568, -24}, {568, 318}, 0},
    {{714, 36}, {520, 302}, 36},
    {{786, 113}, {489, 285}, 60},
    {{816, 238}, {477, 238}, 90},
    {{804, 316}, {484, 212}, 108},
    {{568, 485}, {568, 149}, 0},
    {{334, 312}, {657, 208}, 72},
    {{315, 238}, {656, 238}, 90},
    {{351, 110}, {642, 279}, 120},
    {{421, 34}, {616, 302}, 144},
}};

// The sets of bars that show a symbol: exactly these in, every other out. `journal` is 1 to 3 for
// the three figures kept in the journal, 0 for the rest.
struct Pattern {
  Bars in;
  int symbol;
  int journal;
};
constexpr std::array<Pattern, 21> kPatterns{{
    {bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1, 0},
    {bars({1}), 2, 0},
    {bars({1, 2}), 2, 0},
    {bars({1, 2, 3}), 3, 0},
    {bars({2, 3, 7, 10}), 3, 0},
    {bars({1, 4, 7}), 3, 0},
    {bars({1, 4, 6, 8}), 4, 3},
    {bars({2, 5, 6, 7, 10}), 5, 1},
    {bars({3, 6, 9}), 6, 2},
    {bars({1, 2, 3, 4, 5, 6}), 7, 0},
    {bars({3}), 7, 0},
    {bars({4}), 7, 0},
    {bars({8}), 7, 0},
    {bars({9}), 7, 0},
    {bars({2}), 8, 0},
    {bars({4, 5}), 8, 0},
    {bars({4, 6}), 8, 0},
    {bars({4, 6, 8}), 8, 0},
    {bars({4, 6, 10}), 8, 0},
    {bars({7}), 8, 0},
    {bars({10}), 8, 0},
}};

// The pattern these bars make, or nullptr when they show no symbol.
constexpr const Pattern* patternof(Bars b) {
  for (const Pattern& p : kPatterns)
    if (p.in == b) return &p;
  return nullptr;
}

// --- The staff's case. `barpos` counts the bars slid out, plus one: 6 with the case open.
constexpr int kStaffBars = 5;
constexpr int kCaseOpen = kStaffBars + 1;
constexpr float kStaffBarClosedX = 573, kStaffBarOpenX = 804;
constexpr std::array<float, kStaffBars> kStaffBarY{208, 252, 298, 343, 389};

constexpr bool staffbaropen(int bar, int barpos) {
  return bar < barpos;
}

enum class CaseTap { slidebar, takestaff, nothing };
// A tap on the case: the next bar slides out, or, with all five out, the staff is taken once.
constexpr CaseTap casetap(int barpos, bool stafftaken) {
  if (barpos < kCaseOpen) return CaseTap::slidebar;
  return stafftaken ? CaseTap::nothing : CaseTap::takestaff;
}

}  // namespace tv::rooms::star
