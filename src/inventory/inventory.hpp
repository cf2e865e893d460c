#pragma once
// The item bar: ten slots along the foot of the screen, the icons of the held items standing on
// them, the selection of one item by a tap on its icon, and the three operations by which a room
// changes what the player carries. Every flag and slot they change goes to `state` and its save
// key together; none of them saves the store.

#include <functional>

#include "core/room.hpp"
#include "core/state.hpp"

namespace tv {

// --- Slots. Slot 1 is the leftmost; an item's slot is the lowest one holding it, and a take fills
// the lowest one holding none. Slots are never compacted.

// The slot holding the item, or 0.
int slotOf(const GameState& g, Item item);
// The lowest empty slot, or 0 when all ten hold items.
int freeSlot(const GameState& g);
// Where the icon of slot 1..10 stands for the device class.
Vec2 slotCentre(const GameState& g, int slot);
// Where the select frame stands over slot 1..10: the icon's place, two units lower.
Vec2 frameCentre(const GameState& g, int slot);

// Puts the icon of every item standing in a slot onto that slot. Every call but the first of the
// run (the silent one at start-up) stops channel 4 and sounds the pickup sound on it.
void updateuiposition(GameState& g);

// --- Selection.

// A began touch on an item's icon: toggles that item's selection.
void onTouchUI(GameState& g, Item item);
// Selects the item (select sound, its name over the bar, the frame on its slot, every other item
// unselected) or, when it is the selected item, deselects it (deselect sound, all three hidden).
// Acts at any time, also during a scene change; never writes the store.
void selectcheck(GameState& g, Item item);

// --- What rooms call from their tap handlers.

// Gives the item: held and taken, icon shown, `refresh` (the room's redraw from its flags), the
// lowest free slot, then the layout with the pickup sound. `component` is a second item whose
// taken flag the take sets too (the halves of the bow and arrow). An item already held changes
// nothing, but the layout runs all the same and the pickup still sounds. Taken while all ten
// slots are full, the item is held without a slot and moves into the first slot that a later
// use-up frees.
void takeitem(Room& room, Item item, const std::function<void()>& refresh = {},
              Item component = Item::none);

// Takes a held item away for good: unselected, no longer held, its slot left empty for the next
// take; then the selection display is hidden and the icons follow the held flags. The taken flag
// stays. An item not held changes nothing, but the display is brought up to date all the same.
void useupitem(Room& room, Item item);

// `used` is used up and `received` given in the same tap: the use-up with its display refresh,
// then the room's `between` steps, then the take (with `refresh` and `component` as for
// `takeitem`) and its layout, whose pickup sound follows the room's own sounds even when the item
// received was held already. The item received lands in the lowest free slot once the used one's
// slot is free, so it finds a place whenever the used item had one.
void exchangeitem(Room& room, Item used, Item received, const std::function<void()>& between = {},
                  const std::function<void()>& refresh = {}, Item component = Item::none);

}  // namespace tv
