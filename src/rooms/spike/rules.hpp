#pragma once
// The spike room's puzzles as plain values: the catapult, the boulder door with its spike trap,
// the drain's grating and the disc spinner. Each tells what a tap does from what is stored and the
// item selected (Item::none when there is none).

#include "core/tables.hpp"

namespace tv::rooms::spike {

// --- The catapult. The wheel goes on the crank and the rope on the arm, in either order; seven
// turns of the crank draw the arm down (crank position 1 to 8), the drawn bucket takes the large
// stone, and the next tap lets it fly.

constexpr int kFullDraw = 8;

struct Catapult {
  bool wheel = false, rope = false;
  int crank = 0;  // 0 before the rope is on, 1 once it is, up to kFullDraw
  bool stone = false, fired = false;
};

enum class CatapultTap {
  nothing,
  fitwheel,
  idleturn,  // the wheel spins with nothing to pull
  fitrope,
  crank,         // one turn more
  openbucket,    // fully drawn and empty: a look into the bucket
  missingparts,  // neither wheel nor rope yet
  fire,
};

constexpr CatapultTap catapulttap(const Catapult& c, Item selected) {
  const bool wheelheld = selected == Item::turnwheel, ropeheld = selected == Item::catapultrope;
  if (wheelheld && !c.wheel) return CatapultTap::fitwheel;
  if (c.wheel && !ropeheld && !c.rope) return CatapultTap::idleturn;
  if (ropeheld && !c.rope) return CatapultTap::fitrope;
  if (c.rope && c.wheel && !c.stone)
    return c.crank < kFullDraw ? CatapultTap::crank : CatapultTap::openbucket;
  if (!c.rope && !c.wheel && !ropeheld && !wheelheld) return CatapultTap::missingparts;
  if (c.rope && c.wheel && c.stone && !c.fired) return CatapultTap::fire;
  return CatapultTap::nothing;
}

// --- The boulder door. Spikes guard it until the boulder from the ledge wedges in it; the stone
// before the boulder is taken; once the catapult has smashed the boulder, the radiant key opens
// the door, which then follows the door rule (replay, then through).

struct BoulderDoor {
  bool pushed = false, stonetaken = false, destroyed = false, opened = false;
};

enum class DoorTap { nothing, trap, takestone, wedged, locked, unlock, door };

constexpr DoorTap boulderdoortap(const BoulderDoor& d, bool spikesready, Item selected) {
  if (!d.pushed) return spikesready ? DoorTap::trap : DoorTap::nothing;
  if (!d.destroyed) return d.stonetaken ? DoorTap::wedged : DoorTap::takestone;
  if (d.opened) return DoorTap::door;
  return selected == Item::radiantkey ? DoorTap::unlock : DoorTap::locked;
}

// --- The drain. Dry, it shows only something far down; flooded by the cask, four things go
// through the grating: the cloth and the horn are dipped, the saw cuts a bar, and through that gap
// the chalice is filled.

struct Drain {
  bool flooded = false, ropetaken = false, sawn = false;
};

enum class DrainTap { nothing, barelysee, barstoothick, dipcloth, diphorn, sawbar, dipchalice };

constexpr DrainTap draintap(const Drain& d, Item selected) {
  if (!d.flooded) return DrainTap::barelysee;
  switch (selected) {
    case Item::cloth: return DrainTap::dipcloth;
    case Item::horn: return DrainTap::diphorn;
    case Item::saw: return DrainTap::sawbar;
    case Item::chalice: return d.sawn ? DrainTap::dipchalice : DrainTap::nothing;
    default: return !d.ropetaken && !d.sawn ? DrainTap::barstoothick : DrainTap::nothing;
  }
}

// --- The disc spinner: three discs, each a quarter turn clockwise a tap through positions 1 to
// 4. The lock opens once all three stand at 1.

constexpr int nextspin(int position) {
  return position % 4 + 1;
}
// A disc at rest is drawn turned (position - 1) quarters.
constexpr float spinangle(int position) {
  return 90.0f * static_cast<float>(position - 1);
}
// The turn away from `position` ends a quarter further: from 4 at a full turn, which looks like
// position 1; the turn away from 1 starts from 0, not from the full turn.
constexpr float spinturnend(int position) {
  return 90.0f * static_cast<float>(position);
}
constexpr bool spinneropens(int top, int middle, int bottom) {
  return top == 1 && middle == 1 && bottom == 1;
}

}  // namespace tv::rooms::spike
