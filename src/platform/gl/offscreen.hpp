#pragma once
// Drawing without a display: a GL ES 2 context of its own (EGL on Mesa's surfaceless platform, or a
// pbuffer where that is missing) rendering into a framebuffer object, read back as pixels. Serves
// the play scripts' `shot` and the renderer's tests; works with no X server and no GPU.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/drawlist.hpp"
#include "platform/gl/renderer.hpp"
#include "platform/gl/texture_source.hpp"

namespace tv {

class Offscreen {
 public:
  // Nothing if no GL ES 2 context can be had; the reason then goes to *error.
  static std::unique_ptr<Offscreen> create(std::string* error = nullptr);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  // Draws the list letterboxed into width x height pixels and reads the frame back: opaque RGBA,
  // rows from the top. Nothing if the context is lost or the size is not drawable.
  std::optional<Pixels> render(const DrawList& list, TextureSource& source, int width, int height);

  // The renderer behind `render`, for its counters, its picture cache and its missing report.
  Renderer& renderer() { return *renderer_; }

 private:
  struct Context;
  explicit Offscreen(std::unique_ptr<Context> context);
  bool makeCurrent();
  std::unique_ptr<Context> context_;
  std::unique_ptr<Renderer> renderer_;
};

// Writes opaque RGB; false (and a reason in *error) if the file cannot be written. `fast` trades
// size for speed (several times quicker, files about half as big again), for many shots in a row.
bool writePng(const std::string& file, const Pixels& pixels, std::string* error = nullptr,
              bool fast = false);

// Draws the list at width x height into a PNG file, with one context kept for the whole process so
// that it can be called any number of times. Pictures stay cached between calls while the same
// source is passed. Missing pictures and failures are told to `report`, one line each.
bool renderToPng(const DrawList& list, TextureSource& source, const std::string& file, int width,
                 int height, const std::function<void(const std::string&)>& report = {},
                 bool fast = false);

}  // namespace tv
