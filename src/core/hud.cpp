/*
 * Builds the HUD's nodes once, fits them to the device and connects their touches. `createHud`
 * fills `g.hud` with pointers to nodes owned by the HUD layer, `changeuipos` then moves and
 * resizes them, and `wireHud` attaches handlers that lead to navigation or to the icon callback in
 * `parts`. The remaining functions switch visibility, alpha and hit testing on those same nodes,
 * so `createHud` has to run before them.
 */
#include "core/hud.hpp"

#include "core/font.hpp"
#include "core/navigation.hpp"
#include "core/popup.hpp"
#include "core/save.hpp"

namespace tv {

namespace {

// The layer takes ownership and the reference points into it, which is why `Hud` can keep plain
// pointers.
template <class T, class... A>
T& add(GameState& g, A&&... args) {
  return g.hudLayer->insert(std::make_unique<T>(std::forward<A>(args)...));
}

// The box gives the centre and the size, not a corner.
Image& picture(GameState& g, const char* path, Box b) {
  Image& img = add<Image>(g, g.display, path);
  img.moveTo(b.cx, b.cy);
  img.setSize(b.w, b.h);
  return img;
}

Rect& black(GameState& g, Box b, float alpha = 1) {
  Rect& r = add<Rect>(g, b.w, b.h);
  r.moveTo(b.cx, b.cy);
  r.alpha = alpha;
  return r;
}

Text& bitmapText(GameState& g, const std::string& content, float x, float y, bool centred) {
  Text& t = add<Text>(g, g.display, *g.bitmaptext, content, 590.0f, centred, kTextCharSpacing,
                      kTextLineSpacing);
  t.moveTo(x, y);
  return t;
}

}  // namespace

void createHud(GameState& g) {
  Hud& h = g.hud;
  h.uibar = &picture(g, "images/uibar.png", {568, 584, 1118, 94});
  // Items count from 1, so slot `i` of `icons` belongs to item `i` and the loop does not fill slot
  // 0.
  for (int i = 1; i <= kItemCount; ++i) {
    const std::string path = "images/" + std::string(info(itemAt(i)).id) + "ui.png";
    Image& icon = add<Image>(g, g.display, path);
    icon.setSize(90, 98);
    icon.visible = false;
    h.icons[i] = &icon;
  }
  h.uiselect = &picture(g, "images/ui_select.png", {90, 300, 92, 98});
  h.uiselect->visible = false;
  h.selecttextbg = &black(g, {568, 505, 1136, 50}, 0.7f);
  h.selecttextbg->visible = false;
  h.iteminfotext = &bitmapText(g, "Hook", 568, 505, false);
  h.iteminfotext->alpha = 0;
  // Two texts that nothing shows; kept so the HUD has every object it is made of.
  h.itemtext = &bitmapText(g, translate("Hook", g.language), 568, 505, false);
  h.itemtext->alpha = 0;
  h.popupbg = &black(g, {568, 50, 1136, 80}, 0);
  h.popuptext =
      &bitmapText(g, translate("A chain is attached to a large stone.", g.language), 568, 50, true);
  h.popuptext->alpha = 0;
  // Made transparent by the first scene's selectnone.
  h.popupinfotext = &bitmapText(g, "The door is locked.", 568, 50, true);
  h.uimap = &picture(g, "images/mapui.png", {50, 50, 76, 80});
  h.uihint = &picture(g, "images/hintui.png", {1086, 50, 76, 80});
  h.uijournal = &picture(g, "images/journalui.png", {1000, 50, 76, 80});
  // The four borders lie just outside the 1136 x 640 content area. This one is centred at -150 and
  // 300 wide, so it spans -300 to 0; the right one spans 1136 to 1436, the top -200 to 0 and the
  // bottom 640 to 840.
  h.borderleft = &black(g, {-150, 320, 300, 640});
  h.borderright = &black(g, {1286, 320, 300, 640});
  h.blackbartop = &black(g, {568, -100, 1136, 200});
  h.blackbarbot = &black(g, {568, 740, 1136, 200});
  h.menutouch = &black(g, {1071, 582, 126, 108});
  h.menutouch->visible = false;
  h.backtouch = &black(g, {80, 582, 161, 108});
  h.backtouch->visible = false;
  // The curtain covers the content area exactly, centred at half of 1136 x 640, and starts
  // transparent; `changefadescene` raises its alpha.
  h.transitionfade = &black(g, {568, 320, 1136, 640}, 0);
}

Vec2 iconSize(const GameState& g) {
  if (g.iphonefour) return {78, 85};
  if (g.ipad) return {70, 76};
  return {90, 98};
}

Vec2 journalButton(const GameState& g) {
  if (g.iphonefour) return {914, 50};
  if (g.ipad) return {861, 50};
  return {1000, 50};
}

// The values are absolute, so a second call gives the same layout. The phone's bar is centred at
// 568 and 950 wide, spanning 93 to 1043, and the buttons move inward to stay within it.
void changeuipos(GameState& g) {
  Hud& h = g.hud;
  auto place = [](Node* n, Box b) {
    n->moveTo(b.cx, b.cy);
    n->setSize(b.w, b.h);
  };
  const Vec2 icon = iconSize(g);
  if (g.iphonefour) {
    h.selecttextbg->y = 515;
    h.iteminfotext->y = 515;
    place(h.uibar, {568, 586, 950, 80});
    h.uimap->x = 136;
    h.uihint->x = 1000;
    h.uijournal->x = 914;
    place(h.backtouch, {155, 588, 135, 100});
    place(h.menutouch, {990, 590, 110, 90});
  } else if (g.ipad) {
    // This changes the shared font object, not a single text.
    g.bitmaptext->setScale(0.6f);
    place(h.backtouch, {200, 600, 120, 80});
    place(h.menutouch, {945, 600, 100, 80});
    h.uiselect->setSize(78, 83);
    h.uimap->x = 189;
    h.uihint->x = 947;
    // Must equal the x in `journalButton`, or the journal book would fly to a spot beside the
    // button; the same holds for 914 above.
    h.uijournal->x = 861;
    place(h.uibar, {568, 596, 840, 71});
    h.selecttextbg->y = 525;
    h.iteminfotext->y = 525;
  } else {
    // Other devices keep the places and the 90 x 98 icons from `createHud`.
    return;
  }
  for (int i = 1; i <= kItemCount; ++i) h.icons[i]->setSize(icon.x, icon.y);
}

void wireHud(GameState& g) {
  Hud& h = g.hud;
  // Wraps a navigation function as a touch handler. Phases other than began are declined. A began
  // touch is claimed even when the game is not accepting input, so it does not fall through to a
  // node below.
  auto guarded = [&g](void (*fn)(GameState&)) {
    return [&g, fn](Node&, const Touch& t) {
      if (t.phase != Touch::began) return false;
      if (g.accepting()) fn(g);
      return true;
    };
  };
  h.menutouch->setTouch(guarded(onTouchMenu));
  h.uimap->setTouch(guarded(onTouchMap));
  h.uihint->setTouch(guarded(onTouchHint));
  h.uijournal->setTouch(guarded(onTouchJournal));
  h.backtouch->setTouch(guarded(onTouchBack));
  // The icons act during a scene change too, and hold on to every phase of their touches.
  for (int i = 1; i <= kItemCount; ++i) {
    // A copy for each pass, captured by value, so each icon reports its own item.
    const Item item = itemAt(i);
    h.icons[i]->setTouch([&g, item](Node&, const Touch& t) {
      if (t.phase == Touch::began && g.parts.iconTouched) g.parts.iconTouched(g, item);
      return true;
    });
  }
}

void selectnone(GameState& g) {
  turnoffpopuptext(g);
  savestore(g);
  for (int i = 1; i <= kItemCount; ++i) g.items[i].selected = 0;
  g.hud.selecttextbg->visible = false;
  g.hud.iteminfotext->alpha = 0;
  g.hud.uiselect->visible = false;
}

void checkpickupvisible(GameState& g) {
  // Assigns both ways: an icon whose item is no longer held is hidden again.
  for (int i = 1; i <= kItemCount; ++i) g.hud.icons[i]->visible = g.items[i].pickup == 1;
}

// Touches the display alone; the items' `selected` values stay as they are.
void itemused(GameState& g) {
  g.hud.selecttextbg->visible = false;
  g.hud.uiselect->visible = false;
  g.hud.iteminfotext->alpha = 0;
}

void hideIcons(GameState& g) {
  for (int i = 1; i <= kItemCount; ++i) g.hud.icons[i]->visible = false;
}

void showRoomHud(GameState& g, bool room) {
  Hud& h = g.hud;
  // The touch areas are switched by hit testing, the pictures by alpha.
  h.menutouch->hitTestable = room;
  h.backtouch->hitTestable = room;
  const float a = room ? 1 : 0;
  h.uibar->alpha = a;
  h.uimap->alpha = a;
  h.uijournal->alpha = a;
  h.uihint->alpha = a;
}

}  // namespace tv
