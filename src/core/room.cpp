/*
 * Runs a scene from its shared opening to its teardown and gives its builder the means to make
 * pictures, touch handlers, timers, tweens, sounds and particles. create() makes the view and then
 * calls the builder, enter() lets touches through, exit() shuts them off and cancels what is still
 * running, and destroy() disposes of the sounds. The view outlives all of these and goes in the
 * destructor. Helpers insert into the view unless given a parent, so they need create() to have
 * made it first.
 */
#include "core/room.hpp"

#include "core/audio.hpp"
#include "core/flipreel.hpp"
#include "core/font.hpp"
#include "core/hud.hpp"
#include "core/navigation.hpp"
#include "core/save.hpp"

namespace tv {

namespace {

// Map areas 2 to 18 and the hub room that uncovers each.
struct Hub {
  SceneId room;
  Key unlock;
};
const Hub kHubs[] = {
    {SceneId::knightroom, Key::mapunlockpos2},     {SceneId::coffinroom, Key::mapunlockpos3},
    {SceneId::treeroom, Key::mapunlockpos4},       {SceneId::shieldroom, Key::mapunlockpos5},
    {SceneId::basement, Key::mapunlockpos6},       {SceneId::spiralstairsone, Key::mapunlockpos7},
    {SceneId::spikeroom, Key::mapunlockpos8},      {SceneId::riproom, Key::mapunlockpos9},
    {SceneId::stairsroom, Key::mapunlockpos10},    {SceneId::stairsstatueroom, Key::mapunlockpos11},
    {SceneId::stairsforge, Key::mapunlockpos12},   {SceneId::dragonroom, Key::mapunlockpos13},
    {SceneId::lionroom, Key::mapunlockpos14},      {SceneId::sphereroom, Key::mapunlockpos15},
    {SceneId::telescoperoom, Key::mapunlockpos16}, {SceneId::starroom, Key::mapunlockpos17},
    {SceneId::portalroom, Key::mapunlockpos18},
};

// Screens that hide every item icon when they open.
bool hidesIcons(SceneId s) {
  switch (s) {
    case SceneId::title:
    case SceneId::intro:
    case SceneId::introtwo:
    case SceneId::introthree:
    case SceneId::endone:
    case SceneId::endtwo:
    case SceneId::endthree:
    case SceneId::endfour:
    case SceneId::endfive:
    case SceneId::endsix:
    case SceneId::endcredits:
    case SceneId::map:
    case SceneId::journal:
    case SceneId::hints: return true;
    default: return false;
  }
}

// The menu screens let their confirm and back sounds play on across the change.
bool stopsSounds(SceneId s) {
  return s != SceneId::title && s != SceneId::options && s != SceneId::howtoplay &&
         s != SceneId::moregames;
}

}  // namespace

Room::Room(GameState& g, SceneId id, Builder build) : g_(g), id_(id), build_(build) {}

Room::~Room() {
  // Free the view's objects before the particle system they may point into.
  if (view_) {
    view_->clear();
    g_.scenesLayer->erase(*view_);
  }
}

void Room::create() {
  g_.room = this;
  view_ = &g_.scenesLayer->insert(std::make_unique<Group>());
  const bool isRoom = sceneInfo().room;
  // The shared opening. Only one scene exists at a time, so removing the others is the manager's
  // change itself.
  g_.timerStash.after(
      g_.now, 400, [this] { resettransition(g_); }, "resettransition");
  showRoomHud(g_, isRoom);
  if (hidesIcons(id_)) hideIcons(g_);
  selectnone(g_);
  if (isRoom) {
    g_.set(Key::scene, sceneInfo().number);
    // Building spikeroom, for example, sets mapunlockpos8 to 1. A room that is not in the table
    // leaves the map as it is.
    for (const Hub& hub : kHubs)
      if (hub.room == id_) g_.set(hub.unlock, 1);
  }
  // The cover fades out over the same 400 ms that the resettransition timer waits.
  g_.transitionStash.start(g_.now, *g_.hud.transitionfade, {{{Prop::alpha, 0}}, 400}, "openscene");
  // Runs once the view exists and, for a room, the scene number and map flag are set, so the
  // builder can insert pictures and read those keys.
  if (build_) build_(*this);
  if (isRoom) checkpickupvisible(g_);
  g_.log.console("");
  g_.log.console("1: createScene event");
  g_.dirty = true;
}

void Room::enter() {
  g_.log.console("1: enterScene event");
  listening_ = true;
}

// Ends the activity but keeps the view and the loaded sounds, which the later steps release.
void Room::exit() {
  g_.log.console("1: exitScene event");
  listening_ = false;
  if (g_.touchFocus) g_.touchFocus = nullptr;
  if (particles_) particles_->clear();
  // Callbacks such as the one filed in create() hold a plain pointer to this Room, so none may
  // stay pending once it is gone.
  g_.timerStash.cancelAll();
  g_.transitionStash.cancelAll();
  if (stopsSounds(id_)) stopsound(g_);
  for (Text* t : typedTexts_) t->remove();
}

void Room::destroy() {
  for (auto& [path, s] : sounds_) g_.mixer.dispose(s);
  sounds_.clear();
  g_.log.console("((destroying title view))");
  // Cleared only while it still points here, so a scene that has registered itself since then
  // keeps its place.
  if (g_.room == this) g_.room = nullptr;
}

Image& Room::image(const std::string& path, Box box, Group* parent) {
  Image& img = (parent ? *parent : *view_).insert(std::make_unique<Image>(g_.display, path));
  img.moveTo(box.cx, box.cy);
  img.setSize(box.w, box.h);
  return img;
}

Image& Room::image(const std::string& path, float x, float y, Group* parent) {
  Image& img = (parent ? *parent : *view_).insert(std::make_unique<Image>(g_.display, path));
  img.moveTo(x, y);
  return img;
}

Rect& Room::rect(Box box, Rgba fill, Group* parent) {
  Rect& r = (parent ? *parent : *view_).insert(std::make_unique<Rect>(box.w, box.h));
  r.moveTo(box.cx, box.cy);
  r.fill = fill;
  return r;
}

Group& Room::group(float x, float y, Group* parent) {
  Group& grp = (parent ? *parent : *view_).insert(std::make_unique<Group>());
  grp.moveTo(x, y);
  return grp;
}

Reel& Room::reel(const std::vector<std::string>& paths, Box box, Group* parent) {
  Reel& r =
      (parent ? *parent : *view_).insert(std::make_unique<Reel>(g_.display, g_.frameEvents, paths));
  r.moveTo(box.cx, box.cy);
  r.setSize(box.w, box.h);
  r.visible = false;
  r.hitTestable = true;
  return r;
}

// Numbering starts at 1: stem "door" with count 3 gives images/door1.jpg, images/door2.jpg and
// images/door3.jpg. A count of 0 gives an empty list.
std::vector<std::string> Room::frames(const std::string& stem, int count, const std::string& ext) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back("images/" + stem + std::to_string(i) + ext);
  return out;
}

