/*
 * Plays sounds through SDL2_mixer, with a worker thread that opens the device and decodes queued
 * files. load adds an entry to sounds_ and a job; the worker takes jobs in order, decodes them
 * without holding mutex_, stores the result and starts the plays parked in waiting_ for it. mutex_
 * guards the state shared by callers and worker; wake_ tells the worker of jobs or of quitting,
 * and idle_ tells waiting callers that opening or decoding is done.
 */
#include "platform/desktop/sdl_mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace tv {

namespace {

// Clamps to 0..1 before scaling to the mixer's 0..128, so 0.5 gives 64 and 3.0 gives 128.
int mixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerBackend::SdlMixerBackend(std::string root, std::function<void(const std::string&)> report)
    : root_(std::move(root)), report_(std::move(report)) {
  std::fill(std::begin(volume_), std::end(volume_), 1.0f);
  // The thread starts last because it may read the other members at once.
  worker_ = std::thread([this] { work(); });
}

SdlMixerBackend::~SdlMixerBackend() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  // The lock must be free by now: the worker needs it to see quit_. A decode already under way is
  // finished first. After the join no other thread of this class runs, so the rest needs no lock.
  worker_.join();
  // Without a device, work() has already undone whatever it had initialised.
  if (device_ != Device::open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, s] : sounds_) freeSound(s);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::work() {
  // Opening the device takes from a tenth to a third of a second; the first frame does not wait.
  Device device = Device::none;
  std::string why;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else {
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      why = Mix_GetError();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_AllocateChannels(kChannels);
      device = Device::open;
    }
  }
  std::unique_lock lock(mutex_);
  device_ = device;
  if (device == Device::none) {
    if (report_) report_("no sound device (" + why + "); the game plays silent");
    // Marked ready although nothing was decoded: the jobs are dropped, so release must erase these
    // entries itself instead of leaving them to the worker.
    for (auto& [id, s] : sounds_) s.ready = true;
    jobs_.clear();
    for (auto& w : waiting_) w = {};
  } else if (paused_) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  }
  idle_.notify_all();
  for (;;) {
    wake_.wait(lock, [&] { return quit_ || !jobs_.empty(); });
    if (quit_) break;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Covers the time when the job has left the queue but is not decoded yet; without it
    // finishLoading would see an empty queue and return early.
    busy_ = true;
    // Decoding runs unlocked so that play, stop and the other calls are not held up by a long
    // file.
    lock.unlock();
    const std::string file = root_ + "/" + job.path;
    Sound decoded;
    if (job.stream)
      decoded.music = Mix_LoadMUS(file.c_str());
    else
      decoded.chunk = Mix_LoadWAV(file.c_str());
    const std::string failure = decoded.chunk || decoded.music ? "" : Mix_GetError();
    lock.lock();
    busy_ = false;
    auto it = sounds_.find(job.id);
    // release was called during the decode: it left the entry in place for this thread, which now
    // frees the result and erases it.
    if (it == sounds_.end() || it->second.released) {
      freeSound(decoded);
      if (it != sounds_.end()) sounds_.erase(it);
    } else {
      decoded.ready = true;
      // A failed sound is stored too, ready but with both pointers null; start then does nothing
      // for it.
      it->second = decoded;
      if (!failure.empty() && report_) report_("cannot play " + job.path + ": " + failure);
      for (int ch = 1; ch <= kChannels; ++ch)
        if (waiting_[ch].id == job.id) {
          const int loops = waiting_[ch].loops;
          waiting_[ch] = {};
          start(job.id, decoded, ch, loops);
        }
    }
    if (jobs_.empty()) idle_.notify_all();
  }
}

void SdlMixerBackend::finishLoading() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return device_ != Device::opening && jobs_.empty() && !busy_; });
}

bool SdlMixerBackend::hasDevice() {
  std::unique_lock lock(mutex_);
  // Blocks the caller while the device is still opening.
  idle_.wait(lock, [&] { return device_ != Device::opening; });
  return device_ == Device::open;
}

void SdlMixerBackend::freeSound(Sound& s) {
  if (s.chunk) Mix_FreeChunk(s.chunk);  // halts the channels playing it
  if (s.music) Mix_FreeMusic(s.music);
  s.chunk = nullptr;
  s.music = nullptr;
}

