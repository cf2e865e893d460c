/*
 * Holds the game's particle looks and builds the emitters that use them. A table maps names to
 * `ParticleType` values; `preset` hands out copies, and the small variant functions alter a few
 * values of such a copy. The `add...` functions follow one path: define the types in the particle
 * system, make an emitter inside a display group, then attach types to it by name with a rate, a
 * duration and a delay. Types and emitters are both addressed by string, so a name must be spelled
 * the same in each of these calls.
 */
#include "core/particlepresets.hpp"

#include <array>
#include <utility>

namespace tv {

namespace {

// One row of the table: the lookup name and the complete look stored under it.
struct Preset {
  // Views a string literal, so it needs no storage of its own.
  std::string_view name;
  ParticleType type;
};

// The three clouds of a portal differ only in picture, fade and colour.
ParticleType portalCloud(const char* image, float fadeOutSpeed, Rgba tint,
                         std::array<float, 3> tintChange) {
  // Designated initialisers must follow the order in which `ParticleType` declares its fields; a
  // field inserted out of order does not compile.
  ParticleType t{.images = {image},
                 .width = 256,
                 .height = 256,
                 .startSpeed = 150,
                 .facesEmitter = true,
                 .startOpacity = 0,
                 .fadeInSpeed = 1,
                 .fadeOutSpeed = fadeOutSpeed,
                 .fadeOutDelay = 1000,
                 .startScale = 3,
                 .scaleSpread = 0.5f,
                 .scaleOutSpeed = -1.2f,
                 .scaleOutDelay = 1,
                 .startTint = tint,
                 .emissionShape = 2,
                 .emissionRadius = 300,
                 .removedOffScreen = false,
                 .blend = Blend::screen,
                 .lifetime = 2500};
  // The tint change is filled in channel by channel, red, green, blue: for "cloud2" the values are
  // 0, 1 and 0.5, so red stays put while the other two move.
  for (int k = 0; k < 3; ++k) t.tintChange[k] = tintChange[k];
  return t;
}

// Roles a set does not give keep ParticleType's defaults.
const std::array<Preset, 20>& presets() {
  // Built on the first call and kept until the program ends, so pointers into it stay valid. The
  // size is part of the type: a 21st row needs a larger number, while a removed row without a
  // smaller one would leave an empty-named default entry at the end. Names must stay unique, since
  // a lookup stops at the first match.
  static const std::array<Preset, 20> table = {{
      // Torch and smoke.
      {"fire",
       {.images = {"images/fire.png"},
        .width = 64,
        .height = 64,
        .weight = -0.1f,
        .startSpeed = 0,
        .speedSpread = 25,
        .speedChange = 1,
        .takesEmitterAngle = false,
        .startOpacity = 0,
        .fadeInSpeed = 1,
        .fadeOutSpeed = -0.75f,
        .fadeOutDelay = 500,
        .startScale = 1,
        .scaleSpread = 0.5f,
        .scaleInSpeed = 0,
        .scaleOutSpeed = -0.4f,
        .scaleOutDelay = 0,
        .rotationSpread = 45,
        .spin = 0,
        .emissionShape = 0,
        .emissionRadius = 10,
        .removedOffScreen = true,
        .blend = Blend::add,
        .lifetime = 2000}},
      {"smoke",
       {.images = {"images/smoke_whispery_bright.png"},
        .width = 30,
        .height = 30,
        .weight = -0.2f,
        .speedSpread = 50,
        .directionSpread = 360,
        .takesEmitterAngle = false,
        .startOpacity = 0,
        .fadeInSpeed = 1.5f,
        .fadeOutSpeed = -1,
        .fadeOutDelay = 500,
        .startScale = 0.5f,
        .scaleSpread = 0.5f,
        .scaleInSpeed = 1,
        .scaleOutSpeed = 0.01f,
        .scaleOutDelay = 500,
        .rotationSpread = 360,
        .spin = 30,
        .emissionShape = 2,
        .emissionRadius = 20,
        .removedOffScreen = true,
        .lifetime = 3000}},
      {"spark",
       {.images = {"images/red_spark.png"},
        .width = 8,
        .height = 32,
        .hasPivot = true,
        .pivotX = 4,
        .pivotY = 32,
        .weight = 0.8f,
        .startSpeed = 150,
        .speedSpread = 100,
        .directionSpread = 360,
        .turnsAlongPath = true,
        .takesEmitterAngle = false,
        .startOpacity = 1,
        .fadeOutSpeed = -1,
        .fadeOutDelay = 250,
        .startScale = 0.2f,
        .scaleSpread = 0.3f,
        .scaleChange = -1,
        .emissionShape = 0,
        .removedOffScreen = true,
        .blend = Blend::add,
        .lifetime = 1500}},
      {"crashsmoke",
       {.images = {"images/smoke1_light_dark.png"},
        .width = 128,
        .height = 128,
        .speedSpread = 50,
        .directionSpread = 360,
        .takesEmitterAngle = false,
        .startOpacity = 0,
        .fadeInSpeed = 1.25f,
        .fadeOutSpeed = -0.5f,
        .fadeOutDelay = 750,
        .startScale = 0.5f,
        .scaleSpread = 0.5f,
        .scaleInSpeed = 1.5f,
        .rotationSpread = 360,
        .spin = 30,
        .emissionShape = 2,
        .emissionRadius = 30,
        .removedOffScreen = false,
        .blend = Blend::alpha,
        .lifetime = 4000}},
      {"watersmoke",
       {.images = {"images/smoke3.png"},
        .width = 256,
        .height = 256,
        .weight = -0.05f,
        .startSpeed = 50,
        .speedSpread = 25,
        .speedChange = -2,
        .startOpacity = 0,
        .opacitySpread = 0,
        .fadeInSpeed = 0.15f,
        .fadeOutSpeed = -0.25f,
        .fadeOutDelay = 1000,
        .startScale = 0.4f,
        .scaleSpread = 0.25f,
        .scaleInSpeed = 0.35f,
        .rotationSpread = 360,
        .spin = 20,
        .emissionShape = 2,
        .emissionRadius = 80,
        .removedOffScreen = false,
        .blend = Blend::screen,
        .lifetime = 3000,
        .effect = 1}},
      {"pipesmoke",
       {.images = {"images/smoke1_light_dark.png"},
        .width = 256,
        .height = 256,
        .weight = -0.025f,
        .startSpeed = 300,
        .speedSpread = 20,
        .speedChange = -1.5f,
        .startOpacity = 0,
        .opacitySpread = 0.15f,
        .fadeInSpeed = 1.5f,
        .fadeOutSpeed = -0.3f,
        .fadeOutDelay = 500,
        .startScale = 0.01f,
        .scaleSpread = 0.2f,
        .scaleInSpeed = 0.2f,
        .scaleOutSpeed = 0.01f,
        .scaleOutDelay = 2500,
        .rotationSpread = 360,
        .spin = 10,
        .tintChange = {-20, -20, -15},
        .emissionShape = 1,
        .emissionRadius = 5,
        .removedOffScreen = false,
        .lifetime = 7000}},
      // The five types of one explosion.
      {"explosionsmoke",
       {.images = {"images/smoke1_light_dark.png"},
        .width = 64,
        .height = 64,
        .speedSpread = 50,
        .directionSpread = 360,
        .takesEmitterAngle = false,
        .startOpacity = 0,
        .fadeInSpeed = 1.5f,
        .fadeOutSpeed = -0.5f,
        .fadeOutDelay = 500,
        .startScale = 0.5f,
        .scaleSpread = 0.5f,
        .scaleInSpeed = 1,
        .scaleOutSpeed = 0.01f,
        .scaleOutDelay = 500,
        .rotationSpread = 360,
        .spin = 30,
        .emissionShape = 2,
        .emissionRadius = 30,
        .removedOffScreen = false,
        .lifetime = 3000}},
      {"fireballslow",
       {.images = {"images/fireball_medium.png"},
        .width = 64,
        .height = 64,
        .startSpeed = 50,
        .speedSpread = 25,
        .speedChange = -2,
        .directionSpread = 360,
        .takesEmitterAngle = false,
        .startOpacity = 0,
        .opacitySpread = 0.25f,
        .fadeInSpeed = 2,
        .fadeOutSpeed = -0.75f,
        .fadeOutDelay = 500,
        .startScale = 0.1f,
        .scaleSpread = 0.2f,
        .scaleInSpeed = 2,
        .scaleOutSpeed = -0.01f,
        .scaleOutDelay = 1000,
        .rotationSpread = 360,
        .spin = 20,
        .tintChange = {-25, -50, -75},
        .emissionShape = 2,
        .emissionRadius = 5,
        .removedOffScreen = false,
        .blend = Blend::add,
        .lifetime = 2000}},
      {"fireballbright",
       {.images = {"images/fireball_bright.png"},
        .width = 64,
        .height = 64,
        .startSpeed = 75,
        .speedSpread = 15,
        .speedChange = -2,
        .directionSpread = 360,
        .takesEmitterAngle = false,
        .startOpacity = 1,
        .opacitySpread = 0.25f,
        .fadeInSpeed = 2,
        .fadeOutSpeed = -3,
        .fadeOutDelay = 300,
        .startScale = 0.1f,
        .scaleSpread = 0.2f,
        .scaleInSpeed = 3,
        .scaleOutSpeed = -0.01f,
        .scaleOutDelay = 500,
        .rotationSpread = 360,
        .spin = -20,
        .tintChange = {-25, -50, -75},
        .emissionShape = 2,
        .emissionRadius = 30,
        .removedOffScreen = false,
        .blend = Blend::add,
        .lifetime = 2000}},
      {"explosionsparks",
       {.images = {"images/spark_with_trail.png"},
        .width = 8,
        .height = 32,
        .startSpeed = 200,
        .speedSpread = 150,
        .speedChange = -2,
        .directionSpread = 360,
        .turnsAlongPath = true,
        .takesEmitterAngle = false,
        .startOpacity = 0.5f,
        .opacitySpread = 0.5f,
        .fadeInSpeed = 0,
        .fadeOutSpeed = -1,
        .fadeOutDelay = 0,
        .startScale = 1.5f,
        .scaleSpread = 0.5f,
        .scaleInSpeed = 1,
        .scaleOutSpeed = -0.5f,
        .scaleOutDelay = 0,
        .rotationSpread = 360,
        .removedOffScreen = false,
        .blend = Blend::add,
        .lifetime = 2000}},
      {"explosionflash",
       {.images = {"images/flare.png"},
        .width = 128,
        .height = 128,
        .directionSpread = 360,
        .takesEmitterAngle = false,
        .startOpacity = 1,
        .fadeInSpeed = 1,
        .fadeOutSpeed = -1,
        .fadeOutDelay = 0,
        .startScale = 2,
        .scaleInSpeed = 1,
        .scaleOutSpeed = -1,
        .scaleOutDelay = 0,
        .rotationSpread = 360,
        .spin = 0,
        .removedOffScreen = false,
        .blend = Blend::add,
        .lifetime = 1000}},
      // Glows.
      {"flash",
       {.images = {"images/flare.png"},
        .width = 128,
        .height = 128,
        .directionSpread = 360,
        .takesEmitterAngle = false,
        .startOpacity = 0,
        .fadeInSpeed = 3.5f,
        .fadeOutSpeed = -2,
        .fadeOutDelay = 250,
        .startScale = 2,
        .scaleSpread = 0.5f,
        .scaleInSpeed = 1.5f,
        .scaleOutSpeed = -1,
        .scaleOutDelay = 0,
        .rotationSpread = 20,
        .spin = 0,
        .startTint = {1, 1, 1, 1},
        .emissionShape = 2,
        .emissionRadius = 5,
        .removedOffScreen = false,
        .blend = Blend::add,
        .lifetime = 3000}},
      {"greenfairydust",
       {.images = {"images/colored_stars2red.png"},
        .width = 68,
        .height = 56,
        .weight = -0.1f,
        .startSpeed = 50,
        .speedSpread = 25,
        .directionSpread = 45,
        .takesEmitterAngle = false,
        .startOpacity = 0,
        .opacitySpread = 0.25f,
        .fadeInSpeed = 3,
        .fadeOutSpeed = -0.5f,
        .fadeOutDelay = 100,
        .startScale = 0.01f,
        .scaleSpread = 0.25f,
        .scaleInSpeed = 0.5f,
        .rotationSpread = 360,
        .spin = 40,
        .startTint = {255, 255, 255, 1},
        .emissionShape = 1,
        .emissionRadius = 5,
        .removedOffScreen = true,
        .blend = Blend::add,
        .lifetime = 1000}},
      {"planet",
       {.images = {"images/forgeplanetsymbol.png"},
        .width = 120,
        .height = 120,
        .startOpacity = 0,
        .fadeInSpeed = 1.5f,
        .fadeOutSpeed = -3.5f,
        .fadeOutDelay = 500,
        .startScale = 0.5f,
        .scaleOutSpeed = 1,
        .startTint = {1, 0.7f, 0.3f, 1},
        .removedOffScreen = true,
        .lifetime = 2000}},
      // The three types of one portal.
      {"cloud1", portalCloud("images/cloud9.png", -0.85f, {0.9f, 0.9f, 1, 1}, {1, 1, 1})},
      {"cloud2", portalCloud("images/cloud10.png", -0.85f, {0.86f, 0.58f, 1, 1}, {0, 1, 0.5f})},
      {"starcloud", portalCloud("images/starcloud.png", -0.5f, {1, 0.78f, 1, 1}, {1, 1, 1})},
      // Pouring water: the stream, its foam and the splash.
      {"drops",
       {.images = {"images/drops.png"},
        .width = 32,
        .height = 32,
        .weight = 0.4f,
        .startSpeed = 250,
        .speedSpread = 50,
        .speedChange = -1.5f,
        .directionSpread = 30,
        .turnsAlongPath = false,
        .startOpacity = 0,
        .fadeInSpeed = 1.5f,
        .fadeOutSpeed = -1.75f,
        .fadeOutDelay = 500,
        .startScale = 0.01f,
        .scaleSpread = 1.5f,
        .scaleInSpeed = 2,
        .scaleOutSpeed = 0,
        .scaleOutDelay = 500,
        .emissionShape = 1,
        .emissionRadius = 25,
        .removedOffScreen = false,
        .lifetime = 1000}},
      {"pourfoam",
       // Only the pivot's height is given; it stays centred across.
       {.images = {"images/foam.png"},
        .width = 64,
        .height = 64,
        .hasPivot = true,
        .pivotX = 32,
        .pivotY = 16,
        .weight = 0,
        .startSpeed = 50,
        .speedSpread = 10,
        .speedChange = -1.5f,
        .directionSpread = 10,
        .turnsAlongPath = false,
        .startOpacity = 0,
        .fadeInSpeed = 2.5f,
        .fadeOutSpeed = -1.75f,
        .fadeOutDelay = 350,
        .startScale = 0.005f,
        .scaleSpread = 1.5f,
        .scaleInSpeed = 2,
        .scaleOutSpeed = 0,
        .scaleOutDelay = 250,
        .emissionShape = 1,
        .emissionRadius = 25,
        .removedOffScreen = false,
        .lifetime = 1000}},
      {"splat",
       {.images = {"images/splat.png"},
        .width = 50,
        .height = 50,
        .weight = 0.7f,
        .startSpeed = 100,
        .speedSpread = 10,
        .speedChange = -1.5f,
        .directionSpread = 10,
        .turnsAlongPath = true,
        .startOpacity = 0,
        .fadeInSpeed = 1,
        .fadeOutSpeed = -4,
        .fadeOutDelay = 800,
        .startScale = 1.5f,
        .scaleSpread = 0.75f,
        .scaleInSpeed = 2.25f,
        .scaleOutSpeed = 0,
        .scaleOutDelay = 600,
        .removedOffScreen = false,
        .lifetime = 1000}},
  }};
  return table;
}

// Makes a changed look from a stored one. `change` receives a reference to a local copy, so the
// table row and the other variants built on it stay untouched. A later edit of the base row
// reaches its variants too, except in the fields they override.
template <class Change>
ParticleType variant(std::string_view base, Change change) {
  // A misspelled base does not fail here: `preset` answers with a plain default type and the
  // change is applied to that.
  ParticleType t = preset(base);
  change(t);
  return t;
}

// The common middle step of the `add...` functions. The group takes the new emitter as its child,
// while the particle system goes on reaching it by name. Since scale and attachments are set
// through that name, each emitter in one system needs a name of its own. The returned reference is
// valid as long as the group keeps the node.
Emitter& makeEmitter(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                     float angle, bool loop, float scale) {
  Emitter& e = parent.insert(ps.createEmitter(name, x, y, angle, loop));
  // Comes after the creation because the system looks the emitter up by its name.
  ps.setScale(name, scale);
  return e;
}

}  // namespace

// Searches the 20 rows in order for an exact, case-sensitive match. The result points into the
// shared table, so a caller that wants to change a value has to copy it first. An unknown name
// gives null.
const ParticleType* findPreset(std::string_view name) {
  for (const Preset& p : presets())
    if (p.name == name) return &p.type;
  return nullptr;
}

// The forgiving form of the lookup: it returns a copy the caller may change, and a default
// `ParticleType` for an unknown name. A wrong name therefore shows up as an odd look on screen,
// not as an error; use `findPreset` where the difference matters.
ParticleType preset(std::string_view name) {
  const ParticleType* t = findPreset(name);
  return t ? *t : ParticleType{};
}

// Differs from "fire" in the picture alone. To use it in a torch, put it into the look's `fire`
// and give it a fitting `fireName`.
ParticleType torchFire2() {
  return variant("fire", [](ParticleType& t) { t.images = {"images/fire2.png"}; });
}
ParticleType torchFire3() {
  return variant("fire", [](ParticleType& t) { t.images = {"images/fire3.png"}; });
}
// Starts the smoke over a wider area: the radius grows from 20 to 30 and the rest stays as in
// "smoke".
ParticleType wideSmoke() {
  return variant("smoke", [](ParticleType& t) { t.emissionRadius = 30; });
}
// Sparks that fade faster, at -1.6 in place of -1; the delay of 250 before the fade is kept.
ParticleType quickSpark() {
  return variant("spark", [](ParticleType& t) { t.fadeOutSpeed = -1.6f; });
}
// Base of the two red variants below, so a change here alters those as well.
ParticleType redFlash() {
  return variant("flash", [](ParticleType& t) { t.images = {"images/flarered.png"}; });
}
ParticleType orangeFlash() {
  return variant("flash", [](ParticleType& t) { t.images = {"images/flareorange.png"}; });
}
ParticleType tintedRedFlash() {
  ParticleType t = redFlash();
  // Red stays full while green and blue drop to 0.6, which deepens the red of the picture.
  t.startTint = {1, 0.6f, 0.6f, 1};
  return t;
}
ParticleType spinningRedFlash() {
  ParticleType t = redFlash();
  // Raises the rotation spread from 20 to 80 and the spin from 0 to 50, and doubles the shrinking
  // speed from -1 to -2.
  t.rotationSpread = 80;
  t.spin = 50;
  t.scaleOutSpeed = -2;
  return t;
}
// The red portal's first cloud. It keeps the size, motion and fade speed of "cloud1" but begins to
// fade after 200 where the original waits 1000.
ParticleType redCloud1() {
  return variant("cloud1", [](ParticleType& t) {
    t.startTint = {1, 0.2f, 0.2f, 1};
    // Without this the inherited change of 1 per channel would pull the colour away from red.
    t.tintChange[0] = t.tintChange[1] = t.tintChange[2] = 0;
    t.fadeOutDelay = 200;
  });
}
// Same changes as `redCloud1`, made on "cloud2".
ParticleType redCloud2() {
  return variant("cloud2", [](ParticleType& t) {
    t.startTint = {1, 0.2f, 0.2f, 1};
    t.tintChange[0] = t.tintChange[1] = t.tintChange[2] = 0;
    t.fadeOutDelay = 200;
    // The one step beyond `redCloud1`: adding instead of the screen blend that `portalCloud` sets.
    t.blend = Blend::add;
  });
}

// Builds a look from the `ParticleType` defaults, not from a table row, so edits of the presets do
// not affect it. The caller supplies picture, size, speed and spread; the timing is fixed.
ParticleType flareout(const std::string& image, float width, float height, float speed,
                      float directionSpread) {
  ParticleType t;
  t.images = {image};
  t.width = width;
  t.height = height;
  t.startSpeed = speed;
  t.speedChange = -2;
  t.directionSpread = directionSpread;
  t.turnsAlongPath = true;
  t.startOpacity = 0;
  t.fadeInSpeed = 2;
  t.fadeOutSpeed = -1;
  // Halfway through the lifetime of 2000. Shrinking starts earlier, at 500, so the particle is
  // already getting smaller when it begins to fade.
  t.fadeOutDelay = 1000;
  t.startScale = 1;
  t.scaleOutSpeed = -1;
  t.scaleOutDelay = 500;
  t.removedOffScreen = true;
  t.lifetime = 2000;
  return t;
}

// Builds a torch from the smoke, fire and optional sparks in `look`. Fire is registered under
// `look.fireName`, so torches with different flames can share one system when their names differ.
// Smoke and sparks use the fixed names "smoke" and "spark", which are common to the torches of
// that system.
Emitter& addTorch(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                  float scale, const TorchLook& look) {
  using Sparks = TorchLook::Sparks;
  // Types are defined before the attachments below refer to them by name.
  ps.defineType("smoke", look.smoke);
  ps.defineType(look.fireName, look.fire);
  // A look without sparks neither defines nor attaches the type, so its `spark` value is ignored.
  if (look.sparks != Sparks::none) ps.defineType("spark", look.spark);
  Emitter& e = makeEmitter(ps, parent, name, x, y, 0, false, scale);
  // The sparks' place in the attachment order depends on the look: `beforeSmoke` gives spark,
  // smoke, fire, and `afterFire` gives smoke, fire, spark. At most one of the two conditions
  // holds, so sparks are attached once.
  if (look.sparks == Sparks::beforeSmoke) ps.attach(name, "spark", 7, 99999, 0);
  ps.attach(name, "smoke", 10, 999999, 0);
  ps.attach(name, look.fireName, 10, 999999, 0);
  if (look.sparks == Sparks::afterFire) ps.attach(name, "spark", 7, 99999, 0);
  return e;
}

// Attaches a single flash type at 4 a second to a looping emitter turned to -45. The caller
// chooses `typeName`, so glows with different flashes can live in one system, provided that each
// flash has its own name.
Emitter& addSymbolGlow(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                       float scale, const ParticleType& flash, const std::string& typeName) {
  ps.defineType(typeName, flash);
  Emitter& e = makeEmitter(ps, parent, name, x, y, -45, true, scale);
  ps.attach(name, typeName, 4, 99999, 0);
  return e;
}

// The adjustable relative of `addSymbolGlow`: rate, scale and looping come from the caller and the
// angle is 0. The same rule applies to `typeName`: different flashes in one system need different
// names.
Emitter& addPointFlash(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                       float perSecond, float scale, bool loop, const ParticleType& flash,
                       const std::string& typeName) {
  ps.defineType(typeName, flash);
  Emitter& e = makeEmitter(ps, parent, name, x, y, 0, loop, scale);
  ps.attach(name, typeName, perSecond, 99999, 0);
  return e;
}

// One burst, not looped: emission starts after a delay of 250 and lasts 500, so it ends at 750.
// Particles outlive it, since their own lifetime is 4000.
Emitter& addCrashSmoke(ParticleSystem& ps, Group& parent, const std::string& name, float x,
                       float y) {
  ps.defineType("crashsmoke", preset("crashsmoke"));
  Emitter& e = makeEmitter(ps, parent, name, x, y, 0, false, 0.6f);
  ps.attach(name, "crashsmoke", 10, 500, 250);
  return e;
}

// A short burst of 200 without delay, at a rate set by the caller. The look goes in under "spark",
// the name torches use as well, so check for a clash before combining both with different sparks
// in one system.
Emitter& addHitSparks(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                      float perSecond, const ParticleType& spark) {
  ps.defineType("spark", spark);
  Emitter& e = makeEmitter(ps, parent, name, x, y, 0, false, 1.5f);
  ps.attach(name, "spark", perSecond, 200, 0);
  return e;
}

// Layers five types on one emitter, timed against each other by the table below. Flash and
// fireballs start at once, sparks follow, and smoke comes when the fireballs have stopped.
Emitter& addExplosion(ParticleSystem& ps, Group& parent, const std::string& name, float x,
                      float y) {
  struct Part {
    const char* type;
    // Passed to `attach` in this order; duration and delay are in the same unit.
    float perSecond, duration, delay;
  };
  // Delay plus duration gives the end of each part: flash 0 to 100, sparks 100 to 200, fireballs 0
  // to 400, smoke 750 to 1250. The names double as preset names, so a new row also needs an entry
  // in `presets`.
  static constexpr Part kParts[] = {{"explosionsmoke", 20, 500, 750},
                                    {"fireballslow", 30, 400, 0},
                                    {"fireballbright", 30, 400, 0},
                                    {"explosionsparks", 100, 100, 100},
                                    {"explosionflash", 50, 100, 0}};
  for (const Part& p : kParts) ps.defineType(p.type, preset(p.type));
  Emitter& e = makeEmitter(ps, parent, name, x, y, 90, true, 1.8f);
  // A second pass over the same rows, because the emitter has to exist before types can be
  // attached to it and the row order becomes the attachment order.
  for (const Part& p : kParts) ps.attach(name, p.type, p.perSecond, p.duration, p.delay);
  return e;
}

// The normal portal has three types, the red one two. Both forms register their clouds as "cloud1"
// and "cloud2", so a red and a normal portal in one system would compete for the same names.
Emitter& addPortal(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                   float scale, bool red) {
  ps.defineType("cloud1", red ? redCloud1() : preset("cloud1"));
  ps.defineType("cloud2", red ? redCloud2() : preset("cloud2"));
  // Guarded by the same condition as the attachment at the end; the two must stay paired, or the
  // emitter would refer to a type that this function did not define.
  if (!red) ps.defineType("starcloud", preset("starcloud"));
  Emitter& e = makeEmitter(ps, parent, name, x, y, 90, true, scale);
  ps.attach(name, "cloud1", 5, 99999, 0);
  ps.attach(name, "cloud2", 5, 99999, 0);
  if (!red) ps.attach(name, "starcloud", 5, 99999, 0);
  return e;
}

// Uses three emitters because the splash has its own place, angle and scale, while stream and foam
// share a point. The returned struct refers to all three, so a caller can handle them together;
// the group owns them.
WaterPour addWaterPour(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                       float splashX, float splashY, float splashAngle) {
  for (const char* t : {"drops", "pourfoam", "splat"}) ps.defineType(t, preset(t));
  // Suffixes keep the emitter names apart: "tap" becomes "tapDrops", "tapFoam" and "tapSplash".
  // Use these full names to reach an emitter through the system.
  const std::string drops = name + "Drops", foam = name + "Foam", splash = name + "Splash";
  Emitter& d = makeEmitter(ps, parent, drops, x, y, 0, true, 1);
  // The first argument is the emitter's name held in the variable, the second the particle type
  // "drops".
  ps.attach(drops, "drops", 5, 99999, 1);
  Emitter& f = makeEmitter(ps, parent, foam, x, y, 0, true, 1);
  ps.attach(foam, "pourfoam", 3, 99999, 1);
  // The splash alone takes the caller's angle, and it is scaled to 0.8 where the other two stay at
  // 1.
  Emitter& s = makeEmitter(ps, parent, splash, splashX, splashY, splashAngle, true, 0.8f);
  ps.attach(splash, "splat", 7, 99999, 1);
  return {d, f, s};
}

// Steam has a fixed scale and rate, so only its name and place vary between scenes.
Emitter& addSteam(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y) {
  ps.defineType("watersmoke", preset("watersmoke"));
  Emitter& e = makeEmitter(ps, parent, name, x, y, 0, true, 1);
  ps.attach(name, "watersmoke", 5, 99999, 0);
  return e;
}

// The densest of the long-running effects here, at 35 a second. The emitter does not loop; the
// duration of 999999 is what keeps it going.
Emitter& addFairyDust(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                      float scale) {
  ps.defineType("greenfairydust", preset("greenfairydust"));
  Emitter& e = makeEmitter(ps, parent, name, x, y, 0, false, scale);
  ps.attach(name, "greenfairydust", 35, 999999, 0);
  return e;
}

// The look is always the "planet" preset; `typeName` only decides the name it is registered under,
// so it need not be a preset name.
Emitter& addPlanet(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                   const std::string& typeName) {
  ps.defineType(typeName, preset("planet"));
  Emitter& e = makeEmitter(ps, parent, name, x, y, 0, true, 1);
  ps.attach(name, typeName, 3, 99999, 0);
  return e;
}

// The angle is the caller's, to suit the direction of the pipe. The duration of 9999 is a tenth of
// that used for steam, and the emitter loops.
Emitter& addPipeSmoke(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                      float angle) {
  ps.defineType("pipesmoke", preset("pipesmoke"));
  Emitter& e = makeEmitter(ps, parent, name, x, y, angle, true, 1);
  ps.attach(name, "pipesmoke", 15, 9999, 0);
  return e;
}

}  // namespace tv