Text& Room::text(const std::string& content, float x, float y, float wrap, bool centred,
                 Group* parent) {
  Text& t = (parent ? *parent : *view_)
                .insert(std::make_unique<Text>(g_.display, *g_.bitmaptext, content, wrap, centred,
                                               kTextCharSpacing, kTextLineSpacing));
  t.moveTo(x, y);
  // exit() and typing() go through these plain pointers, so a text must not be erased from its
  // parent while the Room may still call them.
  typedTexts_.push_back(&t);
  return t;
}

void Room::onTap(Node& node, std::function<void()> handler) {
  node.setTouch([this, handler = std::move(handler)](Node&, const Touch& t) {
    if (t.phase != Touch::began) return false;
    // A touch that begins before enter(), after exit() or during a scene change is still reported
    // as handled; only the handler is skipped.
    if (listening_ && g_.accepting()) handler();
    return true;
  });
}

void Room::onTouch(Node& node, std::function<bool(const Touch&)> handler) {
  node.setTouch([this, handler = std::move(handler)](Node&, const Touch& t) {
    // Unlike onTap, this does not ask accepting(), so a drag handler also runs during a scene
    // change until exit() is called. While the Room is not listening, the touch is reported as
    // unhandled.
    return listening_ && handler(t);
  });
}

Rect& Room::area(Box box, std::function<void()> handler, Group* parent) {
  Rect& r = rect(box, {0, 0, 0, 0}, parent);
  r.visible = false;
  r.hitTestable = true;
  onTap(r, std::move(handler));
  return r;
}

void Room::after(double ms, std::function<void()> fn, std::string key) {
  g_.timerStash.after(g_.now, ms, std::move(fn), std::move(key));
}

// One key may name a timer and a tween alike; both are cancelled.
void Room::cancel(const std::string& key) {
  g_.timerStash.cancel(key);
  g_.transitionStash.cancel(key);
}

void Room::tween(Node& node, TweenSpec spec, std::string key) {
  g_.transitionStash.start(g_.now, node, std::move(spec), std::move(key));
}

// Files the tween without a key. Use tween() with a key when cancel() has to find it by name.
void Room::fade(Node& node, float alpha, double ms, std::function<void()> done) {
  tween(node, {{{Prop::alpha, alpha}}, ms, 0, Ease::linear, std::move(done)});
}

void Room::move(Node& node, float x, float y, double ms, Ease easing, std::function<void()> done) {
  tween(node, {{{Prop::x, x}, {Prop::y, y}}, ms, 0, easing, std::move(done)});
}

// Loads a path on its first request and returns the stored handle after that, so repeated plays
// share one load and destroy() disposes of it once.
Sound Room::sound(const std::string& path) {
  for (auto& [p, s] : sounds_)
    if (p == path) return s;
  sounds_.emplace_back(path, g_.mixer.load(path));
  return sounds_.back().second;
}

int Room::play(const std::string& path, Play options) {
  return play(sound(path), std::move(options));
}

int Room::play(const Sound& s, Play options) {
  return g_.mixer.play(
      s, g_.now, {options.channel, options.loops, std::move(options.onComplete), options.fadeInMs});
}

Sound Room::release(const std::string& path) {
  // Going through sound() means a path not requested before is loaded here first.
  Sound s = sound(path);
  // Taking the entry off the list without disposing of it passes that duty to the caller, since
  // destroy() no longer sees it. A later sound() call for the same path loads it again.
  std::erase_if(sounds_, [&](const auto& entry) { return entry.first == path; });
  return s;
}

std::vector<std::string> Room::loadedSounds() const {
  std::vector<std::string> out;
  for (const auto& entry : sounds_) out.push_back(entry.first);
  return out;
}

ParticleSystem& Room::particles() {
  // Made on first use, so a scene without effects has none. The seed mixes in the current frame:
  // seed 10 at frame 2 gives 10 + 2 * 7919 = 15848, and the same seed and frame give the same
  // value again.
  if (!particles_)
    particles_ = std::make_unique<ParticleSystem>(g_.display, g_.seed + g_.frame * 7919);
  return *particles_;
}

bool Room::typing() const {
  for (const Text* t : typedTexts_)
    if (t->typing(g_.now)) return true;
  return false;
}

void Room::go(SceneId target) {
  goToScene(g_, target);
}

}  // namespace tv
