// Pictures decoded ahead on threads of their own: what is handed over, what is let go, and that
// a picture is never decoded twice when the frame that needs it comes while it is decoding.

#include "platform/common/decode_ahead.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace tv {
namespace {

// Two pixels, the second half transparent; missing pictures are named "missing".
struct Files {
  // Guards the two records below, since the decoder calls this object from several threads at
  // once.
  std::mutex mutex;
  std::map<std::string, int> decoded;
  std::set<std::thread::id> threads;
  std::optional<Pixels> operator()(const std::string& path) {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      ++decoded[path];
      threads.insert(std::this_thread::get_id());
    }
    if (path == "missing") return std::nullopt;
    Pixels px;
    px.width = 2;
    px.height = 1;
    px.rgba = {200, 100, 50, 255, 200, 100, 50, 128};
    return px;
  }
  // Asking for a path that was never decoded gives 0.
  int count(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex);
    return decoded[path];
  }
};

TEST(DecodeAhead, NamedPicturesAreDecodedOnItsThreadsAndHandedOverOnce) {
  Files files;
  // The decoder holds the files by reference, so they are declared first and outlive its threads.
  DecodeAhead ahead([&](const std::string& p) { return files(p); }, 2);
  ahead.want({"a", "b", "missing"});
  ahead.waitIdle();
  // Two pictures of two pixels at four bytes each make 16; the missing one adds nothing.
  EXPECT_EQ(ahead.heldBytes(), 16u);
  EXPECT_EQ(files.threads.count(std::this_thread::get_id()), 0u);

  const std::optional<Pixels> a = ahead.load("a");
  EXPECT_TRUE(ahead.lastLoadWasAhead());
  ASSERT_TRUE(a.has_value());
  EXPECT_TRUE(a->premultiplied);
  // The colours come back multiplied by alpha. The opaque pixel is unchanged; in the other, 200 *
  // 128 / 255 gives 100, and 100 and 50 become 50 and 25 in the same way.
  EXPECT_EQ(a->rgba, (std::vector<unsigned char>{200, 100, 50, 255, 100, 50, 25, 128}));
  EXPECT_EQ(ahead.heldBytes(), 8u);
  // A failed decode is remembered as a result too, so the frame gets its answer without trying the
  // file again.
  EXPECT_FALSE(ahead.load("missing").has_value());
  EXPECT_TRUE(ahead.lastLoadWasAhead());

  // Handed over already (the renderer let it go since), and never named: decoded here.
  for (const char* path : {"a", "c"}) {
    EXPECT_TRUE(ahead.load(path).has_value()) << path;
    EXPECT_FALSE(ahead.lastLoadWasAhead()) << path;
  }
  // Once ahead on a decoder thread and once more on demand, because a picture handed over is no
  // longer kept.
  EXPECT_EQ(files.count("a"), 2);
  EXPECT_EQ(files.count("b"), 1);
}

TEST(DecodeAhead, NamingAnotherSceneLetsGoOfWhatItDoesNotName) {
  Files files;
  DecodeAhead ahead([&](const std::string& p) { return files(p); }, 1);
  ahead.want({"a", "b"});
  ahead.waitIdle();
  // Of the first two pictures b is named again and kept, a is dropped and d is decoded, so two
  // pictures of 8 bytes are held once more.
  ahead.want({"b", "d"});
  ahead.waitIdle();
  EXPECT_EQ(ahead.heldBytes(), 16u);
  EXPECT_EQ(files.count("b"), 1) << "a picture named again is not decoded again";
  (void)ahead.load("a");
  EXPECT_FALSE(ahead.lastLoadWasAhead());
  (void)ahead.load("d");
  EXPECT_TRUE(ahead.lastLoadWasAhead());
  // Here b is still held. An empty list lets it go within the call, with no need to wait for the
  // threads.
  ahead.want({});
  EXPECT_EQ(ahead.heldBytes(), 0u);
}

