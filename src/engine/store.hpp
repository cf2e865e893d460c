#pragma once
// The persistent key-value store: values change in memory and reach storage at `save`.

#include <optional>
#include <string>

#include "engine/platform.hpp"

namespace tv {

class Store {
 public:
  Store(StoreBackend& backend, std::string name);

  // Opens the store: what the last good save left, or nothing on a first start.
  void open();
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void set(const std::string& key, StoreValue value) { values_[key] = std::move(value); }
  const StoreValue* get(const std::string& key) const;
  // Writes every key; false (and storage unchanged) if it failed.
  bool save();
  const StoreMap& values() const { return values_; }

 private:
  StoreBackend& backend_;
  std::string name_;
  StoreMap values_;
};

}  // namespace tv
