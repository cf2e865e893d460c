/*
 * Answers the engine's requests for pictures, sounds, saved values and device facts by calling
 * JavaScript functions, and caches in WebAssets what need not be asked twice. The main loop passes
 * a frame to frameReady before drawing it; once that succeeds, the renderer pulls pixels through
 * WebPictures::load, which shares its decoding with maskValue. Saved values cross differently each
 * way: loading fills a StoreMap through callbacks from JavaScript, while saving hands over one
 * JSON string.
 */
#include "platform/web/web_platform.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// web.js
extern "C" {
int tv_web_image_size(const char* path, int* width, int* height);
double tv_web_sound_ms(const char* path);
int tv_web_scene_ready(const char* scene);
int tv_web_file_ready(const char* path);
int tv_web_generation();
unsigned char* tv_web_picture(const char* path, int* width, int* height);
int tv_web_sound_load(const char* path, int stream);
void tv_web_sound_release(int id);
void tv_web_sound_play(int id, int channel, int loops);
void tv_web_sound_stop(int channel);
void tv_web_sound_volume(int channel, float volume);
void tv_web_sound_pause(int paused);
int tv_web_store_load(const char* name, void* map);
int tv_web_store_save(const char* name, const char* json);
void tv_web_model_name(char* out, int size);
int tv_web_pixel_height();
void tv_web_open_url(const char* url);

// Called by tv_web_store_load for each entry it reads.
EMSCRIPTEN_KEEPALIVE void tv_web_on_store_int(void* map, const char* key, int value) {
  (*static_cast<tv::StoreMap*>(map))[key] = value;
}
// The explicit std::string copies the text into the map, so the entry does not depend on the
// caller's buffer afterwards.
EMSCRIPTEN_KEEPALIVE void tv_web_on_store_string(void* map, const char* key, const char* value) {
  (*static_cast<tv::StoreMap*>(map))[key] = std::string(value);
}
}

