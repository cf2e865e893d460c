// The SDL2_mixer backend on SDL's silent "dummy" device: which device channel a game channel
// drives, streams as music, and a machine with no sound device.

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/desktop/sdl_mixer_backend.hpp"

namespace tv {
namespace {

// One second of a quiet tone as 16-bit mono WAV.
void writeWav(const std::string& file) {
  // Mono 16-bit samples take two bytes each, so one second is 22050 * 2 = 44100 bytes of data, and
  // the RIFF size is 36 + 44100 = 44136, the 36 being the header bytes that follow the size field.
  const std::uint32_t rate = 22050, samples = rate;
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the number's bytes as they lie in memory. WAV fields are little-endian, so
  // the file comes out right on a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16);
  // The first 1 marks plain PCM, the second is the channel count.
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(samples * 2);
  // A sawtooth that climbs from 0 to 49 * 40 = 1960 and starts over every 50 samples: 22050 / 50 =
  // 441 Hz, at a small part of the 32767 that a sample can hold.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) * 40));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/tv-audio-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    std::filesystem::create_directories(root + "/sounds");
    writeWav(root + "/sounds/tone.wav");
  }
  void TearDown() override {
    // The variable belongs to the whole process, and a driver name left behind would reach
    // whichever test runs next.
    unsetenv("SDL_AUDIODRIVER");
    std::filesystem::remove_all(root);
  }
  std::string root;
  std::vector<std::string> lines;
};

TEST_F(AudioTest, GameChannelsDriveTheDeviceChannelBelowAndStreamsPlayAsMusic) {
  // Set before the backend is built, because SDL looks the driver up when it opens its audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlMixerBackend audio(root, [&](const std::string& l) { lines.push_back(l); });
  ASSERT_TRUE(audio.hasDevice()) << (lines.empty() ? "" : lines[0]);
  const auto chunk = audio.load("sounds/tone.wav", false);
  const auto stream = audio.load("sounds/tone.wav", true);
  ASSERT_NE(chunk, 0);
  ASSERT_NE(stream, 0);
  EXPECT_EQ(audio.load("sounds/none.mp3", false), 0);
  EXPECT_EQ(lines.size(), 1u) << "a sound that cannot be played is told";
  // Decoding runs on another thread. Waiting here lets the Mix_ checks right after each play see
  // its result.
  audio.finishLoading();

  audio.setVolume(1, 0.5f);
  audio.play(stream, 1, -1);
  EXPECT_TRUE(Mix_PlayingMusic());
  // Passing -1 asks SDL_mixer for the volume without changing it. The volume was set before the
  // play, so it must be remembered and applied to the music.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2) << "channel 1's volume drives the music";
  audio.setVolume(1, 0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  EXPECT_FALSE(Mix_Playing(0)) << "music takes no device channel";

  audio.setVolume(5, 0.75f);
  audio.play(chunk, 5, 0);
  EXPECT_TRUE(Mix_Playing(4));
  // 0.75 of MIX_MAX_VOLUME, which is 128, gives 96.
  EXPECT_EQ(Mix_Volume(4, -1), 96);
  EXPECT_FALSE(Mix_Playing(5));
  // Game channels count from 1 and device channels from 0, so 32 lands on 31.
  audio.play(chunk, 32, 2);
  EXPECT_TRUE(Mix_Playing(31));

  audio.stop(5);
  EXPECT_FALSE(Mix_Playing(4));
  EXPECT_TRUE(Mix_PlayingMusic()) << "stopping another channel leaves the music";
  audio.stop(1);
  EXPECT_FALSE(Mix_PlayingMusic());

  // Played anew because the stop above ended the music, so that the release has something to stop.
  audio.play(stream, 1, 0);
  audio.release(stream);
  EXPECT_FALSE(Mix_PlayingMusic()) << "a released stream stops";
  audio.release(chunk);
  EXPECT_FALSE(Mix_Playing(31)) << "a released sound stops";
}

// Sounds decode on the backend's thread: a play asked for before then is heard once the sound is
// ready, unless its channel was stopped or given to another sound in between.
TEST_F(AudioTest, APlayBeforeTheSoundIsDecodedIsHeardUnlessOverridden) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlMixerBackend audio(root, [&](const std::string& l) { lines.push_back(l); });
  const auto heard = audio.load("sounds/tone.wav", false);
  const auto stopped = audio.load("sounds/tone.wav", false);
  const auto replaced = audio.load("sounds/tone.wav", false);
  const auto released = audio.load("sounds/tone.wav", false);
  const auto music = audio.load("sounds/tone.wav", true);
  audio.play(heard, 2, -1);
  audio.play(stopped, 3, -1);
  audio.stop(3);
  audio.play(replaced, 4, -1);
  // Channel 4 now has two waiting plays, and only the last may start. The same sound also waits on
  // channel 2, so one sound can be wanted on two channels at once.
  audio.play(heard, 4, -1);
  audio.play(released, 5, -1);
  audio.release(released);
  audio.setVolume(1, 0.5f);
  audio.play(music, 1, -1);
  audio.finishLoading();
  ASSERT_TRUE(audio.hasDevice()) << (lines.empty() ? "" : lines[0]);
  // Device numbers are one below those played on: 2 is heard on 1, 3 was stopped (2), 4 was given
  // to another sound (3) and 5 was released (4).
  EXPECT_TRUE(Mix_Playing(1));
  EXPECT_FALSE(Mix_Playing(2)) << "stopped before it was ready";
  EXPECT_TRUE(Mix_Playing(3)) << "the later play on the channel wins";
  EXPECT_FALSE(Mix_Playing(4)) << "released before it was ready";
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_TRUE(lines.empty());
}

TEST_F(AudioTest, NoSoundDeviceMeansSilenceAndOneLine) {
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  SdlMixerBackend audio(root, [&](const std::string& l) { lines.push_back(l); });
  const auto early = audio.load("sounds/tone.wav", false);  // may come before the device fails
  // The handle may be 0 or not, depending on whether the device has failed yet, and play must take
  // either quietly.
  audio.play(early, 2, 0);
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_EQ(audio.load("sounds/tone.wav", false), 0);
  audio.play(1, 1, 0);
  audio.setVolume(1, 1);
  audio.stop(1);
  audio.pauseAll(true);
  // The calls above go on without a device and add no reports of their own, so the single line
  // covers the whole run.
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace tv
