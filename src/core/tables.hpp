#pragma once
// The game's three vocabularies, each made from one table: save keys, items and scenes. A name
// that is not in a table does not compile.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tv {

// The progress and setting keys of the save store, in schema order. Numbered families
// (`marker1pos` .. `marker8pos`) are consecutive, so `family(Key::marker1pos, k)` reaches member k.
enum class Key : std::uint16_t {
#define KEY(name, def, lo, hi) name,
#include "core/savekeys.def"
#undef KEY
};
constexpr int kKeyCount = 0
#define KEY(name, def, lo, hi) +1  // NOLINT(bugprone-macro-parentheses): counts the rows
#include "core/savekeys.def"
#undef KEY
    ;

// The 82 items in the one item order; `none` marks an empty slot.
enum class Item : std::uint8_t {
  none,
#define ITEM(id, shown) id,
#include "core/items.def"
#undef ITEM
};
constexpr int kItemCount = 0
#define ITEM(id, shown) +1  // NOLINT(bugprone-macro-parentheses)
#include "core/items.def"
#undef ITEM
    ;

// Every scene: the 118 numbered rooms in number order, then the other screens.
enum class SceneId : std::uint8_t {
#define ROOM(number, name, parent) name,
#define SCREEN(name) name,
#include "core/scenes.def"
#undef ROOM
#undef SCREEN
};
constexpr int kSceneCount = 0
#define ROOM(number, name, parent) +1  // NOLINT(bugprone-macro-parentheses)
#define SCREEN(name) +1                // NOLINT(bugprone-macro-parentheses)
#include "core/scenes.def"
#undef ROOM
#undef SCREEN
    ;
constexpr int kRoomCount = 118;
constexpr int kSlotCount = 10;

struct KeyInfo {
  std::string_view name;
  int def, lo, hi;
};
struct ItemInfo {
  std::string_view id, shown;
};
struct SceneInfo {
  std::string_view name;
  int number;                     // 1..118 for rooms, 0 for the other screens
  std::optional<SceneId> parent;  // where the back area leads
  bool room;
};

const KeyInfo& info(Key key);
const ItemInfo& info(Item item);  // Item::none has id "none"
const SceneInfo& info(SceneId scene);

constexpr Key family(Key first, int k) {
  return static_cast<Key>(static_cast<int>(first) + k - 1);
}
constexpr Item itemAt(int position) {
  return static_cast<Item>(position);
}  // 1..82
constexpr int position(Item item) {
  return static_cast<int>(item);
}

std::optional<Key> keyNamed(std::string_view name);
std::optional<Item> itemNamed(std::string_view id);  // "none" gives Item::none
std::optional<SceneId> sceneNamed(std::string_view name);
// The room of number 1..118; 0 gives "intro".
std::optional<SceneId> sceneNumbered(int number);

}  // namespace tv
