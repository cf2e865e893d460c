#pragma once
// One running game, as a platform sees it: start it, step it 30 times a second, hand it touches
// and system events, and draw it when it asks to be drawn. Nothing here is global, so one process
// can run many games side by side (the play-script runner does).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display.hpp"
#include "engine/drawlist.hpp"
#include "engine/platform.hpp"

namespace tv {

struct GameServices {
  AssetInfo& assets;
  AudioBackend& audio;
  StoreBackend& storage;
  System& system;
  Log log;
};

struct GameState;
class Room;
enum class SceneId : std::uint8_t;
enum class Item : std::uint8_t;

// What the layers above the core plug into it: how each scene is built, where the icons of held
// items go, and what a tap on an icon does.
struct GameParts {
  // The builder of a scene, or nullptr for a scene that shows nothing of its own.
  void (*(*scene)(SceneId))(Room&) = nullptr;
  void (*placeIcons)(GameState&) = nullptr;         // lays the held items' icons into their slots
  void (*iconTouched)(GameState&, Item) = nullptr;  // a began touch on an item's icon
};

class Game {
 public:
  Game(GameServices services, GameParts parts, std::uint32_t seed = 1);
  ~Game();

  // The start-up sequence: opens the store, builds the HUD and shows "titlestart".
  void start();
  // Advances the game clock by one display frame (1/30 s), unless a scene change waits for the
  // new scene's files (AssetInfo::sceneReady): then it only asks again.
  void step();
  // A touch in content units (1136 x 640). Touches outside the content area are dropped.
  void touch(const Touch& touch);
  // System events: both save the store.
  void suspend();
  void exit();

  // Whether anything moved or changed since the last `draw`.
  bool needsRedraw() const;
  void draw(DrawList& out);

  double now() const;
  // The game's whole state, for the play-script runner and tests.
  GameState& state();

 private:
  std::unique_ptr<GameState> g_;
};

}  // namespace tv
