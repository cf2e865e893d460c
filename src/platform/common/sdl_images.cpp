/*
 * Turns picture files into tightly packed RGBA pixels by way of SDL surfaces, and writes such
 * pixels out as JPEG. The image source and the mask decoder both go through decodePicture, which
 * keeps no state between calls.
 */
#include "platform/common/sdl_images.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace tv {

bool writeJpeg(const std::string& file, const Pixels& pixels, int quality) {
  // Four bytes a pixel with no padding between rows: 100 by 50 pixels need at least 20000 bytes.
  const std::size_t row = static_cast<std::size_t>(pixels.width) * 4;
  // Beyond 65500 pixels either way the encoder fails, and not cleanly.
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > 65500 || pixels.height > 65500 ||
      pixels.rgba.size() < row * static_cast<std::size_t>(pixels.height))
    return false;
  // SDL only reads the pixels here, whatever the signature says.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
      static_cast<int>(row), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SaveJPG(surface, file.c_str(), quality) == 0;
  // The surface only borrowed the pixels, so freeing it leaves the caller's buffer alone.
  SDL_FreeSurface(surface);
  return ok;
}

std::optional<Pixels> decodePicture(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return std::nullopt;
  // A picture with no alpha of any kind (a JPEG) is premultiplied as it stands.
  const bool opaque = loaded->format->Amask == 0 && !loaded->format->palette &&
                      SDL_HasColorKey(loaded) == SDL_FALSE;
  // Palette, grey and 24-bit pictures all come out as bytes in the order R, G, B, A.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Pixels px;
  px.width = rgba->w;
  px.height = rgba->h;
  px.premultiplied = opaque;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  px.rgba.resize(row * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width * 4, while Pixels holds
  // no padding.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&px.rgba[static_cast<std::size_t>(y) * row],
                static_cast<const unsigned char*>(rgba->pixels) +
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return px;
}

std::optional<Pixels> SdlImageSource::load(const std::string& path) {
  return decodePicture(root_ + "/" + path);
}

std::optional<GreyImage> SdlMaskDecoder::operator()(const std::string& file) const {
  std::optional<Pixels> px = decodePicture(file);
  if (!px) return std::nullopt;
  return maskBrightness(*px);
}

}  // namespace tv
