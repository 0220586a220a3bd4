/*
 * Turns script arguments and lwActor values into engine pointers, with null standing for any step
 * that fails. ActorAt narrows what WorldObjectAt reads from the Lua stack, while PilotOf and
 * UnitOf each follow one link further from FullActorOf. Callers therefore need a single null test
 * at the end of a chain.
 */
#include "client/script/actor/ActorScriptSupport.h"

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiLogger.h"
#include "client/script/LuaValue.h"
#include "client/script/values/lwActor.h"
#include "client/script/values/lwPilot.h"

namespace actorscript {

QdIWorldObject* WorldObjectAt(lua_State* L, int index) {
  // An lwActor settles the answer: if it holds no QdActor the result is null, and the handle read
  // below is not tried.
  if (const lwActor* actor = lua_tinker::FindSelf<lwActor>(L, index)) {
    return dynamic_cast<QdActor*>(actor->Get());
  }
  return lua_tinker::read<lua_tinker::Handle<QdIWorldObject>>(L, index).pointer;
}

QdActor* ActorAt(lua_State* L, int index) { return dynamic_cast<QdActor*>(WorldObjectAt(L, index)); }

void ShowTalkBalloon(QdActor& actor, const std::wstring& text, uint32_t milliseconds) {
  constexpr int32_t kTalkBalloonKind = 2;
  // The hook may be unset, in which case no balloon is shown.
  const auto& show = ActorServices::Get().showBalloon;
  if (show) show(&actor, text, kTalkBalloonKind, milliseconds);
}

QdActor* FullActorOf(const lwActor& self) { return dynamic_cast<QdActor*>(self.Get()); }

NiAVObject* MainModelNode(const QdActor& actor, const char* name) {
  NiAVObject* root = actor.GetMainNIFRoot();
  return root != nullptr && name != nullptr ? root->FindByName(NiFixedString(name)) : nullptr;
}

QdPilot* PilotOf(const lwActor& self) {
  QdActor* actor = FullActorOf(self);
  return actor != nullptr ? actor->GetQdPilot() : nullptr;
}

CUnit* UnitOf(const lwActor& self) {
  QdPilot* pilot = PilotOf(self);
  return pilot != nullptr ? pilot->GetUnit() : nullptr;
}

void LogNullActor(const char* function, int line) { NiLogger(16, "[ASSERT](%s-%d) m_pkActor\n", function, line); }

int ConstructActor(lua_State* L) {
  // In a class call Lua passes the called object as argument 1, so the script's first argument is
  // at 2. An unsuitable one still yields an lwActor, over null.
  lua_tinker::push(L, lwActor(ActorAt(L, 2)));
  return 1;
}

int ConstructPilot(lua_State* L) {
  const lwPilot* found = lua_tinker::FindSelf<lwPilot>(L, 2);
  // Pushes a copy of the given pilot value, or a default one if the argument is something else.
  lua_tinker::push(L, found != nullptr ? *found : lwPilot());
  return 1;
}

}  // namespace actorscript
