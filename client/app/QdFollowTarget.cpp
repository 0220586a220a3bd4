/*
 * Keeps one process-wide follow target behind a mutex and gives Lua four functions over it,
 * converting between lwGUID and Kt::GUID on the way.
 */
#include "client/app/QdFollowTarget.h"

#include <mutex>

#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"

namespace {

struct FollowTargetHolder {
  std::mutex kLock;
  Kt::GUID kTarget;
};

// Built on the first call, so it is ready whatever the order of static initialisation.
FollowTargetHolder& FollowHolder() {
  static FollowTargetHolder kHolder;
  return kHolder;
}

void SetFollowScript(lwGUID kTarget) { QdFollowTarget::Set(kTarget.GetGUID()); }
void RemoveFollowScript() { QdFollowTarget::Clear(); }
bool IsFollowScript() { return QdFollowTarget::IsSet(); }
lwGUID GetFollowGuidScript() { return lwGUID(QdFollowTarget::Get()); }

}  // namespace

void QdFollowTarget::Set(const Kt::GUID& kTarget) {
  std::lock_guard<std::mutex> kGuard(FollowHolder().kLock);
  FollowHolder().kTarget = kTarget;
}

// Set takes the lock itself; holding it here too would deadlock, as std::mutex is not recursive.
void QdFollowTarget::Clear() { Set(Kt::GUID::NullData()); }

bool QdFollowTarget::IsSet() { return Get() != Kt::GUID::NullData(); }

Kt::GUID QdFollowTarget::Get() {
  // The return value is copied before the guard unlocks.
  std::lock_guard<std::mutex> kGuard(FollowHolder().kLock);
  return FollowHolder().kTarget;
}

void QdFollowTarget::RegisterScript(lua_State* L) {
  lua_tinker::def(L, "SetFollow", &SetFollowScript);
  lua_tinker::def(L, "RemoveFollow", &RemoveFollowScript);
  lua_tinker::def(L, "IsFollow", &IsFollowScript);
  lua_tinker::def(L, "GetFollowGuid", &GetFollowGuidScript);
}
