#pragma once
// Where the renderer gets picture pixels. The desktop decodes files with SDL2_image; the browser
// hands over pictures of its own.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/assetinfo.hpp"

namespace tv {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // row by row from the top, four bytes a pixel
  bool premultiplied = false;       // colour already multiplied by alpha
};

// Multiplies each colour by its alpha, as pictures are uploaded; once only.
inline void premultiply(Pixels& px) {
  if (px.premultiplied) return;
  const std::size_t size = std::min(
      px.rgba.size(), static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height) * 4);
  for (std::size_t i = 0; i + 3 < size; i += 4) {
    const unsigned a = px.rgba[i + 3];
    if (a == 255) continue;
    for (std::size_t k = 0; k < 3; ++k)
      px.rgba[i + k] = static_cast<unsigned char>((px.rgba[i + k] * a + 127) / 255);
  }
  px.premultiplied = true;
}

class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // The picture at `path` ("images/cell.jpg"), or nothing if it is missing or does not decode.
  virtual std::optional<Pixels> load(const std::string& path) = 0;
};

// A mask picture's brightness for touches, one byte a pixel: its red channel times its alpha,
// as the renderer applies a mask.
inline GreyImage maskBrightness(const Pixels& px) {
  GreyImage grey;
  grey.width = px.width;
  grey.height = px.height;
  grey.pixels.resize(static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height));
  for (std::size_t i = 0; i < grey.pixels.size(); ++i)
    grey.pixels[i] = static_cast<unsigned char>((px.rgba[i * 4] * px.rgba[i * 4 + 3] + 127) / 255);
  return grey;
}

}  // namespace tv
