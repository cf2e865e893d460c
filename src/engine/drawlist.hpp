#pragma once
// What the engine hands to a renderer for one frame: textured quads in drawing order.
// The renderer batches consecutive quads that share texture, mask and blend.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace tv {

enum class Blend : std::uint8_t { alpha, add, screen };

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

// A picture file by path ("images/cell.jpg"); empty means a solid colour.
using TextureKey = const std::string*;

struct Quad {
  TextureKey texture = nullptr;  // nullptr: solid colour
  Vec2 corner[4];                // content units: top left, top right, bottom right, bottom left
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // texture rectangle (0..1); glyphs use part of a sheet
  Rgba color;                            // tint and opacity, not premultiplied
  Blend blend = Blend::alpha;
  TextureKey mask = nullptr;  // greyscale mask picture, or nullptr
  Affine maskFromContent;     // maps a content point to mask coordinates (0..1 inside the mask)
};

struct DrawList {
  std::vector<Quad> quads;
  void clear() { quads.clear(); }
};

}  // namespace tv
