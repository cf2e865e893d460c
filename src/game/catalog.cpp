#include "game/catalog.hpp"

#include "core/room.hpp"
#include "inventory/inventory.hpp"
#include "menus/menus.hpp"
#include "rooms/cells/cells.hpp"

namespace tv {

namespace {

Room::Builder builder(SceneId id) {
  switch (id) {
    case SceneId::titlestart: return menus::titlestart;
    case SceneId::title: return menus::title;
    case SceneId::options: return menus::options;
    case SceneId::howtoplay: return menus::howtoplay;
    case SceneId::moregames: return menus::moregames;
    case SceneId::cell: return rooms::cell;
    case SceneId::cellcracks: return rooms::cellcracks;
    case SceneId::cellhallcelldoor: return rooms::cellhallcelldoor;
    default: return nullptr;
  }
}

}  // namespace

GameParts gameParts() {
  GameParts parts;
  parts.scene = builder;
  parts.placeIcons = updateuiposition;
  parts.iconTouched = onTouchUI;
  return parts;
}

}  // namespace tv
