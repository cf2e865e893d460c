// thornvault-manifest: plays every scene headless and writes what the browser fetches for it.
//
//   thornvault-manifest [--assets DIR] OUT.json
//
// Each scene is opened on a new game and every one of its touch areas tapped, alone and then all
// in turn, while the pictures it holds or draws and the sounds it loads or plays are written
// down, with the scenes it leads to. What the HUD and start-up use is listed apart, and every
// picture's size and every sound's length is given, so the browser needs no file to answer them.
// A file that a deeper state of a scene uses and this misses is still fetched when first drawn.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/audio.hpp"
#include "core/room.hpp"
#include "core/state.hpp"
#include "tools/play/runner.hpp"

namespace {

using namespace tv;
using Files = std::set<std::string>;

struct Scene {
  Files files;
  std::set<std::string> next;
};

struct Findings {
  std::map<std::string, Scene> scenes;
  Files hud, icons, streams;
};

void forEachNode(const Node& n, const std::function<void(const Node&)>& fn) {
  fn(n);
  if (const auto* grp = dynamic_cast<const Group*>(&n))
    for (const auto& c : grp->children()) forEachNode(*c, fn);
}

// Every picture a tree holds, shown or not, its masks, and what it draws now (particles, glyphs).
void collect(const Node& root, double now, Files& out) {
  forEachNode(root, [&out](const Node& n) {
    if (const auto* img = dynamic_cast<const Image*>(&n)) out.insert(img->path());
    if (n.mask && n.mask->path) out.insert(*n.mask->path);
  });
  DrawList list;
  DrawState s;
  s.out = &list;
  s.time = now;
  root.draw(s);
  for (const Quad& q : list.quads) {
    if (q.texture) out.insert(*q.texture);
    if (q.mask) out.insert(*q.mask);
  }
}

void record(play::Session& s, Findings& f, std::string& last) {
  GameState& g = s.state();
  const std::string& name = g.scenes.currentName();
  if (name.empty()) return;
  if (!last.empty() && last != name) f.scenes[last].next.insert(name);
  last = name;
  Scene& scene = f.scenes[name];
  collect(*g.scenesLayer, g.now, scene.files);
  if (g.room)
    for (const std::string& path : g.room->loadedSounds()) scene.files.insert(path);
  for (const std::string& path : g.mixer.played()) scene.files.insert(path);
  g.mixer.clearPlayed();
  if (const Sound& music = g.mixer.playing(kMusicChannel)) f.streams.insert(music->path);
}

void waitRecording(play::Session& s, Findings& f, std::string& last, double ms) {
  for (int waited = 0; waited < ms; waited += 100) {
    s.wait(100);
    record(s, f, last);
  }
}

// The centres of the touch areas a player could tap now.
std::vector<Vec2> tapPoints(GameState& g) {
  std::vector<Vec2> out;
  if (!g.room) return out;
  forEachNode(g.room->view(), [&out](const Node& n) {
    if (!n.touchHandler() || !n.parent()) return;
    for (const Node* p = &n; p; p = p->parent())
      if ((!p->visible || p->alpha <= 0) && !p->hitTestable) return;
    const Vec2 c = n.worldTransform().apply({0, 0});
    if (c.x >= 0 && c.x <= 1136 && c.y >= 0 && c.y <= 640) out.push_back(c);
  });
  return out;
}

void open(play::Session& s, const std::string& scene) {
  s.launch();
  if (scene != "titlestart") {
    s.state().scenes.gotoScene(scene);
    s.state().scenes.settle();
  }
}

void explore(const play::Options& options, const std::string& scene, Findings& f) {
  std::string last;
  play::Session first(options);
  open(first, scene);
  record(first, f, last);
  waitRecording(first, f, last, 3000);
  const std::vector<Vec2> points = tapPoints(first.state());

  // Each area alone, on a scene just opened.
  for (const Vec2& p : points) {
    play::Session s(options);
    open(s, scene);
    last.clear();
    s.wait(500);
    record(s, f, last);
    s.touchAt(p.x, p.y);
    waitRecording(s, f, last, 2500);
  }
  // All of them in turn, some rounds, after whatever the scene plays by itself first (the splash),
  // coming back whenever a tap leads away.
  play::Session s(options);
  open(s, scene);
  last.clear();
  waitRecording(s, f, last, 8000);
  for (int round = 0; round < 16; ++round) {
    if (s.state().scenes.currentName() != scene) {
      s.state().scenes.gotoScene(scene);
      s.state().scenes.settle();
      last.clear();
      s.wait(500);
    }
    // Some areas come on screen only after a while (the story's arrow).
    for (int wait = 0; wait < 8 && tapPoints(s.state()).empty(); ++wait)
      waitRecording(s, f, last, 1000);
    for (const Vec2& p : tapPoints(s.state())) {
      if (s.state().scenes.currentName() != scene) {
        s.state().scenes.gotoScene(scene);
        s.state().scenes.settle();
        last.clear();
        s.wait(500);
      }
      s.touchAt(p.x, p.y);
      waitRecording(s, f, last, 1200);
    }
  }
  // The back area's scene.
  if (const auto id = sceneNamed(scene))
    if (const auto parent = info(*id).parent)
      f.scenes[scene].next.insert(std::string(info(*parent).name));
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

template <class C>
std::string list(const C& items) {
  std::string out = "[";
  for (const auto& i : items) out += (out.size() > 1 ? ", " : "") + quoted(i);
  return out + "]";
}

}  // namespace

int main(int argc, char** argv) {
  play::Options options;
  options.assets = "assets";
  std::string outFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc)
      options.assets = argv[++i];
    else
      outFile = a;
  }
  if (outFile.empty()) {
    std::fputs("usage: thornvault-manifest [--assets DIR] OUT.json\n", stderr);
    return 2;
  }
  namespace fs = std::filesystem;
  Files present;
  for (const char* dir : {"images", "sounds"}) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(options.assets) / dir, ec))
      if (e.is_regular_file())
        present.insert(std::string(dir) + "/" + e.path().filename().string());
  }

  Findings f;
  {
    // The HUD and the sounds of start-up, there before any scene and kept for the whole run.
    play::Session s(options);
    s.launch();
    GameState& g = s.state();
    collect(*g.hudLayer, g.now, f.hud);
    for (int i = 1; i <= kItemCount; ++i)
      if (g.hud.icons[i]) {
        f.icons.insert(g.hud.icons[i]->path());
        f.hud.erase(g.hud.icons[i]->path());
      }
    const Sounds& k = g.sounds;
    for (const Sound* snd :
         {&k.menusound, &k.menugosound, &k.backsound, &k.selectsound, &k.deselectsound,
          &k.doorsound, &k.popupsound, &k.itempickupsound, &k.booksound, &k.doorlocked})
      if (*snd) f.hud.insert((*snd)->path);
  }
  for (int i = 0; i < kSceneCount; ++i)
    explore(options, std::string(info(static_cast<SceneId>(i)).name), f);

  auto keep = [&](const Files& files) {
    Files out;
    for (const std::string& p : files)
      if (present.count(p) && !f.hud.count(p) && !f.icons.count(p) && !f.streams.count(p))
        out.insert(p);
    return out;
  };
  auto onlyPresent = [&](const Files& files) {
    Files out;
    for (const std::string& p : files)
      if (present.count(p)) out.insert(p);
    return out;
  };

  FileAssets facts(options.assets);
  std::ofstream out(outFile);
  out << "{\n\"files\": {";
  bool first = true;
  for (const std::string& p : present) {
    std::error_code ec;
    const auto bytes = fs::file_size(fs::path(options.assets) / p, ec);
    out << (first ? "\n" : ",\n") << "  " << quoted(p) << ": {\"bytes\": " << (ec ? 0 : bytes);
    if (p.rfind("images/", 0) == 0) {
      if (auto size = facts.imageSize(p))
        out << ", \"w\": " << size->first << ", \"h\": " << size->second;
    } else if (auto ms = facts.soundLength(p)) {
      out << ", \"ms\": " << std::llround(*ms);
    }
    out << "}";
    first = false;
  }
  out << "\n},\n\"hud\": " << list(onlyPresent(f.hud))
      << ",\n\"icons\": " << list(onlyPresent(f.icons))
      << ",\n\"streams\": " << list(onlyPresent(f.streams)) << ",\n\"scenes\": {";
  first = true;
  for (int i = 0; i < kSceneCount; ++i) {
    const std::string name(info(static_cast<SceneId>(i)).name);
    Scene& sc = f.scenes[name];
    sc.next.erase(name);
    out << (first ? "\n" : ",\n") << "  " << quoted(name)
        << ": {\"files\": " << list(keep(sc.files)) << ", \"next\": " << list(sc.next) << "}";
    first = false;
  }
  out << "\n}\n}\n";
  return out ? 0 : 1;
}
