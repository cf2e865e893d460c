#pragma once
// Plays the real game through a script of touches on a virtual clock, checking what it shows,
// stores and plays. One command a line; see docs/play-scripts.md.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/game.hpp"
#include "engine/assetinfo.hpp"
#include "tools/play/flipbook.hpp"
#include "tools/play/headless.hpp"

namespace tv::play {

// A trial of the game's memory. The script plays as ever, and beside it a second game takes the
// same touches but is interrupted: restarted from its store after every touch that changed what
// is stored, or sent to the map and back whenever a touch set a sequence running in a room. Before
// each touch it is brought to the scene and item selection of the first, and what it has stored
// must be what the first has: progress survived the interruption.
enum class Trial { none, restarts, mapVisits };

struct Options {
  std::string assets;    // the assets folder
  std::string onlyCase;  // run only the case of this name
  bool verbose = false;  // print the game's console lines
  Trial trial = Trial::none;
  // Every this many touches, a third game continues from what the first has stored and takes
  // random touches (`monkey`) before it is thrown away; 0 for none.
  int monkeyEvery = 0;
  // Draws a frame to a PNG; unset where no renderer is linked.
  std::function<bool(const DrawList&, AssetInfo&, const std::string& file)> shot;
  // Where to keep a shot of every touch, clip frame and wait's end (drawn with `shot`); none if
  // null.
  Flipbook* flipbook = nullptr;
};

struct Result {
  int passed = 0, failed = 0;
};

// Runs every case of one script file, printing a line for each failure to `out`.
Result runScript(const std::string& file, const Options& options, std::ostream& out);
Result runScriptText(const std::string& name, const std::string& text, const Options& options,
                     std::ostream& out);

// One game on a headless machine, as a case drives it.
class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  MemoryStore store;
  FakeSystem system;
  SilentAudio audio;
  std::unique_ptr<FileAssets> assets;
  std::unique_ptr<Game> game;

  void launch();
  void restart();
  // Advances the clock by `ms`, frame by frame.
  void wait(double ms);
  void touchAt(float x, float y);
  void dragFrom(float x1, float y1, float x2, float y2);
  GameState& state() { return game->state(); }
  // Called after every frame that `wait` steps, if set.
  std::function<void()> afterStep;

 private:
  Options options_;  // a copy: callers often pass a temporary
  double target_ = 0;
};

// As a player comes back to a saved game: the touch-to-start screen, then the title's Continue.
void continueFromTitle(Session& s);
// Random touches, mostly on objects that take them, with random waits of 0 to 1500 ms; the same
// seed gives the same run.
void monkeyOn(Session& s, unsigned seed, int taps);

// The geometry of every scene as the running game builds it, as JSON.
std::string layoutJson(const Options& options);

}  // namespace tv::play
