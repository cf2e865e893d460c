#pragma once
// The coffin room's puzzles as plain values: the coffin lid and helm, the shield over the
// fireplace, the fireplace's three stages, the brew in the cauldron and the window. Each tells
// what a tap does from what is stored and the item selected (Item::none when there is none).

#include "core/tables.hpp"

namespace tv::rooms {

constexpr bool issword(Item i) {
  return i == Item::swordone || i == Item::swordtwo;
}

// The lid: two taps crack it and give the stone, baring the keyhole for the gilded key.
enum class LidTap { nothing, crack, takestone, keyhole, turnkey };
constexpr LidTap lidtap(int crack, bool stonetaken, Item selected) {
  if (crack == 0 && !stonetaken) return LidTap::crack;
  if (crack == 1 && !stonetaken) return LidTap::takestone;
  if (crack == 2 && stonetaken)
    return selected == Item::gildedkey ? LidTap::turnkey : LidTap::keyhole;
  return LidTap::nothing;
}

// The helm of the armour in the open coffin: its visor opens once a visit, then takes the potion.
enum class HelmTap { openvisor, peer, pour };
constexpr HelmTap helmtap(bool visoropen, Item selected) {
  if (!visoropen) return HelmTap::openvisor;
  return selected == Item::potion ? HelmTap::pour : HelmTap::peer;
}

// The shield over the fireplace holds two swords, hung in either order.
enum class ShieldTap { nothing, hang, look };
constexpr ShieldTap shieldtap(int swords, Item selected) {
  if (issword(selected)) return swords < 2 ? ShieldTap::hang : ShieldTap::nothing;
  return swords == 0 ? ShieldTap::look : ShieldTap::nothing;
}

// The fireplace takes the cauldron, then the wood, then the lit torch; lit, it leads to the brew.
struct Hearth {
  bool cauldron = false, wood = false, lit = false;
};
enum class HearthTap { nothing, placecauldron, laywood, light, enter, empty };
constexpr HearthTap hearthtap(Hearth h, Item selected) {
  if (selected == Item::cauldron && !h.cauldron) return HearthTap::placecauldron;
  if (h.cauldron && !h.wood && selected == Item::treewood) return HearthTap::laywood;
  if (h.cauldron && h.wood && selected == Item::torchlit) return HearthTap::light;
  if (h.cauldron && h.wood && h.lit) return HearthTap::enter;
  if (!h.cauldron) return HearthTap::empty;
  return HearthTap::nothing;
}

// The brew: water first, then the herbs, then the empty flask comes back as the potion. The
// water goes in whenever a bucket of water is used, as often as there is one.
struct Brew {
  bool water = false, herbs = false;
};
enum class BrewTap { nothing, pour, herbs, flask };
constexpr BrewTap brewtap(Brew b, Item selected) {
  if (selected == Item::waterbucket) return BrewTap::pour;
  if (b.water && selected == Item::treeherbs) return BrewTap::herbs;
  if (b.water && b.herbs && selected == Item::emptyflask) return BrewTap::flask;
  return BrewTap::nothing;
}

// The window: the stone breaks it, the shard below is taken first whatever is selected, and the
// rain through the hole fills a bucket.
enum class WindowTap { breakpane, takeshard, patter, raining, fill };
constexpr WindowTap windowtap(bool broken, bool shardtaken, Item selected) {
  if (selected == Item::coffinstone) return WindowTap::breakpane;
  if (broken && !shardtaken) return WindowTap::takeshard;
  if (!broken) return WindowTap::patter;
  return selected == Item::bucket ? WindowTap::fill : WindowTap::raining;
}

}  // namespace tv::rooms