namespace tv {

namespace {

// The picture's pixels if the page has it decoded.
std::optional<Pixels> decoded(const std::string& path) {
  int w = 0, h = 0;
  unsigned char* rgba = tv_web_picture(path.c_str(), &w, &h);
  if (!rgba) return std::nullopt;
  Pixels px;
  px.width = w;
  px.height = h;
  // The pixels are copied before the buffer, which is this side's to free, is released. The
  // premultiplied flag stays false, so colours still count as straight and maskBrightness can
  // apply alpha itself.
  px.rgba.assign(rgba, rgba + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  std::free(rgba);
  return px;
}

}  // namespace

std::optional<std::pair<float, float>> WebAssets::imageSize(const std::string& path) {
  auto it = sizes_.find(path);
  if (it != sizes_.end()) return it->second;
  int w = 0, h = 0;
  std::optional<std::pair<float, float>> size;
  if (tv_web_image_size(path.c_str(), &w, &h))
    size = std::pair<float, float>(static_cast<float>(w), static_cast<float>(h));
  // An unknown size is cached too, as an empty optional, so a path is looked up only once.
  return sizes_[path] = size;
}

std::optional<double> WebAssets::soundLength(const std::string& path) {
  auto it = lengths_.find(path);
  if (it != lengths_.end()) return it->second;
  const double ms = tv_web_sound_ms(path.c_str());
  std::optional<double> len;
  // A negative answer means no known length; zero is kept as a real length.
  if (ms >= 0) len = ms;
  return lengths_[path] = len;
}

std::optional<float> WebAssets::maskValue(const std::string& path, float u, float v) {
  auto it = masks_.find(path);
  if (it == masks_.end()) {
    // Not in yet (asked for now), or missing: no touch lands on it meanwhile.
    if (!tv_web_file_ready(path.c_str())) return std::nullopt;
    std::optional<Pixels> px = decoded(path);
    // Failures are not cached, so a later touch tries the picture again.
    if (!px) return std::nullopt;
    it = masks_.emplace(path, maskBrightness(*px)).first;
  }
  const GreyImage& img = it->second;
  if (img.width <= 0 || img.height <= 0) return std::nullopt;
  // The clamp keeps u = 1 inside the row: with a width of 200, 0.5 gives column 100, while 1.0
  // gives 200 and is pulled back to 199.
  const int x = std::clamp(static_cast<int>(u * img.width), 0, img.width - 1);
  const int y = std::clamp(static_cast<int>(v * img.height), 0, img.height - 1);
  return img.pixels[static_cast<std::size_t>(y) * img.width + x] / 255.0f;
}

bool WebAssets::sceneReady(const std::string& scene) {
  if (!tv_web_scene_ready(scene.c_str())) return false;
  if (scene != scene_) {
    scene_ = scene;
    masks_.clear();  // the old scene's; the new one's are decoded as touches need them
  }
  return true;
}

// Only a positive answer is remembered; a file still on its way must be asked about again.
bool WebAssets::fileReady(TextureKey path) {
  if (ready_.count(path)) return true;
  if (!tv_web_file_ready(path->c_str())) return false;
  ready_.insert(path);
  return true;
}

bool WebAssets::frameReady(const DrawList& frame) {
  const int generation = tv_web_generation();
  // A changed generation makes the remembered paths stale, so they are dropped before any quad is
  // checked.
  if (generation != generation_) {
    generation_ = generation;
    ready_.clear();
  }
  // The loop does not stop at the first absent file, so a single pass asks for all the frame
  // needs.
  bool all = true;
  for (const Quad& q : frame.quads) {
    if (q.texture && !fileReady(q.texture)) all = false;
    if (q.mask && !fileReady(q.mask)) all = false;
  }
  return all;
}

std::optional<Pixels> WebPictures::load(const std::string& path) {
  return decoded(path);
}

AudioBackend::Id WebAudio::load(const std::string& path, bool stream) {
  return tv_web_sound_load(path.c_str(), stream ? 1 : 0);
}
void WebAudio::release(Id id) {
  tv_web_sound_release(id);
}
void WebAudio::play(Id id, int channel, int loops) {
  tv_web_sound_play(id, channel, loops);
}
void WebAudio::stop(int channel) {
  tv_web_sound_stop(channel);
}
void WebAudio::setVolume(int channel, float volume) {
  tv_web_sound_volume(channel, volume);
}
void WebAudio::pauseAll(bool paused) {
  tv_web_sound_pause(paused ? 1 : 0);
}

std::optional<StoreMap> WebStore::load(const std::string& name) {
  StoreMap values;
  // The callbacks write into this local map through its address, so they must run before the call
  // returns. On failure, anything already filled in is discarded.
  if (!tv_web_store_load(name.c_str(), &values)) return std::nullopt;
  return values;
}

bool WebStore::save(const std::string& name, const StoreMap& values) {
  return tv_web_store_save(name.c_str(), storeJson(values).c_str()) != 0;
}

std::string storeJson(const StoreMap& values) {
  auto quoted = [](const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
            out += esc;
          } else {
            out += c;
          }
      }
    }
    return out + "\"";
  };
  std::string out = "{";
  for (const auto& [key, value] : values) {
    // Beyond the opening brace, a longer string means an entry precedes this one, giving
    // {"a":1,"b":"x"}; an empty map gives {}.
    if (out.size() > 1) out += ",";
    out += quoted(key) + ":";
    if (const int* n = std::get_if<int>(&value))
      out += std::to_string(*n);
    else
      out += quoted(std::get<std::string>(value));
  }
  return out + "}";
}

std::string WebSystem::modelName() {
  // Zero-filled, so the name is empty if nothing is written.
  char name[64] = {};
  tv_web_model_name(name, sizeof name);
  return name;
}

int WebSystem::pixelHeight() {
  const int pixels = tv_web_pixel_height();
  // Without a usable height, the content area's longer side stands in.
  return pixels > 0 ? pixels : 1136;
}

void WebSystem::openUrl(const std::string& url) {
  tv_web_open_url(url.c_str());
}

}  // namespace tv
