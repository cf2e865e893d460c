// Timers, tweens, the mixer's channels and touch delivery: the engine rules the rooms rely on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/mixer.hpp"
#include "engine/platform.hpp"
#include "engine/scenes.hpp"
#include "engine/timeline.hpp"
#include "tools/play/headless.hpp"

namespace tv {
namespace {

TEST(Timers, FireInDueOrderAndCancelAllStopsOneDueInTheSameFrame) {
  Timers t;
  std::vector<int> fired;
  t.after(0, 30, [&] { fired.push_back(2); });
  t.after(0, 10, [&] { fired.push_back(1); });
  // The first timer's callback cancels everything, the second timer included, although it is
  // due in the same frame.
  t.after(0, 20, [&] {
    fired.push_back(3);
    t.cancelAll();
  });
  t.after(0, 25, [&] { fired.push_back(4); });
  // All four are due by 40. They run by due time and not in the order they were started: 10, then
  // 20, whose callback drops those due at 25 and 30.
  t.update(40);
  EXPECT_EQ(fired, (std::vector<int>{1, 3}));
  EXPECT_EQ(t.size(), 0u);
}

// A key does not make a timer unique: a second one under the same key neither replaces the first
// nor is refused.
TEST(Timers, TwoTimersUnderOneKeyBothRunAndBothCancel) {
  Timers t;
  int runs = 0;
  t.after(
      0, 10, [&] { ++runs; }, "door");
  t.after(
      0, 10, [&] { ++runs; }, "door");
  t.update(10);
  EXPECT_EQ(runs, 2);
  t.after(
      10, 10, [&] { ++runs; }, "door");
  t.after(
      10, 10, [&] { ++runs; }, "door");
  t.cancelAll();
  t.update(30);
  EXPECT_EQ(runs, 2);
}

TEST(Timers, ACallbackThatStartsATimerDueNowRunsItInTheSameUpdate) {
  Timers t;
  std::vector<int> fired;
  t.after(0, 10, [&] {
    fired.push_back(1);
    // A delay of 0 from time 10 is due at 10, the time being updated to, so the running update has
    // to pick up timers added during its own callbacks.
    t.after(10, 0, [&] { fired.push_back(2); });
  });
  t.update(10);
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST(Tweens, ReadStartAtFirstFrameLaterDecidesAndPropertiesAreIndependent) {
  Rect r(10, 10);
  Tweens tw;
  r.x = 0;
  tw.start(0, r, {{{Prop::x, 100}}, 100});
  r.x = 50;  // moved before the tween's first frame: it starts from here
  // Halfway from 50 to 100 is 75. Had the start been read when the tween was made, x would be 50
  // here.
  tw.update(50);
  EXPECT_FLOAT_EQ(r.x, 75);
  // A later tween on x takes over; one on alpha runs alongside.
  tw.start(50, r, {{{Prop::x, 0}}, 100});
  tw.start(50, r, {{{Prop::alpha, 0}}, 100});
  // The time runs from the start at 50 even though this is the first frame of both tweens, so both
  // are halfway: x from 75 to 37.5, alpha from 1 to 0.5.
  tw.update(100);
  EXPECT_FLOAT_EQ(r.x, 37.5f);
  EXPECT_FLOAT_EQ(r.alpha, 0.5f);
  tw.update(150);
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.alpha, 0);
}

TEST(Tweens, AnglesAreAbsoluteAndCompletionChainsAPulse) {
  Rect r(10, 10);
  Tweens tw;
  tw.start(0, r, {{{Prop::rotation, 270}}, 100});
  tw.update(0);
  tw.update(50);
  EXPECT_FLOAT_EQ(r.rotation, 135);  // three quarters the long way, not -90
  int halves = 0;
  // The function names itself, so it has to be a variable that outlives the tweens. Each start is
  // reckoned from the count and not from the frame that ended the last half, so the pulse does not
  // drift: the halves end at 100, 200 and so on, ten of them by 1000.
  std::function<void()> pulse = [&] {
    ++halves;
    tw.start(100 * halves, r,
             {{{Prop::alpha, halves % 2 ? 0.f : 1.f}}, 100, 0, Ease::linear, pulse});
  };
  tw.start(0, r, {{{Prop::alpha, 1}}, 100, 0, Ease::linear, pulse});
  for (int ms = 0; ms <= 1000; ms += 10) tw.update(ms);
  EXPECT_EQ(halves, 10);
  // The eleventh half is running now. Cancelling must not call its completion, or the count would
  // rise and the chain go on.
  tw.cancelAll();
  tw.update(2000);
  EXPECT_EQ(halves, 10);
}

// A property set at once while a tween moves it keeps the value it was given: the tween lets go of
// that property and goes on with its others, and still completes when its time is up.
TEST(Tweens, APropertySetAtOnceIsLetGoByTheTweenMovingIt) {
  // Each case sets at once some of the properties its tween moves and leaves another alone: held
  // is one that must keep heldAt, goesOn is the one that must still arrive at goesOnTo.
  struct Case {
    const char* name;
    TweenSpec spec;
    std::function<void(Rect&)> setAtOnce;
    Prop held, goesOn;
    float heldAt, goesOnTo;
  };
  const Case cases[] = {
      {"alpha",
       {{{Prop::alpha, 0}, {Prop::x, 100}}, 1000},
       [](Rect& r) { r.alpha = 1; },
       Prop::alpha,
       Prop::x,
       1,
       100},
      {"a move",
       {{{Prop::x, 100}, {Prop::y, 100}, {Prop::alpha, 0}}, 1000},
       [](Rect& r) { r.moveTo(850, 130); },
       Prop::x,
       Prop::alpha,
       850,
       0},
      {"a size",
       {{{Prop::width, 100}, {Prop::rotation, 90}}, 1000},
       [](Rect& r) { r.setSize(160, 104); },
       Prop::width,
       Prop::rotation,
       160,
       90},
      {"a turn",
       {{{Prop::rotation, -360}, {Prop::alpha, 0}}, 1000},
       [](Rect& r) { r.rotation = 0; },
       Prop::rotation,
       Prop::alpha,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r(160, 104);
    Tweens tw;
    int done = 0;
    // A copy, because the table is constant and the completion has to count in this round's own
    // variable.
    TweenSpec spec = c.spec;
    spec.onComplete = [&] { ++done; };
    tw.start(0, r, spec);
    for (int ms = 0; ms <= 300; ms += 33) tw.update(ms);
    // Falls between the frames at 297 and 333 ms, with the tween about a third through. The frames
    // after it run to 1092, past the end at 1000, so the last step is covered as well.
    c.setAtOnce(r);
    for (int ms = 333; ms <= 1100; ms += 33) {
      tw.update(ms);
      EXPECT_FLOAT_EQ(r.get(c.held), c.heldAt) << "at " << ms << " ms";
      // Stops at the first wrong frame, so that one fault is not reported again for every frame
      // that follows.
      if (r.get(c.held) != c.heldAt) break;
    }
    EXPECT_FLOAT_EQ(r.get(c.goesOn), c.goesOnTo);
    EXPECT_EQ(done, 1);
  }
  // Set at once in the frame its last step falls due, it stays set too.
  Rect r(10, 10);
  Tweens tw;
  tw.start(0, r, {{{Prop::y, 300}}, 100});
  tw.update(0);
  tw.update(50);
  r.y = 0;
  // This frame would write the target of 300. The final step needs the same check as the ones
  // between.
  tw.update(100);
  EXPECT_FLOAT_EQ(r.y, 0);
}

TEST(Tweens, SizeTweensMoveTheTouchBox) {
  Group root;
  Rect& r = root.insert(std::make_unique<Rect>(100, 100));
  r.moveTo(200, 200);
  r.setTouch([](Node&, const Touch&) { return true; });
  Tweens tw;
  tw.start(0, r, {{{Prop::width, 300}}, 100});
  tw.update(0);
  tw.update(100);
  // Nodes are placed by their centre, so a width of 300 at x 200 reaches from 50 to 350 and takes
  // in 340. At the first width of 100 it would have ended at 250.
  EXPECT_EQ(touchTargets(root, 340, 200, nullptr).size(), 1u);
  r.rotation = 90;  // now 300 tall and 100 wide
  EXPECT_EQ(touchTargets(root, 340, 200, nullptr).size(), 0u);
  EXPECT_EQ(touchTargets(root, 200, 340, nullptr).size(), 1u);
}

TEST(Touch, HiddenAndTransparentTakeNoTouchUnlessHitTestable) {
  Group root;
  Rect& below = root.insert(std::make_unique<Rect>(100, 100));
  Rect& above = root.insert(std::make_unique<Rect>(100, 100));
  Rect& curtain = root.insert(std::make_unique<Rect>(1136, 640));  // no handler: passes touches
  for (Rect* r : {&below, &above, &curtain}) r->moveTo(50, 50);
  // Now the curtain covers the whole 1136 x 640 area, the tested point included, and lies on top
  // of the other two. It is still not among the targets in any case.
  curtain.moveTo(568, 320);
  below.setTouch([](Node&, const Touch&) { return true; });
  above.setTouch([](Node&, const Touch&) { return true; });
  struct Case {
    bool visible;
    float alpha;
    bool hitTestable;
    std::size_t targets;
  };
  // Either being hidden or having no alpha is enough to lose the touch, and hitTestable brings it
  // back even with both.
  for (const Case c : {Case{true, 1, false, 2}, Case{false, 1, false, 1}, Case{true, 0, false, 1},
                       Case{false, 0, true, 2}}) {
    above.visible = c.visible;
    above.alpha = c.alpha;
    above.hitTestable = c.hitTestable;
    const auto t = touchTargets(root, 50, 50, nullptr);
    // An assertion and not an expectation, because reading the last target of an empty list would
    // be undefined. Targets are listed from the top down, so the lower one is last.
    ASSERT_EQ(t.size(), c.targets);
    EXPECT_EQ(t.back(), &below);
    if (c.targets == 2) {
      EXPECT_EQ(t.front(), &above);
    }
  }
}

TEST(Touch, AMissingPictureKeepsTheSizeItIsGivenAndIsToldOnce) {
  struct NoFiles : AssetInfo {
    std::optional<std::pair<float, float>> imageSize(const std::string&) override { return {}; }
    std::optional<double> soundLength(const std::string&) override { return {}; }
    std::optional<float> maskValue(const std::string&, float, float) override { return {}; }
  } none;
  DisplayContext ctx;
  ctx.assets = &none;
  std::vector<std::string> told;
  ctx.missing = [&](const std::string& p) { told.push_back(p); };
  Group root;
  Image& img = root.insert(std::make_unique<Image>(ctx, "images/nothere.jpg"));
  img.moveTo(100, 100);
  // With no file to give a size, this one decides the touch box: 60 to 140 across and 80 to 120
  // down, so 135, 115 is inside and 145 is out.
  img.setSize(80, 40);
  img.setTouch([](Node&, const Touch&) { return true; });
  EXPECT_FLOAT_EQ(img.width(), 80);
  EXPECT_EQ(touchTargets(root, 135, 115, nullptr).size(), 1u);
  EXPECT_EQ(touchTargets(root, 145, 100, nullptr).size(), 0u);
  EXPECT_EQ(told, (std::vector<std::string>{"images/nothere.jpg"}));
}

TEST(Touch, AMaskCutsTheTouchShapeAndTurnsWithItsPicture) {
  // A 100 x 100 mask, dark on its left half.
  struct HalfMask : AssetInfo {
    std::optional<std::pair<float, float>> imageSize(const std::string&) override {
      return std::pair<float, float>(100, 100);
    }
    std::optional<double> soundLength(const std::string&) override { return {}; }
    // The position in the mask is given as a share of its width, so u below 0.5 is the left half.
    std::optional<float> maskValue(const std::string&, float u, float) override {
      return u < 0.5f ? 0.0f : 1.0f;
    }
  } assets;
  DisplayContext ctx;
  ctx.assets = &assets;
  Group root;
  Group& g = root.insert(std::make_unique<Group>());
  g.moveTo(200, 200);
  Rect& r = g.insert(std::make_unique<Rect>(100, 100));
  r.setTouch([](Node&, const Touch&) { return true; });
  auto hit = [&](float x, float y) { return touchTargets(root, x, y, &assets).size() == 1; };
  // The rectangle covers 150 to 250, so x 180 falls at 0.3 of the mask, in the dark, and x 220 at
  // 0.7, in the light. Turned by 180 degrees the two change places.
  setMask(ctx, r, "images/mask.png");
  EXPECT_FALSE(hit(180, 200));
  EXPECT_TRUE(hit(220, 200));
  r.rotation = 180;  // the mask turns with its picture: now the right half is dark
  EXPECT_TRUE(hit(180, 200));
  EXPECT_FALSE(hit(220, 200));
  // On the group instead, with an offset: the light half starts at the group's x + 20.
  r.rotation = 0;
  // The rectangle's own mask has to go, or it would go on cutting the shape along with the
  // group's.
  r.mask.reset();
  // The mask's centre moves to 220, so it covers 170 to 270: x 215 falls at 0.45, still dark, and
  // x 225 at 0.55, in the light.
  setMask(ctx, g, "images/mask.png", 20, 0);
  EXPECT_FALSE(hit(215, 200));
  EXPECT_TRUE(hit(225, 200));
}

// Gives each sound a length of 500 ms, except for one name that has none.
class LengthAssets : public AssetInfo {
 public:
  std::optional<std::pair<float, float>> imageSize(const std::string&) override { return {}; }
  std::optional<double> soundLength(const std::string& path) override {
    if (path == "missing.mp3") return std::nullopt;
    return 500;
  }
  std::optional<float> maskValue(const std::string&, float, float) override { return {}; }
};

TEST(Mixer, ABusyChannelIsReplacedWithoutTheOldCompletionCuttingTheNewSound) {
  play::SilentAudio audio;
  LengthAssets assets;
  Mixer m(audio, assets, {});
  Sound a = m.load("a.mp3"), b = m.load("b.mp3");
  std::vector<bool> ends;
  m.play(a, 0, {4, 0, [&](const SoundEnd& e) {
                  ends.push_back(e.completed);
                  // A careless completion call would stop channel 4 here and cut `b`.
                  if (m.playing(e.channel) == e.sound) m.stop(e.channel);
                }});
  // Cuts the first sound short, so its end is told with completed false. By the time the callback
  // looks, the channel no longer holds that sound, which is what keeps it from stopping the new
  // one.
  m.play(b, 100, {4});
  EXPECT_EQ(ends, (std::vector<bool>{false}));
  EXPECT_EQ(m.playing(4), b);
  // The second sound started at 100 and lasts 500 ms, so it is still active at 599 and over at
  // 600.
  m.update(599);
  EXPECT_TRUE(m.isActive(4));
  m.update(600);
  EXPECT_FALSE(m.isActive(4));
}

TEST(Mixer, FreeChannelsStartAboveTheReservedOnesAndAMissingSoundLastsASecond) {
  play::SilentAudio audio;
  LengthAssets assets;
  std::vector<std::string> missing;
  Mixer m(audio, assets, [&](const std::string& p) { missing.push_back(p); });
  m.reserveChannels(4);
  Sound s = m.load("missing.mp3");
  EXPECT_EQ(missing, (std::vector<std::string>{"missing.mp3"}));
  // With four channels reserved the search for a free one starts at 5, and the next sound gets 6
  // because 5 is busy.
  EXPECT_EQ(m.play(s, 0), 5);
  EXPECT_EQ(m.play(m.load("x.mp3"), 0), 6);
  m.update(999);
  EXPECT_TRUE(m.isActive(5));
  m.update(1000);
  EXPECT_FALSE(m.isActive(5));
  EXPECT_FALSE(m.isActive(6));
  Sound looped = m.load("x.mp3");
  // A channel asked for by number may be a reserved one. The loop count of -1 never runs out, so
  // it takes dispose to end the sound.
  m.play(looped, 0, {1, -1});
  m.update(1e9);
  EXPECT_TRUE(m.isActive(1));
  m.dispose(looped);
  EXPECT_FALSE(m.isActive(1));
}

TEST(Mixer, AFadeInRisesToTheChannelsVolumeAndTheSwitchStillRules) {
  struct Volumes : play::SilentAudio {
    // Channels count from 1, so the array has one place more than there are channels.
    float last[Mixer::kChannels + 1] = {};
    void setVolume(int ch, float v) override { last[ch] = v; }
  } audio;
  LengthAssets assets;
  Mixer m(audio, assets, {});
  m.setVolume(8, 1);
  Sound bubbles = m.load("bubbles.mp3");
  // The fade-in lasts 5000 ms and starts from silence although the channel's volume is already 1.
  m.play(bubbles, 0, {8, -1, {}, 5000});
  EXPECT_FLOAT_EQ(audio.last[8], 0);
  m.update(2500);
  EXPECT_FLOAT_EQ(audio.last[8], 0.5f);
  m.setVolume(8, 0);  // sound switched off during the fade
  // The fade alone would stand at 0.6 here. What reaches the platform is that share of the
  // channel's volume, so a volume of 0 stays silent.
  m.update(3000);
  EXPECT_FLOAT_EQ(audio.last[8], 0);
  m.setVolume(8, 1);
  m.update(6000);
  EXPECT_FLOAT_EQ(audio.last[8], 1);
  m.update(7000);
  EXPECT_FLOAT_EQ(audio.last[8], 1);
}

TEST(Scenes, AGateHoldsAChangeWithTheOldSceneInPlaceUntilItOpens) {
  struct Logged : SceneBase {
    std::string name;
    std::vector<std::string>* log;
    Logged(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void create() override { log->push_back("create " + name); }
    void enter() override { log->push_back("enter " + name); }
    void exit() override { log->push_back("exit " + name); }
    void destroy() override { log->push_back("destroy " + name); }
  };
  // Declared before the manager, because the scenes write to it through a bare pointer, also when
  // they are destroyed.
  std::vector<std::string> log;
  std::set<std::string> ready = {"a"};
  SceneManager scenes([&log](const std::string& n) { return std::make_unique<Logged>(n, &log); });
  scenes.setGate([&ready](const std::string& n) { return ready.count(n) > 0; });
  scenes.gotoScene("a");
  EXPECT_TRUE(scenes.settle());
  scenes.gotoScene("b");
  // settle reports whether the change has been made. A refusal keeps the request pending, so
  // calling it again is enough and the scene need not be asked for twice.
  EXPECT_FALSE(scenes.settle());
  EXPECT_FALSE(scenes.settle());  // asked again, still shut
  EXPECT_EQ(scenes.currentName(), "a");
  EXPECT_EQ(scenes.pendingName(), "b");
  ready.insert("b");
  EXPECT_TRUE(scenes.settle());
  EXPECT_EQ(scenes.currentName(), "b");
  EXPECT_FALSE(scenes.changePending());
  // Nothing was logged while the gate was shut, not even the old scene's exit. Once it opens, the
  // old scene is fully destroyed before the new one is created, so the two never exist side by
  // side.
  EXPECT_EQ(log, (std::vector<std::string>{"create a", "enter a", "exit a", "destroy a", "create b",
                                           "enter b"}));
}

}  // namespace
}  // namespace tv
