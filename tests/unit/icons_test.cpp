// Every item's icon, as finished in assets/images, keeps the thing it shows inside the opening of
// its slot in the bar, in every device class: nothing stands out over the bar's frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/hud.hpp"
#include "inventory/inventory.hpp"
#include "platform/common/sdl_images.hpp"
#include "tools/play/headless.hpp"
#include "tools/play/runner.hpp"

namespace tv {
namespace {

// What the bar's pictures paint, in their own pixels: the bar picture is 1118 x 94 with each slot's
// well 76 x 72, its middle 4 below the bar's; the select frame is 92 x 98 with its ring's inner
// edge 8.25 inside each side.
constexpr float kBarW = 1118, kBarH = 94, kWellW = 76, kWellH = 72, kWellDrop = 4;
constexpr float kFrameW = 92, kFrameH = 98, kFrameRing = 8.25f;
constexpr float kMargin = 2;  // content units the thing keeps from the opening's edge
constexpr int kOpaque = 40;   // alpha above which a pixel counts as the thing

// The opening about the icon's centre, in content units: the well within the select frame's ring.
struct Opening {
  float left, right, top, bottom;
};

struct Class {
  const char* model;
  int pixels;
  Opening opening{};
  Vec2 icon{};
};

Class measure(const char* model, int pixels) {
  play::Options o;
  o.assets = "no-assets-here";
  play::Session s(o);
  s.system.model = model;
  s.system.pixels = pixels;
  s.launch();
  GameState& g = s.state();
  g.scenes.gotoScene("cell");
  g.scenes.settle();
  const Image& bar = *g.hud.uibar;
  const Image& frame = *g.hud.uiselect;
  const Vec2 icon = iconSize(g), slot = slotCentre(g, 1), framed = frameCentre(g, 1);
  const float sx = bar.width() / kBarW, sy = bar.height() / kBarH;
  const float well = bar.y + kWellDrop * sy - slot.y;  // the well's middle below the icon's
  const float ringX = kFrameRing * frame.width() / kFrameW;
  const float ringY = kFrameRing * frame.height() / kFrameH;
  const float halfW = std::min(kWellW / 2 * sx, frame.width() / 2 - ringX);
  Opening o2;
  o2.left = -halfW;
  o2.right = halfW;
  o2.top = std::max(well - kWellH / 2 * sy, framed.y - slot.y - (frame.height() / 2 - ringY));
  o2.bottom = std::min(well + kWellH / 2 * sy, framed.y - slot.y + (frame.height() / 2 - ringY));
  return {model, pixels, o2, icon};
}

TEST(Icons, EveryThingStaysInsideItsSlotsOpeningInEveryDeviceClass) {
  const Class classes[] = {measure("desktop", 1080), measure("iPhone3,1", 960),
                           measure("iPad2,1", 1024)};
  const std::string root = std::string(THORNVAULT_SOURCE_DIR) + "/assets/images/";
  for (int i = 1; i <= kItemCount; ++i) {
    const std::string id(info(itemAt(i)).id);
    const auto px = decodePicture(root + id + "ui.png");
    ASSERT_TRUE(px) << id;
    int x0 = px->width, x1 = -1, y0 = px->height, y1 = -1;
    for (int y = 0; y < px->height; ++y)
      for (int x = 0; x < px->width; ++x)
        if (px->rgba[(static_cast<std::size_t>(y) * px->width + x) * 4 + 3] > kOpaque) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x + 1);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y + 1);
        }
    ASSERT_GE(x1, 0) << id << " shows nothing";
    for (const Class& c : classes) {
      // The picture is drawn at the icon's size, centred on the slot.
      const auto at = [](int p, int n, float size) { return (static_cast<float>(p) / n - 0.5f) * size; };
      const Opening& o = c.opening;
      const float out = std::max({o.left + kMargin - at(x0, px->width, c.icon.x),
                                  at(x1, px->width, c.icon.x) - (o.right - kMargin),
                                  o.top + kMargin - at(y0, px->height, c.icon.y),
                                  at(y1, px->height, c.icon.y) - (o.bottom - kMargin)});
      EXPECT_LE(out, 0) << id << "ui.png stands " << out << " units out of its slot's opening on "
                        << c.model;
    }
  }
}

}  // namespace
}  // namespace tv
