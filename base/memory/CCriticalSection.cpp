/*
 * Implements entering and leaving as locking and unlocking the member mutex.
 */
#include "base/memory/CCriticalSection.h"

namespace Kt {

void CCriticalSection::Enter() { m_mutex.lock(); }

void CCriticalSection::Leave() { m_mutex.unlock(); }

}  // namespace Kt
