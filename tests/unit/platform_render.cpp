// The renderer drawn offscreen and read back: blends, masks, placement, batching, the picture
// cache and PNG shots.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/common/sdl_images.hpp"
#include "platform/gl/offscreen.hpp"

namespace tv {
namespace {

// Quarter size: content units map to pixels by 4 exactly.
constexpr int kW = kContentWidth / 4, kH = kContentHeight / 4;

// Channels run from 0 to 1. Alpha is left out because the checks look only at the colour that ends
// up in the frame.
struct Colour {
  float r, g, b;
};

// Pictures held in memory, counting how often each is asked for.
struct MemorySource : TextureSource {
  // A test may add pictures at any time, but the renderer caches what it has loaded and sees a
  // changed picture only after dropping the old one.
  std::map<std::string, Pixels> pictures;
  std::map<std::string, int> asked;
  std::optional<Pixels> load(const std::string& path) override {
    // Counted before the lookup, so requests for missing pictures count as well.
    ++asked[path];
    auto it = pictures.find(path);
    if (it == pictures.end()) return std::nullopt;
    // Returns a copy, so the same picture can be loaded again after the renderer has dropped it.
    return it->second;
  }
  void add(const std::string& path, int w, int h, auto pixelAt) {
    // Builds the picture row by row from the top, four bytes to a pixel, with straight alpha.
    // Adding a path again replaces its picture.
    Pixels p;
    p.width = w;
    p.height = h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::array<unsigned char, 4> c = pixelAt(x, y);
        p.rgba.insert(p.rgba.end(), c.begin(), c.end());
      }
    pictures[path] = std::move(p);
  }
};

// An upright rectangle in content units, its corners running clockwise from the top left as seen
// on screen.
Quad rect(float x, float y, float w, float h, Rgba color = {},
          const std::string* texture = nullptr) {
  Quad q;
  // The quad keeps only a pointer to the name, so the string must live until the list has been
  // drawn. That is why the tests hold their paths in named variables.
  q.texture = texture;
  q.corner[0] = {x, y};
  q.corner[1] = {x + w, y};
  q.corner[2] = {x + w, y + h};
  q.corner[3] = {x, y + h};
  q.color = color;
  return q;
}

Quad fullScreen(Rgba color) {
  return rect(0, 0, kContentWidth, kContentHeight, color);
}

class RenderTest : public ::testing::Test {
 protected:
  // One GL context serves all the tests of this fixture, created once and held as a plain pointer
  // until TearDownTestSuite deletes it.
  static void SetUpTestSuite() {
    std::string why;
    off_ = Offscreen::create(&why).release();
    ASSERT_NE(off_, nullptr) << "no offscreen GL ES 2 context: " << why;
  }
  static void TearDownTestSuite() {
    delete off_;
    off_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(off_, nullptr);
    // The tests share one renderer and reuse names: "images/a.png" is 2 x 2 in one and 64 x 64 in
    // another. Without this a cached picture would carry over and upset the upload and byte
    // counts.
    off_->renderer().dropAll();
    // The callback captures this test object, which is gone once the test ends, while the renderer
    // lives on. TearDown therefore has to clear it.
    off_->renderer().setMissingReport([this](const std::string& p) { missing.push_back(p); });
  }
  void TearDown() override {
    // gtest calls TearDown even after SetUp has failed, so the context may be null here.
    if (off_) off_->renderer().setMissingReport({});
  }

  // Draws and returns the frame.
  Pixels draw(const DrawList& list, int w = kW, int h = kH) {
    auto px = off_->render(list, source, w, h);
    EXPECT_TRUE(px.has_value());
    return px ? *px : Pixels{};
  }
  // The pixel under content point (x, y) at quarter size.
  static Colour at(const Pixels& p, float x, float y) {
    // Row 0 of the pixels is the top of the picture. Content point (550, 300) becomes pixel (137,
    // 75), and its red byte sits at (75 * width + 137) * 4.
    const int px = static_cast<int>(x / 4), py = static_cast<int>(y / 4);
    const unsigned char* c = &p.rgba[(static_cast<std::size_t>(py) * p.width + px) * 4];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f};
  }
  // Covers the last frame only, so a test must read it before drawing again.
  const Renderer::Stats& stats() const { return off_->renderer().lastFrame(); }

  static Offscreen* off_;
  MemorySource source;
  std::vector<std::string> missing;
};
Offscreen* RenderTest::off_ = nullptr;

