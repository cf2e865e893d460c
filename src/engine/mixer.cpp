/*
 * Runs sounds on numbered channels by the game clock and passes the audible part to the backend. A
 * loaded sound carries its length, from which play works out an end time for the channel's slot;
 * update must then be called with the same clock to raise fades and end what is due. Timed ends,
 * stops and replacements all go through finish.
 */
#include "engine/mixer.hpp"

#include <algorithm>

#include "engine/platform.hpp"

namespace tv {

Mixer::Mixer(AudioBackend& backend, AssetInfo& assets,
             std::function<void(const std::string&)> missing)
    : backend_(backend), assets_(assets), missing_(std::move(missing)) {}

Mixer::~Mixer() {
  stopAll();
}

// A missing file still yields a playable sound: backendId stays 0, so the backend is not asked to
// play it, while its default length runs on the clock.
Sound Mixer::make(const std::string& path, bool stream) {
  auto s = std::make_shared<SoundData>();
  s->path = path;
  s->stream = stream;
  if (auto len = assets_.soundLength(path)) {
    s->lengthMs = *len;
    s->backendId = backend_.load(path, stream);
  } else if (missing_) {
    missing_(path);
  }
  return s;
}

Sound Mixer::load(const std::string& path) {
  return make(path, false);
}
Sound Mixer::loadStream(const std::string& path) {
  return make(path, true);
}

void Mixer::dispose(Sound& sound) {
  if (!sound) return;
  // Slots share ownership, so they are emptied before the count below is read.
  for (int ch = 1; ch <= kChannels; ++ch)
    if (slots_[ch].sound == sound) stop(ch);
  if (sound.use_count() == 1 && sound->backendId) backend_.release(sound->backendId);
  sound.reset();
}

int Mixer::play(const Sound& sound, double now, PlayOptions options) {
  if (!sound) return 0;
  int ch = options.channel;
  if (ch < 1 || ch > kChannels) {
    ch = 0;
    // With 4 channels reserved the search starts at 5; an explicit channel may be a reserved one.
    for (int c = reserved_ + 1; c <= kChannels; ++c)
      if (!slots_[c].sound) {
        ch = c;
        break;
      }
    if (!ch) return 0;
  }
  if (slots_[ch].sound) finish(ch, false);
  Slot& s = slots_[ch];
  s.sound = sound;
  // The first play counts too: 2000 ms with loops 2, started at 500, ends at 6500.
  s.ends = options.loops < 0 ? -1 : now + sound->lengthMs * (options.loops + 1);
  s.onComplete = std::move(options.onComplete);
  s.fadeStart = now;
  s.fadeMs = options.fadeInMs;
  played_.push_back(sound->path);
  // Silenced before playback starts, so the fade does not open at full volume.
  if (s.fadeMs > 0) backend_.setVolume(ch, 0);
  if (sound->backendId) backend_.play(sound->backendId, ch, options.loops);
  return ch;
}

void Mixer::finish(int channel, bool completed) {
  Slot& s = slots_[channel];
  if (!s.sound) return;
  SoundEnd end{channel, s.sound, completed};
  // The slot is emptied before the callback runs, so the callback can start another sound on this
  // channel.
  auto done = std::move(s.onComplete);
  s.onComplete = nullptr;
  s.sound.reset();
  backend_.stop(channel);
  // A fade cut short leaves the backend below the channel's volume, which the next sound needs
  // restored.
  if (s.fadeMs > 0) {
    s.fadeMs = 0;
    backend_.setVolume(channel, s.volume);
  }
  if (done) done(end);
}

void Mixer::stop(int channel) {
  if (channel >= 1 && channel <= kChannels) finish(channel, false);
}

void Mixer::stopAll() {
  for (int ch = 1; ch <= kChannels; ++ch) stop(ch);
}

bool Mixer::isActive(int channel) const {
  return channel >= 1 && channel <= kChannels && slots_[channel].sound != nullptr;
}

const Sound& Mixer::playing(int channel) const {
  static const Sound none;
  return isActive(channel) ? slots_[channel].sound : none;
}

void Mixer::setVolume(int channel, float volume) {
  if (channel < 1 || channel > kChannels) return;
  Slot& s = slots_[channel];
  s.volume = volume;
  // During a fade the volume is only stored; update applies it times the gain.
  if (s.fadeMs <= 0) backend_.setVolume(channel, volume);
}

float Mixer::volume(int channel) const {
  return channel >= 1 && channel <= kChannels ? slots_[channel].volume : 0;
}

float Mixer::fadeGain(const Slot& s, double now) const {
  if (s.fadeMs <= 0) return 1;
  // A 400 ms fade begun at 1000 gives 0.25 at 1100.
  return static_cast<float>(std::min(1.0, (now - s.fadeStart) / s.fadeMs));
}

void Mixer::update(double now) {
  for (int ch = 1; ch <= kChannels; ++ch) {
    Slot& s = slots_[ch];
    if (s.sound && s.fadeMs > 0) {
      const float gain = fadeGain(s, now);
      backend_.setVolume(ch, s.volume * gain);
      if (gain >= 1) s.fadeMs = 0;
    }
  }
  for (int ch = 1; ch <= kChannels; ++ch) {
    const Slot& s = slots_[ch];
    // The small margin absorbs rounding in the clock.
    if (s.sound && s.ends >= 0 && now + 1e-6 >= s.ends) finish(ch, true);
  }
}

}  // namespace tv
