// thornvault-bench: how fast the game is on the real assets, against the figures it must meet.
// Not a test: its times depend on the machine, so nothing runs it but a person (see
// docs/performance.md). Pictures are decoded as the desktop decodes them and drawn with the one
// renderer into an offscreen context; the game runs on the play runner's headless machine.

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/flipreel.hpp"
#include "core/room.hpp"
#include "core/state.hpp"
#include "platform/common/decode_ahead.hpp"
#include "platform/common/sdl_images.hpp"
#include "platform/gl/offscreen.hpp"
#include "tools/bench/counting_new.hpp"
#include "tools/bench/replay.hpp"
#include "tools/play/runner.hpp"

namespace {

namespace fs = std::filesystem;
using tv::play::Session;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The pictures as the desktop gets them, each load noted with its time and whether it was
// decoded ahead.
class Pictures : public tv::TextureSource {
 public:
  explicit Pictures(tv::DecodeAhead& inner) : inner_(inner) {}
  std::optional<tv::Pixels> load(const std::string& path) override {
    const auto t0 = Clock::now();
    std::optional<tv::Pixels> px = inner_.load(path);
    loads.push_back({path, msSince(t0), inner_.lastLoadWasAhead()});
    return px;
  }
  struct Load {
    std::string path;
    double ms;
    bool ahead;
  };
  std::vector<Load> loads;

