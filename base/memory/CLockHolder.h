#pragma once
// A reassignable holder of one side of a re-entrant reader/writer lock.
// Constructed it holds nothing; taking a lock first gives back the one held
// before, and the destructor gives back what is held.
namespace Kt {

class CRecursiveRWLock;

class CLockHolder {
 public:
  CLockHolder() = default;
  ~CLockHolder() { Release(); }

  CLockHolder(const CLockHolder&) = delete;
  CLockHolder& operator=(const CLockHolder&) = delete;

  // Takes the write side (bWrite) or the read side of the lock; a null lock
  // leaves the holder empty.
  void Set(CRecursiveRWLock* pkLock, bool bWrite);
  // Gives back the side held; nothing when empty.
  void Release();

  bool IsHolding() const { return m_pkLock != nullptr; }
  bool IsWrite() const { return m_bWrite; }

 private:
  CRecursiveRWLock* m_pkLock = nullptr;
  bool m_bWrite = false;
};

}  // namespace Kt
