#pragma once
// What the room tests share: a game with no pictures or sounds on disk, and the pictures of a
// scene's display found by their path.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.hpp"
#include "tools/play/runner.hpp"

namespace tv::testkit {

inline play::Options headless(std::string assets = "no-assets-here") {
  play::Options o;
  o.assets = std::move(assets);
  return o;
}

// Every picture under `root`, groups included, whose path begins with `prefix`, in drawing order.
inline std::vector<const Image*> imagesUnder(const Node& root, std::string_view prefix) {
  std::vector<const Image*> found;
  std::function<void(const Node&)> visit = [&](const Node& n) {
    if (const auto* image = dynamic_cast<const Image*>(&n)) {
      if (image->path().starts_with(prefix)) found.push_back(image);
    } else if (const auto* group = dynamic_cast<const Group*>(&n)) {
      for (const auto& child : group->children()) visit(*child);
    }
  };
  visit(root);
  return found;
}

}  // namespace tv::testkit
