#pragma once
// The store the server opened last, which the shop windows and the coin
// changer show and filter; the packet dispatch installs it.
#include <functional>
#include <string>
#include <vector>

class QdStore;

struct UIOpenStore {
  // Null while no store is installed.
  std::function<QdStore*()> store;

  static UIOpenStore& Get();
  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
  // The open store; null without one.
  static QdStore* Find() { return Get().store ? Get().store() : nullptr; }
};
