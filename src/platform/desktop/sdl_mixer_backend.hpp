#pragma once
// The sound device through SDL2_mixer: game channels 1..32 are the device's channels 0..31. A
// stream plays as SDL2_mixer's music, which has no channel of its own: it takes the game channel
// it was started on (always 1 in this game), whose volume then drives the music's volume.
//
// Opening the device and decoding sounds happen on a thread of the backend's own, so that the game
// draws its first frame without waiting for them: `load` returns at once, and a sound played
// before it is decoded starts as soon as it is (unless its channel was stopped or given another
// sound meanwhile).

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform.hpp"

struct Mix_Chunk;
// The library's own name for its music type.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
typedef struct _Mix_Music Mix_Music;

namespace tv {

class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Starts opening the sound device. Without one every call does nothing and `report` is told one
  // line (from the sound thread).
  SdlMixerBackend(std::string root, std::function<void(const std::string&)> report = {});
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // Waits until the device is open (or found missing) and every sound asked for is decoded.
  void finishLoading();
  bool hasDevice();

  Id load(const std::string& path, bool stream) override;
  void release(Id id) override;
  void play(Id id, int channel, int loops) override;
  void stop(int channel) override;
  void setVolume(int channel, float volume) override;
  void pauseAll(bool paused) override;

 private:
  enum class Device { opening, open, none };
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool ready = false;     // decoded (or failed)
    bool released = false;  // let go before it was decoded
  };
  struct Job {
    Id id;
    std::string path;
    bool stream;
  };
  struct Waiting {  // a play asked for before its sound was decoded
    Id id = 0;
    int loops = 0;
  };
  void work();
  void start(Id id, const Sound& s, int channel, int loops);  // with mutex_ held
  void haltMusic();
  void freeSound(Sound& s);

  std::string root_;
  std::function<void(const std::string&)> report_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;
  bool busy_ = false, quit_ = false, paused_ = false;
  Device device_ = Device::opening;
  std::map<Id, Sound> sounds_;
  Waiting waiting_[kChannels + 1];
  Id next_ = 1;
  Id music_ = 0;          // the stream playing, if any
  int musicChannel_ = 0;  // the game channel it plays on
  float volume_[kChannels + 1];
  std::thread worker_;
};

}  // namespace tv
