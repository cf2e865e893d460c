#pragma once
// Draws a frame's quads with OpenGL ES 2 (GLSL ES 1.00, nothing WebGL lacks). Consecutive quads
// that share picture, mask and blend go out in one draw call from a vertex buffer filled once a
// frame. Pictures are uploaded premultiplied and cached by path until they go unused.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/drawlist.hpp"
#include "platform/gl/texture_source.hpp"
#include "platform/gl/viewport.hpp"

namespace tv {

// How the desktop lets textures go after each frame: those no frame used for kKeepFrames frames
// (the scenes left behind), or every one the frame did not use once more than kTextureBudget
// bytes are held.
inline constexpr unsigned kKeepFrames = 300;
inline constexpr std::size_t kTextureBudget = 48u << 20;

class Renderer {
 public:
  struct Stats {
    int quads = 0;      // quads drawn (missing pictures and invisible quads left out)
    int drawCalls = 0;  // draw calls made for them
    int uploads = 0;    // pictures uploaded for this frame
  };

  // Needs the GL ES 2 context that it will draw with to be current, now and at every call.
  explicit Renderer(TextureSource& source);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Told each missing or undecodable picture once.
  void setMissingReport(std::function<void(const std::string& path)> report);
  // Takes pictures from another source from now on; cached pictures of the old one are dropped.
  void setSource(TextureSource& source);

  // Clears the current framebuffer (width x height pixels) to black and draws the list into the
  // letterboxed content area.
  void draw(const DrawList& list, int width, int height);
  // The same into a given content rectangle (top-left origin).
  void draw(const DrawList& list, const Viewport& content, int width, int height);

  const Stats& lastFrame() const { return stats_; }
  // Frames drawn so far.
  std::uint64_t frame() const;

  // Frees the pictures that no frame of the last `frames` used.
  void dropUnused(unsigned frames);
  void dropAll();
  std::size_t textureCount() const;
  // Whether the picture is uploaded (or known to be missing) and so needs no decoding.
  bool holds(const std::string& path) const;
  std::size_t textureBytes() const;  // mipmaps included

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Stats stats_;
};

}  // namespace tv
