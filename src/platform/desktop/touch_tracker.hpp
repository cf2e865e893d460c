#pragma once
// Turns mouse and finger events into the game's single touch. One pointer at a time: others are
// ignored while it is down. A touch that begins in a black border is dropped whole; one that ends
// there is cancelled at the nearest point of the content area.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/display.hpp"
#include "platform/gl/viewport.hpp"

namespace tv {

class TouchTracker {
 public:
  using Pointer = std::int64_t;  // 0: the mouse; fingers count from 1

  std::optional<Touch> down(Pointer p, Vec2 at) {
    if (active_ || !insideContent(at)) return std::nullopt;
    active_ = true;
    pointer_ = p;
    start_ = at;
    return make(Touch::began, at);
  }

  std::optional<Touch> move(Pointer p, Vec2 at) {
    if (!active_ || p != pointer_ || !insideContent(at)) return std::nullopt;
    return make(Touch::moved, at);
  }

  std::optional<Touch> up(Pointer p, Vec2 at) {
    if (!active_ || p != pointer_) return std::nullopt;
    active_ = false;
    if (insideContent(at)) return make(Touch::ended, at);
    return make(Touch::cancelled, {std::clamp(at.x, 0.0f, float(kContentWidth)),
                                   std::clamp(at.y, 0.0f, float(kContentHeight))});
  }

  bool active() const { return active_; }

 private:
  Touch make(Touch::Phase phase, Vec2 at) const {
    Touch t;
    t.phase = phase;
    t.x = at.x;
    t.y = at.y;
    t.xStart = start_.x;
    t.yStart = start_.y;
    return t;
  }

  bool active_ = false;
  Pointer pointer_ = 0;
  Vec2 start_;
};

}  // namespace tv
