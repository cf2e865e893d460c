/*
 * Expands the .def lists into constant tables and looks rows up by enum value or by name. The
 * enums come from the same lists, so a row's index equals its enumerator. Name searches are linear
 * and give nullopt for an unknown name.
 */
#include "core/tables.hpp"

namespace tv {

namespace {

constexpr KeyInfo kKeys[] = {
#define KEY(name, def, lo, hi) {#name, def, lo, hi},
#include "core/savekeys.def"
#undef KEY
};

// The extra first row matches Item::none at 0, which puts the first real item at 1.
constexpr ItemInfo kItems[] = {
    {"none", "none"},
#define ITEM(id, shown) {#id, shown},
#include "core/items.def"
#undef ITEM
};

// "template" is a keyword, so its enumerator carries a trailing underscore that its name drops.
constexpr std::string_view screenName(std::string_view id) {
  return id.ends_with('_') ? id.substr(0, id.size() - 1) : id;
}

// Scene parents are written as bare scene names, or `none` for the first cell.
const SceneInfo* sceneTable() {
  using enum SceneId;
  // Lets a bare `none` in the parent column become an empty optional.
  constexpr std::nullopt_t none = std::nullopt;
  static const SceneInfo table[] = {
#define ROOM(number, name, parent) {#name, number, std::optional<SceneId>(parent), true},
#define SCREEN(name) {screenName(#name), 0, std::nullopt, false},
#include "core/scenes.def"
#undef ROOM
#undef SCREEN
  };
  static_assert(sizeof(table) / sizeof(table[0]) == kSceneCount);
  (void)none;
  return table;
}

static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == kKeyCount);
static_assert(sizeof(kItems) / sizeof(kItems[0]) == kItemCount + 1);

}  // namespace

const KeyInfo& info(Key key) {
  return kKeys[static_cast<int>(key)];
}
const ItemInfo& info(Item item) {
  return kItems[static_cast<int>(item)];
}
const SceneInfo& info(SceneId scene) {
  return sceneTable()[static_cast<int>(scene)];
}

std::optional<Key> keyNamed(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i)
    if (kKeys[i].name == name) return static_cast<Key>(i);
  return std::nullopt;
}

// The search starts at 0, so "none" yields Item::none, while an unknown id yields nullopt.
std::optional<Item> itemNamed(std::string_view id) {
  for (int i = 0; i <= kItemCount; ++i)
    if (kItems[i].id == id) return static_cast<Item>(i);
  return std::nullopt;
}

std::optional<SceneId> sceneNamed(std::string_view name) {
  for (int i = 0; i < kSceneCount; ++i)
    if (sceneTable()[i].name == name) return static_cast<SceneId>(i);
  return std::nullopt;
}

std::optional<SceneId> sceneNumbered(int number) {
  if (number == 0) return SceneId::intro;
  if (number < 1 || number > kRoomCount) return std::nullopt;
  // Rooms come first in SceneId, counted from 0: room 118 is value 117.
  return static_cast<SceneId>(number - 1);
}

}  // namespace tv
