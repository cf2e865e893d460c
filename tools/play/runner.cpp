#include "tools/play/runner.hpp"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "core/flipreel.hpp"
#include "core/navigation.hpp"
#include "core/room.hpp"
#include "core/save.hpp"
#include "core/state.hpp"
#include "engine/particles.hpp"
#include "game/catalog.hpp"
#include "platform/common/sdl_images.hpp"

namespace tv::play {

Session::Session(const Options& options) : options_(options) {
  assets = std::make_unique<FileAssets>(options.assets, 1.0f, SdlMaskDecoder{});
}

Session::~Session() = default;

void Session::launch() {
  Log log;
  if (options_.verbose) log.console = [](const std::string& s) { std::printf("%s\n", s.c_str()); };
  // Missing pictures and sounds are expected while the art is being made; each is told once.
  log.error = [](const std::string&) {};
  game = std::make_unique<Game>(GameServices{*assets, audio, store, system, log}, gameParts());
  target_ = 0;
  game->start();
}

void Session::restart() {
  if (game) game->exit();
  game.reset();
  launch();
}

void Session::wait(double ms) {
  target_ = std::max(target_, game->now()) + ms;
  while (game->now() + kFrameMs <= target_ + 1e-6) {
    game->step();
    if (afterStep) afterStep();
  }
}

void Session::touchAt(float x, float y) {
  game->touch({Touch::began, x, y, x, y});
  game->touch({Touch::ended, x, y, x, y});
}

void Session::dragFrom(float x1, float y1, float x2, float y2) {
  game->touch({Touch::began, x1, y1, x1, y1});
  const int steps = 8;
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    game->touch({Touch::moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, x1, y1});
  }
  game->touch({Touch::ended, x2, y2, x1, y1});
}

namespace {

// Splits a line into words; "quoted text" is one word; # starts a comment outside quotes.
bool splitLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      const std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        error = "an unclosed quote";
        return false;
      }
      words.push_back("\"" + line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

bool quoted(const std::string& w) {
  return !w.empty() && w[0] == '"';
}
std::string unquote(const std::string& w) {
  return quoted(w) ? w.substr(1) : w;
}

bool number(const std::string& w, double& out) {
  if (quoted(w) || w.empty()) return false;
  char* end = nullptr;
  out = std::strtod(w.c_str(), &end);
  return end && *end == '\0';
}

// The stored value of a persisted key as `state` holds it, as text.
std::optional<std::string> fieldText(GameState& g, const std::string& key) {
  if (auto k = keyNamed(key)) return std::to_string(g[*k]);
  for (int s = 1; s <= kSlotCount; ++s)
    if (key == slotKey(s)) return std::string(info(g.slots[s]).id);
  for (int i = 1; i <= kItemCount; ++i) {
    const Item item = itemAt(i);
    if (key == pickupKey(item)) return std::to_string(g.items[i].pickup);
    if (key == selectedKey(item)) return std::to_string(g.items[i].selected);
    if (key == removeKey(item)) return std::to_string(g.items[i].remove);
  }
  return std::nullopt;
}

void forEachNode(const Node& n, const std::function<void(const Node&)>& fn) {
  fn(n);
  if (const auto* grp = dynamic_cast<const Group*>(&n))
    for (const auto& c : grp->children()) forEachNode(*c, fn);
}

Box worldBox(const Node& n);

// Shown means a player could see some of it: visible all the way up, not transparent, and at
// least partly on the screen. A picture dragged or slid wholly off the screen is not shown.
bool onScreen(const Node& n) {
  if (!isShown(n)) return false;
  const Box b = worldBox(n);
  return b.cx + b.w / 2 > 0 && b.cx - b.w / 2 < 1136 && b.cy + b.h / 2 > 0 && b.cy - b.h / 2 < 640;
}

bool pictureShown(GameState& g, const std::string& path) {
  bool found = false;
  forEachNode(g.stage, [&](const Node& n) {
    const auto* img = dynamic_cast<const Image*>(&n);
    if (img && img->path() == path && onScreen(*img)) found = true;
  });
  return found;
}

// The same for a line of lettering, matched whole.
bool textShown(GameState& g, const std::string& text) {
  bool found = false;
  forEachNode(g.stage, [&](const Node& n) {
    const auto* t = dynamic_cast<const Text*>(&n);
    if (t && t->text() == text && onScreen(*t)) found = true;
  });
  return found;
}

// Whether a node would take a touch: it and its ancestors visible (or hit-testable), with a
// handler.
bool takesTouches(const Node& n) {
  if (!n.touchHandler()) return false;
  for (const Node* p = &n; p; p = p->parent())
    if (p->removed() || (!p->hitTestable && (!p->visible || p->alpha <= 0))) return false;
  return true;
}

std::vector<const Node*> touchables(GameState& g) {
  std::vector<const Node*> out;
  forEachNode(g.stage, [&](const Node& n) {
    if (takesTouches(n)) out.push_back(&n);
  });
  return out;
}

// The node's box in content units (the axis-aligned extent of its drawn shape).
Box worldBox(const Node& n) {
  const Affine t = n.worldTransform();
  const float w = n.width() / (n.xScale == 0 ? 1 : n.xScale);
  const float h = n.height() / (n.yScale == 0 ? 1 : n.yScale);
  // The node's own coordinates put its centre at the origin (anchors aside).
  const float cx = (0.5f - n.anchorX) * w, cy = (0.5f - n.anchorY) * h;
  const Vec2 p[4] = {t.apply({cx - w / 2, cy - h / 2}), t.apply({cx + w / 2, cy - h / 2}),
                     t.apply({cx + w / 2, cy + h / 2}), t.apply({cx - w / 2, cy + h / 2})};
  float l = p[0].x, r = p[0].x, top = p[0].y, b = p[0].y;
  for (const Vec2& q : p) {
    l = std::min(l, q.x), r = std::max(r, q.x), top = std::min(top, q.y), b = std::max(b, q.y);
  }
  return {(l + r) / 2, (top + b) / 2, r - l, b - top};
}

void outline(DrawList& list, const Box& b) {
  const float t = 2;
  const Box edges[4] = {{b.cx, b.cy - b.h / 2, b.w, t},
                        {b.cx, b.cy + b.h / 2, b.w, t},
                        {b.cx - b.w / 2, b.cy, t, b.h},
                        {b.cx + b.w / 2, b.cy, t, b.h}};
  for (const Box& e : edges) {
    Quad q;
    q.corner[0] = {e.cx - e.w / 2, e.cy - e.h / 2};
    q.corner[1] = {e.cx + e.w / 2, e.cy - e.h / 2};
    q.corner[2] = {e.cx + e.w / 2, e.cy + e.h / 2};
    q.corner[3] = {e.cx - e.w / 2, e.cy + e.h / 2};
    q.color = {0.2f, 1, 0.3f, 0.9f};
    list.quads.push_back(q);
  }
}

// What a game has stored, less what only shows the moment (the popup, which music plays, the
// journal's open page, the page a dialogue has reached): the progress that must survive any
// interruption.
StoreMap progress(Session& s) {
  StoreMap m = s.state().box.values();
  for (const char* k : {"popupactive", "titlemusicplaying", "gamemusicplaying", "intromusicplaying",
                        "endmusicplaying", "datalist"})
    m.erase(k);
  // A dialogue cut short begins again at its first page, or not at all when it was cut before
  // it began: where one stands is not progress, what it leads to is.
  m.erase("spiritdialoguepos");
  m.erase("forsakendialoguepos");
  return m;
}

std::string valueText(const StoreValue& v) {
  return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v))
                                        : "\"" + std::get<std::string>(v) + "\"";
}

