#pragma once
// A machine without a window or a sound card, for play scripts and tests: sounds are timed but
// silent, the store lives in memory, and the device is whatever the script says.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.hpp"

namespace tv::play {

class SilentAudio : public AudioBackend {
 public:
  Id load(const std::string&, bool) override { return ++next_; }
  void release(Id) override {}
  void play(Id, int, int) override {}
  void stop(int) override {}
  void setVolume(int, float) override {}
  void pauseAll(bool) override {}

 private:
  Id next_ = 0;
};

class MemoryStore : public StoreBackend {
 public:
  std::optional<StoreMap> load(const std::string& name) override {
    auto it = saved.find(name);
    if (it == saved.end()) return std::nullopt;
    return it->second;
  }
  bool save(const std::string& name, const StoreMap& values) override {
    ++saves;
    if (failing) return false;
    saved[name] = values;
    return true;
  }
  std::map<std::string, StoreMap> saved;
  bool failing = false;
  int saves = 0;
};

class FakeSystem : public System {
 public:
  std::string model = "desktop";
  int pixels = 1080;
  std::vector<std::string> opened;
  std::string modelName() override { return model; }
  int pixelHeight() override { return pixels; }
  void openUrl(const std::string& url) override { opened.push_back(url); }
};

}  // namespace tv::play
