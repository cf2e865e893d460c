/*
 * Builds the list of stored keys and keeps the store `box` and the mirror in GameState in step.
 * writeDefaults must run before loadstate, since loadstate reads a missing key as 0, not as its
 * default. After that the setters write mirror and store together, but nothing reaches disk until
 * savestore.
 */
#include "core/save.hpp"

namespace tv {

std::string pickupKey(Item item) {
  return std::string(info(item).id) + "pickup";
}
std::string selectedKey(Item item) {
  return std::string(info(item).id) + "selected";
}
std::string removeKey(Item item) {
  return std::string(info(item).id) + "remove";
}
std::string slotKey(int slot) {
  return "items[" + std::to_string(slot) + "]";
}

const std::vector<SchemaRow>& saveschema() {
  static const std::vector<SchemaRow> rows = [] {
    std::vector<SchemaRow> r;
    for (int k = 0; k < kKeyCount; ++k) {
      const KeyInfo& ki = info(static_cast<Key>(k));
      r.push_back({std::string(ki.name), ki.def, ki.lo, ki.hi});
    }
    for (int i = 1; i <= kItemCount; ++i) {
      const Item item = itemAt(i);
      r.push_back({pickupKey(item), 0, 0, 1});
      r.push_back({selectedKey(item), 0, 0, 1});
      r.push_back({removeKey(item), 0, 0, 1});
    }
    // The range stays 0 to 0 because valid() judges a slot by its item id alone.
    for (int s = 1; s <= kSlotCount; ++s)
      r.push_back({slotKey(s), std::string("none"), 0, 0, true});
    return r;
  }();
  return rows;
}

namespace {

// get_if gives null for a value of another type, so a wrong type fails before any range test. A
// slot passes with "none", which itemNamed finds.
bool valid(const SchemaRow& row, const StoreValue& v) {
  if (row.slot) {
    const auto* id = std::get_if<std::string>(&v);
    return id && itemNamed(*id).has_value();
  }
  const auto* n = std::get_if<int>(&v);
  return n && *n >= row.lo && *n <= row.hi;
}

}  // namespace

void writeDefaults(GameState& g) {
  for (const SchemaRow& row : saveschema()) {
    const StoreValue* stored = g.box.get(row.key);
    if (!stored) {
      g.box.set(row.key, row.def);
    } else if (!valid(row, *stored)) {
      g.log.error("settings: \"" + row.key +
                  "\" held a value outside its range; using its default");
      g.box.set(row.key, row.def);
    }
  }
  savestore(g);
}

void loadstate(GameState& g) {
  auto number = [&](const std::string& key) {
    const StoreValue* v = g.box.get(key);
    const int* n = v ? std::get_if<int>(v) : nullptr;
    return n ? *n : 0;
  };
  for (int k = 0; k < kKeyCount; ++k) {
    const Key key = static_cast<Key>(k);
    g.keys[k] = number(std::string(info(key).name));
  }
  // setSelected never writes the store, so a load in mid-game replaces the current selection with
  // the stored one.
  for (int i = 1; i <= kItemCount; ++i) {
    const Item item = itemAt(i);
    g.items[i] = {number(pickupKey(item)), number(selectedKey(item)), number(removeKey(item))};
  }
  for (int s = 1; s <= kSlotCount; ++s) {
    const StoreValue* v = g.box.get(slotKey(s));
    const std::string* id = v ? std::get_if<std::string>(v) : nullptr;
    g.slots[s] = id ? itemNamed(*id).value_or(Item::none) : Item::none;
  }
}

// Only the store is reset here; the mirror keeps its old values until loadstate runs.
void writeAllDefaults(GameState& g) {
  for (const SchemaRow& row : saveschema()) g.box.set(row.key, row.def);
  savestore(g);
}

bool savestore(GameState& g) {
  if (g.box.save()) return true;
  g.log.error("settings: the game could not be saved; the last saved game is kept");
  return false;
}

// The value is not checked against the key's range. One outside it is replaced by the default at
// the next writeDefaults.
void GameState::set(Key k, int value) {
  keys[static_cast<int>(k)] = value;
  box.set(std::string(info(k).name), value);
}

void GameState::setPickup(Item item, int value) {
  flags(item).pickup = value;
  box.set(pickupKey(item), value);
}

void GameState::setRemove(Item item, int value) {
  flags(item).remove = value;
  box.set(removeKey(item), value);
}

// The slot must be 1 to 10, as the array is indexed unchecked.
void GameState::setSlot(int slot, Item item) {
  slots[slot] = item;
  box.set(slotKey(slot), std::string(info(item).id));
}

}  // namespace tv
