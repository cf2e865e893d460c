// thornvault-storefuzz: feeds the save store's loader spoilt copies of a real saved game, then
// starts the game on whatever it loaded, goes on to the saved room as a player would, and taps
// about there. Run it built with the sanitizers: a crash, a sanitizer report or a game that cannot
// be played on is a finding; keep each one as a test case.
//
//   thornvault-storefuzz [RUNS] [SEED] [ASSETS]
//
// The saved games it spoils are taken from the whole-game script at points along the way.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "platform/common/json_file_store.hpp"
#include "tools/play/runner.hpp"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A few saved games from along the way: the store of a fresh game and of rooms reached by `set`.
std::vector<std::string> seeds(const tv::play::Options& options, const fs::path& dir) {
  std::vector<std::string> out;
  for (const char* scene : {"cell", "coffinclose", "basement", "spikeroom", "stairsroom",
                            "dragonroom", "starroom", "portalroom"}) {
    tv::play::Session s(options);
    s.launch();
    tv::GameState& g = s.state();
    g.scenes.gotoScene(scene);
    g.scenes.settle();
    s.wait(2000);
    s.game->exit();
    tv::JsonFileStore store(dir.string());
    store.save("settings", s.store.saved["settings"]);
    out.push_back(readFile(dir / "settings.json"));
  }
  return out;
}

const char* const kTokens[] = {"0",           "-1",          "2147483647", "2147483648",
                               "-2147483649", "1e9",         "\"\"",       "\"none\"",
                               "\"hammer\"",  "null",        "true",       "[]",
                               "{}",          "\"\\u0000\"", "1.5",        "{\"a\":{\"b\":[[[]]]}}",
                               ",",           ":",           "\""};

// One spoilt copy: flipped bytes, a cut, a token put in, a value swapped, keys doubled.
std::string spoil(std::string text, std::mt19937& rng) {
  const int changes = 1 + static_cast<int>(rng() % 4);
  for (int c = 0; c < changes && !text.empty(); ++c) {
    const std::size_t at = rng() % text.size();
    switch (rng() % 6) {
      case 0: text[at] = static_cast<char>(text[at] ^ (1 << (rng() % 8))); break;
      case 1: text.resize(at); break;
      case 2: text.insert(at, kTokens[rng() % std::size(kTokens)]); break;
      case 3: {  // a value after a colon replaced by a token
        const std::size_t colon = text.find(':', at);
        if (colon == std::string::npos) break;
        const std::size_t end = text.find_first_of(",}", colon);
        if (end == std::string::npos) break;
        text.replace(colon + 1, end - colon - 1, kTokens[rng() % std::size(kTokens)]);
        break;
      }
      case 4: {  // a line doubled
        const std::size_t begin = text.rfind('\n', at);
        const std::size_t end = text.find('\n', at);
        if (begin == std::string::npos || end == std::string::npos) break;
        text.insert(end, text.substr(begin, end - begin));
        break;
      }
      default: text.erase(at, 1 + rng() % 16); break;
    }
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  tv::play::Options options;
  options.assets = argc > 3 ? argv[3] : "assets";
  const fs::path dir = fs::temp_directory_path() / ("thornvault-storefuzz-" + std::to_string(seed));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::vector<std::string> good = seeds(options, dir);

  std::mt19937 rng(seed);
  int loaded = 0, setAside = 0, played = 0;
  for (int r = 0; r < runs; ++r) {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const std::string spoilt = spoil(good[rng() % good.size()], rng);
    writeFile(dir / "settings.json", spoilt);
    if (rng() % 3 == 0) writeFile(dir / "settings.json.bak", spoil(good[rng() % good.size()], rng));
    int told = 0;
    tv::JsonFileStore store(dir.string(), [&told](const std::string&) { ++told; });
    const auto values = store.load("settings");
    setAside += told > 0;
    if (values) ++loaded;

    // The game on what was loaded: its start-up mends what is out of range or missing.
    tv::play::Session s(options);
    if (values) s.store.saved["settings"] = *values;
    s.launch();
    tv::play::continueFromTitle(s);
    tv::play::monkeyOn(s, static_cast<unsigned>(r), 30);
    if (s.state().room) ++played;
    s.game->exit();
  }
  fs::remove_all(dir);
  std::printf("%d spoilt stores: %d loaded, %d with a file set aside, %d games played on\n", runs,
              loaded, setAside, played);
  return played == runs ? 0 : 1;
}
