#pragma once
// The stairs hall's and the statue room's puzzles as plain values: the lever and the golden mask
// over the pit, the pit itself, the chest on the hall table, the net over the statue table, the
// crystal ball, the bird cage and its lock, the spell-sealed door, the lamp and the sundial. Each
// tells what a tap does from what is stored and the item selected (Item::none when there is none).

#include "core/tables.hpp"

namespace tv::rooms::stairs {

// --- The pit corner of the hall.

// The lever: the open mask drops a nugget at every pull, and the net spread in the pit catches the
// first one dropped while it lies there. Once caught, the lever only creaks.
enum class LeverPull { nothing, popup, drop, catchnugget, empty };
constexpr LeverPull leverpull(bool ready, bool maskopen, bool netspread, bool caught) {
  if (!ready) return LeverPull::nothing;
  if (caught) return LeverPull::empty;
  if (!maskopen) return LeverPull::popup;
  return netspread ? LeverPull::catchnugget : LeverPull::drop;
}

// The golden mask takes the crystal as its eye, and opens for good.
enum class MaskTap { nothing, look, seteye };
constexpr MaskTap masktap(bool maskopen, Item selected) {
  if (maskopen) return MaskTap::nothing;
  return selected == Item::crystal ? MaskTap::seteye : MaskTap::look;
}

// The pit seen from above: the net is spread in it, and the nugget it caught is taken from it.
enum class PitTap { nothing, look, spreadnet, takenugget };
constexpr PitTap pittap(bool netspread, bool caught, bool nuggettaken, Item selected) {
  if (!netspread) return selected == Item::pitnet ? PitTap::spreadnet : PitTap::look;
  if (caught && !nuggettaken) return PitTap::takenugget;
  return PitTap::nothing;
}

// --- The hall table.

// The chest: the wax imprint opens it, and once it stands open the bellows are taken from it.
enum class ChestTap { nothing, locked, pressimprint, takebellows };
constexpr ChestTap chesttap(bool opened, bool ready, bool bellowstaken, Item selected) {
  if (selected == Item::waximprint) return ChestTap::pressimprint;
  if (opened && ready && !bellowstaken) return ChestTap::takebellows;
  if (!opened) return ChestTap::locked;
  return ChestTap::nothing;
}

// Chest clip frames: 5 open with the bellows inside, 6 open and empty; 0 for the closed chest.
constexpr int chestframe(bool opened, bool bellowstaken) {
  if (!opened) return 0;
  return bellowstaken ? 6 : 5;
}

// --- The statue table.

// The net hanging from the ceiling: the pottery shard cuts it down, and then it leads to the cage.
enum class NetTap { look, cut, tocage };
constexpr NetTap nettap(bool cut, Item selected) {
  if (cut) return NetTap::tocage;
  return selected == Item::potteryshard ? NetTap::cut : NetTap::look;
}

// The crystal ball takes the ring once, which wakes the statue.
enum class BallTap { nothing, look, setring };
constexpr BallTap balltap(bool ringplaced, Item selected) {
  if (ringplaced) return BallTap::nothing;
  return selected == Item::statuering ? BallTap::setring : BallTap::look;
}

// --- The bird cage, lying in the net on the floor.

// A tap on the cage takes the net, then leads to the lock, and once the lock is open and the
// crystal shows, takes the crystal. Nothing selected is asked for.
enum class CageTap { nothing, takenet, tolock, takecrystal };
constexpr CageTap cagetap(bool nettaken, bool unlocked, bool ready, bool crystaltaken) {
  if (!unlocked) return nettaken ? CageTap::tolock : CageTap::takenet;
  if (ready && !crystaltaken) return CageTap::takecrystal;
  return CageTap::nothing;
}

// What the cage shows when the player arrives: until the crystal is taken, every arrival after the
// lock was opened plays the opening again.
enum class CageArrival { closed, replayopening, open };
constexpr CageArrival cagearrival(bool unlocked, bool crystaltaken) {
  if (!unlocked) return CageArrival::closed;
  return crystaltaken ? CageArrival::open : CageArrival::replayopening;
}

// The three-hole lock takes the talons; once open it answers nothing.
enum class LockTap { nothing, look, unlock };
constexpr LockTap locktap(bool unlocked, Item selected) {
  if (selected == Item::talons) return LockTap::unlock;
  return unlocked ? LockTap::nothing : LockTap::look;
}

// --- The statue-room door.

struct StatueDoor {
  bool spelllifted = false;
  bool open = false;       // unlocked with the gold key, for good
  bool shown = false;      // its opening has played in this visit
  bool spellready = true;  // not within two seconds of a flash of the spell
  bool orbgiven = false;   // the statue has handed over the orb
};

enum class DoorTap { nothing, unlock, replay, enter, needkey, spellholds, liftspell };

// The spell answers every tap until it is lifted; then the door follows the usual rule, opened
// for good by the gold key. Having been given the orb is what lifts the spell: the orb may since
// have been set into the staff, and the door must still give way, or the game could not be ended.
constexpr DoorTap statuedoortap(const StatueDoor& d, Item selected) {
  if (!d.spelllifted) {
    if (!d.spellready) return DoorTap::nothing;
    return d.orbgiven ? DoorTap::liftspell : DoorTap::spellholds;
  }
  if (!d.open) {
    if (selected == Item::goldkey) return DoorTap::unlock;
    return d.shown ? DoorTap::nothing : DoorTap::needkey;
  }
  return d.shown ? DoorTap::enter : DoorTap::replay;
}

// The lamp beside the door: the held candle lights its three candles, and is kept.
enum class LampTap { nothing, look, light };
constexpr LampTap lamptap(bool lit, Item selected) {
  if (lit) return LampTap::nothing;
  return selected == Item::candle ? LampTap::light : LampTap::look;
}

// The sundial, dark or lit: the arrowhead is set on it in either view; only the lit dial then
// shows its symbol close up, and the dark one keeps answering with its remark.
enum class SundialTap { nothing, look, place, closeup };
constexpr SundialTap sundialtap(bool lit, bool placed, Item selected) {
  const bool arrowhead = selected == Item::arrowhead;
  if (arrowhead && !placed) return SundialTap::place;
  if (lit) {
    if (placed) return SundialTap::closeup;
    return SundialTap::look;
  }
  return arrowhead ? SundialTap::nothing : SundialTap::look;
}

}  // namespace tv::rooms::stairs
