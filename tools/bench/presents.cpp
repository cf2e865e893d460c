// Loaded into the desktop program (LD_PRELOAD) by window.sh: writes a line to the file named by
// THORNVAULT_PRESENTS for the program's start, the time it spends making its window and GL
// context and opening and loading sounds, and each frame it presents, so that a script can count
// frames and time the launch.

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

int out = -1;

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void line(const char* what, double ms) {
  if (out < 0) return;
  char buf[96];
  const int n = std::snprintf(buf, sizeof buf, "%s %.3f\n", what, ms);
  if (n > 0) (void)!write(out, buf, static_cast<size_t>(n));
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void opened() {
  if (const char* file = std::getenv("THORNVAULT_PRESENTS"))
    out = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
  line("start", nowMs());
}

}  // namespace

extern "C" {

int SDL_Init(Uint32 flags) {
  static auto real = next<int (*)(Uint32)>("SDL_Init");
  const double t0 = nowMs();
  const int r = real(flags);
  line("window", nowMs() - t0);
  return r;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static auto real =
      next<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
  const double t0 = nowMs();
  SDL_Window* r = real(title, x, y, w, h, flags);
  line("window", nowMs() - t0);
  return r;
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
  static auto real = next<SDL_GLContext (*)(SDL_Window*)>("SDL_GL_CreateContext");
  const double t0 = nowMs();
  SDL_GLContext r = real(window);
  line("window", nowMs() - t0);
  return r;
}

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  static auto real = next<int (*)(int, Uint16, int, int)>("Mix_OpenAudio");
  const double t0 = nowMs();
  const int r = real(frequency, format, channels, chunksize);
  line("sound", nowMs() - t0);
  return r;
}

Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
  static auto real = next<Mix_Chunk* (*)(SDL_RWops*, int)>("Mix_LoadWAV_RW");
  const double t0 = nowMs();
  Mix_Chunk* r = real(src, freesrc);
  line("sound", nowMs() - t0);
  return r;
}

Mix_Music* Mix_LoadMUS(const char* file) {
  static auto real = next<Mix_Music* (*)(const char*)>("Mix_LoadMUS");
  const double t0 = nowMs();
  Mix_Music* r = real(file);
  line("sound", nowMs() - t0);
  return r;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto real = next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  line("present", nowMs());
}

}  // extern "C"
