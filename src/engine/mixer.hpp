#pragma once
// Numbered sound channels over an audio backend. The mixer keeps the time itself: a sound ends
// after its file's length on the game clock (1000 ms when the file is missing), so a game plays
// the same with or without a sound card.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tv {

class AssetInfo;
class AudioBackend;

struct SoundData;
// A loaded sound; empty when nothing is loaded.
using Sound = std::shared_ptr<SoundData>;

struct SoundEnd {
  int channel = 0;
  Sound sound;
  bool completed = false;  // false: stopped or replaced before its end
};

struct PlayOptions {
  int channel = 0;  // 0: the lowest free channel above the reserved ones
  int loops = 0;    // 0 once, n more times, -1 for ever
  std::function<void(const SoundEnd&)> onComplete;
  double fadeInMs = 0;  // rises from silence to the channel's volume over this time
};

class Mixer {
 public:
  static constexpr int kChannels = 32;

  Mixer(AudioBackend& backend, AssetInfo& assets, std::function<void(const std::string&)> missing);
  ~Mixer();

  Sound load(const std::string& path);
  Sound loadStream(const std::string& path);
  // Stops every channel that plays the sound and lets it go.
  void dispose(Sound& sound);

  // Returns the channel used, or 0 if no channel was free. A play on a busy channel replaces what
  // sounds there; the replaced sound's completion call then reports it as not completed.
  int play(const Sound& sound, double now, PlayOptions options = {});
  void stop(int channel);
  void stopAll();
  bool isActive(int channel) const;
  const Sound& playing(int channel) const;
  void setVolume(int channel, float volume);
  float volume(int channel) const;
  void reserveChannels(int n) { reserved_ = n; }

  // Ends sounds whose time is up and runs their completion calls.
  void update(double now);

  // Paths of every sound started since `clearPlayed` (for tests and play scripts).
  const std::vector<std::string>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }

 private:
  struct Slot {
    Sound sound;
    double ends = 0;  // < 0: loops for ever
    std::function<void(const SoundEnd&)> onComplete;
    float volume = 1;
    double fadeStart = 0, fadeMs = 0;  // a fade-in under way
  };
  float fadeGain(const Slot& s, double now) const;
  Sound make(const std::string& path, bool stream);
  void finish(int channel, bool completed);

  AudioBackend& backend_;
  AssetInfo& assets_;
  std::function<void(const std::string&)> missing_;
  Slot slots_[kChannels + 1];
  int reserved_ = 0;
  std::vector<std::string> played_;
};

struct SoundData {
  std::string path;
  int backendId = 0;
  double lengthMs = 1000;
  bool stream = false;
};

}  // namespace tv