void expectColour(Colour got, Colour want, const std::string& what) {
  // Two and a half steps of an 8-bit channel, which leaves room for rounding in the picture, in
  // the blend and in the frame.
  const float tol = 2.5f / 255;
  EXPECT_NEAR(got.r, want.r, tol) << what;
  EXPECT_NEAR(got.g, want.g, tol) << what;
  EXPECT_NEAR(got.b, want.b, tol) << what;
}

// The wanted colours are worked out on the CPU from each blend's formula. For green, with c = 1, d
// = 0.25 and a = 0.5, alpha gives 0.5 + 0.125 = 0.625, add gives 0.5 + 0.25 = 0.75, and screen
// gives 0.25 + 0.5 * 0.75 = 0.625.
TEST_F(RenderTest, BlendsMixPremultipliedColourWithTheQuadsAlpha) {
  const std::string half = "images/halfred.png";  // straight alpha: red at alpha 128
  source.add(half, 4, 4, [](int, int) { return std::array<unsigned char, 4>{255, 0, 0, 128}; });
  const Colour d{0.5f, 0.25f, 0.0f};
  const Colour c{0.5f, 1.0f, 0.25f};
  const float a = 0.5f;
  // Applies the formula f to each channel of a source and a backdrop colour.
  auto mix = [](Colour x, Colour y, auto f) {
    return Colour{f(x.r, y.r), f(x.g, y.g), f(x.b, y.b)};
  };
  struct Case {
    std::string name;
    Blend blend;
    const std::string* texture;
    Colour want;
  };
  const float ta = 128.0f / 255;  // the picture's own alpha
  // About 0.5 * 0.502 = 0.251. The picture is pure red, so in the picture cases green and blue get
  // nothing from it: alpha only fades the backdrop there, while add and screen leave it alone.
  const float pa = a * ta;        // a tinted, faded picture: both alphas
  const Case cases[] = {
      {"alpha", Blend::alpha, nullptr,
       mix(c, d, [&](float s, float t) { return s * a + t * (1 - a); })},
      {"add", Blend::add, nullptr,
       mix(c, d, [&](float s, float t) { return std::min(1.0f, s * a + t); })},
      // Screen at opacity a: a of the way from the backdrop to 1 - (1 - s)(1 - t).
      {"screen", Blend::screen, nullptr,
       mix(c, d, [&](float s, float t) { return t + a * (1 - (1 - s) * (1 - t) - t); })},
      {"alpha picture",
       Blend::alpha,
       &half,
       {c.r * pa + d.r * (1 - pa), d.g * (1 - pa), d.b * (1 - pa)}},
      {"add picture", Blend::add, &half, {d.r + c.r * pa, d.g, d.b}},
      {"screen picture", Blend::screen, &half, {d.r + c.r * pa * (1 - d.r), d.g, d.b}},
  };
  for (const Case& k : cases) {
    DrawList list;
    // An opaque backdrop in a known colour, so that the result depends on the blend alone and not
    // on what the frame was cleared to.
    list.quads.push_back(fullScreen({d.r, d.g, d.b, 1}));
    Quad q = rect(400, 200, 300, 200, {c.r, c.g, c.b, a}, k.texture);
    q.blend = k.blend;
    list.quads.push_back(q);
    const Pixels p = draw(list);
    expectColour(at(p, 550, 300), k.want, k.name);
    // The backdrop away from the quad must not change, whichever blend is in use.
    expectColour(at(p, 100, 100), d, k.name + " outside the quad");
  }
}

// A masked quad shows only where the mask is light, and nothing outside the square that the mask
// covers, however far the quad itself reaches.
TEST_F(RenderTest, MaskHidesWhereItIsDarkAndOutsideItsSquare) {
  // Left half black, right half white.
  const std::string mask = "images/halfmask.png";
  source.add(mask, 16, 16, [](int x, int) {
    const unsigned char v = x < 8 ? 0 : 255;
    return std::array<unsigned char, 4>{v, v, v, 255};
  });
  DrawList list;
  // The quad is wider than the mask's square (400..800 x 100..500 in content units).
  Quad q = rect(300, 100, 600, 400, {1, 1, 1, 1});
  q.mask = &mask;
  // The right-hand transform applies first: the square's corner (400, 100) moves to the origin and
  // its 400 units shrink to 1. So x = 480 becomes 0.2 in the dark half, 720 becomes 0.8 in the
  // light half, and 350 becomes -0.125, outside the mask.
  q.maskFromContent = Affine::scale(1 / 400.0f, 1 / 400.0f) * Affine::translate(-400, -100);
  list.quads.push_back(q);
  const Pixels p = draw(list);
  expectColour(at(p, 480, 300), {0, 0, 0}, "dark half");
  expectColour(at(p, 720, 300), {1, 1, 1}, "light half");
  expectColour(at(p, 350, 300), {0, 0, 0}, "left of the mask");
  expectColour(at(p, 850, 300), {0, 0, 0}, "right of the mask");

  // A missing mask leaves its square shown, as touches see it, and is told once.
  const std::string gone = "images/nomask.png";
  // Only the name changes. The placement stays, so the square is still known although its picture
  // is not.
  list.quads[0].mask = &gone;
  const Pixels p2 = draw(list);
  expectColour(at(p2, 480, 300), {1, 1, 1}, "missing mask inside its square");
  expectColour(at(p2, 350, 300), {0, 0, 0}, "missing mask outside its square");
  EXPECT_EQ(missing, std::vector<std::string>{gone});
}

