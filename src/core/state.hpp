#pragma once
// `state`: everything one game holds for its whole run. The persisted fields mirror the save store
// key for key, and the only way to change one is a call that writes both at once.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/game.hpp"
#include "core/tables.hpp"
#include "engine/mixer.hpp"
#include "engine/scenes.hpp"
#include "engine/store.hpp"
#include "engine/text.hpp"
#include "engine/timeline.hpp"

namespace tv {

class Room;
class Reel;

// The HUD objects, created once at start-up, in stacking order.
struct Hud {
  Image* uibar = nullptr;
  std::array<Image*, kItemCount + 1> icons{};  // by item position; [0] unused
  Image* uiselect = nullptr;
  Rect* selecttextbg = nullptr;
  Text* iteminfotext = nullptr;
  Text* itemtext = nullptr;
  Rect* popupbg = nullptr;
  Text* popuptext = nullptr;
  Text* popupinfotext = nullptr;
  Image* uimap = nullptr;
  Image* uihint = nullptr;
  Image* uijournal = nullptr;
  Rect* borderleft = nullptr;
  Rect* borderright = nullptr;
  Rect* blackbartop = nullptr;
  Rect* blackbarbot = nullptr;
  Rect* menutouch = nullptr;
  Rect* backtouch = nullptr;
  Rect* transitionfade = nullptr;
};

// The ten interface sounds and the four music handles.
struct Sounds {
  Sound menusound, menugosound, backsound, selectsound, deselectsound, doorsound, popupsound,
      itempickupsound, booksound, doorlocked;
  Sound titlemusic, intromusic, gamemusic, endmusic;
};

struct ItemFlags {
  int pickup = 0, selected = 0, remove = 0;
};

struct GameState {
  GameState(GameServices services, GameParts parts, std::uint32_t seed);
  GameState(const GameState&) = delete;
  ~GameState();

  GameServices services;
  GameParts parts;
  Log& log = services.log;
  std::uint32_t seed;

  // The engine.
  DisplayContext display;
  Group stage;  // scenes below, HUD above
  Group* scenesLayer = nullptr;
  Group* hudLayer = nullptr;
  Timers timerStash;
  Tweens transitionStash;
  FrameListeners frameEvents;
  Mixer mixer;
  Store box;
  SceneManager scenes;
  double now = 0;
  long long frame = 0;
  bool dirty = true;           // something changed that the next draw must show
  Node* touchFocus = nullptr;  // a node that follows the rest of a touch (dragging)

  // The persisted mirror. Read freely; write only through the setters below.
  std::array<int, kKeyCount> keys{};
  std::array<ItemFlags, kItemCount + 1> items{};
  std::array<Item, kSlotCount + 1> slots{};  // [1]..[10]

  // Fields that live only while the game runs.
  std::optional<int> transitioninprogress;  // no value until the first scene takes touches
  bool iphonefour = false, ipad = false;
  std::string language;
  int updateuiran = 0;
  std::unique_ptr<BitmapFont> bitmaptext;  // the font "customfont"
  Hud hud;
  Sounds sounds;
  Room* room = nullptr;  // the scene being shown

  int operator[](Key k) const { return keys[static_cast<int>(k)]; }
  ItemFlags& flags(Item item) { return items[position(item)]; }
  const ItemFlags& flags(Item item) const { return items[position(item)]; }

  // Write-through: the field and its store key together.
  void set(Key k, int value);
  void setPickup(Item item, int value);
  void setRemove(Item item, int value);
  void setSlot(int slot, Item item);
  // Selection lives in `state` only.
  void setSelected(Item item, int value) { flags(item).selected = value; }
  // The few keys that change in `state` alone and reach the store only when written through
  // (`popupactive`, the journal page while paging).
  void setUnstored(Key k, int value) { keys[static_cast<int>(k)] = value; }

  // Each missing or unreadable file is told once a run.
  void reportMissing(const char* what, const std::string& path);
  std::set<std::string> missingReported;

  bool accepting() const { return transitioninprogress && *transitioninprogress == 0; }
};

// Store key names of the item flags and slots.
std::string pickupKey(Item item);
std::string selectedKey(Item item);
std::string removeKey(Item item);
std::string slotKey(int slot);

}  // namespace tv
