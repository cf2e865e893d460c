#include "platform/desktop/sdl_mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

int mixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerBackend::SdlMixerBackend(std::string root, std::function<void(const std::string&)> report)
    : root_(std::move(root)), report_(std::move(report)) {
  std::fill(std::begin(volume_), std::end(volume_), 1.0f);
  auto silent = [&](const std::string& why) {
    if (report_) report_("no sound device (" + why + "); the game plays silent");
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silent(SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    silent(Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, s] : sounds_) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.music) Mix_FreeMusic(s.music);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioBackend::Id SdlMixerBackend::load(const std::string& path, bool stream) {
  if (!open_) return 0;
  const std::string file = root_ + "/" + path;
  Sound s;
  if (stream)
    s.music = Mix_LoadMUS(file.c_str());
  else
    s.chunk = Mix_LoadWAV(file.c_str());
  if (!s.chunk && !s.music) {
    if (report_) report_("cannot play " + path + ": " + Mix_GetError());
    return 0;
  }
  const Id id = next_++;
  sounds_[id] = s;
  return id;
}

void SdlMixerBackend::haltMusic() {
  if (music_) Mix_HaltMusic();
  music_ = 0;
  musicChannel_ = 0;
}

void SdlMixerBackend::release(Id id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end()) return;
  if (it->second.chunk) Mix_FreeChunk(it->second.chunk);  // halts the channels playing it
  if (it->second.music) {
    if (music_ == id) haltMusic();
    Mix_FreeMusic(it->second.music);
  }
  sounds_.erase(it);
}

void SdlMixerBackend::play(Id id, int channel, int loops) {
  auto it = sounds_.find(id);
  if (it == sounds_.end() || channel < 1 || channel > kChannels) return;
  if (it->second.chunk) {
    if (channel == musicChannel_) haltMusic();
    Mix_Volume(channel - 1, mixVolume(volume_[channel]));
    Mix_PlayChannel(channel - 1, it->second.chunk, loops < 0 ? -1 : loops);
  } else {
    Mix_HaltChannel(channel - 1);
    // SDL2_mixer counts plays for music, not repeats.
    if (Mix_PlayMusic(it->second.music, loops < 0 ? -1 : loops + 1) != 0) return;
    music_ = id;
    musicChannel_ = channel;
    Mix_VolumeMusic(mixVolume(volume_[channel]));
  }
}

void SdlMixerBackend::stop(int channel) {
  if (!open_ || channel < 1 || channel > kChannels) return;
  Mix_HaltChannel(channel - 1);
  if (channel == musicChannel_) haltMusic();
}

void SdlMixerBackend::setVolume(int channel, float volume) {
  if (channel < 1 || channel > kChannels) return;
  volume_[channel] = volume;
  if (!open_) return;
  Mix_Volume(channel - 1, mixVolume(volume));
  if (channel == musicChannel_) Mix_VolumeMusic(mixVolume(volume));
}

void SdlMixerBackend::pauseAll(bool paused) {
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace tv
