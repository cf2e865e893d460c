/*
 * Loads the interface sounds, sets the channel volumes from the player's switches and moves the
 * looping music from track to track. Each music change names the track it leaves and the one it
 * starts, so the calls must follow the order the game really takes: the track named as old is the
 * one disposed. All of it works on the mixer and the sounds held in the game state.
 */
#include "core/audio.hpp"

#include <cstdio>

namespace tv {

void loadInterfaceSounds(GameState& g) {
  Sounds& s = g.sounds;
  s.menusound = g.mixer.load("sounds/menu.mp3");
  s.menugosound = g.mixer.load("sounds/confirm.mp3");
  s.backsound = g.mixer.load("sounds/back.mp3");
  s.selectsound = g.mixer.load("sounds/itemselect.mp3");
  s.deselectsound = g.mixer.load("sounds/itemdeselect.mp3");
  s.doorsound = g.mixer.load("sounds/wooddooropen.mp3");
  s.popupsound = g.mixer.load("sounds/popup.mp3");
  s.itempickupsound = g.mixer.load("sounds/pickup.mp3");
  s.booksound = g.mixer.load("sounds/book.mp3");
  s.doorlocked = g.mixer.load("sounds/wooddoorlocked.mp3");
}

namespace {

// %g drops trailing zeros, so 0.5 prints as "0.5" and 1 as "1", where std::to_string would give
// "1.000000".
std::string volumeLine(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// Music that is on plays at half volume, the rest at full. A switch holding neither 0 nor 1 leaves
// its channels as they were. The loop starts at 2, so it also reaches the back, menu and pickup
// channels, which stopsound leaves alone.
void changesound(GameState& g) {
  if (g[Key::musicon] == 1) g.mixer.setVolume(kMusicChannel, 0.5f);
  if (g[Key::musicon] == 0) g.mixer.setVolume(kMusicChannel, 0);
  for (int ch = 2; ch <= kLastSceneChannel; ++ch) {
    if (g[Key::soundon] == 1) g.mixer.setVolume(ch, 1);
    if (g[Key::soundon] == 0) g.mixer.setVolume(ch, 0);
  }
  g.log.console(volumeLine(g.mixer.volume(kMusicChannel)));
  g.log.console(volumeLine(g.mixer.volume(2)));
}

void stopsound(GameState& g) {
  for (int ch = kFirstSceneChannel; ch <= kLastSceneChannel; ++ch) {
    if (!g.mixer.isActive(ch)) continue;
    g.mixer.stop(ch);
    g.log.console("channel " + std::to_string(ch) + " active");
  }
}

int playsound(GameState& g, const Sound& sound, int channel) {
  return g.mixer.play(sound, g.now, {channel});
}

namespace {

// Stop channel 1, let the old track go, load the new one and loop it for ever.
void switchMusic(GameState& g, Sound* from, Sound& to, const char* file, bool stream,
                 const char* line) {
  // Null for the first title music, which has no track before it. Otherwise the channel is stopped
  // first, so that it is not playing a sound being disposed.
  if (from) {
    g.mixer.stop(kMusicChannel);
    g.mixer.dispose(*from);
  }
  to = stream ? g.mixer.loadStream(file) : g.mixer.load(file);
  g.mixer.play(to, g.now, {kMusicChannel, -1});
  g.log.console(line);
}

}  // namespace

void starttitle(GameState& g) {
  switchMusic(g, nullptr, g.sounds.titlemusic, "sounds/title.mp3", false,
              "start title music is playing");
}
void titletointro(GameState& g) {
  switchMusic(g, &g.sounds.titlemusic, g.sounds.intromusic, "sounds/intro.mp3", true,
              "intro music is playing");
}
void introtogame(GameState& g) {
  switchMusic(g, &g.sounds.intromusic, g.sounds.gamemusic, "sounds/background.mp3", true,
              "game music is playing");
}
void titletogame(GameState& g) {
  switchMusic(g, &g.sounds.titlemusic, g.sounds.gamemusic, "sounds/background.mp3", true,
              "game music is playing");
}
void gametotitle(GameState& g) {
  switchMusic(g, &g.sounds.gamemusic, g.sounds.titlemusic, "sounds/title.mp3", true,
              "title music is playing");
}
// The end music is the intro's file again, held in its own slot, which endtotitle later disposes.
void gametoend(GameState& g) {
  switchMusic(g, &g.sounds.gamemusic, g.sounds.endmusic, "sounds/intro.mp3", true,
              "end music is playing");
}
void endtotitle(GameState& g) {
  switchMusic(g, &g.sounds.endmusic, g.sounds.titlemusic, "sounds/title.mp3", true,
              "title music is playing");
}

namespace {

void disposeOneShot(GameState& g, const SoundEnd& end) {
  // Another sound may have taken the channel by now; the comparison keeps that one playing. The
  // finished sound is disposed either way, through a local copy because the end record is const.
  if (g.mixer.playing(end.channel) == end.sound) g.mixer.stop(end.channel);
  Sound s = end.sound;
  g.mixer.dispose(s);
}

}  // namespace

void disposecellexplosion(GameState& g, const SoundEnd& end) {
  disposeOneShot(g, end);
}
void disposeladder(GameState& g, const SoundEnd& end) {
  disposeOneShot(g, end);
}

}  // namespace tv
