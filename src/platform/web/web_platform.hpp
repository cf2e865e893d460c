#pragma once
// The engine's interfaces in a browser. The browser APIs themselves are reached through web.js;
// everything here is plain C++ over its functions.
//
// Pictures and sounds are not in the program: the page fetches them scene by scene, as the
// manifest made at build time lists them (see web.js). What a file's size or length is comes from
// that manifest, so nothing needs the file itself until it is drawn or played.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/assetinfo.hpp"
#include "engine/drawlist.hpp"
#include "engine/platform.hpp"
#include "platform/gl/texture_source.hpp"

namespace tv {

// Sizes and lengths from the manifest, masks from the pictures the page fetched, and whether a
// scene's files are in (asking starts fetching them).
class WebAssets : public AssetInfo {
 public:
  std::optional<std::pair<float, float>> imageSize(const std::string& path) override;
  std::optional<double> soundLength(const std::string& path) override;
  std::optional<float> maskValue(const std::string& path, float u, float v) override;
  bool sceneReady(const std::string& scene) override;

  // Whether every picture a frame draws is in; the ones that are not are asked for.
  bool frameReady(const DrawList& frame);

 private:
  bool fileReady(TextureKey path);
  std::map<std::string, std::optional<std::pair<float, float>>> sizes_;
  std::map<std::string, std::optional<double>> lengths_;
  std::map<std::string, GreyImage> masks_;  // of the scene being shown only
  std::set<TextureKey> ready_;              // paths known to be in since the page last let go
  std::string scene_;
  int generation_ = -1;
};

// Pictures as the page decoded them.
class WebPictures : public TextureSource {
 public:
  std::optional<Pixels> load(const std::string& path) override;
};

// Web Audio: effects decoded whole, streams played by a media element. Before the first touch the
// browser keeps it silent; what was asked to play by then starts with that touch.
class WebAudio : public AudioBackend {
 public:
  Id load(const std::string& path, bool stream) override;
  void release(Id id) override;
  void play(Id id, int channel, int loops) override;
  void stop(int channel) override;
  void setVolume(int channel, float volume) override;
  void pauseAll(bool paused) override;
};

// The store as JSON text in localStorage, under "thornvault.<name>", with the copy it replaced
// kept under "thornvault.<name>.bak".
class WebStore : public StoreBackend {
 public:
  std::optional<StoreMap> load(const std::string& name) override;
  bool save(const std::string& name, const StoreMap& values) override;
};

// The store as one JSON object, as WebStore writes it.
std::string storeJson(const StoreMap& values);

class WebSystem : public System {
 public:
  std::string modelName() override;
  int pixelHeight() override;
  void openUrl(const std::string& url) override;  // in a new tab
};

}  // namespace tv
