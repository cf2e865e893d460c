// Frame animations: the pace of each rate, ranges and their corrections, passes, removal, the
// frame operations, dragging, and what happens to a reel that leaves the display.

#include "core/flipreel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform.hpp"

// Counts allocations while `gCountAllocations` is set, to show that a step allocates nothing.
// The deletes stay out of line: inlined next to a new, the compiler takes free() for a mismatch.
namespace {
bool gCountAllocations = false;
long gAllocations = 0;
}  // namespace

void* operator new(std::size_t n) {
  if (gCountAllocations) ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return ::operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (gCountAllocations) ++gAllocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
  return ::operator new(n, t);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace {

using tv::Reel;
using tv::ReelOptions;

class FixedSizes : public tv::AssetInfo {
 public:
  std::optional<std::pair<float, float>> imageSize(const std::string&) override {
    return std::pair<float, float>(40, 30);
  }
  std::optional<double> soundLength(const std::string&) override { return std::nullopt; }
  std::optional<float> maskValue(const std::string&, float, float) override { return std::nullopt; }
};

// The one visible frame (1-based), or 0 when not exactly one frame is visible.
int visibleFrame(const Reel& reel) {
  int found = 0, visible = 0;
  const auto& kids = reel.children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i]->visible) ++visible, found = static_cast<int>(i) + 1;
  return visible == 1 ? found : 0;
}

class ReelTest : public ::testing::Test {
 protected:
  ReelTest() { ctx.assets = &assets; }

  Reel& make(int count, tv::Group* parent = nullptr) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i)
      paths.push_back("images/dooranim" + std::to_string(i) + ".jpg");
    return (parent ? *parent : stage)
        .insert(std::make_unique<Reel>(ctx, listeners, std::move(paths)));
  }

  // One display frame; the reel must show exactly its current frame afterwards.
  void tick(const Reel& reel) {
    listeners.update();
    ASSERT_EQ(visibleFrame(reel), reel.currentFrame());
  }
  void ticks(const Reel& reel, int n) {
    for (int i = 0; i < n; ++i) tick(reel);
  }

  // Follows a play display frame by display frame: each frame of `shown` stays `perStep` display
  // frames; the stepping ends after `stopsAfter` display frames with the last one held, or, with
  // `stopsAfter` -1, `shown` repeats for ever.
  void expectTrace(const Reel& reel, int perStep, const std::vector<int>& shown, int stopsAfter) {
    const int n = static_cast<int>(shown.size());
    const int horizon = stopsAfter >= 0 ? stopsAfter + 3 * perStep + 2 : 3 * n * perStep + 2;
    for (int i = 0; i <= horizon; ++i) {
      SCOPED_TRACE("display frame " + std::to_string(i));
      const int step = i / perStep;
      const int want = stopsAfter >= 0 ? shown[std::min(step, n - 1)] : shown[step % n];
      ASSERT_EQ(visibleFrame(reel), want);
      ASSERT_EQ(reel.currentFrame(), want);
      const bool listening = stopsAfter < 0 || i < stopsAfter;
      ASSERT_EQ(reel.stepping(), listening);
      // The listener list drops taken-off entries at the end of an update.
      if (i > 0) {
        ASSERT_EQ(listeners.size(), listening ? 1u : 0u);
      }
      listeners.update();
    }
  }

  FixedSizes assets;
  tv::DisplayContext ctx;
  tv::FrameListeners listeners;
  tv::Group stage;
};

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct TimingCase {
  const char* name;
  int count;
  std::function<void(Reel&)> start;
  int perStep;
  std::vector<int> shown;
  int stopsAfter;  // -1: endless
};

