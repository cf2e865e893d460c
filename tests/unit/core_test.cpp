// The game core on a headless machine: the store's faults, start-up, the scene skeleton, the back
// area, the popup line and the reset.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/flipreel.hpp"
#include "core/hud.hpp"
#include "core/journal.hpp"
#include "core/navigation.hpp"
#include "core/popup.hpp"
#include "core/room.hpp"
#include "core/save.hpp"
#include "core/state.hpp"
#include "tests/unit/headless_session.hpp"
#include "tools/play/runner.hpp"

namespace tv {
namespace {

using testkit::headless;

// The options must stay declared before the session, because members are built in declaration
// order and the session is built from them.
struct Fixture : ::testing::Test {
  play::Options options = headless();
  play::Session s{options};
  // Indexing makes the settings entry when it is absent, so a test can fill it before launch. For
  // the same reason a test that expects an empty store has to look at saved directly.
  StoreMap& stored() { return s.store.saved["settings"]; }
  GameState& g() { return s.state(); }
  // Launches the session itself, so stored values must be in place before the call. The change is
  // settled at once, without the closing curtain, and the 400 ms let the scene's opening finish so
  // that touches are taken.
  void launchInto(const char* scene) {
    s.launch();
    g().scenes.gotoScene(scene);
    g().scenes.settle();
    s.wait(400);
  }
};

TEST_F(Fixture, FirstStartSavesEveryKeyWithItsDefault) {
  s.launch();
  const StoreMap& m = stored();
  // The count pins the whole set of stored keys: a key added or removed changes it here and in the
  // reset test below.
  EXPECT_EQ(m.size(), 602u);
  EXPECT_EQ(m.at("scene"), StoreValue(0));
  EXPECT_EQ(m.at("datalist"), StoreValue(1));
  EXPECT_EQ(m.at("starwheelcatcherpos"), StoreValue(9));
  EXPECT_EQ(m.at("items[10]"), StoreValue(std::string("none")));
  EXPECT_EQ(g()[Key::marker8pos], 13);
  EXPECT_EQ(g()[Key::musicon], 1);
}

TEST_F(Fixture, StoredValuesOutsideTheirRangeOrOfTheWrongTypeLoadAsDefaults) {
  std::vector<std::string> errors;
  // Good and bad values are mixed so that one bad entry is seen not to spoil the others. A
  // cellcrack of 9 is out of range, datalist and the third slot have the wrong type, and "sword"
  // has the right type but names no item.
  stored() = {{"scene", 37},
              {"items[1]", std::string("hammer")},
              {"hammerpickup", 1},
              {"cellcrack", 9},
              {"datalist", std::string("seven")},
              {"items[2]", std::string("sword")},
              {"items[3]", 5},
              {"musicon", 0}};
  s.launch();
  EXPECT_EQ(g()[Key::scene], 37);
  EXPECT_EQ(g().slots[1], Item::hammer);
  EXPECT_EQ(g().flags(Item::hammer).pickup, 1);
  EXPECT_EQ(g()[Key::cellcrack], 0);
  EXPECT_EQ(g()[Key::datalist], 1);
  EXPECT_EQ(g().slots[2], Item::none);
  EXPECT_EQ(g().slots[3], Item::none);
  EXPECT_EQ(g()[Key::musicon], 0);
  EXPECT_FLOAT_EQ(g().mixer.volume(1), 0);
  // The default is also written back over the bad value at launch, so the store no longer holds
  // the 9.
  EXPECT_EQ(stored().at("cellcrack"), StoreValue(0));
}

TEST_F(Fixture, AFailedSaveIsReportedAndPlayGoesOn) {
  // Set before launch, so that the very first save fails as well as the later ones.
  s.store.failing = true;
  s.launch();  // the log of a headless session swallows errors; the game must not stop
  EXPECT_FALSE(savestore(g()));
  launchInto("cellcracks");
  EXPECT_EQ(g().scenes.currentName(), "cellcracks");
  EXPECT_TRUE(s.store.saved.empty());
}

TEST_F(Fixture, TouchesWaitForTheFirstSceneAndEveryChange) {
  s.launch();
  // The flag has three states: no value before the first scene has opened, 1 while a change runs,
  // 0 when touches are taken.
  EXPECT_FALSE(g().transitioninprogress.has_value());
  s.wait(400);
  EXPECT_EQ(g().transitioninprogress, 0);
  // The flag rises in the call itself, before any frame runs. The curtain then takes about 400 ms
  // to close and as long to open: after the first wait the new scene is in place but touches are
  // still held, after the second they are free.
  goToScene(g(), SceneId::cell);
  EXPECT_EQ(g().transitioninprogress, 1);
  s.wait(400);
  EXPECT_EQ(g().scenes.currentName(), "cell");
  EXPECT_EQ(g().transitioninprogress, 1);
  EXPECT_EQ(g()[Key::scene], 1);
  // The room's number reaches storage at the next save, not at its own creation.
  EXPECT_EQ(stored().at("scene"), StoreValue(0));
  s.wait(400);
  EXPECT_EQ(g().transitioninprogress, 0);
  EXPECT_FLOAT_EQ(g().hud.transitionfade->alpha, 0);
}

TEST_F(Fixture, BackAreaFollowsTheParentTableAndTheDialoguesHoldIt) {
  struct Case {
    const char* from;
    int spirit;
    const char* to;
  };
  // The cell is its own parent, so back leaves the player there. From coffinclose the way back is
  // held at dialogue position 3 and free at 6.
  for (const Case c : {Case{"cellwindow", 0, "cell"}, Case{"cell", 0, "cell"},
                       Case{"coffinclose", 3, "coffinclose"}, Case{"coffinclose", 6, "coffinroom"},
                       Case{"portalroomstaff", 0, "portalroom"}}) {
    play::Session fresh(options);
    fresh.store.saved["settings"]["spiritdialoguepos"] = c.spirit;
    fresh.launch();
    fresh.state().scenes.gotoScene(c.from);
    fresh.state().scenes.settle();
    fresh.wait(400);
    // Forgets what the launch and the scene's opening played, so that the first sound in the list
    // is the one the touch made. It is expected even where the scene stays the same.
    fresh.state().mixer.clearPlayed();
    fresh.touchAt(fresh.state().hud.backtouch->x, fresh.state().hud.backtouch->y);
    // Long enough for the curtain to close and open again, about 400 ms each way.
    fresh.wait(900);
    EXPECT_EQ(fresh.state().scenes.currentName(), c.to) << c.from;
    EXPECT_EQ(fresh.state().mixer.played().front(), "sounds/back.mp3") << c.from;
  }
}

TEST_F(Fixture, PopupRestartsItsThreeSecondsAndNeverOutlivesItsScene) {
  launchInto("cell");
  // The second message comes at 2000 ms and moves the end from 3000 to 5000. At 4000 the line is
  // therefore still shown, which it would not be if the first message's timer had been left
  // running, and at 5000 it is gone.
  popupmessage(g(), "The door is locked.");
  s.wait(2000);
  popupmessage(g(), "Light rays hit the floor.");
  s.wait(2000);
  EXPECT_EQ(g()[Key::popupactive], 1);
  EXPECT_FLOAT_EQ(g().hud.popupinfotext->alpha, 1);
  s.wait(1000);
  EXPECT_EQ(g()[Key::popupactive], 0);
  popupmessage(g(), "The door is locked.");
  // The third message has most of its three seconds left when the scene changes, so the cleared
  // flag and the hidden text come from the change and not from the timer.
  goToScene(g(), SceneId::cellgate);
  s.wait(400);
  EXPECT_EQ(g()[Key::popupactive], 0);
  EXPECT_FLOAT_EQ(g().hud.popupinfotext->alpha, 0);
  EXPECT_EQ(stored().at("popupactive"), StoreValue(0));
}

TEST_F(Fixture, ResetWritesEveryDefaultAndLeadsToTheTitle) {
  // The seeded values differ from their defaults, so a key that the reset skipped would show in
  // the loop below. The music switch also has to reach the mixer, whose channel 1 returns to 0.5.
  stored() = {
      {"scene", 57}, {"musicon", 0}, {"spiritdialoguepos", 6}, {"items[1]", std::string("hammer")}};
  launchInto("spikedraindoor");
  resetgame(g());
  s.wait(400);
  EXPECT_EQ(g().scenes.currentName(), "title");
  EXPECT_EQ(stored().size(), 602u);
  for (const SchemaRow& row : saveschema()) EXPECT_EQ(stored().at(row.key), row.def) << row.key;
  EXPECT_FLOAT_EQ(g().mixer.volume(1), 0.5f);
  EXPECT_EQ(g().slots[1], Item::none);
}

TEST_F(Fixture, DeviceClassesLayTheHudOut) {
  struct Case {
    const char* model;
    int pixels;
    bool phone, tablet;
    float mapX;
  };
  // The first two cases have the same 960 pixels and different layouts, so the pixel count alone
  // cannot decide. The one-letter model checks that a name shorter than the known ones is handled
  // too.
  for (const Case c : {Case{"iPhone4", 960, true, false, 136}, Case{"iPad3", 960, false, true, 189},
                       Case{"iPhone12", 2532, false, false, 50},
                       Case{"Pixel", 800, false, false, 50}, Case{"i", 800, false, false, 50}}) {
    play::Session fresh(options);
    fresh.system.model = c.model;
    fresh.system.pixels = c.pixels;
    fresh.launch();
    EXPECT_EQ(fresh.state().iphonefour, c.phone) << c.model;
    EXPECT_EQ(fresh.state().ipad, c.tablet) << c.model;
    EXPECT_FLOAT_EQ(fresh.state().hud.uimap->x, c.mapX) << c.model;
    EXPECT_FLOAT_EQ(fresh.state().bitmaptext->scale(), c.tablet ? 0.6f : 0.7f) << c.model;
  }
}

// Two entries in one visit share the scene's book: the second one plays from the corner at full
// size whatever the first one's flight (which shrinks the book for ten seconds) has reached.
TEST_F(Fixture, ASecondJournalEntryInOneVisitPlaysTheBookFromTheCornerAtFullSize) {
  // After 3000 ms the first book is still moving. After 10000 ms it has reached the button and
  // faded out, and just its slow shrinking is left running, which must not touch the second
  // entry's size.
  for (const double gap : {3000.0, 10000.0}) {
    SCOPED_TRACE(gap);
    play::Session session(options);
    session.launch();
    GameState& game = session.state();
    game.scenes.gotoScene("starroomwheel");
    game.scenes.settle();
    Room& room = *game.room;
    Reel& book = journalbook(room);
    checkjournal(room, book, Key::journalstarleftsymbol3);
    session.wait(gap);
    ASSERT_LT(book.width(), 160);  // on its way
    checkjournal(room, book, Key::journalstarleftsymbol2);
    // Until its own flight begins, two seconds on.
    double waited = 0;
    // The times count from the second entry, so each wait covers the difference: 100, then 900,
    // then 900 ms.
    for (const double at : {100.0, 1000.0, 1900.0}) {
      session.wait(at - waited);
      waited = at;
      EXPECT_FLOAT_EQ(book.x, 850) << at;
      EXPECT_FLOAT_EQ(book.y, 130) << at;
      EXPECT_FLOAT_EQ(book.width(), 160) << at;
      EXPECT_FLOAT_EQ(book.height(), 104) << at;
      EXPECT_FLOAT_EQ(book.alpha, 1) << at;
    }
    // Then it flies to the journal button as the first did.
    session.wait(4000 - waited);
    const Vec2 button = journalButton(game);
    EXPECT_FLOAT_EQ(book.x, button.x);
    EXPECT_FLOAT_EQ(book.y, button.y);
    EXPECT_FLOAT_EQ(book.alpha, 0);
  }
}

TEST_F(Fixture, AScenesTimersTweensAndSoundsEndWithIt) {
  launchInto("cell");
  int fired = 0;
  // The timer and the fade would both end at 1000 ms, well after the change at about 400, so they
  // are still running when the room goes.
  g().room->after(1000, [&] { ++fired; });
  Rect& r = g().room->rect({100, 100, 10, 10});
  g().room->fade(r, 0, 1000);
  g().room->play("sounds/stonecrack.mp3");
  g().mixer.play(g().sounds.backsound, g().now, {2});
  goToScene(g(), SceneId::cellbones);
  s.wait(400);
  EXPECT_EQ(g().scenes.currentName(), "cellbones");
  // The loop starts above the channel that the back sound was given by number, so it covers the
  // room's sound and leaves channel 2 to the check below.
  for (int ch = 5; ch <= 21; ++ch) EXPECT_FALSE(g().mixer.isActive(ch)) << ch;
  EXPECT_TRUE(g().mixer.isActive(2));  // the back sound plays on across the change
  // Now 1400 ms have passed since the timer was set for 1000, so a count of zero means it was
  // cancelled and not that it is still to come.
  s.wait(1000);
  EXPECT_EQ(fired, 0);
}

TEST_F(Fixture, EverySceneOpensOnANewGameAndTakesTouches) {
  for (int i = 0; i < kSceneCount; ++i) {
    // The cast relies on the scene ids running from 0 to kSceneCount - 1 without gaps.
    const SceneId id = static_cast<SceneId>(i);
    play::Session fresh(options);
    fresh.launch();
    fresh.state().scenes.gotoScene(std::string(info(id).name));
    fresh.state().scenes.settle();
    EXPECT_EQ(fresh.state().scenes.currentName(), info(id).name);
    fresh.wait(500);
    EXPECT_EQ(fresh.state().transitioninprogress, 0) << info(id).name;
    // Scenes that are not rooms have no number to compare with the stored one, so the check is
    // left out for them.
    if (info(id).room) {
      EXPECT_EQ(fresh.state()[Key::scene], info(id).number) << info(id).name;
    }
  }
}

TEST_F(Fixture, ASceneWhoseFilesAreNotInWaitsBehindTheCurtainWithTheClockStill) {
  // Files that arrive over a network: a scene may open only once the platform says so.
  struct Fetched : FileAssets {
    using FileAssets::FileAssets;
    std::set<std::string> in;
    std::vector<std::string> asked;
    bool sceneReady(const std::string& scene) override {
      asked.push_back(scene);
      return in.count(scene) > 0;
    }
  };
  auto owned = std::make_unique<Fetched>(options.assets);
  // The reference is taken before the pointer moves into the session, which owns the files from
  // then on. The swap has to come before launch, since launching already asks for the first scene.
  Fetched& files = *owned;
  s.assets = std::move(owned);
  s.launch();
  EXPECT_EQ(g().scenes.currentName(), "");  // not even the first scene yet
  for (int i = 0; i < 30; ++i) s.game->step();
  EXPECT_DOUBLE_EQ(s.game->now(), 0);
  EXPECT_EQ(files.asked.front(), "titlestart");
  files.in = {"titlestart"};
  s.wait(400);
  EXPECT_EQ(g().scenes.currentName(), "titlestart");
  EXPECT_EQ(g().transitioninprogress, 0);

  goToScene(g(), SceneId::cell);
  s.wait(400);  // the curtain is closed and the change asked for
  EXPECT_EQ(g().scenes.pendingName(), "cell");
  // The clock stops while the change waits, so 90 frames pass without moving it. The old scene
  // stays, behind a fully closed curtain and with touches held.
  const double held = s.game->now();
  for (int i = 0; i < 90; ++i) s.game->step();
  EXPECT_DOUBLE_EQ(s.game->now(), held);
  EXPECT_EQ(g().scenes.currentName(), "titlestart");
  EXPECT_FLOAT_EQ(g().hud.transitionfade->alpha, 1);
  EXPECT_EQ(g().transitioninprogress, 1);

  files.in.insert("cell");
  // One frame after the files are in, the scene is made. The waiting time is not made up for: a
  // clock that jumped ahead would have the curtain far open by now.
  s.game->step();
  EXPECT_EQ(g().scenes.currentName(), "cell");
  EXPECT_GT(g().hud.transitionfade->alpha, 0.9f);  // the curtain opens from here, not earlier
  s.wait(800);
  EXPECT_FLOAT_EQ(g().hud.transitionfade->alpha, 0);
  EXPECT_EQ(g().transitioninprogress, 0);
}

}  // namespace
}  // namespace tv