TEST_F(RenderTest, QuadsLandWhereTheirCornersAre) {
  DrawList list;
  list.quads.push_back(rect(0, 0, 100, 100, {1, 0, 0, 1}));  // top left
  // A 200-unit square turned 45 degrees about (800, 320): a diamond reaching 141 units out.
  Quad d = rect(-100, -100, 200, 200, {0, 1, 0, 1});
  const Affine turn = Affine::translate(800, 320) * Affine::rotate(45);
  // Corners are stored as final content positions, so a turned quad is simply one whose corners
  // were moved beforehand.
  for (Vec2& c : d.corner) c = turn.apply(c);
  list.quads.push_back(d);
  const Pixels p = draw(list);
  expectColour(at(p, 20, 20), {1, 0, 0}, "top left");
  // If the frame were read back upside down, the red square would show up here.
  expectColour(at(p, 20, 620), {0, 0, 0}, "bottom left");
  expectColour(at(p, 800, 320), {0, 1, 0}, "diamond centre");
  // Along an axis the diamond reaches 141 units, so 125 is inside it, though the unturned square
  // ended at 100.
  expectColour(at(p, 800, 320 - 125), {0, 1, 0}, "diamond tip, beyond the unturned square");
  expectColour(at(p, 800 + 125, 320), {0, 1, 0}, "diamond side tip");
  // On the diagonal, 90 + 90 = 180 lies beyond 141 and so outside the diamond, though the unturned
  // square covered this point.
  expectColour(at(p, 800 - 90, 320 - 90), {0, 0, 0}, "corner of the unturned square");
}

TEST_F(RenderTest, ContentIsLetterboxedIntoOtherShapes) {
  DrawList list;
  list.quads.push_back(fullScreen({1, 1, 1, 1}));
  // 284 wide: content scale 0.25, so 160 rows of content centred in 300.
  const Pixels p = draw(list, 284, 300);
  auto white = [&](int x, int y) {
    return p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4] > 128;
  };
  EXPECT_FALSE(white(142, 60));
  EXPECT_TRUE(white(142, 80));
  EXPECT_TRUE(white(142, 150));
  EXPECT_TRUE(white(142, 219));
  EXPECT_FALSE(white(142, 240));
}

