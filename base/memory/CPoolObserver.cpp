/*
 * Counts a pool's objects and their peak, by way of the program-wide observer while it exists and
 * directly once it is gone. The observer calls back into Count with its lock held, so Count takes
 * none itself.
 */
#include "base/memory/CPoolObserver.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/memory/CAutoLock.h"
#include "base/memory/CObjectObserver.h"

namespace Kt {

CPoolObserver::CPoolObserver(std::string name) : m_strName(std::move(name)) {}

// Pools that outlive the observer at exit only keep their own counters.
CPoolObserver::~CPoolObserver() {
  if (CObjectObserver* observer = CObjectObserver::Get()) {
    observer->Forget(*this);
  }
}

void CPoolObserver::IncUseCount() {
  if (CObjectObserver* observer = CObjectObserver::Get()) {
    observer->AddUse(*this);
  } else {
    Count(1);
  }
}

void CPoolObserver::DecUseCount() {
  if (CObjectObserver* observer = CObjectObserver::Get()) {
    observer->DropUse(*this);
  } else {
    Count(-1);
  }
}

int32_t CPoolObserver::GetUseCount() const { return ReadCounter(m_nUseCount); }

int32_t CPoolObserver::GetPeak() const { return ReadCounter(m_nPeak); }

std::string CPoolObserver::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns memory from malloc, so it must be given back with free and not delete.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? std::string(readable.get()) : std::string(type.name());
}

void CPoolObserver::Count(int32_t step) {
  m_nUseCount += step;
  // The peak never falls: steps +1, +1, -1 leave a use count of 1 and a peak of 2.
  m_nPeak = std::max(m_nPeak, m_nUseCount);
}

// The counter comes in by reference so that it is read under the lock; passed by value, it would
// be read before the lock is taken.
int32_t CPoolObserver::ReadCounter(const int32_t& counter) const {
  CObjectObserver* observer = CObjectObserver::Get();
  if (observer == nullptr) {
    return counter;
  }
  CAutoLock lock(observer->GetLock());
  return counter;
}

}  // namespace Kt