 private:
  tv::DecodeAhead& inner_;
};

// Every scene but the template that new scenes are copied from.
bool isScene(int i) {
  return static_cast<tv::SceneId>(i) != tv::SceneId::template_;
}
int sceneCount() {
  int n = 0;
  for (int i = 0; i < tv::kSceneCount; ++i) n += isScene(i);
  return n;
}

void forEachNode(const tv::Node& n, const std::function<void(const tv::Node&)>& fn) {
  fn(n);
  if (const auto* grp = dynamic_cast<const tv::Group*>(&n))
    for (const auto& c : grp->children()) forEachNode(*c, fn);
}

// Every picture the tree names, hidden ones and masks included.
void namedPictures(const tv::Node& root, std::set<std::string>& out) {
  forEachNode(root, [&](const tv::Node& n) {
    if (const auto* img = dynamic_cast<const tv::Image*>(&n)) out.insert(img->path());
    if (n.mask && n.mask->path) out.insert(*n.mask->path);
  });
}

// The sprites of the room's particle types, which no node names until a particle is born.
void namedSprites(tv::Room* room, std::set<std::string>& out) {
  if (tv::ParticleSystem* ps = room ? room->particlesIfAny() : nullptr)
    for (const tv::ParticleType* t : ps->types()) out.insert(t->images.begin(), t->images.end());
}

// The pictures a frame draws (as the renderer counts them: quads that show something).
std::set<std::string> framePictures(const tv::DrawList& list) {
  std::set<std::string> out;
  for (const tv::Quad& q : list.quads) {
    if (q.color.a <= 0) continue;
    if (q.texture) out.insert(*q.texture);
    if (q.mask) out.insert(*q.mask);
  }
  return out;
}

// The frames of every clip that is playing now.
std::set<std::string> playingClipFrames(const tv::Node& root) {
  std::set<std::string> out;
  forEachNode(root, [&](const tv::Node& n) {
    const auto* reel = dynamic_cast<const tv::Reel*>(&n);
    if (!reel || !reel->stepping()) return;
    for (const auto& frame : reel->children())
      if (const auto* img = dynamic_cast<const tv::Image*>(frame.get())) out.insert(img->path());
  });
  return out;
}

std::size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

std::size_t residentBytes() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  return 0;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

std::string fmt(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

struct Row {
  std::string what, measured, target;
  bool met;
};

class Bench {
 public:
  Bench(tv::play::Options options, std::string script, int passes, tv::Offscreen& off)
      : options_(std::move(options)),
        script_(std::move(script)),
        passes_(passes),
        off_(off),
        decoder_(options_.assets),
        ahead_([this](const std::string& path) { return decoder_.load(path); }, decodeThreads()),
        pictures_(ahead_),
        round_(ahead_, off_.renderer()) {}

  void warmFiles();
  void sceneEntry();
  void heaviestScene();
  void walkthrough();
  void memory();
  void launch();
  void wholeScript();
  void print() const;

 private:
  tv::Renderer& renderer() { return off_.renderer(); }
  // Draws a frame as the desktop does, into a tiny target: the draw calls go out and the pictures
  // are uploaded, but the software rasteriser's fill time (a GPU's, after the calls return) is
  // left out.
  //
  // The content area is laid out at its own size, 1136 x 640 pixels, as in the desktop's window,
  // so that pictures are drawn at the scale they are in the game; the target is 16 x 9 pixels
  // of it, so that the software rasteriser fills next to nothing.
  void render(const tv::DrawList& list) {
    if (!contextReady_) {
      off_.render({}, pictures_, 16, 9);  // makes the context current, with its target bound
      contextReady_ = true;
    }
    renderer().draw(list, tv::Viewport{0, 0, tv::kContentWidth, tv::kContentHeight}, 16, 9);
    glFlush();  // what a swap does: else a software GL keeps every frame's commands queued
  }
  // A scene's first frame, as the desktop draws it: its pictures are named to the decoders first.
  void renderFirst(const tv::DrawList& list, const tv::Node& stage) {
    round_.sceneEntered(list, stage);
    render(list);
  }
  static unsigned decodeThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
  }
  // The desktop's round after each frame.
  void dropAfterFrame(const tv::Node& stage) {
    round_.frameDrawn(stage, [](const tv::Group& g) {
      const auto* reel = dynamic_cast<const tv::Reel*>(&g);
      return reel && reel->stepping();
    });
  }
  void row(std::string what, std::string measured, std::string target, bool met) {
    rows_.push_back({std::move(what), std::move(measured), std::move(target), met});
  }
  void note(const std::string& line) { notes_.push_back(line); }

  tv::play::Options options_;
  std::string script_;
  int passes_;
  tv::Offscreen& off_;
  bool contextReady_ = false;
  bool verbose_ = std::getenv("THORNVAULT_BENCH_VERBOSE") != nullptr;
  tv::SdlImageSource decoder_;
  tv::DecodeAhead ahead_;
  Pictures pictures_;
  tv::PictureRound round_;
  std::set<std::string> named_;  // every picture the scenes and the HUD name
  std::vector<Row> rows_;
  std::vector<std::string> notes_;
};

void Bench::warmFiles() {
  // Both sides of the entry figure read the same files; read them once first, so that neither
  // pays for the disk.
  std::size_t bytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(options_.assets))
    if (e.is_regular_file()) bytes += readFile(e.path().string()).size();
  note("assets read once into the page cache: " + fmt("%.1f", double(bytes) / (1 << 20)) + " MB");
}

