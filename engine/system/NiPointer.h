#pragma once
// Smart pointer over a reference-counted engine object: holding a non-null
// pointer means holding one reference. It compares as the raw pointer.
template <class T>
class NiPointer {
 public:
  constexpr NiPointer(T* pkObject = nullptr) : m_pkObject(pkObject) {
    if (m_pkObject) m_pkObject->IncRefCount();
  }
  NiPointer(const NiPointer& kOther) : NiPointer(kOther.m_pkObject) {}
  // A move hands the reference over without touching the count; the source
  // is left null.
  NiPointer(NiPointer&& kOther) noexcept : m_pkObject(kOther.m_pkObject) { kOther.m_pkObject = nullptr; }
  ~NiPointer() {
    if (m_pkObject) m_pkObject->DecRefCount();
  }

  NiPointer& operator=(T* pkObject) {
    if (m_pkObject == pkObject) return *this;
    if (pkObject) pkObject->IncRefCount();
    T* pkOld = m_pkObject;
    m_pkObject = pkObject;
    if (pkOld) pkOld->DecRefCount();
    return *this;
  }
  NiPointer& operator=(const NiPointer& kOther) { return *this = kOther.m_pkObject; }
  NiPointer& operator=(NiPointer&& kOther) noexcept {
    if (this == &kOther) return *this;
    T* pkOld = m_pkObject;
    m_pkObject = kOther.m_pkObject;
    kOther.m_pkObject = nullptr;
    if (pkOld) pkOld->DecRefCount();
    return *this;
  }

  // Exchanges the held object with the caller's pointer, neither count
  // touched: for a caller that puts an object it keeps alive in place for a
  // moment and takes it out again before anything else sees the pointer.
  void SwapUncounted(T*& rpkObject) noexcept {
    T* pkHeld = m_pkObject;
    m_pkObject = rpkObject;
    rpkObject = pkHeld;
  }

  operator T*() const { return m_pkObject; }
  T* operator->() const { return m_pkObject; }
  T& operator*() const { return *m_pkObject; }

 private:
  T* m_pkObject;
};
