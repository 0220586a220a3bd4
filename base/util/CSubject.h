#pragma once
// Tells its observers, in the order they were attached, what happened to it.
// The subject does not own its observers and does not tell them when it ends.
#include <ace/RW_Thread_Mutex.h>

#include <algorithm>
#include <list>

#include "base/memory/CAutoLock.h"
#include "base/util/CObserver.h"

namespace Kt {

template <class T>
class CSubject {
 public:
  CSubject() = default;
  CSubject(const CSubject&) = delete;
  CSubject& operator=(const CSubject&) = delete;
  virtual ~CSubject() = default;

  // No check for null or for an observer already attached.
  virtual void Attach(CObserver<T>* observer) {
    CAutoLock guard(m_kLock, true);
    m_kObservers.push_back(observer);
  }

  // Removes the first entry of the observer, if any.
  virtual void Detach(CObserver<T>* observer) {
    CAutoLock guard(m_kLock, true);
    auto it = std::find(m_kObservers.begin(), m_kObservers.end(), observer);
    if (it != m_kObservers.end()) m_kObservers.erase(it);
  }

  // Returns when the last observer has handled the cause.
  virtual void Notify(const T& cause) {
    CAutoLock guard(m_kLock, false);
    for (CObserver<T>* observer : m_kObservers) observer->Update(this, cause);
  }

  void DetachAll() {
    CAutoLock guard(m_kLock, true);
    m_kObservers.clear();
  }

 private:
  std::list<CObserver<T>*> m_kObservers;
  ACE_RW_Thread_Mutex m_kLock;
};

}  // namespace Kt
