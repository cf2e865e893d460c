#pragma once
// The knight hall's puzzle: four statues, each holding at most one sword and one shield, and the
// arrangement that wakes the rune door. Plain values, so the rules can be read and tested apart
// from the pictures.

#include <array>

#include "core/tables.hpp"

namespace tv::rooms {

// What one statue holds.
struct Arms {
  bool shield = false;
  bool sword = false;
  friend bool operator==(Arms, Arms) = default;
};

// The statues in the hall's order of the saved keys: front left, back left, back right, front
// right.
enum class Statue { frontleft, backleft, backright, frontright };
using Hall = std::array<Arms, 4>;

// The door opens for: front left empty-handed, back left a sword, back right both, front right a
// shield. Which sword or shield a statue holds does not matter.
constexpr Hall kWinningHall = {{{false, false}, {false, true}, {true, true}, {true, false}}};

constexpr bool winningset(const Hall& hall) {
  return hall == kWinningHall;
}

// The symbol over a close-up tells what the statue holds.
enum class Symbol { circle, dot, line, cross };

constexpr Symbol statuesymbol(Arms a) {
  if (a.shield) return a.sword ? Symbol::cross : Symbol::dot;
  return a.sword ? Symbol::line : Symbol::circle;
}

// What the player has of the two swords and two shields: the one selected (Item::none when none
// of the four is; another selected item does not count) and which of them are in the bar.
struct Hands {
  Item selected = Item::none;
  bool shieldone = false, shieldtwo = false, swordone = false, swordtwo = false;
};

// What a tap on a statue does.
struct StatueTap {
  enum Kind { nothing, take, place };
  Kind kind = nothing;
  Item item = Item::none;
  friend bool operator==(StatueTap, StatueTap) = default;
};

// With no arm selected a statue gives up its shield first, then its sword; the first id of the
// kind not in the bar is handed out. A selected arm goes onto a statue that lacks its kind.
constexpr StatueTap statuetap(Arms statue, Hands hands) {
  const bool noarm = hands.selected != Item::shieldone && hands.selected != Item::shieldtwo &&
                     hands.selected != Item::swordone && hands.selected != Item::swordtwo;
  if (noarm) {
    if (statue.shield) {
      if (!hands.shieldone) return {StatueTap::take, Item::shieldone};
      if (!hands.shieldtwo) return {StatueTap::take, Item::shieldtwo};
      return {};
    }
    if (statue.sword) {
      if (!hands.swordone) return {StatueTap::take, Item::swordone};
      if (!hands.swordtwo) return {StatueTap::take, Item::swordtwo};
    }
    return {};
  }
  const bool shield = hands.selected == Item::shieldone || hands.selected == Item::shieldtwo;
  if (shield ? !statue.shield : !statue.sword) return {StatueTap::place, hands.selected};
  return {};
}

}  // namespace tv::rooms
