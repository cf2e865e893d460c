#pragma once
// The particle sets that many rooms share (torch fire and smoke, sparks, flashes, the explosion,
// portal clouds, the water pour and the rest) under one name each, their variants, and the
// emitter forms the rooms keep building from them.
//
// A recipe defines its types on the scene's particle system (a room that defined a type of the
// same name before gets it replaced by the recipe's set), creates the emitter, inserts it into
// `parent`, attaches the types and sets the scale. It does not start the emitter: the room starts
// it when its state calls for it.

#include <string>
#include <string_view>

#include "engine/particles.hpp"

namespace tv {

// One of the base sets by its name ("fire", "smoke", "spark", "crashsmoke", "watersmoke",
// "pipesmoke", "explosionsmoke", "fireballslow", "fireballbright", "explosionsparks",
// "explosionflash", "flash", "greenfairydust", "planet", "cloud1", "cloud2", "starcloud", "drops",
// "pourfoam", "splat"). An unknown name gives nullptr, or the default set from `preset`.
const ParticleType* findPreset(std::string_view name);
ParticleType preset(std::string_view name);

// The variants: a base set with a few roles changed.
ParticleType torchFire2();        // "fire" with images/fire2.png
ParticleType torchFire3();        // "fire" with images/fire3.png
ParticleType wideSmoke();         // "smoke" from a ring of 30
ParticleType quickSpark();        // "spark" fading out at -1.6
ParticleType redFlash();          // "flash" with images/flarered.png
ParticleType orangeFlash();       // "flash" with images/flareorange.png
ParticleType tintedRedFlash();    // redFlash tinted 1, 0.6, 0.6
ParticleType spinningRedFlash();  // redFlash with rotation spread 80, spin 50, scale-out -2
ParticleType redCloud1();         // "cloud1" red, no tint change, fading out after 200 ms
ParticleType redCloud2();         // redCloud1's form of "cloud2", drawn adding light

// Flares thrown out of a point that slow, fade and shrink: the burst of an opening door or a
// revealed symbol. Several rooms use it with their own picture, speed and spread.
ParticleType flareout(const std::string& image, float width, float height, float speed,
                      float directionSpread);

// A wall torch: smoke then fire, 10 a second each for 999999 ms, angle 0, no loop.
struct TorchLook {
  enum class Sparks { none, beforeSmoke, afterFire };
  ParticleType fire = preset("fire");
  std::string fireName = "fire";  // "firesmall" in one hall
  ParticleType smoke = preset("smoke");
  Sparks sparks = Sparks::none;  // "spark" 7 a second for 99999 ms
  ParticleType spark = preset("spark");
};
Emitter& addTorch(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                  float scale = 1, const TorchLook& look = {});

// A glowing symbol: angle -45, looping, one flash type 4 a second for 99999 ms.
Emitter& addSymbolGlow(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                       float scale, const ParticleType& flash = preset("flash"),
                       const std::string& typeName = "flash");

// A flash at a point: angle 0, `perSecond` (3, 5, 6 or 10) for 99999 ms.
Emitter& addPointFlash(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                       float perSecond, float scale = 1, bool loop = false,
                       const ParticleType& flash = preset("flash"),
                       const std::string& typeName = "flash");

// Dust where something crashes down: "crashsmoke" 10 a second for 500 ms after 250 ms, scale 0.6.
Emitter& addCrashSmoke(ParticleSystem& ps, Group& parent, const std::string& name, float x,
                       float y);

// Sparks of a blow: "spark" 20 or 40 a second for 200 ms, scale 1.5.
Emitter& addHitSparks(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                      float perSecond = 20, const ParticleType& spark = preset("spark"));

// An explosion: angle 90, looping, scale 1.8; smoke from 750 ms, fireballs, sparks from 100 ms
// and a flash.
Emitter& addExplosion(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y);

// A portal: angle 90, looping, "cloud1", "cloud2" and "starcloud" 5 a second each; the red form
// has the two red clouds only.
Emitter& addPortal(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                   float scale, bool red = false);

// Pouring water: "drops" and "pourfoam" on two emitters at the spout (angle 0) and "splat" on a
// third where it lands (angle 120 or 220, scale 0.8), all looping after 1 ms. The emitters are
// named name + "Drops", name + "Foam" and name + "Splash".
struct WaterPour {
  Emitter& drops;
  Emitter& foam;
  Emitter& splash;
};
WaterPour addWaterPour(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                       float splashX, float splashY, float splashAngle);

// Steam: "watersmoke" 5 a second, looping.
Emitter& addSteam(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y);

// Fairy dust: "greenfairydust" 35 a second for 999999 ms, no loop.
Emitter& addFairyDust(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                      float scale = 1);

// A planet symbol's glow: the "planet" set 3 a second, looping; one room names it "ring".
Emitter& addPlanet(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                   const std::string& typeName = "planet");

// Smoke from a pipe: "pipesmoke" 15 a second for 9999 ms, looping; angle 0 (up) or 270 (left).
Emitter& addPipeSmoke(ParticleSystem& ps, Group& parent, const std::string& name, float x, float y,
                      float angle = 0);

}  // namespace tv
