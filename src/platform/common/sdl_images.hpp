#pragma once
// Picture files decoded with SDL2_image: pixels for the renderer and greyscale masks for touches.

#include <optional>
#include <string>

#include "engine/assetinfo.hpp"
#include "platform/gl/texture_source.hpp"

namespace tv {

// RGBA pixels of a PNG or JPEG file, not premultiplied; nothing if it is missing or does not
// decode.
std::optional<Pixels> decodePicture(const std::string& file);

// Writes the pixels as a JPEG of this quality (1..100), their alpha left out; false if it cannot
// (a side over 65500 pixels among the reasons).
bool writeJpeg(const std::string& file, const Pixels& pixels, int quality);

// Pictures by path under one folder ("images/cell.jpg" -> <root>/images/cell.jpg).
class SdlImageSource : public TextureSource {
 public:
  explicit SdlImageSource(std::string root) : root_(std::move(root)) {}
  std::optional<Pixels> load(const std::string& path) override;

 private:
  std::string root_;
};

// A mask picture's brightness, one byte a pixel: its red channel times its alpha, as the renderer
// applies it. For tv::FileAssets.
struct SdlMaskDecoder {
  std::optional<GreyImage> operator()(const std::string& file) const;
};

}  // namespace tv