AudioBackend::Id SdlMixerBackend::load(const std::string& path, bool stream) {
  // With an error code the file check does not throw; a path that cannot be examined counts as no
  // such file.
  std::error_code ec;
  std::unique_lock lock(mutex_);
  // Ids begin at 1, so 0 means no sound. While the device is still opening, jobs are accepted and
  // wait in the queue.
  if (device_ == Device::none) return 0;
  if (!std::filesystem::is_regular_file(root_ + "/" + path, ec)) {
    if (report_) report_("cannot play " + path + ": no such file");
    return 0;
  }
  const Id id = next_++;
  sounds_[id] = Sound{};
  jobs_.push_back(Job{id, path, stream});
  wake_.notify_one();
  return id;
}

// Expects mutex_ to be held. Channel 0 afterwards matches no game channel, since those begin at 1.
void SdlMixerBackend::haltMusic() {
  if (music_) Mix_HaltMusic();
  music_ = 0;
  musicChannel_ = 0;
}

void SdlMixerBackend::release(Id id) {
  std::lock_guard lock(mutex_);
  auto it = sounds_.find(id);
  if (it == sounds_.end()) return;
  // Parked plays of this sound go too, so no slot keeps an id that is no longer valid.
  for (auto& w : waiting_)
    if (w.id == id) w = {};
  if (!it->second.ready) {
    it->second.released = true;  // the sound thread lets it go once decoded
    return;
  }
  if (it->second.music && music_ == id) haltMusic();
  freeSound(it->second);
  sounds_.erase(it);
}

// A chunk has its own mixer channel, but there is a single music stream, so starting one replaces
// the stream before it. With loops = 2 both kinds sound three times: a chunk is given 2 repeats,
// music 3 plays. Any negative count repeats without end.
void SdlMixerBackend::start(Id id, const Sound& s, int channel, int loops) {
  if (s.chunk) {
    if (channel == musicChannel_) haltMusic();
    Mix_Volume(channel - 1, mixVolume(volume_[channel]));
    Mix_PlayChannel(channel - 1, s.chunk, loops < 0 ? -1 : loops);
  } else if (s.music) {
    Mix_HaltChannel(channel - 1);
    // SDL2_mixer counts plays for music, not repeats.
    if (Mix_PlayMusic(s.music, loops < 0 ? -1 : loops + 1) != 0) return;
    music_ = id;
    musicChannel_ = channel;
    Mix_VolumeMusic(mixVolume(volume_[channel]));
  }
}

void SdlMixerBackend::play(Id id, int channel, int loops) {
  std::lock_guard lock(mutex_);
  auto it = sounds_.find(id);
  if (it == sounds_.end() || it->second.released || channel < 1 || channel > kChannels) return;
  // The newest play wins: one still parked on this channel is forgotten.
  waiting_[channel] = {};
  if (!it->second.ready || device_ != Device::open) {
    // What sounded on the channel stops now, as it would for a sound ready to play.
    if (device_ == Device::open) {
      Mix_HaltChannel(channel - 1);
      if (channel == musicChannel_) haltMusic();
    }
    waiting_[channel] = Waiting{id, loops};
    return;
  }
  start(id, it->second, channel, loops);
}

void SdlMixerBackend::stop(int channel) {
  if (channel < 1 || channel > kChannels) return;
  std::lock_guard lock(mutex_);
  waiting_[channel] = {};
  if (device_ != Device::open) return;
  Mix_HaltChannel(channel - 1);
  if (channel == musicChannel_) haltMusic();
}

void SdlMixerBackend::setVolume(int channel, float volume) {
  if (channel < 1 || channel > kChannels) return;
  std::lock_guard lock(mutex_);
  // Kept even while the device is opening; start applies it when a sound begins on the channel.
  volume_[channel] = volume;
  if (device_ != Device::open) return;
  Mix_Volume(channel - 1, mixVolume(volume));
  if (channel == musicChannel_) Mix_VolumeMusic(mixVolume(volume));
}

void SdlMixerBackend::pauseAll(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
  if (device_ != Device::open) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace tv
