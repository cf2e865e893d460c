#pragma once
// The pedestal in the basement: six studs and six lines. A tap on its centre slides the studs
// into the next of six formations; each of six buttons turns its own line a eighth of a turn
// clockwise about the stud it hangs from. A line keeps its direction through a formation change,
// but is drawn for the formation it is in. Two settings of the whole pedestal light the two
// symbols on the bricked-up door, once the door's lantern burns.

#include <array>

#include "engine/geometry.hpp"

namespace tv::rooms::pedestal {

constexpr int kFormations = 6, kLines = 6, kPositions = 8;

// Formations run 1 to 6, line positions 1 to 8 (up-left, up, up-right, right, down-right, down,
// down-left, left); a new game starts at formation 1 with every line up-left.
struct State {
  int formation = 1;
  std::array<int, kLines> lines{1, 1, 1, 1, 1, 1};
  bool operator==(const State&) const = default;
};

constexpr int nextformation(int formation) {
  return formation % kFormations + 1;
}
constexpr int nextposition(int position) {
  return position % kPositions + 1;
}

// The centre's move: the studs slide on, the lines keep their directions.
constexpr State slide(State s) {
  s.formation = nextformation(s.formation);
  return s;
}
// A button's move: its line, 1 to 6, turns one position on.
constexpr State turn(State s, int line) {
  s.lines[line - 1] = nextposition(s.lines[line - 1]);
  return s;
}

// The studs' centres in each formation.
constexpr Vec2 kNodes[kFormations][kLines] = {
    {{501, 191}, {628, 191}, {501, 270}, {628, 270}, {501, 349}, {628, 349}},
    {{568, 155}, {487, 306}, {568, 260}, {652, 224}, {652, 306}, {652, 368}},
    {{489, 212}, {568, 167}, {647, 212}, {491, 305}, {647, 305}, {568, 350}},
    {{487, 188}, {603, 188}, {545, 235}, {487, 284}, {603, 284}, {664, 337}},
    {{501, 155}, {568, 212}, {635, 155}, {568, 282}, {501, 342}, {635, 342}},
    {{501, 225}, {568, 164}, {635, 225}, {568, 282}, {501, 342}, {635, 342}},
};
constexpr Vec2 node(int formation, int n) {
  return kNodes[formation - 1][n - 1];
}

// How a line is drawn: turned `rotation` degrees clockwise from straight down about its pivot,
// which sits a tenth of its height from its top end, and `height` long.
struct Stroke {
  float rotation, height;
};
struct LineRow {
  Vec2 pivot;  // by the stud the line hangs from in this formation
  Stroke strokes[kPositions];
};
constexpr LineRow kRows[kFormations][kLines] = {
    {
        // formation 1
        {{503, 188},
         {{135, 88}, {180, 88}, {225, 88}, {270, 152}, {302, 164}, {0, 88}, {45, 88}, {90, 88}}},
        {{629, 190},
         {{135, 88}, {180, 88}, {225, 88}, {270, 88}, {315, 88}, {0, 88}, {58, 164}, {90, 152}}},
        {{502, 268},
         {{135, 88}, {180, 88}, {238, 164}, {270, 152}, {302, 164}, {0, 88}, {45, 88}, {90, 88}}},
        {{630, 268},
         {{122, 164}, {180, 88}, {238, 88}, {270, 88}, {302, 88}, {0, 88}, {58, 164}, {90, 152}}},
        {{502, 346},
         {{122, 88}, {180, 88}, {238, 164}, {270, 152}, {302, 88}, {0, 88}, {58, 88}, {90, 88}}},
        {{629, 346},
         {{122, 164}, {180, 88}, {238, 88}, {270, 88}, {302, 88}, {0, 88}, {58, 88}, {90, 152}}},
    },
    {
        // formation 2
        {{569, 153},
         {{135, 88}, {180, 88}, {225, 88}, {270, 88}, {310, 116}, {0, 124}, {28, 188}, {90, 88}}},
        {{653, 222},
         {{130, 124}, {180, 88}, {225, 88}, {270, 88}, {315, 88}, {0, 88}, {66, 96}, {90, 88}}},
        {{570, 258},
         {{135, 88}, {180, 124}, {245, 116}, {270, 152}, {300, 116}, {0, 88}, {59, 112}, {90, 88}}},
        {{488, 304},
         {{122, 88}, {180, 88}, {239, 112}, {270, 188}, {290, 196}, {0, 88}, {58, 88}, {90, 88}}},
        {{653, 304},
         {{119, 112}, {180, 88}, {238, 88}, {270, 88}, {302, 88}, {0, 84}, {58, 88}, {90, 188}}},
        {{653, 366},
         {{111, 200}, {180, 80}, {238, 88}, {270, 88}, {302, 64}, {0, 88}, {58, 88}, {90, 88}}},
    },
    {
        // formation 3
        {{490, 210},
         {{135, 88}, {180, 88}, {239, 96}, {270, 188}, {301, 208}, {0, 100}, {28, 88}, {90, 88}}},
        {{569, 166},
         {{130, 88}, {180, 88}, {225, 88}, {270, 88}, {300, 112}, {0, 200}, {62, 112}, {90, 88}}},
        {{649, 210},
         {{120, 96}, {180, 88}, {245, 88}, {270, 88}, {300, 116}, {0, 120}, {59, 200}, {90, 200}}},
        {{488, 304},
         {{122, 88}, {180, 112}, {239, 212}, {270, 188}, {299, 96}, {0, 88}, {58, 88}, {90, 88}}},
        {{570, 347},
         {{119, 112}, {180, 212}, {240, 112}, {270, 88}, {302, 88}, {0, 88}, {58, 88}, {90, 88}}},
        {{648, 303},
         {{121, 212}, {180, 112}, {238, 88}, {270, 88}, {302, 88}, {0, 88}, {60, 112}, {90, 188}}},
    },
    {
        // formation 4
        {{489, 186},
         {{135, 88}, {180, 88}, {239, 88}, {270, 124}, {310, 96}, {0, 112}, {28, 88}, {90, 88}}},
        {{604, 188},
         {{130, 88}, {180, 88}, {225, 88}, {270, 88}, {300, 88}, {0, 112}, {54, 88}, {90, 124}}},
        {{546, 233},
         {{127, 88}, {180, 88}, {232, 88}, {270, 88}, {312, 88}, {0, 88}, {52, 88}, {90, 88}}},
        {{488, 282},
         {{122, 88}, {180, 112}, {231, 88}, {270, 124}, {287, 208}, {0, 88}, {58, 88}, {90, 88}}},
        {{604, 282},
         {{131, 88}, {180, 112}, {240, 88}, {270, 88}, {310, 88}, {0, 88}, {58, 88}, {90, 124}}},
        {{665, 335},
         {{130, 88}, {180, 88}, {238, 88}, {270, 88}, {302, 88}, {0, 88}, {60, 88}, {90, 88}}},
    },
    {
        // formation 5
        {{502, 152},
         {{135, 88}, {180, 88}, {239, 88}, {270, 144}, {310, 96}, {0, 208}, {28, 88}, {90, 88}}},
        {{636, 152},
         {{130, 88}, {180, 88}, {225, 88}, {270, 88}, {300, 88}, {0, 208}, {50, 92}, {90, 144}}},
        {{569, 209},
         {{127, 88}, {180, 88}, {232, 88}, {270, 88}, {312, 88}, {0, 88}, {52, 88}, {90, 88}}},
        {{569, 279},
         {{122, 88}, {180, 88}, {231, 88}, {270, 88}, {314, 112}, {0, 88}, {48, 112}, {90, 88}}},
        {{503, 340},
         {{131, 88}, {180, 212}, {228, 112}, {270, 144}, {310, 88}, {0, 88}, {58, 88}, {90, 88}}},
        {{636, 340},
         {{132, 96}, {180, 216}, {238, 88}, {270, 88}, {302, 88}, {0, 88}, {60, 88}, {90, 144}}},
    },
    {
        // formation 6
        {{569, 162},
         {{135, 88}, {180, 88}, {239, 88}, {270, 88}, {313, 96}, {0, 136}, {47, 112}, {90, 88}}},
        {{502, 223},
         {{130, 88}, {180, 88}, {227, 112}, {270, 144}, {310, 88}, {0, 136}, {50, 88}, {90, 88}}},
        {{636, 223},
         {{133, 96}, {180, 88}, {232, 88}, {270, 88}, {312, 88}, {0, 136}, {50, 96}, {90, 144}}},
        {{569, 280},
         {{131, 88}, {180, 140}, {231, 88}, {270, 88}, {312, 112}, {0, 88}, {48, 112}, {90, 88}}},
        {{503, 340},
         {{131, 88}, {180, 136}, {228, 92}, {270, 148}, {310, 88}, {0, 88}, {58, 88}, {90, 88}}},
        {{636, 340},
         {{132, 96}, {180, 144}, {238, 88}, {270, 88}, {302, 88}, {0, 88}, {60, 88}, {90, 144}}},
    },
};

// A few strokes sit a little off their row's pivot so that they meet their stud cleanly.
struct OwnPivot {
  int formation, line, position;
  Vec2 pivot;
};
constexpr OwnPivot kOwnPivots[] = {
    {1, 1, 6, {502, 188}}, {3, 3, 6, {648, 210}}, {3, 4, 2, {492, 304}},
    {3, 4, 6, {491, 304}}, {5, 1, 6, {502, 156}}, {5, 2, 6, {636, 155}},
};

struct LineCell {
  float rotation, x, y, height;
};
// Line 1..6 at position 1..8 in formation 1..6.
constexpr LineCell linecell(int formation, int line, int position) {
  const LineRow& row = kRows[formation - 1][line - 1];
  Vec2 pivot = row.pivot;
  for (const OwnPivot& o : kOwnPivots)
    if (o.formation == formation && o.line == line && o.position == position) pivot = o.pivot;
  const Stroke& s = row.strokes[position - 1];
  return {s.rotation, pivot.x, pivot.y, s.height};
}

// The two door symbols' settings.
constexpr State kUpperSymbol{3, {3, 2, 6, 3, 1, 1}};
constexpr State kLowerSymbol{4, {6, 6, 3, 8, 8, 1}};

// A symbol lights when the pedestal holds exactly its setting and the lantern burns.
constexpr bool symbollights(const State& pedestal, const State& symbol, bool lanternlit) {
  return lanternlit && pedestal == symbol;
}

}  // namespace tv::rooms::pedestal
