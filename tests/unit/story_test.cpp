// The story as the player reads it: every page drawable in the game's font and fitting its box on
// every device class, and the dialogue form of the story pages as a room uses it, which no story
// scene shows: built unseen, begun by the room, stored page by page, begun again after a visit cut
// short, and handed back to the room after its last page; and the cracks of light on the broken
// spire, which turn for as long as the ending's fifth scene stands.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/font.hpp"
#include "core/room.hpp"
#include "core/storypages.hpp"
#include "core/storytexts.hpp"
#include "tests/unit/headless_session.hpp"
#include "tools/play/runner.hpp"

namespace tv {
namespace {

constexpr Story kStories[] = {
    Story::intro,  Story::introtwo, Story::introthree, Story::endone,
    Story::endtwo, Story::endthree, Story::endfour,    Story::endfive,
    Story::endsix, Story::spirit,   Story::statue,
};

TEST(StoryTexts, EveryCharacterIsAGlyphOfTheFontOrASpace) {
  for (Story story : kStories)
    for (const StoryPage& page : storytext(story))
      for (char c : page.text)
        EXPECT_TRUE(c == ' ' || kGlyphOrder.find(c) != std::string_view::npos)
            << storyname(story) << ": '" << c << "' in \"" << page.text << "\"";
}

// A page fits when its lines keep 12 units clear of the box's top and bottom and none is wider
// than the page's wrap width, which itself leaves a margin on both sides of the box.
TEST(StoryTexts, EveryPageFitsItsBoxOnEveryDeviceClass) {
  struct Layout {
    const char* name;
    float scale;
    Vec2 box;
    bool ipad;
  };
  const Layout layouts[] = {
      {"wide screens", kFontScale, kStoryBox, false},
      {"tablet", kFontScaleIpad, kStoryBoxIpad, true},
  };
  auto font = makeCustomFont();
  for (const Layout& l : layouts) {
    font->setScale(l.scale);
    for (Story story : kStories) {
      int n = 0;
      for (const StoryPage& page : storytext(story)) {
        ++n;
        const float wrap = l.ipad ? page.ipadWrap : page.wrap;
        const auto lay =
            font->layout(std::string(page.text), wrap, false, kTextCharSpacing, kTextLineSpacing);
        const std::string where =
            std::string(storyname(story)) + " page " + std::to_string(n) + " on the " + l.name;
        EXPECT_LE(wrap, l.box.x - 40) << where;
        EXPECT_LE(lay.width * l.scale, wrap) << where;
        EXPECT_LE(lay.height * l.scale, l.box.y - 24) << where << ": " << lay.lines << " lines";
      }
    }
  }
}

// The page stored under a dialogue's key runs from 1 to its last page, and one more means over.
TEST(StoryTexts, EachDialogueEndsWithinTheRangeOfItsKey) {
  const std::pair<Story, Key> dialogues[] = {{Story::spirit, Key::spiritdialoguepos},
                                             {Story::statue, Key::forsakendialoguepos}};
  for (auto [story, key] : dialogues) {
    EXPECT_EQ(storytext(story).size() + 1, static_cast<std::size_t>(info(key).hi))
        << storyname(story);
    EXPECT_EQ(info(key).def, 0);
  }
}

// --- The dialogue form, in a bare room of its own.

struct Spirit {
  std::optional<StoryPages> pages;
  int endings = 0;
};

void spiritroom(Room& room) {
  Spirit& s = room.local<Spirit>();
  s.pages.emplace(room, StoryDialogue{Story::spirit, Key::spiritdialoguepos,
                                      "images/spiritport.jpg", [&s] { ++s.endings; }});
}

using testkit::headless;

struct Dialogue : ::testing::Test {
  play::Options options = headless();
  play::Session session{options};
  std::unique_ptr<Room> room;

  GameState& g() { return session.state(); }
  Spirit& spirit() { return room->local<Spirit>(); }
  StoryPages& pages() { return *spirit().pages; }

