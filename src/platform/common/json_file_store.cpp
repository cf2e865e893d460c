/*
 * Loads and saves a flat map of whole numbers and strings as JSON, using small file helpers that
 * signal failure by their return value and leave the reason in errno. Loading tries the main file,
 * then its .bak, and moves aside whichever is broken. Saving runs in the order temp file, backup,
 * rename, folder flush. The temp and backup names are fixed for each store name, so saves of one
 * name must not overlap.
 */
#include "platform/common/json_file_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

namespace tv {

namespace {

using nlohmann::json;

std::string why() {
  return std::strerror(errno);
}

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Absent is kept apart from broken: a missing file leaves nothing to set aside, and if the backup
// is missing too, load takes it as a plain first start and reports nothing.
struct Read {
  enum Kind { absent, good, broken } kind = absent;
  StoreMap values;
  std::string reason;  // why it is broken
};

Read readStore(const std::string& path) {
  Read r;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return r;
    r.kind = Read::broken;
    r.reason = why();
    return r;
  }
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      text.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      r.kind = Read::broken;
      r.reason = why();
      ::close(fd);
      return r;
    }
  }
  ::close(fd);
  const json doc = json::parse(text, nullptr, false);
  // Broken until the document proves to be an object, so the early returns need only give a
  // reason.
  r.kind = Read::broken;
  if (doc.is_discarded()) {
    r.reason = text.empty() ? "empty" : "not JSON";
    return r;
  }
  if (!doc.is_object()) {
    r.reason = "not a JSON object";
    return r;
  }
  r.kind = Read::good;
  // The game checks each key itself; values of other types are left out.
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      r.values[key] = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
      // The unsigned case must come before is_number_integer, which is true for unsigned values
      // too: 18446744073709551615 read as int64_t would turn into -1 and pass the range check.
      // Here 2147483647 is kept and 2147483648 is left out.
      if (const auto v = value.get<std::uint64_t>(); v <= INT_MAX)
        r.values[key] = static_cast<int>(v);
    } else if (value.is_number_integer()) {
      if (const auto v = value.get<std::int64_t>(); v >= INT_MIN && v <= INT_MAX)
        r.values[key] = static_cast<int>(v);
    }
  }
  return r;
}

// Renames a broken file to <file>.broken-<time>, never over another one. Returns the new name, or
// nothing if it could not be moved.
std::optional<std::string> setAside(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  const std::string base = path + ".broken-" + stamp;
  // The first try has no number; if that name is taken, say by a file set aside in the same
  // second, the next one ends in -2, and so on up to -999.
  for (int i = 1; i < 1000; ++i) {
    const std::string target = i == 1 ? base : base + "-" + std::to_string(i);
    if (exists(target)) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) return target;
    return std::nullopt;
  }
  return std::nullopt;
}

// Recurses up to the nearest parent that exists and creates folders on the way back: for /a/b/c
// with only /a present it makes /a/b, then /a/b/c.
bool makeDirs(const std::string& dir) {
  if (dir.empty()) return false;
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  const auto slash = dir.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !makeDirs(dir.substr(0, slash))) return false;
  return ::mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `text` to a new file and flushes it to the disk.
bool writeDurably(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (!writeAll(fd, text) || ::fsync(fd) != 0) {
    // close may change errno, and the caller reports the reason of the first failure.
    const int e = errno;
    ::close(fd);
    errno = e;
    return false;
  }
  return ::close(fd) == 0;
}

// A rename is recorded in the folder, so it is sure to outlast a power cut only once the folder is
// flushed. Failure is ignored, as the new file is already in place by then.
void syncDir(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Makes `bak` a copy of `path` in one step: a hard link where the file system has them.
bool keepBackup(const std::string& path, const std::string& bak) {
  // The copy gets a temporary name first, so an old .bak stays whole until the new one is
  // complete. link refuses a name that exists, so a leftover .tmp has to go before it.
  const std::string tmp = bak + ".tmp";
  ::unlink(tmp.c_str());
  // A link shares its data with `path`. The backup still keeps the old contents, because save
  // renames a new file over `path` and does not write into the old one.
  if (::link(path.c_str(), tmp.c_str()) != 0) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[65536];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    if (n < 0 || !writeDurably(tmp, text)) {
      ::unlink(tmp.c_str());
      return false;
    }
  }
  if (::rename(tmp.c_str(), bak.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace

JsonFileStore::JsonFileStore(std::string dir, Report report)
    : dir_(std::move(dir)), report_(std::move(report)) {
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

std::string JsonFileStore::defaultDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/thornvault";
  if (const char* home = std::getenv("HOME"); home && home[0])
    return std::string(home) + "/.local/share/thornvault";
  return "thornvault";
}

// When the backup serves, it is not copied back: the main file returns with the next save, which
// finds no good file to keep and so leaves this .bak as it is.
std::optional<StoreMap> JsonFileStore::load(const std::string& name) {
  const std::string path = file(name), bak = path + ".bak";
  auto tell = [&](const std::string& line) {
    if (report_) report_(line);
  };
  Read main = readStore(path);
  if (main.kind == Read::good) return std::move(main.values);

  std::string what;
  if (main.kind == Read::broken) {
    const auto aside = setAside(path);
    what = path + " cannot be read (" + main.reason + "); " +
           (aside ? "set aside as " + *aside : "it cannot be moved aside: " + why());
  }
  Read backup = readStore(bak);
  if (backup.kind == Read::good) {
    tell((what.empty() ? path + " is missing" : what) + "; using " + bak);
    return std::move(backup.values);
  }
  if (backup.kind == Read::broken) {
    const auto aside = setAside(bak);
    if (what.empty()) what = path + " is missing";
    what += "; " + bak + " cannot be read either (" + backup.reason + "); " +
            (aside ? "set aside as " + *aside : "it cannot be moved aside: " + why());
  }
  if (!what.empty()) tell(what + "; starting afresh");
  return std::nullopt;
}

bool JsonFileStore::save(const std::string& name, const StoreMap& values) {
  const std::string path = file(name), bak = path + ".bak", tmp = path + ".tmp";
  auto fail = [&](const std::string& step) {
    const std::string reason = why();
    ::unlink(tmp.c_str());
    if (report_) report_("cannot save " + path + ": " + step + ": " + reason);
    return false;
  };
  if (!makeDirs(dir_)) return fail("cannot create the folder " + dir_);

  json doc = json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(value);
  }
  // Bytes that are not UTF-8 become U+FFFD instead of failing the whole save.
  const std::string text = doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";

  if (!writeDurably(tmp, text)) return fail("cannot write " + tmp);
  if (hook_) hook_(SaveStep::tempWritten);
  // The file about to be replaced becomes the backup, unless it is itself unreadable.
  if (readStore(path).kind == Read::good && !keepBackup(path, bak) && report_)
    report_("cannot keep " + bak + ": " + why());
  if (hook_) hook_(SaveStep::backupKept);
  // Both names are in one folder, so the new file takes the old one's place in a single step and a
  // reader finds one or the other, not a part.
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot replace it");
  syncDir(dir_);
  if (hook_) hook_(SaveStep::replaced);
  return true;
}

}  // namespace tv