// The keys in which `a` differs from `b`, as "key a (not b)", the first few.
std::string differences(const StoreMap& a, const StoreMap& b) {
  std::string out;
  int n = 0;
  auto note = [&](const std::string& key, const std::string& mine, const std::string& theirs) {
    if (n++ < 4) out += (out.empty() ? "" : ", ") + key + " " + mine + " (not " + theirs + ")";
  };
  for (const auto& [key, v] : a) {
    auto it = b.find(key);
    if (it == b.end())
      note(key, valueText(v), "unset");
    else if (it->second != v)
      note(key, valueText(v), valueText(it->second));
  }
  for (const auto& [key, v] : b)
    if (!a.count(key)) note(key, "unset", valueText(v));
  if (n > 4) out += " and " + std::to_string(n - 4) + " more";
  return out;
}

bool inRoom(GameState& g) {
  const auto id = sceneNamed(g.scenes.currentName());
  return id && info(*id).room;
}

void settle(Session& s) {
  for (int i = 0; i < 300 && !s.state().accepting(); ++i) s.wait(kFrameMs);
}

Item selectedItem(GameState& g) {
  for (int i = 1; i <= kItemCount; ++i)
    if (g.items[i].selected == 1) return itemAt(i);
  return Item::none;
}

bool holds(GameState& g, Item item) {
  for (int s = 1; s <= kSlotCount; ++s)
    if (g.slots[s] == item) return true;
  return false;
}

// The second game of a trial (see Trial): it follows the script's touches, is interrupted, and
// is brought back level with the first before each touch. What an interruption undoes without
// storing (an open visor, a page of a dialogue) a player does again: when the stores differ, the
// touches since the two were last level are played once more, uninterrupted, from where they
// began. Only a store that still differs then is progress lost.
class Shadow {
 public:
  Shadow(const Options& options, Session& lead) : options_(options), lead_(lead) {
    game_ = std::make_unique<Session>(options);
  }

