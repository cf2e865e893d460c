// The three data tables as plain rows: the save schema, the items and the scene tree.

#include "core/tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/save.hpp"

namespace tv {
namespace {

// Copies the save keys, items and scene tree from the game's tables into flat rows while static
// data is initialised, then checks counts, ranges, uniqueness, order and parent links on those
// rows. The rows are mostly string views, so the names they point at must stay alive for the whole
// run. The full store is handled differently: it is rebuilt for each test that asks for it,
// because building it makes test expectations of its own. Row order matters, since several tests
// find a row by its position.
struct KeyRow {
  std::string_view name;
  int def, lo, hi;
};
struct ItemRow {
  std::string_view id, shown;
};
struct RoomRow {
  int number;
  std::string_view name, parent;
};

// The tables as the game reads them.
std::vector<KeyRow> keyRows() {
  std::vector<KeyRow> rows;
  // Casting the counter needs the keys to be numbered from 0 without gaps, and puts key k in row
  // k.
  for (int k = 0; k < kKeyCount; ++k) {
    const KeyInfo& i = info(static_cast<Key>(k));
    rows.push_back({i.name, i.def, i.lo, i.hi});
  }
  return rows;
}
const std::vector<KeyRow> kKeys = keyRows();

std::vector<ItemRow> itemRows() {
  std::vector<ItemRow> rows;
  // Items count from 1 but rows from 0, so item 82 lands in row 81.
  for (int i = 1; i <= kItemCount; ++i) rows.push_back({info(itemAt(i)).id, info(itemAt(i)).shown});
  return rows;
}
const std::vector<ItemRow> kItems = itemRows();

std::vector<RoomRow> roomRows() {
  std::vector<RoomRow> rows;
  for (int n = 1; n <= kRoomCount; ++n) {
    // The result is dereferenced unchecked, so every number from 1 to kRoomCount must belong to a
    // scene.
    const SceneInfo& s = info(*sceneNumbered(n));
    // A room without a parent gets the word "none", which the tree test expects of the root.
    rows.push_back({s.number, s.name, s.parent ? info(*s.parent).name : "none"});
  }
  return rows;
}
const std::vector<RoomRow> kRooms = roomRows();

std::vector<std::string_view> screenRows() {
  std::vector<std::string_view> rows;
  // Screens follow the rooms in SceneId: with 118 rooms, the first screen is id 118.
  for (int i = kRoomCount; i < kSceneCount; ++i) rows.push_back(info(static_cast<SceneId>(i)).name);
  return rows;
}
const std::vector<std::string_view> kScreens = screenRows();

// One key of the full store: the progress keys, three flags per item, then the ten slots.
struct SchemaKey {
  std::string name;
  bool text;  // a slot: its default is "none"
  int def, lo, hi;
};

std::vector<SchemaKey> schema() {
  std::vector<SchemaKey> keys;
  for (const SchemaRow& r : saveschema()) {
    // get_if gives null for a text default. Such a key is stored with def 0, so readers must look
    // at `text` before they trust the number.
    const int* n = std::get_if<int>(&r.def);
    keys.push_back({r.key, r.slot, n ? *n : 0, r.lo, r.hi});
    if (r.slot) {
      EXPECT_EQ(std::get<std::string>(r.def), "none");
    }
  }
  return keys;
}

bool lowerAlnum(std::string_view s) {
  // all_of is true for an empty range, hence the separate test for an empty name.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

TEST(SaveSchema, CountsAndDefaultsAsDesigned) {
  EXPECT_EQ(std::size(kKeys), 346u);
  const auto keys = schema();
  // 346 progress keys, 3 flags for each of 82 items and 10 slots: 346 + 246 + 10 = 602.
  ASSERT_EQ(keys.size(), 602u);

  // Every default falls in exactly one of these; a mistyped one moves a count.
  int zeros = 0, ones = 0, none = 0, positions = 0, other = 0;
  for (const SchemaKey& k : keys) {
    if (k.text)
      ++none;
    else if (k.def == 0)
      ++zeros;
    else if (k.def == 1)
      ++ones;
    else if (k.def >= 2 && k.def <= 13)
      ++positions;
    else {
      ++other;
      ADD_FAILURE() << k.name << " has default " << k.def;
    }
  }
  // The expected counts add up to the whole store: 464 + 83 + 10 + 45 = 602.
  EXPECT_EQ(zeros, 464);
  EXPECT_EQ(ones, 83);
  EXPECT_EQ(none, 10);
  EXPECT_EQ(positions, 45);
  EXPECT_EQ(other, 0);
}

TEST(SaveSchema, DefaultsInRangeAndNamesUnique) {
  std::set<std::string> seen;
  for (const SchemaKey& k : schema()) {
    EXPECT_TRUE(seen.insert(k.name).second) << k.name << " repeats";
    // Slots take part in the uniqueness check above, but have no number to hold against a range.
    if (k.text) continue;
    EXPECT_TRUE(lowerAlnum(k.name)) << k.name;
    EXPECT_LE(k.lo, k.hi) << k.name;
    EXPECT_TRUE(k.def >= k.lo && k.def <= k.hi)
        << k.name << " default " << k.def << " outside " << k.lo << ".." << k.hi;
  }
}

TEST(SaveSchema, RangesOfTellingKeys) {
  // The pointers lead into kKeys itself, so a row found by name also gives access to the rows
  // after it.
  std::map<std::string_view, const KeyRow*> byName;
  for (const KeyRow& k : kKeys) byName[k.name] = &k;
  struct Case {
    std::string_view name;
    int def, lo, hi;
  };
  const Case cases[] = {
      {"scene", 0, 0, 118},           {"datalist", 1, 1, 17},
      {"cellcrack", 0, 0, 4},         {"starwheelcatcherpos", 9, 1, 10},
      {"marker1pos", 4, 1, 16},       {"marker8pos", 13, 1, 16},
      {"stardisc1pos", 1, 1, 8},      {"stardisc6pos", 1, 1, 4},
      {"tscopewheel2pos", 1, 1, 5},   {"platformsymbol11pos", 11, 1, 12},
      {"ppos12occupy", 0, 0, 1},      {"rightwallsymbol1pos", 9, 1, 9},
      {"spiritdialoguepos", 0, 0, 6}, {"forsakendialoguepos", 0, 0, 6},
  };
  for (const Case& c : cases) {
    auto it = byName.find(c.name);
    // This has to end the test on a missing name, because the iterator is dereferenced next.
    ASSERT_NE(it, byName.end()) << c.name;
    EXPECT_EQ(it->second->def, c.def) << c.name;
    EXPECT_EQ(it->second->lo, c.lo) << c.name;
    EXPECT_EQ(it->second->hi, c.hi) << c.name;
  }
  // Families run in numeric order, so member k sits k-1 rows after the first.
  for (std::string_view first : {"marker1pos", "markpos1occupy", "platformsymbol1pos", "pos1bar"}) {
    const KeyRow* row = byName.at(first);
    // The name is split around its first '1': "markpos1occupy" gives "markpos" and "occupy", so
    // member 2 must be "markpos2occupy".
    const std::string_view prefix = first.substr(0, first.find('1'));
    const std::string_view suffix = first.substr(first.find('1') + 1);
    for (int k = 2; k <= 8; ++k)
      EXPECT_EQ(row[k - 1].name, std::string(prefix) + std::to_string(k) + std::string(suffix));
  }
}

TEST(Items, EightyTwoWellFormedIds) {
  // Fatal on a mismatch, since row 81 is read below.
  ASSERT_EQ(std::size(kItems), 82u);
  EXPECT_EQ(kItems[0].id, "hook");
  EXPECT_EQ(kItems[81].id, "malvstaff");
  std::set<std::string_view> seen;
  for (const ItemRow& item : kItems) {
    EXPECT_TRUE(item.id.size() >= 3 && item.id.size() <= 12) << item.id;
    EXPECT_TRUE(std::all_of(item.id.begin(), item.id.end(), [](char c) {
      return c >= 'a' && c <= 'z';
    })) << item.id;
    // "none" is the default text of the slots, so an item with that id would look the same as the
    // default.
    EXPECT_NE(item.id, "none");
    EXPECT_TRUE(seen.insert(item.id).second) << item.id << " repeats";
    EXPECT_FALSE(item.shown.empty()) << item.id;
  }
}

TEST(Scenes, RoomsNumberedAndNamesUnique) {
  ASSERT_EQ(std::size(kRooms), 118u);
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < std::size(kRooms); ++i) {
    EXPECT_EQ(kRooms[i].number, static_cast<int>(i) + 1) << kRooms[i].name;
    EXPECT_TRUE(names.insert(kRooms[i].name).second) << kRooms[i].name << " repeats";
  }
  ASSERT_EQ(std::size(kScreens), 20u);
  // The set still holds the room names, so a screen may not share a name with a room either.
  for (std::string_view s : kScreens) EXPECT_TRUE(names.insert(s).second) << s << " repeats";
  EXPECT_EQ(kScreens[0], "titlestart");
  EXPECT_EQ(kScreens[5], "intro");
  EXPECT_EQ(kScreens[19], "template");
}

TEST(Scenes, BackStepsFormOneTreeRootedAtCell) {
  std::map<std::string_view, std::string_view> parent;
  for (const RoomRow& r : kRooms) parent[r.name] = r.parent;
  EXPECT_EQ(kRooms[0].name, "cell");
  EXPECT_EQ(kRooms[0].parent, "none");

  std::map<std::string_view, int> depth;
  for (const RoomRow& r : kRooms) {
    // Room 1 is the root, and its parent "none" is not a room.
    if (r.number != 1) {
      EXPECT_TRUE(parent.count(r.parent)) << r.name << " -> " << r.parent;
    }
    int steps = 0;
    std::string_view at = r.name;
    // The bound ends the walk if the parents form a loop. Among 118 rooms a proper path takes at
    // most 117 steps.
    while (at != "cell" && steps <= 118) {
      auto it = parent.find(at);
      // An unknown parent stops the walk at that name, and the check after the loop then fails.
      if (it == parent.end()) break;
      at = it->second;
      ++steps;
    }
    EXPECT_EQ(at, std::string_view("cell")) << r.name << " does not lead back to cell";
    depth[r.name] = steps;
  }
  int longest = 0;
  for (const auto& [name, steps] : depth) longest = std::max(longest, steps);
  EXPECT_EQ(longest, 29);
  // Indexing adds a missing name with depth 0, so a renamed room fails here too.
  EXPECT_EQ(depth["portalroomstaff"], 29);
}

}  // namespace
}  // namespace tv
