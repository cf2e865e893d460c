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
#include "tools/play/headless.hpp"

namespace tv::play {

struct Options {
  std::string assets;          // the assets folder
  std::string onlyCase;        // run only the case of this name
  bool verbose = false;        // print the game's console lines
  // Draws a frame to a PNG; unset where no renderer is linked.
  std::function<bool(const DrawList&, AssetInfo&, const std::string& file)> shot;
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

 private:
  const Options& options_;
  double target_ = 0;
};

// The geometry of every scene as the running game builds it, as JSON.
std::string layoutJson(const Options& options);

}  // namespace tv::play
