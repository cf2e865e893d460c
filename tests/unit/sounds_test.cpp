// Every sound the game asks for is in assets/sounds, reads a length the way the mixer reads it,
// and decodes as the desktop program decodes it.
//
// The names come from the running game: each built scene's own sounds, the interface sounds and
// the music it loads. Rooms that are not built yet name their sounds in audio/sounds.txt, the
// list that audio/render makes; the test takes that list too, and checks that it holds every name
// the game asks for, so that no new sound goes unmade.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "core/audio.hpp"
#include "core/room.hpp"
#include "core/state.hpp"
#include "core/tables.hpp"
#include "engine/assetinfo.hpp"
#include "tools/play/runner.hpp"

#ifdef THORNVAULT_DECODE_SOUNDS
#include <SDL.h>
#include <SDL_mixer.h>
#endif

namespace tv {
namespace {

const std::string kRepo = THORNVAULT_SOURCE_DIR;
const std::string kAssets = kRepo + "/assets";

std::optional<std::string> readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What the built game loads: every scene's sounds, the ten interface sounds, and the music that
// the music switches start.
std::set<std::string> soundsOfTheGame() {
  play::Options options;
  options.assets = kAssets;
  std::set<std::string> names;
  for (int i = 0; i < kSceneCount; ++i) {
    play::Session s(options);
    s.launch();
    GameState& g = s.state();
    const SceneId id = static_cast<SceneId>(i);
    if (id != SceneId::titlestart) {
      g.scenes.gotoScene(std::string(info(id).name));
      g.scenes.settle();
    }
    if (g.room)
      for (const auto& path : g.room->loadedSounds()) names.insert(path);
  }
  play::Session s(options);
  s.launch();
  GameState& g = s.state();
  for (const Sound* sound :
       {&g.sounds.menusound, &g.sounds.menugosound, &g.sounds.backsound, &g.sounds.selectsound,
        &g.sounds.deselectsound, &g.sounds.doorsound, &g.sounds.popupsound,
        &g.sounds.itempickupsound, &g.sounds.booksound, &g.sounds.doorlocked})
    if (*sound) names.insert((*sound)->path);
  for (auto sw : {titletointro, introtogame, gametotitle, titletogame, gametoend, endtotitle})
    sw(g);
  for (const auto& path : g.mixer.played()) names.insert(path);
  return names;
}

// The list audio/render makes: one name a line, without folder or ending, # for comments.
std::set<std::string> soundsOfTheList() {
  std::set<std::string> names;
  std::istringstream in(readFile(kRepo + "/audio/sounds.txt").value_or(""));
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    line.erase(std::remove_if(line.begin(), line.end(), ::isspace), line.end());
    if (!line.empty()) names.insert("sounds/" + line + ".mp3");
  }
  return names;
}

class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game = new std::set<std::string>(soundsOfTheGame());
    list = new std::set<std::string>(soundsOfTheList());
    all = new std::set<std::string>(*game);
    all->insert(list->begin(), list->end());
    std::cout << "[ sounds   ] " << game->size() << " named by the built game, "
              << all->size() - game->size() << " more by audio/sounds.txt for what is not built"
              << std::endl;
  }
  static void TearDownTestSuite() {
    delete game;
    delete list;
    delete all;
  }
  static std::set<std::string>* game;
  static std::set<std::string>* list;
  static std::set<std::string>* all;
};
std::set<std::string>* Sounds::game = nullptr;
std::set<std::string>* Sounds::list = nullptr;
std::set<std::string>* Sounds::all = nullptr;

TEST_F(Sounds, TheGameNamesItsInterfaceSoundsAndMusicAndTheListHoldsEveryName) {
  for (const char* name : {"sounds/menu.mp3", "sounds/pickup.mp3", "sounds/wooddoorlocked.mp3",
                           "sounds/title.mp3", "sounds/intro.mp3", "sounds/background.mp3"})
    EXPECT_TRUE(game->count(name)) << name << " is not loaded by the game";
  EXPECT_GE(list->size(), 100u) << "audio/sounds.txt is missing or nearly empty";
  for (const auto& name : *game)
    EXPECT_TRUE(list->count(name)) << name << " is asked for by the game but audio/sounds.txt "
                                   << "does not list it, so audio/render does not make it";
}

TEST_F(Sounds, EveryFileIsThereAndItsLengthReadsAsTheMixerReadsIt) {
  for (const auto& name : *all) {
    const auto bytes = readFile(kAssets + "/" + name);
    if (!bytes) {
      ADD_FAILURE() << name << " is missing from assets";
      continue;
    }
    const auto ms = mp3Length(*bytes);
    if (!ms) {
      ADD_FAILURE() << name << ": no MP3 frame found";
      continue;
    }
    EXPECT_GT(*ms, 100) << name;
    EXPECT_LT(*ms, 200000) << name;
  }
}

#ifdef THORNVAULT_DECODE_SOUNDS
// Decoded whole by SDL2_mixer, as the desktop program loads every sound (and the title music):
// the samples it gives are the file's, less only the encoder's delay and padding and, for a loop,
// the few frames coded around it; so the mixer's length runs at most 0.16 s past the sound.
TEST_F(Sounds, EveryFileDecodesToTheLengthTheMixerGivesIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  Mix_Init(MIX_INIT_MP3);
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  for (const auto& name : *all) {
    const auto bytes = readFile(kAssets + "/" + name);
    if (!bytes) continue;  // told above
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets + "/" + name).c_str());
    if (!chunk) {
      ADD_FAILURE() << name << " does not decode: " << Mix_GetError();
      continue;
    }
    const double decodedMs = 1000.0 * chunk->alen / 4 / 44100;
    const double mixerMs = mp3Length(*bytes).value_or(0);
    EXPECT_GT(decodedMs, 100) << name;
    EXPECT_GE(mixerMs + 1, decodedMs) << name << ": the mixer would stop it early";
    EXPECT_LE(mixerMs - decodedMs, 160) << name << ": the mixer would hold its channel too long";
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  unsetenv("SDL_AUDIODRIVER");
}
#endif

}  // namespace
}  // namespace tv
