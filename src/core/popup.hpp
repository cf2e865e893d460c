#pragma once
// The popup line: a one-line message on a dark band at the top, for three seconds.

#include <string>

#include "core/state.hpp"

namespace tv {

struct PopupSound {
  const Sound* sound = nullptr;  // nullptr: the popup sound
  int channel = 7;               // 0: the first free channel
  float wrap = 500;
};

void popupmessage(GameState& g, const std::string& text, PopupSound how = {});
void showpopuptext(GameState& g);
void turnoffpopuptext(GameState& g);

}  // namespace tv
