#pragma once
// The holder of every program-wide object: made on first use under a lock of
// the holder's class, so two threads asking at once get one object; destroyed
// at exit in reverse order of creation; Instance after that throws
// std::logic_error("Dead Reference Detected").
//
// Reach program-wide objects only through this alias: a plain
// Loki::SingletonHolder<T> is another holder, without the lock.
#include <loki/Singleton.h>

#include "base/memory/ClassLevelLockable.h"

namespace Kt {

template <class T>
using TSingleton = Loki::SingletonHolder<T, Loki::CreateUsingNew, Loki::DefaultLifetime, ClassLevelLockable>;

}  // namespace Kt
