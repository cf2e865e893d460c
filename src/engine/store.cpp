/*
 * Keeps one named set of values in memory, filled whole from the backend on opening and handed
 * back whole on saving.
 */
#include "engine/store.hpp"

namespace tv {

Store::Store(StoreBackend& backend, std::string name) : backend_(backend), name_(std::move(name)) {}

void Store::open() {
  if (auto loaded = backend_.load(name_)) values_ = std::move(*loaded);
}

const StoreValue* Store::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Store::save() {
  return backend_.save(name_, values_);
}

}  // namespace tv
