#pragma once
// The save store on disk: one flat JSON object of whole numbers and strings in <dir>/<name>.json.
//
// A save never writes into the file it replaces: it writes <name>.json.tmp, flushes it to disk,
// keeps the present good file as <name>.json.bak, renames the new file over the old one and
// flushes the folder. Killed at any instant, it leaves a file that loads. A file that does not load
// is set aside as <name>.json.broken-<time> (never overwritten) and the .bak is used instead.

#include <functional>
#include <optional>
#include <string>

#include "engine/platform.hpp"

namespace tv {

class JsonFileStore : public StoreBackend {
 public:
  using Report = std::function<void(const std::string&)>;
  // The points a save passes, in order; a hook may stop the process there (tests do).
  enum class SaveStep { tempWritten, backupKept, replaced };

  // `report` is told one line for each file set aside and each failed save.
  explicit JsonFileStore(std::string dir, Report report = {});

  // $XDG_DATA_HOME/thornvault, or ~/.local/share/thornvault.
  static std::string defaultDir();

  std::optional<StoreMap> load(const std::string& name) override;
  bool save(const std::string& name, const StoreMap& values) override;

  const std::string& dir() const { return dir_; }
  std::string file(const std::string& name) const { return dir_ + "/" + name + ".json"; }
  void setStepHook(std::function<void(SaveStep)> hook) { hook_ = std::move(hook); }

 private:
  std::string dir_;
  Report report_;
  std::function<void(SaveStep)> hook_;
};

}  // namespace tv