  void open(int stored = 0, const char* model = nullptr) {
    if (model) session.system.model = model;
    session.launch();
    g().scenes.drop();
    g().set(Key::spiritdialoguepos, stored);
    room = std::make_unique<Room>(g(), SceneId::coffinclose, &spiritroom);
    room->create();
    room->enter();
    session.wait(400);
  }
  void TearDown() override {
    if (!room) return;
    room->exit();
    room->destroy();
    room.reset();
  }
  const Image& picture(const std::string& path) {
    for (const auto& n : room->view().children())
      if (const auto* img = dynamic_cast<const Image*>(n.get()); img && img->path() == path)
        return *img;
    throw std::runtime_error("no picture " + path);
  }
  const Image& arrow() { return picture("images/introarrow.jpg"); }
  std::vector<const Text*> texts() {
    std::vector<const Text*> out;
    for (const auto& n : room->view().children())
      if (const auto* t = dynamic_cast<const Text*>(n.get())) out.push_back(t);
    return out;
  }
  // A tap where the arrow rests once it has come in.
  bool taparrow(float x = 970) {
    g().mixer.clearPlayed();
    session.touchAt(x, 420);
    for (const auto& p : g().mixer.played())
      if (p == "sounds/menu.mp3") return true;
    return false;
  }
  int stored() { return g()[Key::spiritdialoguepos]; }
};

TEST_F(Dialogue, IsBuiltUnseenAndTakesNoTapUntilTheRoomBeginsIt) {
  open();
  session.wait(6000);
  for (const char* p : {"images/introtextbg.jpg", "images/spiritport.jpg", "images/introarrow.jpg"})
    EXPECT_EQ(picture(p).alpha, 0) << p;
  EXPECT_EQ(picture("images/introtextbg.jpg").y, 420);
  for (const Text* t : texts()) EXPECT_EQ(t->alpha, 0);
  EXPECT_EQ(texts().size(), 5u);
  // The arrow has come in unseen, to wait for the dialogue.
  EXPECT_EQ(arrow().x, 970);
  EXPECT_FALSE(taparrow());
  EXPECT_EQ(stored(), 0);
}

TEST_F(Dialogue, RunsPageByPageStoringEachAndHandsBackAfterTheLast) {
  open();
  session.wait(10000);
  pages().begin();
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(picture("images/spiritport.jpg").alpha, 1);
  EXPECT_TRUE(texts()[0]->typing(g().now));
  // Begun late, the arrow is in place at once and turns page 1 while it still types.
  for (int page = 1; page < 5; ++page) {
    ASSERT_TRUE(taparrow()) << "page " << page;
    EXPECT_TRUE(pages().busy());
    // A second tap while the arrow slides away only clicks.
    session.wait(200);
    EXPECT_TRUE(taparrow(arrow().x));
    EXPECT_EQ(stored(), page);
    session.wait(200);
    EXPECT_EQ(stored(), page + 1);
    EXPECT_EQ(texts()[page - 1]->alpha, 0);
    EXPECT_EQ(texts()[page]->alpha, 1);
    // Out of reach until 5400 ms after the page began, then at rest 400 ms later.
    session.wait(5300);
    EXPECT_FALSE(taparrow());
    EXPECT_FALSE(pages().busy());
    session.wait(500);
  }
  ASSERT_TRUE(taparrow());
  EXPECT_EQ(stored(), 6);
  EXPECT_EQ(spirit().endings, 1);
  for (const char* p : {"images/introtextbg.jpg", "images/spiritport.jpg", "images/introarrow.jpg"})
    EXPECT_EQ(picture(p).alpha, 0) << p;
  for (const Text* t : texts()) EXPECT_EQ(t->alpha, 0);
  // The hidden arrow, still where it rested, takes no tap.
  EXPECT_FALSE(taparrow());
  EXPECT_EQ(spirit().endings, 1);
}

TEST_F(Dialogue, LeftUnfinishedItBeginsAgainAtPageOne) {
  open(3);
  EXPECT_TRUE(pages().resume());
  EXPECT_EQ(stored(), 1);
  EXPECT_EQ(texts()[0]->alpha, 1);
  EXPECT_EQ(texts()[2]->alpha, 0);
  EXPECT_TRUE(texts()[0]->typing(g().now));
  // The arrow keeps the room's timetable: 5400 ms after the room opened.
  session.wait(4900);
  EXPECT_FALSE(taparrow());
  session.wait(500);
  EXPECT_TRUE(taparrow());
}

TEST_F(Dialogue, NotBegunOrOverItStaysHiddenOnANewVisit) {
  for (int key : {0, 6}) {
    open(key);
    EXPECT_FALSE(pages().resume());
    EXPECT_EQ(stored(), key);
    EXPECT_EQ(picture("images/introtextbg.jpg").alpha, 0);
    TearDown();
  }
}

TEST_F(Dialogue, TheTabletLayoutNarrowsTheBoxAndThePages) {
  open(0, "iPad4,1");
  ASSERT_TRUE(g().ipad);
  const Image& box = picture("images/introtextbg.jpg");
  EXPECT_EQ(box.width(), kStoryBoxIpad.x);
  EXPECT_EQ(box.height(), kStoryBoxIpad.y);
  EXPECT_EQ(picture("images/spiritport.jpg").x, 220);
  session.wait(6000);
  EXPECT_EQ(arrow().x, 910);
  pages().begin();
  EXPECT_FALSE(taparrow(970 + 40));
  EXPECT_TRUE(taparrow(910));
  // Every page wraps at 500, the tablet's width: no line is wider.
  for (const Text* t : texts()) EXPECT_LE(t->layout().width * g().bitmaptext->scale(), 500);
}

// Every turn of the three cracks starts from upright: each turns a full round every 5000 ms,
// the first one way and the other two the other way.
TEST(EndFive, TheThreeCracksTurnRoundAndRoundNotOnceOnly) {
  play::Session s(headless());
  s.launch();
  GameState& g = s.state();
  g.scenes.gotoScene("endfive");
  g.scenes.settle();
  const std::vector<const Image*> cracks =
      testkit::imagesUnder(g.room->view(), "images/staffcrack");
  ASSERT_EQ(cracks.size(), 3u);
  double waited = 0;
  for (const double at : {2500.0, 7500.0, 12500.0}) {
    s.wait(at - waited);
    waited = at;
    EXPECT_NEAR(cracks[0]->rotation, 180, 5) << at;
    EXPECT_NEAR(cracks[1]->rotation, -180, 5) << at;
    EXPECT_NEAR(cracks[2]->rotation, -180, 5) << at;
  }
}

}  // namespace
}  // namespace tv
