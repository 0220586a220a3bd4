/*
 * Reads and updates one entry of a target list through a value that holds the list and a position.
 * Resolve turns that pair into an entry on each call, and the other functions build on it,
 * answering neutrally when it finds none. Because a position is kept and not an address, the value
 * names whatever entry stands there at the time of the call.
 */
#include "client/script/action/lwActionTargetInfoMethods.h"

#include "client/script/LuaClass.h"
#include "client/script/action/ActionScriptSupport.h"
#include "client/script/action/lwActionResultMethods.h"
#include "client/world/actions/QdActionTargetList.h"

namespace lwActionTargetInfoMethods {

QdActionTargetInfo* Resolve(const lwActionTargetInfo& self) {
  return self.List() != nullptr ? self.List()->GetTargetInfo(self.Index()) : nullptr;
}

bool IsNil(const lwActionTargetInfo& self) { return Resolve(self) == nullptr; }

lwGUID GetTargetGUID(const lwActionTargetInfo& self) {
  const QdActionTargetInfo* entry = Resolve(self);
  return entry != nullptr ? lwGUID(entry->kTarget) : lwGUID();
}

// 0 is also the answer when there is no entry, so ask IsNil where the difference matters.
int32_t GetABVIndex(const lwActionTargetInfo& self) {
  const QdActionTargetInfo* entry = Resolve(self);
  return entry != nullptr ? entry->byABVIndex : 0;
}

int32_t GetRemainHP(const lwActionTargetInfo& self) {
  const QdActionTargetInfo* entry = Resolve(self);
  return entry != nullptr ? entry->iRemainHP : 0;
}

lwActionResult GetActionResult(const lwActionTargetInfo& self) {
  if (Resolve(self) == nullptr) return lwActionResult();
  // Built from the list and position, not from the entry's address, which may change when the list
  // grows.
  return lwActionResult::InList(self.List(), self.Index());
}

void SetActionResult(const lwActionTargetInfo& self, lwActionResult result) {
  QdActionTargetInfo* entry = Resolve(self);
  const QdActionResult* source = lwActionResultMethods::Resolve(result);
  // Only kResult is overwritten. The target and iRemainHP, which GetRemainHP reads, keep their
  // values, and if either side names nothing the entry is left as it was.
  if (entry != nullptr && source != nullptr) entry->kResult = *source;
}

bool RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwActionTargetInfo>(L, "ActionTargetInfo")
      .SetCall(&actionscript::ConstructFromValue<lwActionTargetInfo>)
      .AddFunction<&IsNil>("IsNil")
      .AddFunction<&GetTargetGUID>("GetTargetGUID")
      .AddFunction<&GetABVIndex>("GetABVIndex")
      .AddFunction<&GetRemainHP>("GetRemainHP")
      .AddFunction<&GetActionResult>("GetActionResult")
      .AddFunction<&SetActionResult>("SetActionResult");
  lua_tinker::AddRawMethod<lwActionTargetInfo>(L, "GetObject",
                                               &actionscript::PushObjectOrNil<lwActionTargetInfo, &IsNil>);
  return true;
}

}  // namespace lwActionTargetInfoMethods
