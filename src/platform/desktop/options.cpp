/*
 * Turns the arguments into a DesktopOptions value, holds the help text and looks for the assets
 * folder on disk. Parsing touches no files and reports trouble through the error string alone; the
 * folder search starts from the executable's folder, not from the options.
 */
#include "platform/desktop/options.hpp"

#include <sys/stat.h>

namespace tv {

DesktopOptions parseOptions(const std::vector<std::string>& args) {
  DesktopOptions o;
  // The first error ends the loop, so the message names the first bad argument; options read
  // before it stay set.
  for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--assets") {
      // An empty folder counts as missing. Whatever follows is taken as the folder, even "--help",
      // and ++i keeps it from being parsed again.
      if (i + 1 < args.size() && !args[i + 1].empty())
        o.assets = args[++i];
      else
        o.error = "--assets needs a folder";
    } else if (a.rfind("--assets=", 0) == 0 && a.size() > 9) {
      // The prefix has 9 characters, so "--assets=data" gives "data"; a bare "--assets=" ends as
      // an unknown argument.
      o.assets = a.substr(9);
    } else {
      o.error = "unknown argument " + a;
    }
  }
  return o;
}

std::string usage() {
  return "Usage: thornvault [--fullscreen] [--assets DIR]\n"
         "\n"
         "  --fullscreen   fill the screen\n"
         "  --assets DIR   the folder holding images/ and sounds/\n"
         "                 (default: assets or share/thornvault/assets beside the\n"
         "                 program's folder, else ./assets)\n"
         "  --version      print the version\n"
         "  --help         print this\n"
         "\n"
         "Environment: THORNVAULT_MODEL (device model name, default \"desktop\"),\n"
         "THORNVAULT_PIXELS (the screen's long side in pixels), XDG_DATA_HOME (where progress is "
         "saved).\n";
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string defaultAssetsDir(const std::string& exeDir) {
  // Trailing slashes go first, or the last slash would not mark the parent: "/opt/tv/build/"
  // becomes "/opt/tv/build", whose parent is "/opt/tv/". A lone "/" stays.
  std::string dir = exeDir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (const auto slash = dir.find_last_of('/'); slash != std::string::npos) {
    // A build keeps the program in build/ beside the checkout's assets; an installed game keeps
    // it in bin/ beside share/thornvault/assets.
    const std::string parent = slash == 0 ? std::string("/") : dir.substr(0, slash + 1);
    for (const char* under : {"assets", "share/thornvault/assets"}) {
      if (isDirectory(parent + under)) return parent + under;
    }
  }
  return "assets";
}

}  // namespace tv
