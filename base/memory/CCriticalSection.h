#pragma once
// The base library's critical section is the platform's re-entrant one.
#include "platform/win32/CriticalSection.h"

namespace Kt {

using CCriticalSection = win32::CriticalSection;

}  // namespace Kt
