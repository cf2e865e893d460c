#pragma once
// The engine's interfaces in a browser. The browser APIs themselves are reached through web.js;
// everything here is plain C++ over its functions.

#include <optional>
#include <string>

#include "engine/assetinfo.hpp"
#include "engine/platform.hpp"
#include "platform/gl/texture_source.hpp"

namespace tv {

// Where the page's files appear in the program's file system.
inline const std::string kWebAssets = "/assets";

// Pictures as the page decoded them, by path under kWebAssets.
class WebPictures : public TextureSource {
 public:
  std::optional<Pixels> load(const std::string& path) override;
};

// A mask's brightness (red times alpha, as the renderer applies it), for tv::FileAssets.
struct WebMaskDecoder {
  std::optional<GreyImage> operator()(const std::string& file) const;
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
