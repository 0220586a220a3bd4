#pragma once
// A program-wide settings record behind a lock, read as a copy: the hosting
// process supplies it, the rules read it from any thread.
#include <mutex>

template <class T>
class TSharedSettings {
 public:
  static T Get() {
    std::lock_guard<std::mutex> guard(Slot().lock);
    return Slot().value;
  }
  static void Set(const T& value) {
    std::lock_guard<std::mutex> guard(Slot().lock);
    Slot().value = value;
  }

 private:
  struct SSlot {
    std::mutex lock;
    T value;
  };
  static SSlot& Slot() {
    static SSlot& slot = *new SSlot;
    return slot;
  }
};
