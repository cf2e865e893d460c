// The item bar on a headless machine: where takes, use-ups and exchanges put items, where the icons
// and the select frame stand for each device class, when the pickup sound plays, and what the bar
// does with a take it cannot seat.

#include "inventory/inventory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/audio.hpp"
#include "core/hud.hpp"
#include "core/room.hpp"
#include "tests/unit/headless_session.hpp"
#include "tools/play/headless.hpp"
#include "tools/play/runner.hpp"

namespace tv {
namespace {

const char* const kPickup = "sounds/pickup.mp3";
const char* const kSelect = "sounds/itemselect.mp3";
const char* const kDeselect = "sounds/itemdeselect.mp3";

using testkit::headless;

// A folder whose icon pictures hold nothing but a size, so that icons take touches over their
// whole area; gone at the end of the run.
struct IconFolder {
  std::filesystem::path root;
  IconFolder() {
    root = std::filesystem::temp_directory_path() /
           ("thornvault-icons-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "images");
    // A PNG signature and the start of its header chunk: 90 x 98 pixels.
    const std::string header =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + std::string("\0\0\0\x5a\0\0\0\x62", 8);
    for (int i = 1; i <= kItemCount; ++i) {
      std::ofstream out(root / "images" / (std::string(info(itemAt(i)).id) + "ui.png"),
                        std::ios::binary);
      out << header;
    }
  }
  ~IconFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

const std::string& iconFolder() {
  static const IconFolder folder;
  static const std::string path = folder.root.string();
  return path;
}

// One game whose save holds the given items in slots 1, 2, ... (Item::none leaves a gap).
struct Castle {
  play::Options options;
  play::Session s;

  explicit Castle(const std::vector<Item>& bar = {}, const char* model = "desktop",
                  int pixels = 1080, std::string assets = "no-assets-here")
      : options(headless(std::move(assets))), s(options) {
    s.system.model = model;
    s.system.pixels = pixels;
    StoreMap& m = s.store.saved["settings"];
    for (std::size_t k = 0; k < bar.size(); ++k) {
      if (bar[k] == Item::none) continue;
      m[pickupKey(bar[k])] = 1;
      m[removeKey(bar[k])] = 1;
      m[slotKey(static_cast<int>(k) + 1)] = std::string(info(bar[k]).id);
    }
  }

  GameState& g() { return s.state(); }
  Room& room() { return *g().room; }
  Image& icon(Item item) { return *g().hud.icons[position(item)]; }

  void launch() { s.launch(); }
  // Launches if need be and shows a room that takes touches.
  void enter(const char* scene = "cell") {
    if (!s.game) s.launch();
    g().scenes.gotoScene(scene);
    g().scenes.settle();
    s.wait(400);
    g().mixer.clearPlayed();
  }

  // What the store holds under the key, as text.
  std::string box(const std::string& key) {
    const StoreValue* v = g().box.get(key);
    if (!v) return "(missing)";
    if (const int* n = std::get_if<int>(v)) return std::to_string(*n);
    return std::get<std::string>(*v);
  }
  std::vector<Item> bar() { return {g().slots.begin() + 1, g().slots.end()}; }
  int plays(const std::string& path) {
    const auto& p = g().mixer.played();
    return static_cast<int>(std::count(p.begin(), p.end(), path));
  }
  int selectedCount() {
    int n = 0;
    for (int i = 1; i <= kItemCount; ++i) n += g().items[i].selected;
    return n;
  }
};

std::vector<Item> padded(std::vector<Item> items) {
  items.resize(kSlotCount, Item::none);
  return items;
}

void expectAt(const Node& n, Vec2 at) {
  EXPECT_FLOAT_EQ(n.x, at.x);
  EXPECT_FLOAT_EQ(n.y, at.y);
}

const std::vector<Item> kTenItems = {
    Item::hook,      Item::dynamite,  Item::magglass, Item::swordone,   Item::swordtwo,
    Item::shieldone, Item::shieldtwo, Item::cellkey,  Item::metalchain, Item::metalrod};

TEST(BarTake, FillsTheLowestFreeSlotStoresItAndLeavesTheRestAlone) {
  Castle t({Item::hook, Item::none, Item::cellkey});
  t.enter();
  const Vec2 hookAt{t.icon(Item::hook).x, t.icon(Item::hook).y};
  selectcheck(t.g(), Item::hook);
  t.g().mixer.clearPlayed();

  bool refreshed = false;
  takeitem(t.room(), Item::magglass, [&] {
    // The room redraws from flags that are already set, before the slot is written.
    refreshed = true;
    EXPECT_EQ(t.g().flags(Item::magglass).pickup, 1);
    EXPECT_EQ(t.g().flags(Item::magglass).remove, 1);
    EXPECT_EQ(slotOf(t.g(), Item::magglass), 0);
  });

  EXPECT_TRUE(refreshed);
  EXPECT_EQ(t.bar(), padded({Item::hook, Item::magglass, Item::cellkey}));
  EXPECT_EQ(t.box("items[2]"), "magglass");
  EXPECT_EQ(t.box("magglasspickup"), "1");
  EXPECT_EQ(t.box("magglassremove"), "1");
  EXPECT_TRUE(t.icon(Item::magglass).visible);
  expectAt(t.icon(Item::magglass), {310, 588});
  expectAt(t.icon(Item::hook), hookAt);
  expectAt(t.icon(Item::cellkey), {395, 588});
  EXPECT_EQ(t.plays(kPickup), 1);
  ASSERT_TRUE(t.g().mixer.playing(kPickupChannel));
  EXPECT_EQ(t.g().mixer.playing(kPickupChannel)->path, kPickup);
  // The selection is left as it was; the new item starts unselected.
  EXPECT_EQ(t.g().flags(Item::hook).selected, 1);
  EXPECT_EQ(t.g().flags(Item::magglass).selected, 0);
  EXPECT_TRUE(t.g().hud.uiselect->visible);

  // Onwards to the last slot, whose key has a two-digit number.
  for (Item item : {Item::hammer, Item::bucket, Item::spear, Item::feather, Item::coin, Item::knife,
                    Item::chisel})
    takeitem(t.room(), item);
  EXPECT_EQ(t.g().slots[10], Item::chisel);
  EXPECT_EQ(t.box("items[10]"), "chisel");
  expectAt(t.icon(Item::chisel), {990, 588});
}

TEST(BarUseUp, LeavesAGapThatIsNeverCompactedAndTheNextTakesFillLowestFirst) {
  Castle t({Item::hook, Item::dynamite, Item::magglass, Item::cellkey, Item::hammer});
  t.enter();
  selectcheck(t.g(), Item::magglass);
  t.g().mixer.clearPlayed();

  useupitem(t.room(), Item::magglass);

  EXPECT_EQ(t.bar(), padded({Item::hook, Item::dynamite, Item::none, Item::cellkey, Item::hammer}));
  EXPECT_EQ(t.box("items[3]"), "none");
  EXPECT_EQ(t.box("magglasspickup"), "0");
  EXPECT_EQ(t.box("magglassremove"), "1");
  EXPECT_EQ(t.box("magglassselected"), "0");
  EXPECT_EQ(t.selectedCount(), 0);
  EXPECT_FALSE(t.icon(Item::magglass).visible);
  for (Item item : {Item::hook, Item::dynamite, Item::cellkey, Item::hammer})
    EXPECT_TRUE(t.icon(item).visible);
  expectAt(t.icon(Item::cellkey), {480, 588});
  expectAt(t.icon(Item::hammer), {565, 588});
  EXPECT_FALSE(t.g().hud.uiselect->visible);
  EXPECT_FALSE(t.g().hud.selecttextbg->visible);
  EXPECT_EQ(t.g().hud.iteminfotext->alpha, 0);
  EXPECT_TRUE(t.g().mixer.played().empty());

  useupitem(t.room(), Item::hook);
  takeitem(t.room(), Item::spear);
  takeitem(t.room(), Item::feather);
  takeitem(t.room(), Item::bucket);
  EXPECT_EQ(t.bar(), padded({Item::spear, Item::dynamite, Item::feather, Item::cellkey,
                             Item::hammer, Item::bucket}));
  expectAt(t.icon(Item::feather), {395, 588});

  // An item given back after a use-up goes wherever the lowest gap is now; its taken flag stays.
  useupitem(t.room(), Item::dynamite);
  takeitem(t.room(), Item::magglass);
  EXPECT_EQ(t.g().slots[2], Item::magglass);
  EXPECT_EQ(t.box("magglassremove"), "1");
}

TEST(BarExchange, TheItemReceivedTakesTheLowestFreeSlotOnceTheUsedOneIsGone) {
  struct Case {
    const char* name;
    std::vector<Item> before;
    std::vector<Item> after;
  };
  std::vector<Item> full = kTenItems, fullAfter = kTenItems;
  full[6] = Item::bucket;
  fullAfter[6] = Item::waterbucket;
  const Case cases[] = {
      {"a lower gap wins", {Item::hook, Item::none, Item::bucket}, {Item::hook, Item::waterbucket}},
      {"the slot just freed", {Item::hook, Item::bucket}, {Item::hook, Item::waterbucket}},
      {"a full bar stays full", full, fullAfter},
      {"a bucket not held", {Item::hook}, {Item::hook, Item::waterbucket}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Castle t(c.before);
    t.enter();
    const bool held = t.g().flags(Item::bucket).pickup == 1;
    if (held) selectcheck(t.g(), Item::bucket);
    t.g().mixer.clearPlayed();
    int between = 0;
    exchangeitem(t.room(), Item::bucket, Item::waterbucket, [&] {
      ++between;
      EXPECT_EQ(slotOf(t.g(), Item::bucket), 0);
      EXPECT_FALSE(t.icon(Item::bucket).visible);
      EXPECT_EQ(t.g().flags(Item::waterbucket).pickup, 0);
    });
    EXPECT_EQ(between, 1);
    EXPECT_EQ(t.bar(), padded(c.after));
    const int k = slotOf(t.g(), Item::waterbucket);
    ASSERT_NE(k, 0);
    EXPECT_EQ(t.box(slotKey(k)), "waterbucket");
    EXPECT_EQ(t.box("waterbucketpickup"), "1");
    EXPECT_EQ(t.box("bucketpickup"), "0");
    EXPECT_EQ(t.box("bucketremove"), held ? "1" : "0");
    EXPECT_FALSE(t.icon(Item::bucket).visible);
    EXPECT_TRUE(t.icon(Item::waterbucket).visible);
    expectAt(t.icon(Item::waterbucket), slotCentre(t.g(), k));
    EXPECT_EQ(t.selectedCount(), 0);
    EXPECT_FALSE(t.g().hud.uiselect->visible);
    EXPECT_EQ(t.plays(kPickup), 1);
  }
}

TEST(BarExchange, HandsTheRoomRefreshAndTheComponentToTheTake) {
  Castle t({Item::hook, Item::arrow});
  t.enter("basementdoor");
  int refreshes = 0;
  exchangeitem(
      t.room(), Item::arrow, Item::bowandarrow, {},
      [&] {
        ++refreshes;
        EXPECT_EQ(t.g().flags(Item::bow).remove, 1);
      },
      Item::bow);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(t.box("bowremove"), "1");
  EXPECT_EQ(t.box("bowpickup"), "0");
  EXPECT_EQ(t.box("bowandarrowremove"), "1");
  EXPECT_EQ(t.bar(), padded({Item::hook, Item::bowandarrow}));
}

TEST(BarLayout, IconsAndTheSelectFrameStandOnTheSlotsOfEachDeviceClass) {
  struct Case {
    const char* model;
    int pixels;
    int slot;
    float x, y;
  };
  const Case cases[] = {
      {"desktop", 1080, 1, 225, 588},   {"desktop", 1080, 6, 650, 588},
      {"desktop", 1080, 10, 990, 588},  {"iPhone5,1", 1136, 10, 990, 588},
      {"iPhone3,1", 960, 1, 280, 588},  {"iPhone3,1", 960, 6, 660, 588},
      {"iPhone3,1", 960, 10, 964, 588}, {"iPad2,1", 1024, 1, 315, 600},
      {"iPad2,1", 1024, 6, 650, 600},   {"iPad3,1", 2048, 10, 918, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " slot " + std::to_string(c.slot));
    std::vector<Item> bar(static_cast<std::size_t>(c.slot), Item::none);
    bar.back() = Item::coin;
    Castle t(bar, c.model, c.pixels);
    t.launch();
    // Placed by the start-up layout, still hidden.
    expectAt(t.icon(Item::coin), {c.x, c.y});
    EXPECT_FALSE(t.icon(Item::coin).visible);
    t.enter();
    EXPECT_TRUE(t.icon(Item::coin).visible);
    selectcheck(t.g(), Item::coin);
    expectAt(*t.g().hud.uiselect, {c.x, c.y + 2});
  }
}

TEST(BarLayout, TheStartUpLayoutIsSilentAndEveryLaterOneSoundsOnChannelFour) {
  Castle t({Item::none, Item::hook, Item::none, Item::none, Item::cellkey});
  t.launch();
  EXPECT_EQ(t.plays(kPickup), 0);
  EXPECT_EQ(t.g().updateuiran, 1);
  expectAt(t.icon(Item::hook), {310, 588});
  expectAt(t.icon(Item::cellkey), {565, 588});
  EXPECT_FALSE(t.icon(Item::hook).visible);

  t.enter();
  EXPECT_TRUE(t.icon(Item::hook).visible);
  // A long one-shot on channel 4 is cut off by the next layout.
  playsound(t.g(), t.g().mixer.load("sounds/cellexplosion.mp3"), kPickupChannel);
  updateuiposition(t.g());
  ASSERT_TRUE(t.g().mixer.playing(kPickupChannel));
  EXPECT_EQ(t.g().mixer.playing(kPickupChannel)->path, kPickup);
  EXPECT_EQ(t.plays(kPickup), 1);

  // A new run starts silent again, with the saved slots placed.
  takeitem(t.room(), Item::magglass);
  t.s.restart();
  EXPECT_EQ(t.plays(kPickup), 0);
  expectAt(t.icon(Item::magglass), {225, 588});
}

TEST(BarSelection, ShowsTheItemsNameAndFramesItsSlotAndASecondTapPutsItBack) {
  Castle t({Item::swordone, Item::none, Item::none, Item::none, Item::none, Item::swordtwo});
  t.enter();
  Hud& h = t.g().hud;

  selectcheck(t.g(), Item::swordone);
  EXPECT_EQ(h.iteminfotext->text(), "Sword");
  EXPECT_EQ(h.iteminfotext->alpha, 1);
  EXPECT_TRUE(h.selecttextbg->visible);
  EXPECT_TRUE(h.uiselect->visible);
  expectAt(*h.uiselect, {225, 590});

  // The same name, but another item: a new selection, with the select sound alone.
  t.g().mixer.clearPlayed();
  selectcheck(t.g(), Item::swordtwo);
  EXPECT_EQ(t.g().flags(Item::swordone).selected, 0);
  EXPECT_EQ(t.g().flags(Item::swordtwo).selected, 1);
  EXPECT_EQ(t.selectedCount(), 1);
  expectAt(*h.uiselect, {650, 590});
  EXPECT_EQ(t.plays(kSelect), 1);
  EXPECT_EQ(t.plays(kDeselect), 0);

  selectcheck(t.g(), Item::swordtwo);
  EXPECT_EQ(t.selectedCount(), 0);
  EXPECT_FALSE(h.uiselect->visible);
  EXPECT_FALSE(h.selecttextbg->visible);
  EXPECT_EQ(h.iteminfotext->alpha, 0);
  EXPECT_EQ(h.iteminfotext->text(), "Sword");
  expectAt(*h.uiselect, {650, 590});
  EXPECT_EQ(t.plays(kDeselect), 1);
  // Selection lives in `state` only.
  EXPECT_EQ(t.box("swordtwoselected"), "0");
}

TEST(BarFaults, TakingAnItemAlreadyHeldChangesNothingButTheLayoutStillSounds) {
  Castle t({Item::hook, Item::none, Item::cellkey});
  t.enter();
  const StoreMap before = t.g().box.values();
  int refreshes = 0;
  takeitem(t.room(), Item::cellkey, [&] { ++refreshes; });
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(t.g().box.values(), before);
  EXPECT_EQ(t.bar(), padded({Item::hook, Item::none, Item::cellkey}));
  // Nothing was given, yet the layout that follows every take sounds the pickup.
  EXPECT_EQ(t.plays(kPickup), 1);

  // Inside an exchange the used item still goes; the one received stays in its own slot, once,
  // and the pickup sounds after the room's own sound, on channel 4.
  t.g().mixer.clearPlayed();
  exchangeitem(t.room(), Item::hook, Item::cellkey,
               [&] { t.room().play("sounds/chainsbreak.mp3"); });
  EXPECT_EQ(t.bar(), padded({Item::none, Item::none, Item::cellkey}));
  EXPECT_EQ(t.g().box.values().at("cellkeypickup"), before.at("cellkeypickup"));
  const std::vector<std::string> expected = {"sounds/chainsbreak.mp3", kPickup};
  EXPECT_EQ(t.g().mixer.played(), expected);
  ASSERT_TRUE(t.g().mixer.playing(kPickupChannel));
  EXPECT_EQ(t.g().mixer.playing(kPickupChannel)->path, kPickup);
}

TEST(BarFaults, UsingUpAnItemNotHeldChangesNoFlagOrSlot) {
  Castle t({Item::hook});
  t.enter();
  selectcheck(t.g(), Item::hook);
  const StoreMap before = t.g().box.values();
  useupitem(t.room(), Item::dynamite);
  useupitem(t.room(), Item::dynamite);
  EXPECT_EQ(t.g().box.values(), before);
  EXPECT_EQ(t.g().flags(Item::hook).selected, 1);
  EXPECT_EQ(t.g().flags(Item::dynamite).remove, 0);
  EXPECT_EQ(t.bar(), padded({Item::hook}));
  EXPECT_TRUE(t.icon(Item::hook).visible);
  // The room has applied something: the selection display goes all the same.
  EXPECT_FALSE(t.g().hud.uiselect->visible);
}

TEST(BarFaults, AnItemTakenIntoAFullBarIsKeptAndSeatedInTheNextSlotFreed) {
  Castle t(kTenItems);
  t.enter();
  takeitem(t.room(), Item::coin);
  EXPECT_EQ(t.g().flags(Item::coin).pickup, 1);
  EXPECT_EQ(t.box("coinpickup"), "1");
  EXPECT_EQ(slotOf(t.g(), Item::coin), 0);
  EXPECT_TRUE(t.icon(Item::coin).visible);
  EXPECT_EQ(t.bar(), kTenItems);

  // Selected meanwhile, it shows its name; the frame has no slot to go to.
  selectcheck(t.g(), Item::hook);
  const Vec2 frameAt{t.g().hud.uiselect->x, t.g().hud.uiselect->y};
  selectcheck(t.g(), Item::coin);
  EXPECT_EQ(t.g().flags(Item::coin).selected, 1);
  EXPECT_EQ(t.g().hud.iteminfotext->text(), "Coin");
  expectAt(*t.g().hud.uiselect, frameAt);

  // A restart keeps it held; the first use-up hands it the freed slot, icon included.
  t.s.restart();
  t.enter();
  EXPECT_TRUE(t.icon(Item::coin).visible);
  t.g().mixer.clearPlayed();
  useupitem(t.room(), Item::swordone);
  EXPECT_EQ(t.g().slots[4], Item::coin);
  EXPECT_EQ(t.box("items[4]"), "coin");
  expectAt(t.icon(Item::coin), {480, 588});
  EXPECT_EQ(t.plays(kPickup), 0);

  // In an exchange the item received is seated first.
  takeitem(t.room(), Item::knife);
  useupitem(t.room(), Item::metalrod);
  EXPECT_EQ(t.g().slots[10], Item::knife);
  takeitem(t.room(), Item::chisel);
  exchangeitem(t.room(), Item::hook, Item::bucket);
  EXPECT_EQ(t.g().slots[1], Item::bucket);
  EXPECT_EQ(slotOf(t.g(), Item::chisel), 0);
}

TEST(BarTouch, TheMenuAreaTakesTheRightEndOfTheTenthIconInEveryClass) {
  struct Case {
    const char* model;
    int pixels;
    float y, underMenu, clear;
  };
  const Case cases[] = {
      {"desktop", 1080, 588, 1020, 960},
      {"iPhone3,1", 960, 588, 990, 930},
      {"iPad2,1", 1024, 600, 940, 889},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    {
      Castle t(kTenItems, c.model, c.pixels, iconFolder());
      t.enter();
      t.s.touchAt(c.clear, c.y);
      EXPECT_EQ(t.g().flags(Item::metalrod).selected, 1);
      EXPECT_EQ(t.plays(kSelect), 1);
    }
    {
      Castle t(kTenItems, c.model, c.pixels, iconFolder());
      t.enter();
      t.s.touchAt(c.underMenu, c.y);
      EXPECT_EQ(t.selectedCount(), 0);
      EXPECT_EQ(t.plays(kSelect), 0);
      t.s.wait(900);
      EXPECT_EQ(t.g().scenes.currentName(), "title");
    }
  }
}

}  // namespace
}  // namespace tv
