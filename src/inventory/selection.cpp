/*
 * Turns a touch on an inventory item into selecting or deselecting it. selectcheck() reads the
 * item's selected flag and calls select() or deselect(), and each of these changes the flag and
 * the HUD's frame, backing and text together.
 */
#include "core/audio.hpp"
#include "inventory/inventory.hpp"

namespace tv {

namespace {

constexpr float kNameWrap = 500;

void select(GameState& g, Item item) {
  Hud& h = g.hud;
  h.uiselect->visible = true;
  h.selecttextbg->visible = true;
  h.iteminfotext->alpha = 1;
  h.iteminfotext->setText(std::string(info(item).shown), kNameWrap);
  playsound(g, g.sounds.selectsound);
  // Writes 0 to the other items in the same pass, so the previous selection needs no deselect()
  // and no second sound.
  for (int i = 1; i <= kItemCount; ++i) g.setSelected(itemAt(i), itemAt(i) == item ? 1 : 0);
  // An item standing in no slot is selected all the same; the frame stays where it stood.
  if (const int k = slotOf(g, item)) {
    const Vec2 c = frameCentre(g, k);
    h.uiselect->moveTo(c.x, c.y);
  }
}

void deselect(GameState& g, Item item) {
  Hud& h = g.hud;
  playsound(g, g.sounds.deselectsound);
  g.setSelected(item, 0);
  h.uiselect->visible = false;
  h.selecttextbg->visible = false;
  h.iteminfotext->alpha = 0;
}

}  // namespace

void selectcheck(GameState& g, Item item) {
  if (g.flags(item).selected == 1) {
    deselect(g, item);
  } else {
    select(g, item);
  }
  g.dirty = true;
}

void onTouchUI(GameState& g, Item item) {
  selectcheck(g, item);
}

}  // namespace tv