  Session& game() { return *game_; }
  int interruptions() const { return interruptions_; }
  int replays() const { return replays_; }

  void launchLike(std::optional<SceneId> target) {
    game_->store.saved = lead_.store.saved;
    game_->system.model = lead_.system.model;
    game_->system.pixels = lead_.system.pixels;
    game_->launch();
    if (target) {
      game_->state().scenes.gotoScene(std::string(info(*target).name));
      game_->state().scenes.settle();
      settle(*game_);
    }
    level();
  }

  void restart() {
    game_->restart();
    level();
  }

  void wait(double ms) {
    game_->wait(ms);
    if (!since_.empty()) since_.back().waitAfter += ms;
  }

  // Before a touch: restart if something was stored since the last one, then the lead's scene and
  // selection, then the same store.
  bool catchUp(std::string& expected, std::string& found) {
    if (options_.trial == Trial::restarts && inRoom(game_->state()) &&
        progress(*game_) != stored_) {
      game_->restart();
      continueFromTitle(*game_);
      ++interruptions_;
    }
    if (!align(lead_.state().scenes.currentName(), selectedItem(lead_.state()), expected, found))
      return false;
    // As a player would, a few times over: a dialogue of five pages takes five.
    for (int attempt = 0; attempt < 8 && progress(*game_) != progress(lead_); ++attempt) {
      ++replays_;
      if (!align(fromScene_, fromSelected_, expected, found)) return false;
      game_->wait(6000);  // the room at rest, a dialogue's arrow in place
      bool visited = false;
      for (const Step& step : since_) {
        // A touch done again that stores something and sets a sequence going is cut short once
        // more, so that a sequence is cut even where the first try only opened the way to it.
        const StoreMap storedBefore = progress(*game_);
        const std::size_t before = running(game_->state());
        step.act(*game_);
        if (options_.trial == Trial::mapVisits && !visited && running(game_->state()) > before &&
            progress(*game_) != storedBefore)
          visited = visitMap();
        game_->wait(step.waitAfter);
      }
      if (!align(lead_.state().scenes.currentName(), selectedItem(lead_.state()), expected, found))
        return false;
    }
    const StoreMap mine = progress(*game_), theirs = progress(lead_);
    if (mine != theirs) {
      expected = "the interrupted game's store as the uninterrupted one's";
      found = differences(mine, theirs);
      return false;
    }
    level();
    return true;
  }

  // The touch itself, with a visit to the map if it set a sequence running in a room.
  void touch(const std::function<void(Session&)>& act) {
    since_.push_back({act, 0});
    const std::size_t before = running(game_->state());
    act(*game_);
    if (options_.trial == Trial::mapVisits && running(game_->state()) > before) visitMap();
  }

 private:
  // To the map and back while a sequence runs in a room, sometimes at once, sometimes well into it.
  bool visitMap() {
    GameState& g = game_->state();
    if (!inRoom(g) || !g.accepting() || !g.hud.uimap || !takesTouches(*g.hud.uimap)) return false;
    game_->wait(100 + 300 * (interruptions_ % 4));
    if (!g.accepting()) return false;  // it led on by itself meanwhile
    game_->touchAt(g.hud.uimap->x, g.hud.uimap->y);
    game_->wait(900);
    if (game_->state().scenes.currentName() != "map") return false;
    ++interruptions_;
    game_->touchAt(220, 574);  // the map's back arrow
    game_->wait(900);
    settle(*game_);
    return true;
  }

  struct Step {
    std::function<void(Session&)> act;
    double waitAfter;
  };

  static std::size_t running(GameState& g) {
    return g.timerStash.size() + g.transitionStash.size() + g.frameEvents.size();
  }

  // The two games are level: remember where, and start a new list of touches.
  void level() {
    stored_ = progress(*game_);
    fromScene_ = game_->state().scenes.currentName();
    fromSelected_ = selectedItem(game_->state());
    since_.clear();
  }

  // To this scene, with this item selected, as a player would put it back.
  bool align(const std::string& scene, Item selected, std::string& expected, std::string& found) {
    GameState& g = game_->state();
    if (g.scenes.currentName() != scene) {
      if (const auto id = sceneNamed(scene)) {
        goToScene(g, *id);
        game_->wait(900);
        settle(*game_);
      }
    }
    const Item have = selectedItem(g);
    if (have == selected) return true;
    if (have != Item::none) tapIcon(have);
    if (selected == Item::none) return true;
    if (!holds(g, selected)) {
      expected = std::string("the interrupted game holding ") + std::string(info(selected).id);
      found = "it not held";
      return false;
    }
    tapIcon(selected);
    return true;
  }

