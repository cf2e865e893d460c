/*
 * Puts a message in the HUD with a sound, fades the text and its band in, and hides both at once
 * after three seconds through a keyed timer.
 */
#include "core/popup.hpp"

#include "core/audio.hpp"

namespace tv {

void popupmessage(GameState& g, const std::string& text, PopupSound how) {
  g.hud.popupinfotext->setText(text, how.wrap);
  // Drops the earlier message's timer, so that the new one stays up for its full 3000 ms.
  if (g[Key::popupactive] == 1) g.timerStash.cancel("popupoff");
  playsound(g, how.sound ? *how.sound : g.sounds.popupsound, how.channel);
  g.setUnstored(Key::popupactive, 1);
  showpopuptext(g);
}

void showpopuptext(GameState& g) {
  g.transitionStash.cancel("popupbg");
  g.transitionStash.cancel("popuptext");
  g.transitionStash.start(g.now, *g.hud.popupbg, {{{Prop::alpha, 0.7f}}, 300}, "popupbg");
  g.transitionStash.start(g.now, *g.hud.popupinfotext, {{{Prop::alpha, 1}}, 300}, "popuptext");
  g.timerStash.after(
      g.now, 3000, [&g] { turnoffpopuptext(g); }, "popupoff");
}

void turnoffpopuptext(GameState& g) {
  g.hud.popupbg->alpha = 0;
  g.hud.popupinfotext->alpha = 0;
  g.setUnstored(Key::popupactive, 0);
}

}  // namespace tv
