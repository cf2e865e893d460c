#pragma once
// The save schema: its 602 keys with their defaults, and the rules that keep the store and `state`
// together.

#include <string>
#include <vector>

#include "core/state.hpp"

namespace tv {

struct SchemaRow {
  std::string key;
  StoreValue def;
  int lo = 0, hi = 0;  // legal range of a number key
  bool slot = false;   // holds an item id or "none"
};

// The 346 progress and setting keys, then for each item its pickup, selected and remove flags,
// then the ten slots.
const std::vector<SchemaRow>& saveschema();

// Start-up: writes every missing key's default (set-if-new), replaces any stored value that has
// the wrong type or lies outside its key's range (saying which key), then saves.
void writeDefaults(GameState& g);
// Copies every key from the store into `state`.
void loadstate(GameState& g);
// Every key back to its default (the reset), then saves.
void writeAllDefaults(GameState& g);
// Saves the store; a failure is reported on the error log and play goes on.
bool savestore(GameState& g);

}  // namespace tv
