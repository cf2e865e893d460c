#pragma once
// What the engine asks of a machine. Desktop, browser and the play-script runner each implement
// these; the engine and the game know nothing else about where they run.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace tv {

// Facts about picture and sound files, cheap enough to ask for every file of a scene: sizes come
// from file headers and lengths from frame headers, so nothing is decoded.
class AssetInfo {
 public:
  virtual ~AssetInfo() = default;
  // Natural size in content units, or nothing if the picture is missing or unreadable.
  virtual std::optional<std::pair<float, float>> imageSize(const std::string& path) = 0;
  // Length of a sound in milliseconds, or nothing if it is missing or does not decode.
  virtual std::optional<double> soundLength(const std::string& path) = 0;
  // Brightness 0..1 of a greyscale mask at (u, v) in 0..1, or nothing if the mask is missing.
  virtual std::optional<float> maskValue(const std::string& path, float u, float v) = 0;
  // Whether every file the scene of this name uses is at hand. Files on a disk always are; a
  // platform that fetches them says no until they are in (and may start fetching when asked).
  virtual bool sceneReady(const std::string& /*scene*/) { return true; }
};

// The sound device. The engine's mixer decides what plays where and for how long; a backend only
// makes it audible. A backend without a device does nothing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  using Id = int;
  // Loads a sound whole, or opens it as a stream; returns 0 if it cannot be played.
  virtual Id load(const std::string& path, bool stream) = 0;
  virtual void release(Id id) = 0;
  // loops: 0 plays once, -1 for ever.
  virtual void play(Id id, int channel, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, float volume) = 0;
  virtual void pauseAll(bool paused) = 0;
};

// The save store's storage: one flat object of whole numbers and strings.
using StoreValue = std::variant<int, std::string>;
using StoreMap = std::map<std::string, StoreValue>;

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // What was last saved under this name; nothing on a first start. A store that cannot be read is
  // set aside (never overwritten), and the previous good copy, if any, is returned instead.
  virtual std::optional<StoreMap> load(const std::string& name) = 0;
  // Writes the whole store durably; false if it failed (the last good copy is then still there).
  virtual bool save(const std::string& name, const StoreMap& values) = 0;
};

// Services of the device.
class System {
 public:
  virtual ~System() = default;
  virtual std::string modelName() = 0;
  virtual int pixelHeight() = 0;  // the screen's long side in device pixels
  virtual void hideStatusBar() {}
  virtual void openUrl(const std::string& url) = 0;
};

// Where diagnostics go. The game prints its console lines to `console` and reports faults (a
// missing picture, a store it could not read) to `error`.
struct Log {
  std::function<void(const std::string&)> console = [](const std::string&) {};
  std::function<void(const std::string&)> error = [](const std::string&) {};
};

}  // namespace tv
