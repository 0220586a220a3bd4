#pragma once
// An object of type T behind a reader/writer lock. The derived wrapper holds
// m_kLock for the whole of each of its operations: the write side for
// changes, the read side for use. The object is made on first use; the
// wrapper owns it.
#include <ace/RW_Thread_Mutex.h>

#include "base/memory/CAutoLock.h"
#include "base/memory/CCriticalSection.h"

template <class T, class Mutex = ACE_RW_Thread_Mutex>
class TWrapper {
 public:
  TWrapper() = default;
  virtual ~TWrapper() { delete m_pkObject; }
  TWrapper(const TWrapper&) = delete;
  TWrapper& operator=(const TWrapper&) = delete;

  // The held object, made with its default constructor on the first call;
  // two first callers get the same object.
  virtual T& Get() {
    Kt::CAutoLock lock(m_kCreateLock);
    if (m_pkObject == nullptr) m_pkObject = new T;
    return *m_pkObject;
  }

 protected:
  Mutex m_kLock;

 private:
  Kt::CCriticalSection m_kCreateLock;
  T* m_pkObject = nullptr;
};