void Bench::sceneEntry() {
  // For each scene, the better of `passes_` tries at each side.
  std::vector<double> entry(tv::kSceneCount, 0), decode(tv::kSceneCount, 0);
  std::vector<std::size_t> shown(tv::kSceneCount);
  // Where each entry's time went: building the scene, its draw list, the renderer (and of that,
  // decoding).
  std::vector<std::array<double, 4>> parts(tv::kSceneCount);
  int saves = 0;
  for (int pass = 0; pass < passes_; ++pass) {
    for (int i = 0; i < tv::kSceneCount; ++i) {
      if (!isScene(i)) continue;
      const std::string name(tv::info(static_cast<tv::SceneId>(i)).name);
      Session s(options_);
      s.launch();
      tv::GameState& g = s.state();
      tv::DrawList list;
      renderer().dropAll();
      ahead_.want({});
      ahead_.waitIdle();
      const int savesBefore = s.store.saves;
      pictures_.loads.clear();
      const auto t0 = Clock::now();
      g.scenes.gotoScene(name);
      g.scenes.settle();
      const double built = msSince(t0);
      s.game->draw(list);
      const double listed = msSince(t0);
      renderFirst(list, g.stage);
      const double ms = msSince(t0);
      ahead_.want({});  // the hidden pictures are not part of the entry
      ahead_.waitIdle();
      if (pass == 0 || ms < entry[i]) {
        entry[i] = ms;
        parts[i] = {built, listed - built, ms - listed, 0};
        for (const auto& l : pictures_.loads) parts[i][3] += l.ms;
      }
      if (pass == 0) saves += s.store.saves - savesBefore;
      // The bare decoding of what that frame showed.
      const std::set<std::string> visible = framePictures(list);
      double d = 0;
      std::size_t found = 0;
      for (const std::string& path : visible) {
        const auto t1 = Clock::now();
        const bool ok = tv::decodePicture(options_.assets + "/" + path).has_value();
        if (ok) d += msSince(t1), ++found;
      }
      decode[i] = pass == 0 ? d : std::min(decode[i], d);
      shown[i] = found;
      if (pass == 0) {
        namedPictures(g.room ? g.room->view() : g.stage, named_);
        namedPictures(*g.hudLayer, named_);
        namedSprites(g.room, named_);
      }
    }
  }
  const double e = std::accumulate(entry.begin(), entry.end(), 0.0);
  const double d = std::accumulate(decode.begin(), decode.end(), 0.0);
  const std::size_t pics = std::accumulate(shown.begin(), shown.end(), std::size_t{0});
  row("entering a scene up to its first frame's draw calls, all " + std::to_string(sceneCount()) +
          " scenes",
      fmt("%.0f ms", e) + " vs " + fmt("%.0f ms", d) + " decoding " + std::to_string(pics) +
          " pictures: " + fmt("%.2fx", e / d),
      "at most 1.5x", e <= 1.5 * d);
  std::vector<std::pair<double, int>> worst;
  worst.reserve(tv::kSceneCount);
  for (int i = 0; i < tv::kSceneCount; ++i) worst.push_back({entry[i] - decode[i], i});
  std::sort(worst.rbegin(), worst.rend());
  std::string w;
  for (int k = 0; k < 5; ++k)
    w += std::string(k ? ", " : "") +
         std::string(tv::info(static_cast<tv::SceneId>(worst[k].second)).name) + " " +
         fmt("%.1f", entry[worst[k].second]) + "/" + fmt("%.1f", decode[worst[k].second]) + " ms";
  note("entry: most time beyond decoding (entry/decode): " + w);
  std::array<double, 4> sum{};
  for (const auto& p : parts)
    for (int k = 0; k < 4; ++k) sum[k] += p[k];
  note("entry: building the scenes " + fmt("%.0f ms", sum[0]) + ", their draw lists " +
       fmt("%.0f ms", sum[1]) + ", the renderer " + fmt("%.0f ms", sum[2]) + " (decoding in it " +
       fmt("%.0f ms", sum[3]) + ")");
  note("entry: saves made while entering (in memory, not timed apart): " + std::to_string(saves));
}

