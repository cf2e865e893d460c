#include "core/audio.hpp"
#include "core/hud.hpp"
#include "inventory/inventory.hpp"

namespace tv {

namespace {

// The ten slots of one device class: slot k's icon stands at (x1 + pitch (k - 1), iconY); the
// select frame sits two units lower.
struct SlotRow {
  float x1, pitch, iconY;
};
constexpr SlotRow kWidescreen{225, 85, 588}, kIphonefour{280, 76, 588}, kIpad{315, 67, 600};
constexpr float kFrameDrop = 2;

const SlotRow& slotRow(const GameState& g) {
  if (g.iphonefour) return kIphonefour;
  if (g.ipad) return kIpad;
  return kWidescreen;
}

// Every item standing in a slot gets its icon onto it; the others stay where they last stood.
void placeIcons(GameState& g) {
  for (int i = 1; i <= kItemCount; ++i) {
    if (const int k = slotOf(g, itemAt(i))) {
      const Vec2 c = slotCentre(g, k);
      g.hud.icons[i]->moveTo(c.x, c.y);
    }
  }
  g.dirty = true;
}

// The take without its layout; an item held already changes nothing.
void give(GameState& g, Item item, const std::function<void()>& refresh, Item component) {
  if (g.flags(item).pickup != 0) return;
  g.setRemove(item, 1);
  if (component != Item::none) g.setRemove(component, 1);
  g.setPickup(item, 1);
  g.hud.icons[position(item)]->visible = true;
  if (refresh) refresh();
  if (const int k = freeSlot(g)) g.setSlot(k, item);
}

// The use-up without the display refresh that follows it.
void takeAway(GameState& g, Item item) {
  if (g.flags(item).pickup != 1) return;
  g.setSelected(item, 0);
  g.setPickup(item, 0);
  if (const int k = slotOf(g, item)) g.setSlot(k, Item::none);
}

// An item taken while the bar was full is held without a slot, and its icon could not be reached;
// it moves into the lowest free slot as soon as there is one. Returns whether any item moved.
bool seatWaiting(GameState& g) {
  bool moved = false;
  for (int i = 1; i <= kItemCount; ++i) {
    const Item item = itemAt(i);
    if (g.items[i].pickup != 1 || slotOf(g, item)) continue;
    const int k = freeSlot(g);
    if (!k) break;
    g.setSlot(k, item);
    moved = true;
  }
  return moved;
}

}  // namespace

int slotOf(const GameState& g, Item item) {
  for (int k = 1; k <= kSlotCount; ++k)
    if (g.slots[k] == item) return k;
  return 0;
}

int freeSlot(const GameState& g) {
  return slotOf(g, Item::none);
}

Vec2 slotCentre(const GameState& g, int slot) {
  const SlotRow& r = slotRow(g);
  return {r.x1 + r.pitch * static_cast<float>(slot - 1), r.iconY};
}

Vec2 frameCentre(const GameState& g, int slot) {
  const Vec2 c = slotCentre(g, slot);
  return {c.x, c.y + kFrameDrop};
}

void updateuiposition(GameState& g) {
  if (g.updateuiran == 1) {
    g.mixer.stop(kPickupChannel);
    playsound(g, g.sounds.itempickupsound, kPickupChannel);
  }
  placeIcons(g);
  g.updateuiran = 1;
}

void takeitem(Room& room, Item item, const std::function<void()>& refresh, Item component) {
  GameState& g = room.game();
  give(g, item, refresh, component);
  seatWaiting(g);
  // The layout follows every take, with its pickup sound, also when nothing was given.
  updateuiposition(g);
}

void useupitem(Room& room, Item item) {
  GameState& g = room.game();
  takeAway(g, item);
  if (seatWaiting(g)) placeIcons(g);
  itemused(g);
  checkpickupvisible(g);
  g.dirty = true;
}

void exchangeitem(Room& room, Item used, Item received, const std::function<void()>& between,
                  const std::function<void()>& refresh, Item component) {
  GameState& g = room.game();
  takeAway(g, used);
  itemused(g);
  checkpickupvisible(g);
  if (between) between();
  // The received item is seated before any waiting one, so it takes the slot just freed.
  give(g, received, refresh, component);
  seatWaiting(g);
  updateuiposition(g);
}

}  // namespace tv