TEST_F(ReelTest, TimingTable) {
  const TimingCase cases[] = {
      {"rate 8 over 1..7 once: 7 shows at 24, ends at 28", 7,
       [](Reel& r) {
         r.play(8, ReelOptions{1, 7, 1});
       },
       4, range(1, 7), 28},
      {"rate 10", 6,
       [](Reel& r) {
         r.play(10, ReelOptions{1, 6, 1});
       },
       3, range(1, 6), 18},
      {"rate 12 as fast as 10", 6,
       [](Reel& r) {
         r.play(12, ReelOptions{1, 6, 1});
       },
       3, range(1, 6), 18},
      {"rate 5", 3, [](Reel& r) { r.run(5, 1, 3); }, 6, range(1, 3), 18},
      {"rate 3", 3, [](Reel& r) { r.run(3, 1, 3); }, 10, range(1, 3), 30},
      {"rate 6", 3, [](Reel& r) { r.run(6, 1, 3); }, 5, range(1, 3), 15},
      {"rate 20", 3, [](Reel& r) { r.run(20, 1, 3); }, 2, range(1, 3), 6},
      {"rate 30", 3, [](Reel& r) { r.run(30, 1, 3); }, 1, range(1, 3), 3},
      {"rate above 30", 3, [](Reel& r) { r.run(45, 1, 3); }, 1, range(1, 3), 3},
      {"rate 2", 3, [](Reel& r) { r.run(2, 1, 3); }, 15, range(1, 3), 45},
      {"still, loop 1",
       6,
       [](Reel& r) {
         r.play(8, ReelOptions{3, 3, 1});
       },
       4,
       {3},
       4},
      {"still, loop 0",
       6,
       [](Reel& r) {
         r.play(8, ReelOptions{3, 3, 0});
       },
       4,
       {3},
       -1},
      {"still, loop 7",
       6,
       [](Reel& r) {
         r.play(8, ReelOptions{3, 3, 7});
       },
       4,
       {3},
       28},
      {"still()", 6, [](Reel& r) { r.still(5); }, 4, {5}, 4},
      {"end 9 on six holds 6", 6, [](Reel& r) { r.run(8, 1, 9); }, 4, range(1, 6), 24},
      {"start 0 starts at 1", 6, [](Reel& r) { r.run(8, 0, 4); }, 4, range(1, 4), 16},
      {"start above count starts at 1", 6, [](Reel& r) { r.run(8, 7, 3); }, 4, range(1, 3), 12},
      {"end 0 runs to the last", 6, [](Reel& r) { r.run(8, 2, 0); }, 4, range(2, 6), 20},
      {"loop -1 is endless", 6, [](Reel& r) { r.run(8, 2, 4, -1); }, 4, range(2, 4), -1},
      {"loop 0 is endless", 6, [](Reel& r) { r.run(8, 2, 4, 0); }, 4, range(2, 4), -1},
      {"range ending on the last frame ends there, never wraps", 6,
       [](Reel& r) { r.run(8, 4, 6, 0); }, 4, range(4, 6), -1},
      {"loop 2 over 2..7 ends at 48", 7, [](Reel& r) { r.run(8, 2, 7, 2); }, 4,
       range(2, 7) + range(2, 7), 48},
      {"start 5 end 2 wraps", 6, [](Reel& r) { r.run(8, 5, 2); }, 4, {5, 6, 1, 2}, 16},
      {"start 5 end 2 endless", 6, [](Reel& r) { r.run(8, 5, 2, 0); }, 4, {5, 6, 1, 2}, -1},
      {"rate 0 never steps", 6, [](Reel& r) { r.run(0, 2, 5); }, 1, {2}, 0},
      {"neither rate nor options: whole list every 2", 5, [](Reel& r) { r.play(); }, 2, range(1, 5),
       -1},
      {"rate without options: whole list for ever", 5, [](Reel& r) { r.play(10); }, 3, range(1, 5),
       -1},
      {"empty options: whole list for ever", 4, [](Reel& r) { r.play(8, ReelOptions{}); }, 4,
       range(1, 4), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reel& reel = make(c.count);
    c.start(reel);
    expectTrace(reel, c.perStep, c.shown, c.stopsAfter);
    reel.remove();
    listeners.update();
    ASSERT_EQ(listeners.size(), 0u);
  }
}

TEST_F(ReelTest, CreationShowsFrameOneOfOnePicturePerPath) {
  auto reel = std::make_unique<Reel>(
      ctx, listeners, std::vector<std::string>{"images/a.png", "images/a.png", "images/b.png"});
  ASSERT_EQ(reel->children().size(), 3u);
  EXPECT_NE(reel->children()[0].get(), reel->children()[1].get());
  EXPECT_EQ(reel->totalFrames(), 3);
  EXPECT_EQ(reel->currentFrame(), 1);
  EXPECT_EQ(visibleFrame(*reel), 1);
  EXPECT_FALSE(reel->stepping());
  // Every frame at the group's origin at its natural size.
  EXPECT_FLOAT_EQ(reel->width(), 40);
  EXPECT_FLOAT_EQ(reel->height(), 30);
  for (const auto& frame : reel->children()) {
    EXPECT_EQ(frame->x, 0);
    EXPECT_EQ(frame->y, 0);
  }

  EXPECT_THROW(std::make_unique<Reel>(ctx, listeners, std::vector<std::string>{}),
               std::invalid_argument);
}

TEST_F(ReelTest, RemovalComesWithTheLastPassOnly) {
  Reel& reel = make(4);
  reel.play(8, ReelOptions{1, 3, 2, true});
  ticks(reel, 12);
  EXPECT_FALSE(reel.removed());
  ticks(reel, 12);
  EXPECT_TRUE(reel.removed());
  EXPECT_EQ(visibleFrame(reel), 3);
  EXPECT_FALSE(reel.stepping());
  EXPECT_EQ(listeners.size(), 0u);

  // Without removal the reel stays.
  Reel& kept = make(4);
  kept.run(8, 1, 3);
  ticks(kept, 20);
  EXPECT_FALSE(kept.removed());
}

TEST_F(ReelTest, PlayWhileSteppingRestartsWithAFreshCounter) {
  Reel& reel = make(6);
  reel.run(8, 1, 6);
  ticks(reel, 6);  // frame 2, two display frames into its four
  ASSERT_EQ(reel.currentFrame(), 2);
  reel.run(10, 4, 6);
  EXPECT_EQ(visibleFrame(reel), 4);
  expectTrace(reel, 3, range(4, 6), 9);  // with one listener, not two stepping at once
}

TEST_F(ReelTest, PlayWithoutOptionsReusesTheLastOptionsUntilAFrameStep) {
  Reel& reel = make(6);
  reel.play(8, ReelOptions{2, 4, 2});
  ticks(reel, 24);
  ASSERT_FALSE(reel.stepping());
  // Same range, loop and removal, passes counted from 0 again.
  reel.play(8);
  expectTrace(reel, 4, {2, 3, 4, 2, 3, 4}, 24);
  reel.play();
  expectTrace(reel, 2, {2, 3, 4, 2, 3, 4}, 12);

  reel.play(8, ReelOptions{3, 3, 1, true});
  reel.stop();
  reel.nextFrame();  // forgets the options
  reel.play(8);
  expectTrace(reel, 4, range(1, 6), -1);
  EXPECT_FALSE(reel.removed());
}

TEST_F(ReelTest, NextAndPreviousWrapAndStopStepping) {
  Reel& reel = make(4);
  reel.previousFrame();
  EXPECT_EQ(visibleFrame(reel), 4);
  reel.nextFrame();
  EXPECT_EQ(visibleFrame(reel), 1);
  reel.nextFrame();
  EXPECT_EQ(visibleFrame(reel), 2);

  reel.play();
  ticks(reel, 4);
  ASSERT_EQ(reel.currentFrame(), 3);
  reel.previousFrame();
  EXPECT_EQ(reel.currentFrame(), 2);
  EXPECT_FALSE(reel.stepping());
  ticks(reel, 10);
  EXPECT_EQ(reel.currentFrame(), 2);

  reel.play(8);
  ticks(reel, 5);
  reel.stop();
  ticks(reel, 20);
  EXPECT_EQ(visibleFrame(reel), 2);
  EXPECT_EQ(listeners.size(), 0u);
}

TEST_F(ReelTest, StopAtFrameByNumberAndLabel) {
  Reel& reel = make(4);
  reel.setLabels({{"open", 3}, {"shut", 1}, {"beyond", 9}});
  reel.play(8);
  reel.stopAtFrame("open");
  EXPECT_EQ(visibleFrame(reel), 3);
  EXPECT_FALSE(reel.stepping());

  // Unknown labels and numbers outside the list change nothing, stepping included.
  reel.play(8);
  ticks(reel, 4);
  for (const char* label : {"beyond", "nope", "3"}) reel.stopAtFrame(label);
  for (int frame : {0, 5, 9, -1}) reel.stopAtFrame(frame);
  EXPECT_EQ(visibleFrame(reel), 2);
  EXPECT_TRUE(reel.stepping());

  reel.stopAtFrame(4);
  EXPECT_EQ(visibleFrame(reel), 4);
  reel.stopAtFrame("shut");
  EXPECT_EQ(visibleFrame(reel), 1);

  // A frame carries one name: renaming it drops the old one.
  reel.setLabels({{"ajar", 3}});
  reel.stopAtFrame("open");
  EXPECT_EQ(visibleFrame(reel), 1);
  reel.stopAtFrame("ajar");
  EXPECT_EQ(visibleFrame(reel), 3);
}

TEST_F(ReelTest, PlayAtFrameResumesRangePassesAndCounter) {
  Reel& reel = make(6);
  reel.setLabels({{"top", 3}});
  reel.run(10, 1, 4);
  ticks(reel, 4);  // frame 2, one display frame into its three
  reel.stop();
  reel.playAtFrame("top");
  EXPECT_EQ(visibleFrame(reel), 3);
  ticks(reel, 1);
  EXPECT_EQ(reel.currentFrame(), 3);
  ticks(reel, 1);
  EXPECT_EQ(reel.currentFrame(), 4);
  ticks(reel, 2);
  EXPECT_TRUE(reel.stepping());
  ticks(reel, 1);
  EXPECT_FALSE(reel.stepping());
  EXPECT_EQ(visibleFrame(reel), 4);

  // A run whose passes are done ends at the next end of its range instead of going on for ever.
  reel.playAtFrame(3);
  expectTrace(reel, 3, {3, 4}, 6);

  // An unknown label resumes from the current frame.
  reel.run(8, 1, 6, 0);
  ticks(reel, 4);
  reel.stop();
  reel.playAtFrame("nowhere");
  EXPECT_EQ(visibleFrame(reel), 2);
  expectTrace(reel, 4, {2, 3, 4, 5, 6, 1}, -1);
}

TEST_F(ReelTest, PlayAtFrameBeforeAnyPlayStepsEveryTwoFrames) {
  Reel& reel = make(4);
  reel.playAtFrame(3);
  expectTrace(reel, 2, {3, 4, 1, 2}, -1);
}

TEST_F(ReelTest, ReverseGoesOnAtThePaceOfTheLastPlay) {
  Reel& reel = make(4);
  reel.play(10);
  ticks(reel, 3 + 2);  // frame 2, counter at 2 of 3
  reel.stop();
  reel.reverse();
  EXPECT_EQ(visibleFrame(reel), 4);
  ticks(reel, 1);  // the counter was not reset
  EXPECT_EQ(reel.currentFrame(), 3);

  reel.play(10);
  ticks(reel, 3);  // one step; the counter is back at 0
  reel.stop();
  reel.reverse();
  expectTrace(reel, 3, {4, 3, 2, 1}, -1);
}

TEST_F(ReelTest, ReverseRangesWrapAndCorrect) {
  Reel& reel = make(6);
  reel.reverse(ReelOptions{2, 5, 1});
  expectTrace(reel, 2, {2, 1, 6, 5}, 8);  // pace of a play without a rate: none came before
  reel.play(8, ReelOptions{1, 1, 1});
  ticks(reel, 4);
  reel.reverse(ReelOptions{9, 0, 1});  // start outside: count; end outside: 1
  expectTrace(reel, 4, {6, 5, 4, 3, 2, 1}, 24);
  reel.reverse(ReelOptions{3, 1, 1, true});
  ticks(reel, 12);
  EXPECT_TRUE(reel.removed());
  EXPECT_EQ(visibleFrame(reel), 1);
  EXPECT_EQ(listeners.size(), 0u);
}

TEST_F(ReelTest, ReelOffTheDisplayOrDestroyedIsNeverSteppedAgain) {
  Reel& removed = make(6);
  removed.play(8);
  ticks(removed, 5);
  removed.remove();
  ticks(removed, 20);
  EXPECT_EQ(removed.currentFrame(), 2);
  EXPECT_FALSE(removed.stepping());
  removed.play(8);  // a removed reel does not start again
  EXPECT_FALSE(removed.stepping());

  // A group above it leaves the display.
  auto& room = stage.insert(std::make_unique<tv::Group>());
  Reel& inRoom = make(6, &room);
  inRoom.play(8);
  ticks(inRoom, 5);
  room.remove();
  ticks(inRoom, 20);
  EXPECT_EQ(inRoom.currentFrame(), 2);
  EXPECT_FALSE(inRoom.stepping());
  EXPECT_EQ(listeners.size(), 0u);

  // Destroyed with its scene, while stepping and with others stepping around it.
  auto view = std::make_unique<tv::Group>();
  Reel& before = make(3);
  make(4, view.get()).play();
  make(4, view.get()).run(8, 1, 4, 0);
  Reel& after = make(3);
  before.play();
  after.play();
  ticks(after, 3);
  view.reset();
  ticks(after, 4);  // the freed reels are not called (the sanitizer build catches it if they are)
  EXPECT_EQ(listeners.size(), 2u);
  EXPECT_EQ(before.currentFrame(), after.currentFrame());

  auto alone = std::make_unique<Reel>(ctx, listeners, std::vector<std::string>{"a", "b"});
  alone->play();
  alone.reset();
  listeners.update();
  EXPECT_EQ(listeners.size(), 2u);
}

TEST_F(ReelTest, AStepAllocatesNothing) {
  Reel& once = make(6);
  Reel& endless = make(24);
  Reel& wrapping = make(6);
  Reel& going = make(6);
  once.run(30, 1, 6);
  endless.play();
  wrapping.run(8, 5, 2, 3);
  going.play(12, ReelOptions{1, 6, 1, true});
  gAllocations = 0;
  gCountAllocations = true;
  for (int i = 0; i < 60; ++i) listeners.update();
  gCountAllocations = false;
  EXPECT_EQ(gAllocations, 0);
  EXPECT_FALSE(once.stepping());
  EXPECT_FALSE(wrapping.stepping());
  EXPECT_TRUE(going.removed());
  EXPECT_TRUE(endless.stepping());
}

// Dragging.

tv::Touch touch(tv::Touch::Phase phase, float x, float y, float xStart, float yStart) {
  tv::Touch t;
  t.phase = phase;
  t.x = x, t.y = y, t.xStart = xStart, t.yStart = yStart;
  return t;
}

class ReelDragTest : public ReelTest {
 protected:
  void SetUp() override {
    reel = &make(3);
    reel->moveTo(100, 200);
    reel->console = [this](const std::string& line) { lines.push_back(line); };
  }
  bool send(tv::Touch::Phase phase, float x, float y) {
    if (phase == tv::Touch::began) sx = x, sy = y;
    const auto& handler = reel->touchHandler();
    return handler && handler(*reel, touch(phase, x, y, sx, sy));
  }

  Reel* reel = nullptr;
  std::vector<std::string> lines;
  std::vector<std::string> calls;
  float sx = 0, sy = 0;
};

TEST_F(ReelDragTest, FollowsTheFingerKeepingItsOffset) {
  tv::ReelDrag d;
  d.drag = true;
  d.onPress = [this](const tv::Touch& t) { calls.push_back("press " + std::to_string(int(t.x))); };
  d.onDrag = [this](const tv::Touch&) { calls.push_back("drag"); };
  d.onRelease = [this](const tv::Touch&) { calls.push_back("release"); };
  reel->setDrag(d);

  EXPECT_TRUE(send(tv::Touch::began, 110, 205));
  EXPECT_TRUE(reel->wantsFocus());
  EXPECT_TRUE(send(tv::Touch::moved, 150, 260));
  EXPECT_FLOAT_EQ(reel->x, 140);
  EXPECT_FLOAT_EQ(reel->y, 255);
  EXPECT_TRUE(send(tv::Touch::ended, 150, 260));
  EXPECT_FALSE(reel->wantsFocus());
  EXPECT_EQ(calls, (std::vector<std::string>{"press 110", "drag", "release"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"g\t140\t255\t150\t260"}));

  // A move without a touch that began on the reel leaves it where it is.
  EXPECT_TRUE(send(tv::Touch::moved, 400, 400));
  EXPECT_FLOAT_EQ(reel->x, 140);

  // Without options nothing changes; with `drag` off the handler goes.
  reel->setDrag(std::nullopt);
  EXPECT_TRUE(reel->touchHandler());
  reel->setDrag(tv::ReelDrag{});
  EXPECT_FALSE(reel->touchHandler());
  EXPECT_FALSE(send(tv::Touch::began, 150, 260));
}

TEST_F(ReelDragTest, BoundsAndAxisLocks) {
  tv::ReelDrag d;
  d.drag = true;
  d.bounds = tv::ReelBounds{50, 150, 100, 80};  // x 50..150, y 150..230
  reel->setDrag(d);
  send(tv::Touch::began, 100, 200);
  send(tv::Touch::moved, 400, 0);
  EXPECT_FLOAT_EQ(reel->x, 150);
  EXPECT_FLOAT_EQ(reel->y, 150);
  send(tv::Touch::moved, -400, 900);
  EXPECT_FLOAT_EQ(reel->x, 50);
  EXPECT_FLOAT_EQ(reel->y, 230);
  send(tv::Touch::moved, 90, 190);
  EXPECT_FLOAT_EQ(reel->x, 90);
  EXPECT_FLOAT_EQ(reel->y, 190);
  send(tv::Touch::ended, 90, 190);

  // Each call forgets the bounds; the locks are set anew and the callbacks given stay.
  int drags = 0;
  d = {};
  d.drag = true;
  d.limitY = true;
  d.onDrag = [&](const tv::Touch&) { ++drags; };
  reel->setDrag(d);
  send(tv::Touch::began, 90, 190);
  send(tv::Touch::moved, 500, 500);
  EXPECT_FLOAT_EQ(reel->x, 500);
  EXPECT_FLOAT_EQ(reel->y, 190);
  send(tv::Touch::cancelled, 500, 500);
  EXPECT_FALSE(reel->wantsFocus());

  d = {};
  d.drag = true;
  d.limitX = true;
  reel->setDrag(d);
  send(tv::Touch::began, 500, 190);
  send(tv::Touch::moved, 0, 300);
  EXPECT_FLOAT_EQ(reel->x, 500);
  EXPECT_FLOAT_EQ(reel->y, 300);
  EXPECT_EQ(drags, 2);
}

TEST_F(ReelDragTest, TransposedDragMovesFromWhereTheReelStood) {
  tv::ReelDrag d;
  d.drag = true;
  d.transpose = true;
  d.bounds = tv::ReelBounds{0, 0, 10, 10};  // no bounds apply when transposed
  reel->setDrag(d);
  send(tv::Touch::began, 300, 300);
  send(tv::Touch::moved, 320, 330);  // 20 right, 30 down
  EXPECT_FLOAT_EQ(reel->x, 130);
  EXPECT_FLOAT_EQ(reel->y, 180);
  EXPECT_TRUE(lines.empty());
}

// Before the pictures exist a clip still covers the place it is given, for its own touches.
TEST(ReelWithoutPictures, KeepsTheSizeItIsGiven) {
  struct NoFiles : tv::AssetInfo {
    std::optional<std::pair<float, float>> imageSize(const std::string&) override { return {}; }
    std::optional<double> soundLength(const std::string&) override { return {}; }
    std::optional<float> maskValue(const std::string&, float, float) override { return {}; }
  } none;
  tv::DisplayContext ctx;
  ctx.assets = &none;
  tv::FrameListeners frames;
  tv::Group root;
  auto& reel = root.insert(std::make_unique<tv::Reel>(
      ctx, frames, std::vector<std::string>{"images/a1.jpg", "images/a2.jpg"}));
  reel.moveTo(300, 300);
  reel.setSize(200, 100);
  reel.visible = false;
  reel.hitTestable = true;
  reel.setTouch([](tv::Node&, const tv::Touch&) { return true; });
  EXPECT_FLOAT_EQ(reel.width(), 200);
  EXPECT_FLOAT_EQ(reel.height(), 100);
  EXPECT_EQ(tv::touchTargets(root, 390, 340, nullptr).size(), 1u);
  EXPECT_EQ(tv::touchTargets(root, 410, 300, nullptr).size(), 0u);
}

}  // namespace