void Bench::heaviestScene() {
  // Every scene after 5 s, then 60 frames of update and draw list.
  double heaviest = 0;
  std::string heaviestName;
  std::vector<std::string> restless;
  for (int i = 0; i < tv::kSceneCount; ++i) {
    if (!isScene(i)) continue;
    const std::string name(tv::info(static_cast<tv::SceneId>(i)).name);
    Session s(options_);
    s.launch();
    s.state().scenes.gotoScene(name);
    s.state().scenes.settle();
    tv::DrawList list;
    for (int k = 0; k < 150; ++k) {
      s.game->step();
      if (s.game->needsRedraw()) s.game->draw(list);
    }
    int redraws = 0;
    const auto t0 = Clock::now();
    for (int k = 0; k < 60; ++k) {
      s.game->step();
      redraws += s.game->needsRedraw();
      s.game->draw(list);
    }
    const double ms = msSince(t0) / 60;
    if (ms > heaviest) heaviest = ms, heaviestName = name;
    if (redraws) restless.push_back(name);
  }
  note("steady frames: heaviest scene by measure " + heaviestName + " " + fmt("%.3f ms", heaviest) +
       " a frame");
  std::string list;
  for (const auto& n : restless) list += " " + n;
  note("scenes still asking to be drawn 5 s after entry (something moves): " +
       std::to_string(restless.size()) + ":" + list);

  // The knight hall in detail.
  Session s(options_);
  s.launch();
  s.state().scenes.gotoScene("knightroom");
  s.state().scenes.settle();
  tv::DrawList frame;
  for (int k = 0; k < 300; ++k) {
    s.game->step();
    frame.clear();
    s.game->draw(frame);
    render(frame);
  }
  const std::size_t particles = s.state().room && s.state().room->particlesIfAny()
                                    ? s.state().room->particlesIfAny()->liveParticles()
                                    : 0;
  std::vector<double> times;
  long gameAllocs = 0, drawAllocs = 0;
  int calls = 0, quads = 0;
  for (int k = 0; k < 300; ++k) {
    const auto t0 = Clock::now();
    gameAllocs += bench::allocationsOf([&] {
      s.game->step();
      frame.clear();
      s.game->draw(frame);
    });
    times.push_back(msSince(t0));
    drawAllocs += bench::allocationsOf([&] { render(frame); });
    calls = std::max(calls, renderer().lastFrame().drawCalls);
    quads = std::max(quads, renderer().lastFrame().quads);
  }
  const double mean = std::accumulate(times.begin(), times.end(), 0.0) / times.size();
  row("knightroom (" + std::to_string(particles) + " particles): update + draw list",
      fmt("%.3f ms mean", mean) + fmt(", %.3f ms at the 99th percentile", percentile(times, 0.99)),
      "under 0.33 ms", mean < 0.33);
  row("knightroom: draw calls", std::to_string(calls) + " (" + std::to_string(quads) + " quads)",
      "at most 20", calls <= 20);
  row("knightroom: allocations in 300 steady frames",
      std::to_string(gameAllocs) + " in update + draw list, " + std::to_string(drawAllocs) +
          " in the renderer",
      "none", gameAllocs == 0 && drawAllocs == 0);
}

void Bench::walkthrough() {
  // The whole-game script drawn as the desktop draws it: a frame after each step that asks for
  // one, the desktop's texture policy after each frame.
  renderer().dropAll();
  std::size_t peakBytes = 0, peakCount = 0;
  std::string peakScene, lastScene;
  long long lastFrame = 0;  // a restart makes a new game, whose clock starts again
  unsigned long lastEntered = 0;
  std::size_t peakAhead = 0;
  long frames = 0, clipDecodes = 0, lateDecodes = 0;
  double clipDecodeMs = 0, worstClipFrame = 0, worstFrame = 0;
  std::string worstClip;
  bool firstOfScene = false;
  tv::DrawList list;
  bench::Replay replay(options_, [&](Session& s) {
    tv::GameState& g = s.state();
    if (g.frame < lastFrame || g.scenes.entered() != lastEntered) {
      lastEntered = g.scenes.entered();
      lastScene = g.scenes.currentName();
      firstOfScene = true;
      namedPictures(g.stage, named_);
    }
    if (!s.game->needsRedraw()) return;
    ++frames;
    list.clear();
    s.game->draw(list);
    pictures_.loads.clear();
    const auto t0 = Clock::now();
    if (firstOfScene)
      renderFirst(list, g.stage);
    else
      render(list);
    const double ms = msSince(t0);
    worstFrame = std::max(worstFrame, ms);
    if (renderer().textureBytes() > peakBytes) {
      peakBytes = renderer().textureBytes();
      peakCount = renderer().textureCount();
      peakScene = lastScene;
    }
    if (!pictures_.loads.empty() && !firstOfScene) {
      ++lateDecodes;
      const std::set<std::string> clips = playingClipFrames(g.stage);
      bool clipFrame = false;
      for (const auto& l : pictures_.loads)
        if (clips.count(l.path) && !l.ahead) {
          ++clipDecodes, clipDecodeMs += l.ms, clipFrame = true;
          if (worstClip.empty()) worstClip = lastScene + " " + l.path;
        }
      if (clipFrame) worstClipFrame = std::max(worstClipFrame, ms);
      if (clipFrame && verbose_)
        for (const auto& l : pictures_.loads)
          std::printf("late clip frame: %s %s %.1f ms\n", lastScene.c_str(), l.path.c_str(), l.ms);
    }
    firstOfScene = false;
    lastFrame = g.frame;
    peakAhead = std::max(peakAhead, ahead_.heldBytes());
    dropAfterFrame(g.stage);
  });
  const bench::ReplayResult r = replay.play(readFile(script_));
  if (!r.error.empty()) note("walkthrough replay went out of step: " + r.error);
  note("walkthrough replay: " + std::to_string(r.cases) + " cases, " + std::to_string(r.steps) +
       " steps, " + std::to_string(frames) + " frames drawn; the longest frame (upload included) " +
       fmt("%.1f ms", worstFrame));
  row("clip frames decoded while their clip plays (whole-game script)",
      std::to_string(clipDecodes) + fmt(" decodes, %.0f ms", clipDecodeMs) +
          fmt(", the worst such frame %.1f ms", worstClipFrame) +
          (worstClip.empty() ? "" : " (first: " + worstClip + ")"),
      "none", clipDecodes == 0);
  note("frames after a scene's first that loaded any picture: " + std::to_string(lateDecodes));
  note("decoded pixels waiting to be drawn, at most: " +
       fmt("%.1f MB", double(peakAhead) / (1 << 20)));
  row("textures held at once (whole-game script)",
      fmt("%.1f MB", double(peakBytes) / (1 << 20)) + " in " + std::to_string(peakCount) +
          " pictures, in " + peakScene,
      "at most 64 MB", peakBytes <= (64u << 20));
  std::set<std::string> missing;
  for (const auto& p : named_)
    if (!fs::exists(options_.assets + "/" + p)) missing.insert(p);
  note("pictures the scenes name: " + std::to_string(named_.size()) + ", missing from " +
       options_.assets + ": " + std::to_string(missing.size()));
  row("pictures missing (scenes entered, and every state the script reaches)",
      std::to_string(missing.size()) + " of " + std::to_string(named_.size()),
      "none (when the art is complete)", missing.empty());
}

