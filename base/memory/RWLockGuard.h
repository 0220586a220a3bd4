#pragma once
// Scoped guard over one side of a reader/writer mutex: the write side when the
// flag is set, the read side otherwise.
#include "base/memory/CAutoLock.h"

namespace Kt {

using RWLockGuard = CAutoLock;

}  // namespace Kt
