#pragma once
// The job-skill save indices waiting for their notice window, first in
// first out. One program-wide instance (Kt::TSingleton); main thread only.
#include <cstdint>
#include <deque>
#include <string>

class QdJobSkillSaveIdxQueue {
 public:
  void Clear() { m_kIndices.clear(); }
  bool IsEmpty() const { return m_kIndices.empty(); }
  void Push(int32_t saveIdx) { m_kIndices.push_back(saveIdx); }
  // The front index, removed; 0 for an empty queue (callers test IsEmpty
  // first, as a queued 0 reads the same).
  int32_t PopFront();

 private:
  std::deque<int32_t> m_kIndices;
};

// The name of the book item of a save index; false, the name unchanged,
// when the index, the item or its name text is missing.
bool GetJobSkillSaveIdxBookName(int32_t saveIdx, std::wstring& name);