void Bench::memory() {
  // Three whole games one after the other in one process, with the renderer kept throughout.
  std::vector<std::size_t> heap, rss;
  tv::DrawList list;
  for (int game = 0; game < 3; ++game) {
    long long lastFrame = 0;
    unsigned long lastEntered = 0;
    bench::Replay replay(options_, [&](Session& s) {
      if (!s.game->needsRedraw()) return;
      list.clear();
      s.game->draw(list);
      const bool newGame = s.state().frame < lastFrame;
      lastFrame = s.state().frame;
      if (newGame || s.state().scenes.entered() != lastEntered) {
        lastEntered = s.state().scenes.entered();
        renderFirst(list, s.state().stage);
      } else {
        render(list);
      }
      dropAfterFrame(s.state().stage);
    });
    const bench::ReplayResult r = replay.play(readFile(script_), "whole-game");
    if (!r.error.empty()) note("memory replay went out of step: " + r.error);
    // Nothing decoding, and the GL done with every frame (a software GL frees what a frame used
    // only once the frame is through), while memory is counted.
    ahead_.want({});
    ahead_.waitIdle();
    off_.render({}, pictures_, 16, 9);
    heap.push_back(heapInUse());
    rss.push_back(residentBytes());
    if (verbose_)
      std::printf(
          "after game %d: heap %.1f MB, resident %.1f MB, textures %.1f MB, waiting %.1f MB\n",
          game + 1, double(heap.back()) / (1 << 20), double(rss.back()) / (1 << 20),
          double(renderer().textureBytes()) / (1 << 20), double(ahead_.heldBytes()) / (1 << 20));
  }
  const double growth = (double(heap[2]) - double(heap[0])) / double(heap[0]);
  row("heap in use after three whole games vs after one",
      fmt("%.1f MB", double(heap[2]) / (1 << 20)) + " vs " +
          fmt("%.1f MB", double(heap[0]) / (1 << 20)) + fmt(": %+.1f %%", growth * 100) +
          " (resident " + fmt("%.0f", double(rss[2]) / (1 << 20)) + " vs " +
          fmt("%.0f MB", double(rss[0]) / (1 << 20)) + ")",
      "within 5 %", std::abs(growth) <= 0.05);
}