// Each case builds a list and gives the quads actually drawn and the draw calls they should take.
// A new call is needed where the picture, the mask or the blend differs from the quad before.
TEST_F(RenderTest, ConsecutiveQuadsSharingPictureMaskAndBlendShareADrawCall) {
  const std::string a = "images/a.png", b = "images/b.png", m = "images/m.png";
  auto opaque = [](int, int) { return std::array<unsigned char, 4>{200, 200, 200, 255}; };
  source.add(a, 2, 2, opaque);
  source.add(b, 2, 2, opaque);
  source.add(m, 2, 2, opaque);
  const std::string gone = "images/gone.png";
  struct Case {
    std::string name;
    std::function<void(DrawList&)> build;
    int quads, calls;
  };
  const Case cases[] = {
      {"500 solid quads",
       [&](DrawList& l) {
         for (int i = 0; i < 500; ++i) l.quads.push_back(rect(i, 0, 5, 5));
       },
       500, 1},
      {"one picture",
       [&](DrawList& l) {
         for (int i = 0; i < 300; ++i) l.quads.push_back(rect(i, 0, 5, 5, {}, &a));
       },
       300, 1},
      {"two pictures alternating",
       [&](DrawList& l) {
         // Grouping these by picture would save calls but change which quad lies on top where they
         // overlap, so the list's order is kept and each change costs a call.
         for (int i = 0; i < 10; ++i) l.quads.push_back(rect(i, 0, 5, 5, {}, i % 2 ? &a : &b));
       },
       10, 10},
      {"two runs",
       [&](DrawList& l) {
         for (int i = 0; i < 20; ++i) l.quads.push_back(rect(i, 0, 5, 5, {}, i < 10 ? &a : &b));
       },
       20, 2},
      {"blend changes",
       [&](DrawList& l) {
         for (int i = 0; i < 20; ++i) {
           l.quads.push_back(rect(i, 0, 5, 5, {}, &a));
           // One change half way through makes two runs of ten, each with a single call.
           if (i >= 10) l.quads.back().blend = Blend::add;
         }
       },
       20, 2},
      {"mask changes",
       [&](DrawList& l) {
         for (int i = 0; i < 20; ++i) {
           l.quads.push_back(rect(i, 0, 5, 5, {}, &a));
           if (i >= 10) l.quads.back().mask = &m;
         }
       },
       20, 2},
      {"missing and invisible quads are left out",
       [&](DrawList& l) {
         // Two of the 20 are skipped, one for its missing picture and one for its zero alpha. The
         // quads on either side still join into one call, since nothing is drawn between them.
         for (int i = 0; i < 20; ++i) l.quads.push_back(rect(i, 0, 5, 5, {}, &a));
         l.quads[5].texture = &gone;
         l.quads[6].color.a = 0;
       },
       18, 1},
      {"more quads than one call's indices reach",
       [&](DrawList& l) {
         // A 16-bit index reaches 65536 corners, which is 16384 quads of four. 40000 quads split
         // into 16384, 16384 and 7232, hence three calls.
         for (int i = 0; i < 40000; ++i) l.quads.push_back(rect(i % 1000, 0, 1, 1));
       },
       40000, 3},
  };
  for (const Case& k : cases) {
    DrawList list;
    k.build(list);
    draw(list);
    // Counts what was drawn, not what the list held, as the case with left-out quads shows.
    EXPECT_EQ(stats().quads, k.quads) << k.name;
    EXPECT_EQ(stats().drawCalls, k.calls) << k.name;
  }
  EXPECT_EQ(missing, std::vector<std::string>{gone}) << "told once, however often drawn";
}

TEST_F(RenderTest, LargeBatchesStillDrawEveryQuad) {
  // Quads past the first draw call's reach must land in the right place too.
  DrawList list;
  // More than the 16384 quads of one call, all on the same spot, so that the yellow one added
  // after them falls into the second call.
  for (int i = 0; i < 20000; ++i) list.quads.push_back(rect(0, 0, 4, 4, {0, 0, 1, 1}));
  list.quads.push_back(rect(1000, 600, 40, 40, {1, 1, 0, 1}));
  const Pixels p = draw(list);
  EXPECT_EQ(stats().drawCalls, 2);
  // Had the second call reused corners from the first, this spot would be blank or blue.
  expectColour(at(p, 1020, 620), {1, 1, 0}, "last quad");
  expectColour(at(p, 1, 1), {0, 0, 1}, "first quads");
}

TEST_F(RenderTest, PicturesAreCachedAndDroppedWhenUnused) {
  const std::string a = "images/a.png", b = "images/b.png";
  auto px = [](int, int) { return std::array<unsigned char, 4>{0, 0, 0, 255}; };
  source.add(a, 64, 64, px);
  source.add(b, 32, 32, px);
  // Two lists that differ only in b, so that b can go unused while a stays in use.
  DrawList both, onlyA;
  both.quads = {rect(0, 0, 10, 10, {}, &a), rect(20, 0, 10, 10, {}, &b)};
  onlyA.quads = {rect(0, 0, 10, 10, {}, &a)};
  draw(both);
  // Uploads are counted for each frame: both pictures are new in the first one, and the later
  // frames find a in the cache.
  EXPECT_EQ(stats().uploads, 2);
  draw(onlyA);
  draw(onlyA);
  EXPECT_EQ(stats().uploads, 0);
  EXPECT_EQ(source.asked[a], 1);
  EXPECT_EQ(off_->renderer().textureCount(), 2u);
  const std::size_t bothBytes = off_->renderer().textureBytes();
  // 64 * 64 + 32 * 32 = 5120 pixels of four bytes make 20480. This is a lower bound, since smaller
  // copies of a picture for mipmapping take more.
  EXPECT_GE(bothBytes, (64u * 64 + 32 * 32) * 4);
  // b was drawn in the first of three frames and a in the last, so an age of two frames drops b
  // alone.
  off_->renderer().dropUnused(2);  // b was last drawn two frames ago
  EXPECT_EQ(off_->renderer().textureCount(), 1u);
  EXPECT_GE(off_->renderer().textureBytes(), 64u * 64 * 4);
  EXPECT_LT(off_->renderer().textureBytes(), bothBytes);
  draw(both);
  // Only b has to come back. The next line shows that it was asked of the source again, not kept
  // somewhere else.
  EXPECT_EQ(stats().uploads, 1);
  EXPECT_EQ(source.asked[b], 2);
}

