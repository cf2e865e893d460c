#pragma once
// The three mechanisms beyond the dragon room as plain values: the lion's rings, the sphere room's
// turning disc with its gem and lamps, and the telescope's three wheels with the stars they show.

#include <array>
#include <utility>

namespace tv::rooms::lion {

// --- The lion's rings. Four gem dials stand at the corners of a star. Each dial reads 1 to 4 and
// is drawn a quarter turn further for each step, its gem pointing up, right, down or left. The
// star points at one dial at a time, clockwise from the top right; a tap on the star turns it on
// to the next dial, and a tap on another dial swaps that dial's value with the pointed dial's.

enum Dial { topleft, topright, botleft, botright };
constexpr int kDials = 4;
using Dials = std::array<int, kDials>;  // by Dial

constexpr Dials kStartDials{1, 3, 2, 4};
constexpr Dials kSolvedDials{2, 3, 4, 1};

struct Rings {
  int star = 1;
  Dials dials = kStartDials;
  friend bool operator==(const Rings&, const Rings&) = default;
};

// The dial the star points at: 1 top right, 2 bottom right, 3 bottom left, 4 top left.
constexpr Dial pointeddial(int star) {
  constexpr Dial kPointed[4] = {topright, botright, botleft, topleft};
  return kPointed[star - 1];
}

constexpr int nextstar(int star) {
  return star % 4 + 1;
}
// The star's gem sits a little short of each corner: 75 degrees for the top right, then 70 more
// for each dial on.
constexpr float starangle(int star) {
  return 75.0f + 70.0f * static_cast<float>(star - 1);
}
// A turn away from `star` ends at the next dial; from the top left it goes on past the full turn
// to 435, which looks like 75, and the turn after it starts again from 75: the star never turns
// back.
constexpr float starturnend(int star) {
  return star == 4 ? starangle(1) + 360.0f : starangle(star + 1);
}
// A dial turns straight to its value's angle, backwards too.
constexpr float dialangle(int value) {
  return 90.0f * static_cast<float>(value - 1);
}

constexpr Rings turnstar(Rings r) {
  r.star = nextstar(r.star);
  return r;
}
// A tap on the dial the star points at changes nothing.
constexpr Rings tapdial(Rings r, Dial tapped) {
  std::swap(r.dials[pointeddial(r.star)], r.dials[tapped]);
  return r;
}
// Only the dials count; the star may point anywhere.
constexpr bool solved(const Rings& r) {
  return r.dials == kSolvedDials;
}

// --- The sphere mechanism. A disc turns a quarter clockwise at each pull of the right lever; the
// gem on it moves round the disc's own places, 1 top, 2 right, 3 bottom, 4 left, one a tap. The
// disc's four steps make one round, and each pull judges the step the disc stands at by the gem's
// place: four right steps in one round light the four lamps and free the fang. A wrong step puts
// the round's lamps out, and the rest of the round fails with it.

constexpr int kSteps = 4;
// The gem's place at each step of the round, in the disc's own frame.
constexpr int kRequiredPlace[kSteps] = {3, 4, 2, 3};

struct Sphere {
  int step = 1;   // the disc's step, 1 to 4; it is drawn turned (step - 1) quarters
  int place = 1;  // the gem's place on the disc
  int lamps = 0;  // lamps lit in this round; 4 once solved
  bool solved = false;
  friend bool operator==(const Sphere&, const Sphere&) = default;
};

struct Offset {
  float x, y;
};
// Where the gem sits on the disc, from the disc's centre.
constexpr Offset gemoffset(int place) {
  constexpr Offset kPlaces[4] = {{0, -90}, {90, 0}, {0, 90}, {-90, 0}};
  return kPlaces[place - 1];
}
constexpr float discangle(int step) {
  return 90.0f * static_cast<float>(step - 1);
}
// The turn after the pull at `step` ends a quarter on: after the fourth, at the full turn, which
// looks like the first; the next round's turn starts again from 0.
constexpr float discturnend(int step) {
  return 90.0f * static_cast<float>(step);
}

constexpr Sphere movegem(Sphere s) {
  s.place = s.place % 4 + 1;
  return s;
}

// What one pull did: the lamp it lit, or how many lamps from the first it put out.
struct Pull {
  Sphere after;
  int lit = 0;
  int putout = 0;
  bool solves = false;
};

constexpr Pull pull(Sphere s) {
  Pull p;
  const int k = s.step;
  const bool right = s.place == kRequiredPlace[k - 1];
  if (k == 1) {
    if (right) s.lamps = p.lit = 1;
  } else if (right && s.lamps == k - 1) {
    s.lamps = p.lit = k;
  } else {
    s.lamps = 0;
    p.putout = k;
  }
  if (s.lamps == kSteps) s.solved = p.solves = true;
  s.step = k % kSteps + 1;
  p.after = s;
  return p;
}

// The four indicators beside the lamps: green for the lamps lit in this round, red for the step
// about to be judged and the failed steps before it, dark for the steps still to come. Once
// solved all four are green.
enum class Glow { dark, red, green };

constexpr Glow indicator(const Sphere& s, int k) {
  if ((s.lamps == s.step - 1 && k <= s.lamps) || (s.step == 1 && s.lamps == kSteps))
    return Glow::green;
  return k <= s.step ? Glow::red : Glow::dark;
}

// --- The telescope. Three wheels each turn one step clockwise a tap and stand at one of their
// positions; the eyepiece shows the stars that the setting of the three selects.

struct Wheel {
  int positions;
  float step;  // degrees between two positions
};
constexpr int kWheels = 3;
constexpr Wheel kWheel[kWheels] = {{4, 90}, {5, 72}, {3, 120}};

using Setting = std::array<int, kWheels>;  // positions of wheels 1, 2 and 3
constexpr Setting kStarsSetting{3, 4, 3};

constexpr int nextposition(int wheel, int position) {
  return position % kWheel[wheel - 1].positions + 1;
}
constexpr float wheelangle(int wheel, int position) {
  return kWheel[wheel - 1].step * static_cast<float>(position - 1);
}
// A turn away from the last position ends at the full turn, which looks like the first; the turn
// away from the first starts from 0.
constexpr float wheelturnend(int wheel, int position) {
  return kWheel[wheel - 1].step * static_cast<float>(position);
}

// The star picture, 1 to 6, seen through the eyepiece at a setting. Picture 1 is the pattern the
// star room's discs ask for; most settings show picture 2.
constexpr int starpicture(const Setting& s) {
  struct Seen {
    Setting setting;
    int picture;
  };
  constexpr Seen kSeen[] = {
      {{3, 4, 3}, 1}, {{1, 2, 1}, 3}, {{2, 2, 1}, 3}, {{2, 2, 2}, 3}, {{4, 1, 1}, 3},
      {{1, 1, 1}, 4}, {{2, 1, 3}, 4}, {{3, 1, 1}, 4}, {{4, 3, 1}, 4}, {{1, 1, 2}, 5},
      {{1, 1, 3}, 5}, {{1, 3, 1}, 5}, {{1, 4, 1}, 5}, {{1, 5, 1}, 5}, {{2, 5, 1}, 5},
      {{3, 5, 2}, 5}, {{3, 1, 3}, 6},
  };
  for (const Seen& seen : kSeen)
    if (seen.setting == s) return seen.picture;
  return 2;
}

}  // namespace tv::rooms::lion
