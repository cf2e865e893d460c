#pragma once
// The graveyard's puzzles as plain values: the geared star discs, the grave and its tombstone, the
// lion statue and the stone compartment. Each tells what a tap does from what is stored and the
// item selected (Item::none when there is none).

#include "core/tables.hpp"

namespace tv::rooms::graveyard {

// --- The star discs. Two discs geared together, each through eight positions an eighth of a turn
// apart: while the right one is free, a turn of either turns both; the coin jammed into the right
// one holds it, so the left turns alone. With the gem set in the right disc and the coin in, the
// left at 1 and the right at 5, the left disc drops out of its seat: the throwing star.

constexpr int kDiscPositions = 8;

struct Discs {
  int left = 1, right = 1;
  bool coin = false, gem = false, solved = false;
};

constexpr int nextdisc(int position) {
  return position % kDiscPositions + 1;
}
// A disc at rest is drawn turned (position - 1) eighths.
constexpr float discangle(int position) {
  return 45.0f * static_cast<float>(position - 1);
}
// The turn away from `position` ends an eighth further: from 8 at a full turn, which looks like
// position 1; the turn away from 1 starts from 0, not from the full turn.
constexpr float discturnend(int position) {
  return 45.0f * static_cast<float>(position);
}

constexpr Discs turned(Discs d) {
  d.left = nextdisc(d.left);
  if (!d.coin) d.right = nextdisc(d.right);
  return d;
}

constexpr bool discsopen(const Discs& d) {
  return d.left == 1 && d.right == 5 && d.gem && d.coin;
}

enum class LeftDiscTap { nothing, turn, takestar };

// `ready`: the last turn has settled.
constexpr LeftDiscTap leftdisctap(const Discs& d, bool startaken, bool ready, Item selected) {
  if (ready && selected != Item::coin && !d.solved) return LeftDiscTap::turn;
  if (d.solved && !startaken) return LeftDiscTap::takestar;
  return LeftDiscTap::nothing;
}

enum class RightDiscTap { nothing, turn, putcoin, takecoin, setgem, wontbudge };

constexpr RightDiscTap rightdisctap(const Discs& d, bool ready, Item selected) {
  if (!ready) return RightDiscTap::nothing;
  if (d.solved) return RightDiscTap::wontbudge;
  if (selected == Item::liongem) return RightDiscTap::setgem;
  if (d.coin) return RightDiscTap::takecoin;
  return selected == Item::coin ? RightDiscTap::putcoin : RightDiscTap::turn;
}

// --- The grave: the shovel digs it open, and the chisel lies in it.

enum class GraveTap { nothing, dig, takechisel, dugrecently };

constexpr GraveTap gravetap(bool dug, bool chiseltaken, Item selected) {
  if (!dug) return selected == Item::shovel ? GraveTap::dig : GraveTap::dugrecently;
  return chiseltaken ? GraveTap::nothing : GraveTap::takechisel;
}

// --- The tombstone: grimy until the wet cloth washes its numerals clean.

enum class StoneTap { wash, grimy, glowing };

constexpr StoneTap tombstonetap(bool washed, Item selected) {
  if (selected == Item::dampcloth) return StoneTap::wash;
  return washed ? StoneTap::glowing : StoneTap::grimy;
}

// --- The lion statue: the chisel frees the gem in its eye; the filled chalice poured into its
// vase opens the base, where the radiant key lies.

enum class EyeTap { nothing, chisel, gemineye };

constexpr EyeTap eyetap(bool gemtaken, Item selected) {
  if (selected == Item::chisel) return EyeTap::chisel;
  return gemtaken ? EyeTap::nothing : EyeTap::gemineye;
}

enum class VaseTap { nothing, pour, ornatevase };

constexpr VaseTap vasetap(bool poured, bool keytaken, Item selected) {
  if (poured || keytaken) return VaseTap::nothing;
  return selected == Item::filledgoblet ? VaseTap::pour : VaseTap::ornatevase;
}

// --- The stone compartment: the metal rod is its handle; with it, the lid opens once a visit
// and the chalice inside is taken.

enum class CompartmentTap { nothing, fithandle, openlid, takechalice, nohandle };

constexpr CompartmentTap compartmenttap(bool handle, bool lidopen, bool chalicetaken,
                                        Item selected) {
  const bool rod = selected == Item::drainrod;
  if (rod && !handle && !lidopen) return CompartmentTap::fithandle;
  if (handle && !lidopen) return CompartmentTap::openlid;
  if (handle && lidopen && !chalicetaken) return CompartmentTap::takechalice;
  if (!handle && !lidopen && !chalicetaken && !rod) return CompartmentTap::nohandle;
  return CompartmentTap::nothing;
}

}  // namespace tv::rooms::graveyard