void Bench::launch() {
  // What the desktop does after its window and context exist: the game built and started, its
  // first frame drawn with every picture decoded and uploaded.
  std::vector<double> times;
  for (int k = 0; k < passes_; ++k) {
    renderer().dropAll();
    ahead_.want({});
    ahead_.waitIdle();
    const auto t0 = Clock::now();
    Session s(options_);
    s.launch();
    tv::DrawList list;
    s.game->draw(list);
    round_.sceneEntered(list, s.state().stage);
    off_.render(list, pictures_, 1136, 640);
    times.push_back(msSince(t0));
    contextReady_ = false;  // the target is another size now
  }
  row("launch to first frame, beyond the window (in process)",
      fmt("%.0f ms", median(times)) + " median of " + std::to_string(passes_), "under 300 ms",
      median(times) < 300);
}

void Bench::wholeScript() {
  std::vector<double> times;
  tv::play::Result result;
  for (int k = 0; k < passes_; ++k) {
    std::ostringstream out;
    const auto t0 = Clock::now();
    result = tv::play::runScript(script_, options_, out);
    times.push_back(msSince(t0));
  }
  row("the whole-game script, as thornvault-play plays it",
      fmt("%.2f s", median(times) / 1000) + " median of " + std::to_string(passes_) + " (" +
          std::to_string(result.passed) + " cases passed, " + std::to_string(result.failed) +
          " failed)",
      "under 2 s", median(times) < 2000 && result.failed == 0);
}

void Bench::print() const {
  std::printf("\n%-70s | %s | %s | %s\n", "what", "measured", "target", "met");
  for (const Row& r : rows_)
    std::printf("%-70s | %s | %s | %s\n", r.what.c_str(), r.measured.c_str(), r.target.c_str(),
                r.met ? "yes" : "NO");
  std::printf("\n");
  for (const auto& n : notes_) std::printf("- %s\n", n.c_str());
}

std::string besideExe(const char* argv0, const std::string& rel) {
  std::error_code ec;
  const fs::path exe = fs::canonical(fs::path(argv0), ec);
  if (ec) return rel;
  const fs::path p = exe.parent_path().parent_path() / rel;
  return fs::exists(p) ? p.string() : rel;
}

const char* kUsage =
    "usage: thornvault-bench [--assets DIR] [--script FILE] [--passes N] [SECTION...]\n"
    "Measures the game on the real assets and prints each figure against its target.\n"
    "Sections: entry heavy walk memory launch script (all when none is named).\n";

}  // namespace

int main(int argc, char** argv) {
  tv::play::Options options;
  options.assets = besideExe(argv[0], "assets");
  std::string script = besideExe(argv[0], "tests/play/walkthrough.play");
  int passes = 3;
  std::set<std::string> sections;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--assets" && i + 1 < argc) {
      options.assets = argv[++i];
    } else if (a == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (a == "--passes" && i + 1 < argc) {
      passes = std::max(1, std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] != '-') {
      sections.insert(a);
    } else {
      std::fprintf(stderr, "thornvault-bench: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  std::string why;
  std::unique_ptr<tv::Offscreen> off = tv::Offscreen::create(&why);
  if (!off) {
    std::fprintf(stderr, "thornvault-bench: cannot draw: %s\n", why.c_str());
    return 1;
  }
  auto want = [&](const char* s) { return sections.empty() || sections.count(s); };
  Bench bench(options, script, passes, *off);
  std::printf("assets %s, script %s\n", options.assets.c_str(), script.c_str());
  std::fflush(stdout);
  bench.warmFiles();
  if (want("entry")) bench.sceneEntry();
  if (want("heavy")) bench.heaviestScene();
  if (want("walk")) bench.walkthrough();
  if (want("memory")) bench.memory();
  if (want("launch")) bench.launch();
  if (want("script")) bench.wholeScript();
  bench.print();
  return 0;
}
