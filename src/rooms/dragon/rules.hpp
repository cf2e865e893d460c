#pragma once
// The dragon room's two walls as plain values. On the left wall four discs each point one way: up,
// right, down or left. On the right wall four symbols stand on a 3 x 3 grid; every tap on the grid
// moves each symbol one cell the way its disc points, unless something is in its way, and turns
// it to face that way. The door behind the grid shows once the symbols stand where the dragon's
// orbs show them, facing as the orbs show.

#include <array>
#include <vector>

namespace tv::rooms::dragon {

// --- Directions, as the discs point them.
constexpr int kUp = 1, kRight = 2, kDown = 3, kLeft = 4;

// A tap steps a disc 1, 2, 3, 4, 1: a quarter turn clockwise.
constexpr int nextdisc(int position) {
  return position % 4 + 1;
}
// At rest a disc, or a symbol facing a direction, is turned (direction - 1) quarters.
constexpr float restangle(int direction) {
  return 90.0f * static_cast<float>(direction - 1);
}
// A disc's turn away from `position` ends a quarter further on: from 4 at the full turn, which
// looks like 1. The turn away from 1 starts upright, so a disc never turns back.
constexpr float discturnend(int position) {
  return 90.0f * static_cast<float>(position);
}

// --- The grid: cells 1 to 9, row by row from the top left.
constexpr int kCells = 9;

// The cell beside `cell` in `direction`, or 0 past the grid's edge.
constexpr int neighbour(int cell, int direction) {
  const int row = (cell - 1) / 3, column = (cell - 1) % 3;
  switch (direction) {
    case kUp: return row > 0 ? cell - 3 : 0;
    case kRight: return column < 2 ? cell + 1 : 0;
    case kDown: return row < 2 ? cell + 3 : 0;
    case kLeft: return column > 0 ? cell - 1 : 0;
    default: return 0;
  }
}

// The four symbols in the order they move. The discs come in the same order: the top-left disc
// steers symbol 1, the top-right 2, the bottom-left 3 and the bottom-right 4.
constexpr int kSymbols = 4;
using Discs = std::array<int, kSymbols>;

struct Wall {
  std::array<int, kSymbols> cell{9, 3, 1, 7};
  std::array<int, kSymbols> facing{1, 1, 1, 1};
  std::array<bool, kCells> occupied{true, false, true, false, false, false, true, false, true};
  friend bool operator==(const Wall&, const Wall&) = default;
};

// The occupancy that goes with the symbols' cells.
constexpr std::array<bool, kCells> occupancy(const std::array<int, kSymbols>& cells) {
  std::array<bool, kCells> taken{};
  for (int c : cells) taken[c - 1] = true;
  return taken;
}

// What one symbol did in a tap: stepped from `from` to `to`, or stayed on `from`.
struct Step {
  int from = 0, to = 0;
  constexpr bool moved() const { return to != from; }
  friend bool operator==(const Step&, const Step&) = default;
};

struct Pass {
  Wall wall;
  std::array<Step, kSymbols> steps;
};

// One tap on the grid. Symbols 1 to 4 in turn each try one step the way their disc points,
// finding the grid as the symbols before them have left it. A symbol stays when the step would
// leave the grid, when the cell is taken, when another symbol, from where it stands now, points
// into the same cell, or when a symbol has left that cell earlier in this tap. So two symbols
// never swap, never share a cell, and a line moving one way advances only at its head. Then every
// symbol faces the way its disc points, moved or not.
constexpr Pass movepass(Wall w, const Discs& discs) {
  Pass pass;
  std::array<bool, kCells> vacated{};
  for (int k = 0; k < kSymbols; ++k) {
    const int from = w.cell[k], to = neighbour(from, discs[k]);
    bool blocked = to == 0 || w.occupied[to - 1] || vacated[to - 1];
    for (int j = 0; j < kSymbols && !blocked; ++j)
      blocked = j != k && neighbour(w.cell[j], discs[j]) == to;
    pass.steps[k] = {from, blocked ? from : to};
    if (blocked) continue;
    w.occupied[to - 1] = true;
    w.occupied[from - 1] = false;
    vacated[from - 1] = true;
    w.cell[k] = to;
  }
  w.facing = discs;
  pass.wall = w;
  return pass;
}

// Where the dragon's orbs show the symbols, and which way they face there.
constexpr std::array<int, kSymbols> kTargetCells{1, 8, 6, 5};
constexpr Discs kTargetFacings{4, 4, 3, 1};

constexpr bool solved(const Wall& w) {
  return w.cell == kTargetCells && w.facing == kTargetFacings;
}

// The fewest taps that solve the wall: the disc settings to make before each tap. Empty when the
// wall is solved already or cannot be solved. Since every tap turns the symbols to their discs,
// only the last tap's discs decide the facings, so the search runs over the cells alone.
inline std::vector<Discs> solution(const Wall& from) {
  if (solved(from)) return {};
  auto code = [](const std::array<int, kSymbols>& cells) {
    int c = 0;
    for (int cell : cells) c = c * kCells + (cell - 1);
    return c;
  };
  auto discsat = [](int n) {
    Discs d{};
    for (int k = kSymbols - 1; k >= 0; --k, n /= 4) d[k] = n % 4 + 1;
    return d;
  };
  constexpr int kStates = kCells * kCells * kCells * kCells, kSettings = 4 * 4 * 4 * 4;
  struct Seen {
    int before = -1, setting = -1;
    std::array<int, kSymbols> cells{};
    bool reached = false;
  };
  std::vector<Seen> seen(kStates);
  std::vector<int> queue{code(from.cell)};
  seen[queue[0]] = {-1, -1, from.cell, true};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int at = queue[next];
    const Wall here{seen[at].cells, {1, 1, 1, 1}, occupancy(seen[at].cells)};
    for (int s = 0; s < kSettings; ++s) {
      const Discs discs = discsat(s);
      const std::array<int, kSymbols> cells = movepass(here, discs).wall.cell;
      if (cells == kTargetCells && discs == kTargetFacings) {
        std::vector<Discs> taps{discs};
        for (int c = at; seen[c].before >= 0; c = seen[c].before)
          taps.insert(taps.begin(), discsat(seen[c].setting));
        return taps;
      }
      const int to = code(cells);
      if (seen[to].reached) continue;
      seen[to] = {at, s, cells, true};
      queue.push_back(to);
    }
  }
  return {};
}

}  // namespace tv::rooms::dragon
