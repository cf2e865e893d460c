#pragma once
// The sound device through SDL2_mixer: game channels 1..32 are the device's channels 0..31. A
// stream plays as SDL2_mixer's music, which has no channel of its own: it takes the game channel
// it was started on (always 1 in this game), whose volume then drives the music's volume.

#include <functional>
#include <map>
#include <string>

#include "engine/platform.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tv {

class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the sound device. Without one every call does nothing and `report` is told one line.
  SdlMixerBackend(std::string root, std::function<void(const std::string&)> report = {});
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  bool hasDevice() const { return open_; }

  Id load(const std::string& path, bool stream) override;
  void release(Id id) override;
  void play(Id id, int channel, int loops) override;
  void stop(int channel) override;
  void setVolume(int channel, float volume) override;
  void pauseAll(bool paused) override;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
  };
  void haltMusic();

  std::string root_;
  std::function<void(const std::string&)> report_;
  bool open_ = false;
  std::map<Id, Sound> sounds_;
  Id next_ = 1;
  Id music_ = 0;          // the stream playing, if any
  int musicChannel_ = 0;  // the game channel it plays on
  float volume_[kChannels + 1];
};

}  // namespace tv
