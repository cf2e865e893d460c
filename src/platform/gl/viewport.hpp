#pragma once
// The content area (1136 x 640 units) letterboxed into a drawable: scaled uniformly to the largest
// size that fits, and centred.

#include <algorithm>
#include <cmath>

#include "engine/geometry.hpp"

namespace tv {

inline constexpr int kContentWidth = 1136;
inline constexpr int kContentHeight = 640;

// A rectangle in pixels, origin at the top left of the drawable.
struct Viewport {
  int x = 0, y = 0, w = 0, h = 0;
};

inline Viewport letterbox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const double s = std::min(static_cast<double>(width) / kContentWidth,
                            static_cast<double>(height) / kContentHeight);
  const int w = std::clamp(static_cast<int>(std::lround(kContentWidth * s)), 1, width);
  const int h = std::clamp(static_cast<int>(std::lround(kContentHeight * s)), 1, height);
  return {(width - w) / 2, (height - h) / 2, w, h};
}

// The content point under pixel (px, py), origin at the top left; its coordinates may lie outside
// 0..1136 and 0..640 when the pixel is in a black border.
inline Vec2 toContent(const Viewport& v, float px, float py) {
  if (v.w <= 0 || v.h <= 0) return {-1, -1};
  return {(px - v.x) * kContentWidth / v.w, (py - v.y) * kContentHeight / v.h};
}

inline bool insideContent(Vec2 p) {
  return p.x >= 0 && p.x <= kContentWidth && p.y >= 0 && p.y <= kContentHeight;
}

}  // namespace tv
