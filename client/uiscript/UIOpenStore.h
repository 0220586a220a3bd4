#pragma once
// The store the server opened last, which the shop windows and the coin
// changer show and filter; the packet dispatch installs it.
#include <functional>

class QdStore;

struct UIOpenStore {
  // Null while no store is installed.
  std::function<QdStore*()> store;

  static UIOpenStore& Get();
  // The open store; null without one.
  static QdStore* Find() { return Get().store ? Get().store() : nullptr; }
};