  void tapIcon(Item item) {
    const Node& icon = *game_->state().hud.icons[position(item)];
    game_->touchAt(icon.x, icon.y);
  }

  const Options& options_;
  Session& lead_;
  std::unique_ptr<Session> game_;
  StoreMap stored_;
  std::string fromScene_;
  Item fromSelected_ = Item::none;
  std::vector<Step> since_;
  int interruptions_ = 0, replays_ = 0;
};

class CaseRunner {
 public:
  CaseRunner(const std::string& file, const Options& options, std::ostream& out)
      : file_(file), options_(options), out_(out) {}

  Result run(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      std::vector<std::string> words;
      std::string error;
      if (!splitLine(line, words, error)) {
        fail(lineNo, "a readable line", error);
        continue;
      }
      if (words.empty()) continue;
      if (words[0] == "case") {
        finishCase();
        beginCase(words.size() > 1 ? unquote(words[1]) : "");
        continue;
      }
      if (!inCase_) {
        if (!caseName_.empty() || words[0] != "case") {
          // A command before any case: a fault of the script.
          fail(lineNo, "a case first", words[0]);
        }
        continue;
      }
      if (skipping_ || stopped_) continue;
      std::string expected, found;
      lineNo_ = lineNo;
      lineText_ = line.substr(0, line.find('#'));
      while (!lineText_.empty() && std::isspace(static_cast<unsigned char>(lineText_.back())))
        lineText_.pop_back();
      lineText_.erase(0, lineText_.find_first_not_of(" \t"));
      if (!command(words, expected, found)) fail(lineNo, expected, found);
    }
    finishCase();
    return result_;
  }

 private:
  void beginCase(std::string name) {
    caseName_ = std::move(name);
    inCase_ = true;
    stopped_ = false;
    skipping_ = !options_.onlyCase.empty() && options_.onlyCase != caseName_;
    session_ = std::make_unique<Session>(options_);
    shadow_.reset();
    touches_ = 0;
    monkeys_.clear();
  }

  void finishCase() {
    if (!inCase_) return;
    if (shadow_ && !skipping_ && !stopped_) {
      const char* what = options_.trial == Trial::restarts ? "restarts" : "visits to the map";
      if (shadow_->interruptions() == 0) {
        out_ << file_ << ": case " << caseName_ << ": expected a trial with interruptions, found "
             << "none\n";
        stopped_ = true;
      } else {
        out_ << file_ << ": case " << caseName_ << ": progress kept through "
             << shadow_->interruptions() << " " << what << " (" << shadow_->replays()
             << " times some touches done again)\n";
      }
    }
    shadow_.reset();
    if (!monkeys_.empty() && !skipping_ && !stopped_)
      out_ << file_ << ": case " << caseName_ << ": " << monkeys_.size()
           << " runs of 200 random touches, from " << monkeys_.front() << " to " << monkeys_.back()
           << "\n";
    if (!skipping_) (stopped_ ? result_.failed : result_.passed)++;
    inCase_ = false;
    session_.reset();
  }

  void fail(int line, const std::string& expected, const std::string& found) {
    out_ << file_ << ":" << line << ": case " << (caseName_.empty() ? "-" : caseName_)
         << ": expected " << expected << ", found " << found << "\n";
    if (inCase_ && !skipping_) {
      stopped_ = true;
    } else if (!inCase_) {
      result_.failed++;
    }
  }

  bool started() const { return session_->game != nullptr; }

  bool command(const std::vector<std::string>& w, std::string& expected, std::string& found) {
    const std::string& c = w[0];
    auto args = [&](std::size_t n) {
      if (w.size() == n + 1) return true;
      expected = std::to_string(n) + " argument" + (n == 1 ? "" : "s") + " to " + c;
      found = std::to_string(w.size() - 1);
      return false;
    };
    auto needStarted = [&] {
      if (started()) return true;
      expected = "a started game for " + c;
      found = "none (use start)";
      return false;
    };
    auto needNotStarted = [&] {
      if (!started()) return true;
      expected = c + " before start";
      found = "a started game";
      return false;
    };
    double a = 0, b = 0, x2 = 0, y2 = 0;
    if (c == "device") {
      if (!args(2) || !needNotStarted()) return false;
      if (!quoted(w[1]) || !number(w[2], a)) {
        expected = "device \"MODEL\" PIXELS";
        found = w[1] + " " + w[2];
        return false;
      }
      session_->system.model = unquote(w[1]);
      session_->system.pixels = static_cast<int>(a);
      return true;
    }
    if (c == "set") {
      if (!args(2) || !needNotStarted()) return false;
      StoreMap& m = session_->store.saved["settings"];
      const std::string& key = w[1];
      bool known = keyNamed(key).has_value();
      bool slot = false;
      for (int s = 1; s <= kSlotCount; ++s) slot = slot || key == slotKey(s);
      for (int i = 1; i <= kItemCount && !known; ++i) {
        const Item item = itemAt(i);
        known = key == pickupKey(item) || key == selectedKey(item) || key == removeKey(item);
      }
      if (!known && !slot) {
        expected = "a save key";
        found = key;
        return false;
      }
      if (slot) {
        m[key] = unquote(w[2]);
      } else if (number(w[2], a)) {
        m[key] = static_cast<int>(a);
      } else {
        expected = "a number for " + key;
        found = w[2];
        return false;
      }
      return true;
    }
    if (c == "hold") {
      if (!args(1) || !needNotStarted()) return false;
      const auto item = itemNamed(w[1]);
      if (!item || *item == Item::none) {
        expected = "an item";
        found = w[1];
        return false;
      }
      StoreMap& m = session_->store.saved["settings"];
      m[pickupKey(*item)] = 1;
      m[removeKey(*item)] = 1;
      for (int s = 1; s <= kSlotCount; ++s) {
        auto it = m.find(slotKey(s));
        const bool empty = it == m.end() || it->second == StoreValue(std::string("none"));
        if (empty) {
          m[slotKey(s)] = std::string(info(*item).id);
          return true;
        }
      }
      expected = "a free slot for " + w[1];
      found = "all ten full";
      return false;
    }
    if (c == "start") {
      if (w.size() > 2) return args(1);
      if (!needNotStarted()) return false;
      std::optional<SceneId> target;
      if (w.size() == 2) {
        target = sceneNamed(w[1]);
        if (!target) {
          expected = "a scene";
          found = w[1];
          return false;
        }
      }
      session_->launch();
      if (target) {
        GameState& g = session_->state();
        g.scenes.gotoScene(std::string(info(*target).name));
        g.scenes.settle();
        settle(*session_);
      }
      if (options_.trial != Trial::none) {
        shadow_ = std::make_unique<Shadow>(options_, *session_);
        shadow_->launchLike(target);
      }
      watchClips();
      flip("started", true);
      return true;
    }
    if (c == "restart") {
      if (!args(0) || !needStarted()) return false;
      session_->restart();
      if (shadow_) shadow_->restart();
      watchClips();
      flip("started again", true);
      return true;
    }
    if (c == "tap" || c == "go") {
      const bool go = c == "go";
      if (!args(go ? 3 : 2) || !needStarted()) return false;
      if (!number(w[1], a) || !number(w[2], b)) {
        expected = go ? "go X Y SCENE" : "tap X Y";
        found = w[1] + " " + w[2];
        return false;
      }
      if (!beforeTouch(expected, found)) return false;
      const float x = static_cast<float>(a), y = static_cast<float>(b);
      touchBoth([x, y](Session& s) { s.touchAt(x, y); });
      flip("after the touch", true);
      if (!go) return true;
      waitBoth(900);
      flip("arrived");
      return expectScene(w[3], expected, found);
    }
    if (c == "drag") {
      if (!args(4) || !needStarted()) return false;
      if (!number(w[1], a) || !number(w[2], b) || !number(w[3], x2) || !number(w[4], y2)) {
        expected = "drag X1 Y1 X2 Y2";
        found = "other words";
        return false;
      }
      if (!beforeTouch(expected, found)) return false;
      const float fx = static_cast<float>(a), fy = static_cast<float>(b);
      const float tx = static_cast<float>(x2), ty = static_cast<float>(y2);
      touchBoth([=](Session& s) { s.dragFrom(fx, fy, tx, ty); });
      flip("after the drag", true);
      return true;
    }
    if (c == "item") {
      if (!args(1) || !needStarted()) return false;
      GameState& g = session_->state();
      const auto item = itemNamed(w[1]);
      int slot = 0;
      for (int s = 1; s <= kSlotCount && item; ++s)
        if (g.slots[s] == *item && *item != Item::none) slot = s;
      if (!slot) {
        expected = "a slot holding " + w[1];
        found = "none";
        return false;
      }
      if (!beforeTouch(expected, found)) return false;
      touchBoth([it = *item](Session& s) {
        const Node& icon = *s.state().hud.icons[position(it)];
        s.touchAt(icon.x, icon.y);
      });
      flip("after the touch", true);
      return true;
    }
    if (c == "back" && w.size() <= 2) {
      if (!needStarted()) return false;
      if (!beforeTouch(expected, found)) return false;
      touchBoth([](Session& s) {
        const Rect& area = *s.state().hud.backtouch;
        s.touchAt(area.x, area.y);
      });
      flip("after the touch", true);
      if (w.size() == 2) {
        waitBoth(900);
        flip("arrived");
        return expectScene(w[1], expected, found);
      }
      return true;
    }
    if (c == "wait") {
      if (!args(1) || !needStarted()) return false;
      if (!number(w[1], a) || a < 0) {
        expected = "wait MS";
        found = w[1];
        return false;
      }
      waitBoth(a);
      flip("wait over");
      return true;
    }
    if (c == "expect") return expect(w, expected, found);
    if (c == "shot") {
      if ((w.size() != 2 && w.size() != 3) || !needStarted()) {
        if (w.size() != 2 && w.size() != 3) {
          expected = "shot FILE.png [areas]";
          found = std::to_string(w.size() - 1) + " arguments";
        }
        return false;
      }
      if (w.size() == 3 && w[2] != "areas") {
        expected = "areas";
        found = w[2];
        return false;
      }
      if (!options_.shot) {
        expected = "a renderer for shot";
        found = "none linked";
        return false;
      }
      DrawList list;
      session_->game->draw(list);
      if (w.size() == 3)
        for (const Node* n : touchables(session_->state())) outline(list, worldBox(*n));
      if (!options_.shot(list, *session_->assets, unquote(w[1]))) {
        expected = "a picture written to " + unquote(w[1]);
        found = "a failure";
        return false;
      }
      return true;
    }
    if (c == "monkey") {
      if (!args(2) || !needStarted()) return false;
      if (!number(w[1], a) || !number(w[2], b)) {
        expected = "monkey SEED TAPS";
        found = w[1] + " " + w[2];
        return false;
      }
      shadow_.reset();  // random touches cannot be followed
      monkeyOn(*session_, static_cast<unsigned>(a), static_cast<int>(b));
      return true;
    }
    expected = "a command";
    found = c;
    return false;
  }

  // The flipbook's shot of this moment, labelled with the script line that led to it. The frames
  // of clips it shows count as seen; after a touch (`fresh`) only those.
  void flip(const std::string& why, bool fresh = false) {
    if (!options_.flipbook || !options_.shot || !started()) return;
    if (fresh) clipsSeen_.clear();
    GameState& g = session_->state();
    const std::string where =
        std::filesystem::path(file_).filename().string() + ":" + std::to_string(lineNo_);
    const std::string path = options_.flipbook->add(g.scenes.currentName(), where, lineText_, why);
    DrawList list;
    session_->game->draw(list);
    if (!options_.shot(list, *session_->assets, path))
      out_ << file_ << ":" << lineNo_ << ": case " << caseName_ << ": no flipbook shot " << path
           << "\n";
    forEachNode(g.stage, [&](const Node& n) {
      if (const auto* r = dynamic_cast<const Reel*>(&n)) {
        clipFrames_[r] = r->currentFrame();
        clipsSeen_.insert({r, r->currentFrame()});
      }
    });
  }

  // Watches the clips of the game under test after every frame of a wait: a clip that has moved to
  // a frame not yet seen since the last shot of a touch, and shows on the screen, is shot, so that
  // each frame of an opening or a fall is seen once on what lies beneath it.
  void watchClips() {
    clipFrames_.clear();
    clipsSeen_.clear();
    if (!options_.flipbook || !started()) return;
    clipScene_ = session_->state().scenes.currentName();
    session_->afterStep = [this] {
      GameState& g = session_->state();
      if (g.scenes.currentName() != clipScene_) {
        // Another scene's clips: pointers of the last one may come again.
        clipScene_ = g.scenes.currentName();
        clipFrames_.clear();
        clipsSeen_.clear();
      }
      std::string moved;
      forEachNode(g.stage, [&](const Node& n) {
        const auto* r = dynamic_cast<const Reel*>(&n);
        if (!r) return;
        const int frame = r->currentFrame();
        const auto [it, first] = clipFrames_.try_emplace(r, frame);
        if (first || it->second == frame) return;
        it->second = frame;
        if (onScreen(*r) && clipsSeen_.insert({r, frame}).second)
          moved += (moved.empty() ? "" : ", ") + std::to_string(frame) + " of " +
                   std::to_string(r->totalFrames());
      });
      if (!moved.empty()) flip("clip frame " + moved);
    };
  }

  // Every touch of the script: now and then a monkey from this point, and the trial's catching up.
  bool beforeTouch(std::string& expected, std::string& found) {
    ++touches_;
    if (options_.monkeyEvery > 0 && touches_ % options_.monkeyEvery == 0 &&
        inRoom(session_->state())) {
      Session m(options_);
      m.store.saved = session_->store.saved;
      m.system.model = session_->system.model;
      m.system.pixels = session_->system.pixels;
      m.launch();
      continueFromTitle(m);
      if (inRoom(m.state())) {
        monkeyOn(m, static_cast<unsigned>(touches_), 200);
        monkeys_.push_back(session_->state().scenes.currentName());
      }
      m.game->exit();
    }
    return !shadow_ || shadow_->catchUp(expected, found);
  }

  // One touch in the game under test and the same touch in its shadow, if it has one; the
  // sounds heard so far are forgotten first, so that an `expect sound` speaks of this touch.
  void touchBoth(const std::function<void(Session&)>& touch) {
    session_->state().mixer.clearPlayed();
    touch(*session_);
    if (shadow_) shadow_->touch(touch);
  }

  void waitBoth(double ms) {
    session_->wait(ms);
    if (shadow_) shadow_->wait(ms);
  }

  bool expectScene(const std::string& name, std::string& expected, std::string& found) {
    const std::string now = session_->state().scenes.currentName();
    if (now == name) return true;
    expected = "scene " + name;
    found = now.empty() ? "no scene" : now;
    return false;
  }

  bool expect(const std::vector<std::string>& w, std::string& expected, std::string& found) {
    if (!started()) {
      expected = "a started game for expect";
      found = "none";
      return false;
    }
    if (w.size() != 3) {
      expected = "expect WHAT VALUE";
      found = std::to_string(w.size() - 1) + " arguments";
      return false;
    }
    GameState& g = session_->state();
    const std::string& what = w[1];
    const std::string value = unquote(w[2]);
    // `expect scene NAME` is the scene shown; with a number it is the stored scene number.
    double n = 0;
    if (what == "scene" && !number(value, n)) return expectScene(value, expected, found);
    if (what == "popup") {
      // Showing from the tap on, while it fades in too.
      const bool showing = g[Key::popupactive] == 1;
      const std::string text = g.hud.popupinfotext->text();
      if (!quoted(w[2]) && value == "none") {
        if (!showing) return true;
        expected = "no popup";
        found = "\"" + text + "\"";
        return false;
      }
      if (showing && text == value) return true;
      expected = "popup \"" + value + "\"";
      found = showing ? "\"" + text + "\"" : "none";
      return false;
    }
    if (what == "shown" || what == "hidden") {
      // A quoted word is lettering; a bare one the path of a picture.
      const bool text = quoted(w[2]);
      const bool shown = text ? textShown(g, value) : pictureShown(g, value);
      if (shown == (what == "shown")) return true;
      expected = what + " " + (text ? "\"" + value + "\"" : value);
      found = shown ? "shown" : "not shown";
      return false;
    }
    if (what == "played") {
      for (const std::string& p : g.mixer.played())
        if (p == value) return true;
      expected = "played " + value;
      std::string list;
      for (const std::string& p : g.mixer.played()) list += (list.empty() ? "" : ", ") + p;
      found = list.empty() ? "no sound" : list;
      return false;
    }
    const auto field = fieldText(g, what);
    if (!field) {
      expected = "a save key";
      found = what;
      return false;
    }
    if (*field == value) return true;
    expected = what + " " + value;
    found = *field;
    return false;
  }

  std::string file_;
  const Options& options_;
  std::ostream& out_;
  Result result_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<Shadow> shadow_;
  int touches_ = 0;
  std::vector<std::string> monkeys_;  // the rooms random touches went on from
  int lineNo_ = 0;
  std::string lineText_;  // the command of the line being played
  // The flipbook's clips: the frame each shows, and the frames shot since the last touch.
  std::string clipScene_;
  std::map<const Reel*, int> clipFrames_;
  std::set<std::pair<const Reel*, int>> clipsSeen_;
  std::string caseName_;
  bool inCase_ = false, stopped_ = false, skipping_ = false;
};

}  // namespace

