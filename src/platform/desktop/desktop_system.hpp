#pragma once
// The device as the game sees it on a desktop. THORNVAULT_MODEL and THORNVAULT_PIXELS stand in for
// a phone's or tablet's model name and screen, to try their layouts.

#include <functional>
#include <string>

#include "engine/platform.hpp"

namespace tv {

class DesktopSystem : public System {
 public:
  explicit DesktopSystem(std::function<void(const std::string&)> report = {})
      : report_(std::move(report)) {}

  std::string modelName() override;
  // The display's long side in pixels (needs SDL's video started).
  int pixelHeight() override;
  void openUrl(const std::string& url) override;

 private:
  std::function<void(const std::string&)> report_;
};

}  // namespace tv
