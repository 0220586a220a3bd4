#pragma once
// The timeline of idle-behaviour kinds that the script of a pet or a
// sub-player follows: six entries ten seconds of world time apart, each
// passed once its time is over and it was done or its animation ended.
#include <cstdint>
#include <list>
#include <mutex>

class PetActionQueue {
 public:
  struct SEntry {
    float fTime = 0.0f;
    bool bDone = false;
    int32_t iKind = 0;
  };

  // 0 for a selector up to 2, 1 for 3, 2 for 4 and above.
  static int32_t KindOfSelector(int32_t selector);

  void Clear();
  // Empties the queue and, with canMake, appends the six entries of the
  // selector's kind from worldTime + 10 s; true when the queue is not empty.
  bool Make(int32_t selector, float worldTime, bool canMake);
  // The current entry's kind. An empty queue is rebuilt first (selector -1;
  // kind 0 when it cannot be), and every entry over by now and finished is
  // dropped on the way.
  int32_t Update(float now, bool animationEnded, float worldTime, bool canMake);
  std::list<SEntry> GetEntries() const;

 private:
  void MakeLocked(int32_t selector, float worldTime, bool canMake);

  mutable std::mutex m_kLock;
  std::list<SEntry> m_kEntries;
};