void continueFromTitle(Session& s) {
  s.wait(7100);
  s.touchAt(568, 390);
  s.wait(3000);
  s.touchAt(750, 245);
  s.wait(900);
  settle(s);
}

void monkeyOn(Session& s, unsigned seed, int taps) {
  std::mt19937 rng(seed);
  for (int i = 0; i < taps; ++i) {
    GameState& g = s.state();
    auto targets = touchables(g);
    float x, y;
    if (!targets.empty() && rng() % 5 != 0) {
      const Box b = worldBox(*targets[rng() % targets.size()]);
      x = std::clamp(b.cx, 1.0f, 1135.0f);
      y = std::clamp(b.cy, 1.0f, 639.0f);
    } else {
      x = static_cast<float>(rng() % 1136);
      y = static_cast<float>(rng() % 640);
    }
    g.mixer.clearPlayed();
    s.touchAt(x, y);
    s.wait(static_cast<double>(rng() % 1501));
  }
}

Result runScriptText(const std::string& name, const std::string& text, const Options& options,
                     std::ostream& out) {
  return CaseRunner(name, options, out).run(text);
}

Result runScript(const std::string& file, const Options& options, std::ostream& out) {
  std::ifstream in(file);
  if (!in) {
    out << file << ":0: case -: expected a readable file, found none\n";
    return {0, 1};
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return runScriptText(file, ss.str(), options, out);
}

namespace {

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string num(float v) {
  std::ostringstream ss;
  ss << std::round(v * 100) / 100;
  return ss.str();
}

void describe(const Node& root, std::ostringstream& pictures, std::ostringstream& areas,
              bool& firstPicture, bool& firstArea) {
  forEachNode(root, [&](const Node& n) {
    if (const auto* img = dynamic_cast<const Image*>(&n)) {
      const Box b = worldBox(*img);
      pictures << (firstPicture ? "" : ",") << "\n      {\"path\": " << jsonString(img->path())
               << ", \"x\": " << num(b.cx) << ", \"y\": " << num(b.cy) << ", \"w\": " << num(b.w)
               << ", \"h\": " << num(b.h) << ", \"rotation\": " << num(img->rotation) << "}";
      firstPicture = false;
    }
    if (n.touchHandler() && n.parent()) {
      const Box b = worldBox(n);
      areas << (firstArea ? "" : ",") << "\n      {\"x\": " << num(b.cx) << ", \"y\": " << num(b.cy)
            << ", \"w\": " << num(b.w) << ", \"h\": " << num(b.h) << "}";
      firstArea = false;
    }
  });
}

// The first picture drawn in a group or any group within it; empty if it holds none.
std::string firstPicture(const Node& root) {
  std::string found;
  forEachNode(root, [&](const Node& n) {
    const auto* img = dynamic_cast<const Image*>(&n);
    if (img && found.empty()) found = img->path();
  });
  return found;
}

// Each particle emitter of a scene: its name, the types attached to it, its centre on the screen,
// its scale as drawn, and the picture it moves with: the first picture of the group that carries
// it, or null where that group holds none (a flame that stays where the background has its torch).
void describeEmitters(const Node& view, std::ostringstream& emitters) {
  bool first = true;
  forEachNode(view, [&](const Node& n) {
    const auto* e = dynamic_cast<const Emitter*>(&n);
    if (!e) return;
    const Affine t = e->worldTransform();
    const Vec2 c = t.apply({0, 0});
    const float k = e->scale * std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    std::string types;
    for (const std::string& name : e->typeNames())
      types += (types.empty() ? "" : ", ") + jsonString(name);
    const std::string carrier =
        e->parent() && e->parent() != &view ? firstPicture(*e->parent()) : std::string();
    const std::string group = carrier.empty() ? "null" : jsonString(carrier);
    emitters << (first ? "" : ",") << "\n      {\"name\": " << jsonString(e->name())
             << ", \"types\": [" << types << "], \"x\": " << num(c.x) << ", \"y\": " << num(c.y)
             << ", \"scale\": " << num(k) << ", \"group\": " << group << "}";
    first = false;
  });
}

}  // namespace

std::string layoutJson(const Options& options) {
  std::ostringstream out;
  out << "{\n  \"scenes\": {";
  for (int i = 0; i < kSceneCount; ++i) {
    const SceneId id = static_cast<SceneId>(i);
    Session s(options);
    s.launch();
    GameState& g = s.state();
    std::ostringstream pictures, areas, sounds, emitters;
    bool fp = true, fa = true;
    if (id != SceneId::titlestart) {
      g.scenes.gotoScene(std::string(info(id).name));
      g.scenes.settle();
    }
    if (g.room) {
      describe(g.room->view(), pictures, areas, fp, fa);
      describeEmitters(g.room->view(), emitters);
      bool first = true;
      for (const auto& path : g.room->loadedSounds()) {
        sounds << (first ? "" : ", ") << jsonString(path);
        first = false;
      }
    }
    out << (i ? "," : "") << "\n    " << jsonString(std::string(info(id).name)) << ": {"
        << "\n    \"number\": " << info(id).number << ",\n    \"pictures\": [" << pictures.str()
        << "\n    ],\n    \"areas\": [" << areas.str() << "\n    ],\n    \"emitters\": ["
        << emitters.str() << "\n    ],\n    \"sounds\": [" << sounds.str() << "]}";
  }
  // The HUD over every scene and the sounds that live for the whole run.
  Session s(options);
  s.launch();
  GameState& g = s.state();
  std::ostringstream pictures, areas;
  bool fp = true, fa = true;
  describe(*g.hudLayer, pictures, areas, fp, fa);
  out << "\n  },\n  \"hud\": {\n    \"pictures\": [" << pictures.str()
      << "\n    ],\n    \"areas\": [" << areas.str() << "\n    ]\n  }\n}\n";
  return out.str();
}

}  // namespace tv::play
