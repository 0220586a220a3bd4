/*
 * Keeps a timed queue of action kinds that refills when it runs empty. Make and Update lock first
 * and then call MakeLocked, which must not lock again: std::mutex is not recursive.
 */
#include "client/actor/PetActionQueue.h"

namespace {

constexpr int32_t kEntriesPerQueue = 6;
constexpr float kEntrySpacing = 10.0f;

}  // namespace

int32_t PetActionQueue::KindOfSelector(int32_t selector) {
  if (selector <= 2) return 0;
  return selector == 3 ? 1 : 2;
}

void PetActionQueue::Clear() {
  const std::lock_guard<std::mutex> guard(m_kLock);
  m_kEntries.clear();
}

bool PetActionQueue::Make(int32_t selector, float worldTime, bool canMake) {
  const std::lock_guard<std::mutex> guard(m_kLock);
  MakeLocked(selector, worldTime, canMake);
  return !m_kEntries.empty();
}

void PetActionQueue::MakeLocked(int32_t selector, float worldTime, bool canMake) {
  m_kEntries.clear();
  if (!canMake) return;
  const int32_t kind = KindOfSelector(selector);
  for (int32_t i = 1; i <= kEntriesPerQueue; ++i) {
    // Made at world time 100, the entries fall due at 110, 120 and so on to 160.
    m_kEntries.push_back({worldTime + kEntrySpacing * static_cast<float>(i), false, kind});
  }
}

int32_t PetActionQueue::Update(float now, bool animationEnded, float worldTime, bool canMake) {
  const std::lock_guard<std::mutex> guard(m_kLock);
  for (;;) {
    if (m_kEntries.empty()) {
      // Selector -1 gives kind 0, whatever kind the queue held before.
      MakeLocked(-1, worldTime, canMake);
      return m_kEntries.empty() ? 0 : m_kEntries.front().iKind;
    }
    const SEntry& first = m_kEntries.front();
    // With those entries, now 125 and the animation ended, 110 and 120 are dropped and the entry
    // of 130 answers.
    if (!(now > first.fTime && (first.bDone || animationEnded))) return first.iKind;
    m_kEntries.pop_front();
  }
}

std::list<PetActionQueue::SEntry> PetActionQueue::GetEntries() const {
  const std::lock_guard<std::mutex> guard(m_kLock);
  return m_kEntries;
}