TEST_F(RenderTest, PicturesDrawnSmallerStaySmooth) {
  // Stripes one pixel wide, one white in three, drawn at a quarter of their size: without
  // mipmaps the samples land on single stripes and flicker between black and white.
  const std::string stripes = "images/stripes.png";
  // On average a third of the columns are white, so a well filtered pixel comes out near 0.33.
  source.add(stripes, 256, 16, [](int x, int) {
    const unsigned char v = x % 3 == 0 ? 255 : 0;
    return std::array<unsigned char, 4>{v, v, v, 255};
  });
  DrawList list;
  list.quads.push_back(rect(0, 0, 256, 16, {1, 1, 1, 1}, &stripes));  // 64 x 4 pixels
  const Pixels p = draw(list);
  // Skips two columns at each side, where filtering may reach past the picture's edge. Row 2 lies
  // within the four rows drawn.
  for (int x = 2; x < 62; ++x) {
    const float v = p.rgba[(static_cast<std::size_t>(2) * p.width + x) * 4] / 255.0f;
    // One drawn pixel covers four columns, of which one or two are white, so even a plain average
    // gives 0.25 or 0.5. The limits take in both and still reject pure black and pure white.
    EXPECT_GT(v, 0.15f) << "column " << x;
    EXPECT_LT(v, 0.55f) << "column " << x;
  }
}

// Uses no fixture: renderToPng is called without any GL set-up in the test, five times over, and
// each shot is read back from its file.
TEST(RenderToPng, WritesShotsAgainAndAgainInOneProcess) {
  MemorySource source;
  const std::string pic = "images/blue.png";
  source.add(pic, 8, 8, [](int, int) { return std::array<unsigned char, 4>{0, 0, 255, 255}; });
  std::vector<std::string> lines;
  auto report = [&](const std::string& l) { lines.push_back(l); };
  char dir[] = "/tmp/tv-shot-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  for (int i = 0; i < 5; ++i) {
    DrawList list;
    list.quads.push_back(rect(0, 0, 568, 320, {1, 0, 0, 1}));           // top left quarter red
    list.quads.push_back(rect(568, 320, 568, 320, {}, &pic));           // bottom right blue
    // If a shot showed the frame before it, the green check below would miss, because the square
    // sits 100 units further right each time. At y = 600 and x up to 420 it touches neither the
    // red nor the blue quarter.
    list.quads.push_back(rect(i * 100.0f, 600, 20, 20, {0, 1, 0, 1}));  // moves every shot
    const std::string file = std::string(dir) + "/shot" + std::to_string(i) + ".png";
    // The shot has the size of the content, so content units and pixels are the same and the
    // checks can use the numbers above.
    ASSERT_TRUE(renderToPng(list, source, file, kContentWidth, kContentHeight, report)) << i;
    const auto read = decodePicture(file);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->width, kContentWidth);
    ASSERT_EQ(read->height, kContentHeight);
    auto px = [&](int x, int y) {
      const unsigned char* c = &read->rgba[(static_cast<std::size_t>(y) * read->width + x) * 4];
      return std::array<int, 4>{c[0], c[1], c[2], c[3]};
    };
    EXPECT_EQ(px(100, 100), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(px(1000, 600), (std::array<int, 4>{0, 0, 255, 255}));
    // Nothing is drawn in the top right quarter: it must be black, and opaque in the file too.
    EXPECT_EQ(px(1000, 100), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(px(i * 100 + 10, 610), (std::array<int, 4>{0, 255, 0, 255}));
    // rmdir at the end removes only an empty folder.
    std::remove(file.c_str());
  }
  EXPECT_EQ(source.asked[pic], 1) << "the picture stays cached between shots";
  EXPECT_TRUE(lines.empty());
  // The folder does not exist, so writing fails, which must give false and exactly one line.
  EXPECT_FALSE(renderToPng({}, source, std::string(dir) + "/no/such/folder/x.png", 64, 36, report));
  EXPECT_EQ(lines.size(), 1u);
  rmdir(dir);
}

}  // namespace
}  // namespace tv
