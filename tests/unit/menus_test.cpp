// The screens before play, for what a play script cannot see: the links handed to the browser,
// the channel volumes behind the switches, the texts of the reset box and the how-to-play caption,
// and the timing of the splash and of the title's flicker.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/links.hpp"
#include "core/room.hpp"
#include "tests/unit/headless_session.hpp"
#include "tools/play/runner.hpp"

namespace tv {
namespace {

using testkit::headless;

void visit(const Node& n, const std::function<void(const Node&)>& fn) {
  fn(n);
  if (const auto* grp = dynamic_cast<const Group*>(&n))
    for (const auto& c : grp->children()) visit(*c, fn);
}

struct Menus : ::testing::Test {
  play::Options options = headless();
  play::Session s{options};
  GameState& g() { return s.state(); }

  // Shows the screen and waits until it takes touches.
  void enter(const char* scene) {
    if (!s.game) s.launch();
    g().scenes.gotoScene(scene);
    g().scenes.settle();
    s.wait(400);
    g().mixer.clearPlayed();
  }
  const Image& picture(const std::string& path) {
    const Image* found = nullptr;
    visit(g().room->view(), [&](const Node& n) {
      if (const auto* img = dynamic_cast<const Image*>(&n); img && img->path() == path && !found)
        found = img;
    });
    if (!found) throw std::runtime_error("no picture " + path);
    return *found;
  }
  std::vector<const Text*> texts() {
    std::vector<const Text*> out;
    visit(g().room->view(), [&](const Node& n) {
      if (const auto* t = dynamic_cast<const Text*>(&n)) out.push_back(t);
    });
    return out;
  }
};

TEST_F(Menus, EachMoreGamesAreaOpensItsOwnLinkAndNothingElseDoes) {
  struct Tap {
    float x, y;
    Link link;
  };
  const Tap taps[] = {
      {337, 188, Link::lanternfall},
      {337, 372, Link::drownedorchard},
      {791, 189, Link::clockmoor},
      {791, 372, Link::saltmarsh},
      {568, 321, Link::emberwick},
      {839, 521, Link::video},
      {617, 521, Link::microblog},
      {728, 521, Link::social},
      // The edges of two areas: the first area's right edge, the video area's bottom.
      {419, 250, Link::lanternfall},
      {839, 577, Link::video},
  };
  enter("moregames");
  std::vector<std::string> expected;
  for (const Tap& t : taps) {
    s.touchAt(t.x, t.y);
    expected.emplace_back(info(t.link).address);
  }
  s.touchAt(450, 290);  // the games picture between the areas
  s.touchAt(568, 600);  // below the middle game, left of the pages
  EXPECT_EQ(s.system.opened, expected);
  EXPECT_TRUE(g().mixer.played().empty());  // the links are silent
  EXPECT_EQ(g().scenes.currentName(), "moregames");

  // Once the back arrow is touched no link opens during the fade.
  s.touchAt(100, 540);
  s.touchAt(337, 188);
  EXPECT_EQ(s.system.opened.size(), expected.size());
  s.wait(900);
  EXPECT_EQ(g().scenes.currentName(), "title");
}

TEST(Links, EveryAddressIsOursUnderTheReservedDomain) {
  std::set<std::string_view> addresses;
  for (const LinkInfo& l : links()) {
    const std::string_view a = l.address;
    ASSERT_TRUE(a.starts_with("https://")) << a;
    const std::string_view host = a.substr(8, a.find('/', 8) - 8);
    EXPECT_TRUE(host.ends_with(".example")) << a;
    EXPECT_EQ(a.find_first_of(" \"'`$;&|<>\\"), std::string_view::npos) << a;
    EXPECT_FALSE(l.name.empty());
    addresses.insert(a);
  }
  EXPECT_EQ(addresses.size(), 9u);  // eight on the more-games screen and the walkthrough
}

TEST_F(Menus, SwitchesSetTheVolumesAtOnceAndTheMusicPlaysOn) {
  enter("options");
  const Sound music = g().mixer.playing(1);
  ASSERT_TRUE(music);
  EXPECT_EQ(music->path, "sounds/title.mp3");

  s.touchAt(746, 158);  // music off
  EXPECT_FLOAT_EQ(g().mixer.volume(1), 0);
  EXPECT_FLOAT_EQ(g().mixer.volume(2), 1);
  EXPECT_EQ(g().mixer.playing(1), music);
  s.touchAt(746, 267);  // sound off
  for (int ch = 2; ch <= 21; ++ch) EXPECT_FLOAT_EQ(g().mixer.volume(ch), 0) << ch;
  s.touchAt(746, 158);  // music on again: the same track, not restarted
  EXPECT_FLOAT_EQ(g().mixer.volume(1), 0.5f);
  EXPECT_EQ(g().mixer.playing(1), music);
}

TEST_F(Menus, ResetBoxAsksThenShowsLoadingWhileTheCurtainCloses) {
  enter("options");
  auto named = [&](const std::string& content) -> const Text& {
    for (const Text* t : texts())
      if (t->text() == content) return *t;
    throw std::runtime_error("no text " + content);
  };
  const Text& question = named("Are you sure?");
  const Text& yes = named("Yes");
  const Text& no = named("No");
  EXPECT_EQ(question.alpha, 0);
  s.touchAt(568, 457);
  EXPECT_EQ(question.alpha, 1);
  EXPECT_EQ(yes.alpha, 1);
  EXPECT_EQ(no.alpha, 1);
  EXPECT_FLOAT_EQ(yes.tint.r, 0.5f);
  EXPECT_FLOAT_EQ(no.tint.g, 0.5f);

  s.touchAt(487, 400);
  EXPECT_EQ(question.text(), "Loading...");
  EXPECT_EQ(question.alpha, 1);
  EXPECT_EQ(yes.alpha, 0);
  EXPECT_EQ(no.alpha, 0);
  EXPECT_EQ(picture("images/areyousurebox.jpg").alpha, 1);
  EXPECT_EQ(g().transitioninprogress, 1);
}

TEST_F(Menus, HowToPlayCaptionFollowsThePageAndTheLastPageIsQuiet) {
  enter("howtoplay");
  auto caption = [&] { return texts().at(0)->text(); };
  EXPECT_EQ(caption(), "Explore your environment to find items.");
  s.touchAt(952, 540);
  EXPECT_EQ(caption(), "Pick up an item by tapping on it.");
  s.touchAt(952, 540);
  EXPECT_EQ(caption(),
            "Use an item by tapping it in your inventory and then tapping the object you want to "
            "use it with.");
  g().mixer.clearPlayed();
  s.touchAt(952, 540);
  EXPECT_TRUE(g().mixer.played().empty());
}

TEST_F(Menus, SplashRunsToItsTimesAndThePanEndsAtTheHallsRightEnd) {
  s.launch();
  const Image& logo = picture("images/qvxlogo.png");
  const Image& maker = picture("images/quorvane.png");
  const Image& hall = picture("images/titlestartbg.jpg");
  const Image& torch1 = picture("images/titletorchlight1.jpg");
  const Image& bright = picture("images/touchtostartbright.png");
  const Image& shine = picture("images/titleswipe.png");
  const Node* backdrop = nullptr;
  visit(g().room->view(), [&](const Node& n) {
    if (const auto* r = dynamic_cast<const Rect*>(&n); r && !backdrop && r->width() == 1136)
      backdrop = r;
  });
  ASSERT_TRUE(backdrop);
  auto flamex = [&](const char* emitter) {
    return g().room->particles().find(emitter)->parent()->x;
  };

  s.wait(950);
  EXPECT_EQ(maker.alpha, 0);
  EXPECT_LT(logo.x, 300);
  s.wait(2450);  // 3400
  EXPECT_FLOAT_EQ(logo.x, 300);
  EXPECT_FLOAT_EQ(logo.rotation, -270);
  EXPECT_FLOAT_EQ(maker.alpha, 1);
  EXPECT_FLOAT_EQ(backdrop->alpha, 1);
  EXPECT_FLOAT_EQ(hall.x, 1024);
  s.wait(1200);  // 4600
  EXPECT_FLOAT_EQ(backdrop->alpha, 0);
  EXPECT_FLOAT_EQ(logo.alpha, 0);
  EXPECT_GT(hall.x, 1000);
  s.wait(2450);  // 7050
  EXPECT_FLOAT_EQ(hall.x, 112);
  EXPECT_FLOAT_EQ(torch1.x, -640);
  EXPECT_FLOAT_EQ(flamex("fireE1"), -650);
  EXPECT_FLOAT_EQ(flamex("fireE2"), 98);
  EXPECT_FLOAT_EQ(flamex("fireE3"), 1044);
  EXPECT_GT(g().room->particles().liveParticles(), 0u);
  EXPECT_EQ(shine.alpha, 0);
  s.wait(1000);  // 8050: the sweep and the pulse have begun
  EXPECT_FLOAT_EQ(shine.alpha, 0.7f);
  EXPECT_GT(shine.x, -280);
  EXPECT_LT(bright.alpha, 0.01f);  // shrinking
  s.wait(2000);                    // 10050: grown, bright again
  EXPECT_GT(bright.alpha, 0.99f);
  s.wait(1000);  // 11050: shrunk
  EXPECT_LT(bright.alpha, 0.01f);
  // The shine rests at the end of its path until the next sweep, 4900 ms after the first.
  EXPECT_FLOAT_EQ(shine.x, 400);
  s.wait(1900);  // 12950
  EXPECT_LT(shine.x, 0);
}

TEST_F(Menus, TitleShadowsFlickerOneSetAtATimeAndTheButtonsComeToRest) {
  s.launch();
  g().scenes.gotoScene("title");
  g().scenes.settle();
  const Image& right1 = picture("images/titleshadowright.jpg");
  const Image& bottom1 = picture("images/titleshadowbot.jpg");
  const Image& right2 = picture("images/titleshadowrighttwo.jpg");
  const Image& bottom2 = picture("images/titleshadowbottwo.jpg");
  // One sample in the middle of every 100 ms: set one, set two or neither.
  std::string seen;
  s.wait(50);
  for (int i = 0; i < 16; ++i) {
    ASSERT_EQ(right1.alpha, bottom1.alpha);
    ASSERT_EQ(right2.alpha, bottom2.alpha);
    seen += right1.alpha > 0 && right2.alpha > 0 ? '!'
            : right1.alpha > 0                   ? '1'
            : right2.alpha > 0                   ? '2'
                                                 : '-';
    s.wait(100);
  }
  EXPECT_EQ(seen, "112211--112211--");

  for (const char* path :
       {"images/templatetitletext.png", "images/titlestart.png", "images/titlecontinue.png",
        "images/titleoptions.png", "images/titlemoregames.png", "images/titlehowtoplay2.png"})
    EXPECT_FLOAT_EQ(picture(path).x, 750) << path;
}

}  // namespace
}  // namespace tv
