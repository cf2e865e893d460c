/*
 * Answers the game's questions about the device from environment variables first, then from a
 * fixed default or from SDL, and hands web addresses to the desktop.
 */
#include "platform/desktop/desktop_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace tv {

std::string DesktopSystem::modelName() {
  const char* model = std::getenv("THORNVAULT_MODEL");
  return model ? model : "desktop";
}

int DesktopSystem::pixelHeight() {
  if (const char* pixels = std::getenv("THORNVAULT_PIXELS")) {
    char* end = nullptr;
    const long n = std::strtol(pixels, &end, 10);
    // The whole text must be a number: "1136px" stops at the p and is reported, and so is an empty
    // value.
    if (end != pixels && *end == '\0' && n > 0 && n < 100000) return static_cast<int>(n);
    if (report_) report_("THORNVAULT_PIXELS is not a number of pixels: " + std::string(pixels));
  }
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return std::max(mode.w, mode.h);
  return 1136;
}

void DesktopSystem::openUrl(const std::string& url) {
  // SDL starts the desktop's opener directly, with no shell between.
  if (SDL_OpenURL(url.c_str()) != 0 && report_)
    report_("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace tv
