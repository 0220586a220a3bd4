#pragma once
// The files of one asset handler: per path, the loaded object (absent while
// the path is only registered) and the clones handed out of it. Each
// retrieval hands out the loaded object itself while only the table holds
// it, a clone otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"
#include "engine/system/NiStringMap.h"

template <typename Loaded, typename Clone>
class NiAssetTable {
 public:
  struct Entry {
    bool loaded = false;
    Loaded value{};
    std::vector<NiPointer<Clone>> clones;
  };

  // A path already there is left alone.
  void Register(const char* path) {
    if (!m_entries.Find(path)) m_entries.SetAt(path, Entry());
  }
  // The entry of a path whose file is loaded, else null.
  Entry* FindLoaded(const char* path) {
    Entry* entry = m_entries.Find(path);
    return entry && entry->loaded ? entry : nullptr;
  }
  // Stores the loaded object with an empty clone list, registering the path
  // when needed.
  void Store(const char* path, const Loaded& value) {
    Entry entry;
    entry.loaded = true;
    entry.value = value;
    m_entries.SetAt(path, entry);
  }
  void Remove(const char* path) { m_entries.RemoveAt(path); }
  void RemoveAll() { m_entries.RemoveAll(); }
  uint32_t GetCount() const { return m_entries.GetCount(); }
  bool IsEmpty() const { return GetCount() == 0; }

  // Paths whose file is not loaded, in table order.
  std::vector<std::string> UnloadedPaths() const {
    std::vector<std::string> paths;
    m_entries.ForEach([&](const std::string& path, const Entry& entry) {
      if (!entry.loaded) paths.push_back(path);
    });
    return paths;
  }

  // The candidate itself when nothing but the table references it and clones
  // are not forced; else a clone made by makeClone, listed once.
  template <typename MakeClone>
  static Clone* Share(Entry& entry, Clone* candidate, bool alwaysClone, MakeClone makeClone) {
    if (!alwaysClone && candidate->GetRefCount() == 1) return candidate;
    NiPointer<Clone> clone = makeClone(candidate);
    if (!clone) return nullptr;
    bool listed = false;
    for (const NiPointer<Clone>& held : entry.clones) listed = listed || held == clone;
    if (!listed) entry.clones.push_back(clone);
    return clone;
  }

  // Drops the clones only the list holds (walking from the last; the last
  // takes a freed place); a path left without clones goes when clones are
  // forced or isIdle says nothing outside the table holds its object.
  template <typename IsIdle>
  void Purge(bool alwaysClone, IsIdle isIdle) {
    std::vector<std::string> idle;
    m_entries.ForEach([&](const std::string& path, const Entry& constEntry) {
      if (!constEntry.loaded) return;
      std::vector<NiPointer<Clone>>& clones = m_entries.Find(path.c_str())->clones;
      for (size_t i = clones.size(); i-- > 0;) {
        if (clones[i]->GetRefCount() >= 2) continue;
        clones[i] = clones.back();
        clones.pop_back();
      }
      if (clones.empty() && (alwaysClone || isIdle(constEntry.value))) idle.push_back(path);
    });
    for (const std::string& path : idle) Remove(path.c_str());
  }

 private:
  NiStringMap<Entry> m_entries;
};
