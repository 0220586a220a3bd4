/*
 * Keeps each watch in two maps that must agree: the listener's own counts per entity, and a shared
 * index from entity to listeners. Watch and Unwatch change both under one lock, so a listener can
 * withdraw without searching the whole index and an entity finds its watchers with one lookup. A
 * going entity is taken out of both maps before any watcher hears of it.
 */
#include "engine/entity/NiEntityListener.h"

#include <mutex>
#include <vector>

namespace {

// Watchers per entity, with the pointers each holds to it.
using EntityWatchers = std::unordered_map<NiEntityInterface*, std::unordered_map<NiEntityListener*, uint32_t>>;

// A listener may watch or unwatch from within EntityGone.
std::recursive_mutex& EntityWatchLock() {
  // Built on first use, so a watch made while another unit's statics are being set up finds it
  // ready.
  static std::recursive_mutex kLock;
  return kLock;
}

EntityWatchers& WatchersByEntity() {
  static EntityWatchers kWatchers;
  return kWatchers;
}

}  // namespace

NiEntityListener::~NiEntityListener() { StopListening(); }

void NiEntityListener::Watch(NiEntityInterface* entity) {
  if (!entity) return;
  std::lock_guard<std::recursive_mutex> kGuard(EntityWatchLock());
  ++m_kWatched[entity];
  ++WatchersByEntity()[entity][this];
}

void NiEntityListener::Unwatch(NiEntityInterface* entity) {
  if (!entity) return;
  std::lock_guard<std::recursive_mutex> kGuard(EntityWatchLock());
  auto kMine = m_kWatched.find(entity);
  if (kMine == m_kWatched.end()) return;
  // A listener that watched an entity twice still hears about it after one Unwatch (2 becomes 1);
  // the second takes the count to 0 and drops the entry.
  if (--kMine->second == 0) m_kWatched.erase(kMine);
  auto kEntry = WatchersByEntity().find(entity);
  if (kEntry == WatchersByEntity().end()) return;
  auto kWatcher = kEntry->second.find(this);
  if (kWatcher != kEntry->second.end() && --kWatcher->second == 0) kEntry->second.erase(kWatcher);
  if (kEntry->second.empty()) WatchersByEntity().erase(kEntry);
}

void NiEntityListener::Rewatch(NiEntityInterface* previous, NiEntityInterface* next) {
  if (previous == next) return;
  Watch(next);
  Unwatch(previous);
}

void NiEntityListener::StopListening() {
  std::lock_guard<std::recursive_mutex> kGuard(EntityWatchLock());
  for (const auto& kEntry : m_kWatched) {
    auto kWatchers = WatchersByEntity().find(kEntry.first);
    if (kWatchers == WatchersByEntity().end()) continue;
    kWatchers->second.erase(this);
    if (kWatchers->second.empty()) WatchersByEntity().erase(kWatchers);
  }
  m_kWatched.clear();
}

// The watchers are told under the lock, so none can be destroyed meanwhile.
void NiEntityListener::AnnounceGone(NiEntityInterface* entity) {
  std::lock_guard<std::recursive_mutex> kGuard(EntityWatchLock());
  auto kEntry = WatchersByEntity().find(entity);
  if (kEntry == WatchersByEntity().end()) return;
  // The calls run from this copy because EntityGone may change the index. An Unwatch of the same
  // entity from within it finds no entry and returns.
  std::vector<NiEntityListener*> kListeners;
  for (const auto& kWatcher : kEntry->second) {
    kListeners.push_back(kWatcher.first);
    kWatcher.first->m_kWatched.erase(entity);
  }
  WatchersByEntity().erase(kEntry);
  for (NiEntityListener* pkListener : kListeners) pkListener->EntityGone(entity);
}