TEST(DecodeAhead, AFrameThatNeedsAPictureBeingDecodedWaitsForIt) {
  std::mutex mutex;
  std::condition_variable cv;
  bool started = false, release = false;
  std::atomic<int> decodes{0};
  DecodeAhead ahead(
      [&](const std::string&) -> std::optional<Pixels> {
        // Counted before the block below, so a second decode of the same picture would show even
        // if it never finished.
        ++decodes;
        std::unique_lock<std::mutex> lock(mutex);
        started = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        Pixels px;
        px.width = px.height = 1;
        px.rgba = {1, 2, 3, 255};
        return px;
      },
      1);
  ahead.want({"slow"});
  {
    // Waits until the thread is inside the decode. Without this, load could find the picture still
    // queued and the test would cover another case.
    std::unique_lock<std::mutex> lock(mutex);
    cv.wait(lock, [&] { return started; });
  }
  // The release needs a thread of its own, because this one is about to block in load. The 30 ms
  // give load time to start waiting.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::lock_guard<std::mutex> lock(mutex);
    release = true;
    cv.notify_all();
  });
  const std::optional<Pixels> px = ahead.load("slow");
  releaser.join();
  ASSERT_TRUE(px.has_value());
  EXPECT_EQ(px->rgba[2], 3);
  EXPECT_EQ(decodes.load(), 1);
}

// A clip that begins playing has its frames decoded next, ahead of the rest of the scene; what
// is decoded or handed over already is left alone.
TEST(DecodeAhead, HurriedPicturesJumpTheQueueInTheirOrder) {
  std::mutex mutex;
  std::condition_variable cv;
  bool started = false, release = false;
  std::vector<std::string> order;
  DecodeAhead ahead(
      [&](const std::string& path) -> std::optional<Pixels> {
        std::unique_lock<std::mutex> lock(mutex);
        order.push_back(path);
        started = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
        Pixels px;
        px.width = px.height = 1;
        px.rgba = {1, 2, 3, 255};
        return px;
      },
      1);
  // With a single decoder thread the order is strict. It is stuck in "first" until released, so
  // the other four are certain to be still queued when hurry is called.
  ahead.want({"first", "a", "b", "c", "d"});
  {
    std::unique_lock<std::mutex> lock(mutex);
    cv.wait(lock, [&] { return started; });
  }
  // "first" is already being decoded and stays as it is, and "unnamed" was not wanted and is
  // ignored. So d and b move to the front in the order given here, and a and c follow in their old
  // order.
  ahead.hurry({"first", "d", "unnamed", "b"});
  {
    const std::lock_guard<std::mutex> lock(mutex);
    release = true;
    cv.notify_all();
  }
  ahead.waitIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "d", "b", "a", "c"}));
  for (const char* path : {"a", "b", "c", "d", "first"}) {
    EXPECT_TRUE(ahead.load(path).has_value()) << path;
    EXPECT_TRUE(ahead.lastLoadWasAhead()) << path;
  }
  EXPECT_EQ(order.size(), 5u) << "nothing decoded twice, nothing unnamed decoded";
}

TEST(DecodeAhead, AFramesPicturesComeFirstThenHiddenOnesAndMasksButNoneTheRendererHolds) {
  DisplayContext ctx;
  Group root;
  auto picture = [&](Group& parent, const char* path, bool visible) -> Image& {
    Image& img = parent.insert(std::make_unique<Image>(ctx, path));
    img.setSize(100, 100);
    img.visible = visible;
    return img;
  };
  picture(root, "images/room.jpg", true);
  picture(root, "images/clip2.jpg", false);
  Group& inner = root.insert(std::make_unique<Group>());
  Image& lid = picture(inner, "images/lid.png", true);
  lid.mask = Mask{ctx.paths.intern("images/lidmask.png"), 0, 0, 1, 1, 100, 100};
  picture(root, "images/bar.png", true);
  picture(root, "images/icon.png", false);

  // Drawing the tree fills the list with what this frame shows; the hidden pictures are found in
  // the tree itself.
  DrawList frame;
  DrawState s;
  s.out = &frame;
  root.draw(s);
  // One visible and one hidden picture are held already, so both kinds are seen to be left out.
  const std::set<std::string> held = {"images/bar.png", "images/icon.png"};
  const std::vector<std::string> order =
      picturesAhead(frame, root, [&](const std::string& p) { return held.count(p) != 0; });
  // The hidden clip frame stands second in the tree but comes last, after the visible pictures and
  // the mask one of them needs.
  const std::vector<std::string> expected = {"images/room.jpg", "images/lid.png",
                                             "images/lidmask.png", "images/clip2.jpg"};
  EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace tv
