#include "client/script/actor/lwActorHookMethods.h"

#include <algorithm>
#include <cstdint>

#include "client/actor/QdActor.h"
#include "client/actor/QdActorNpc.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/lwWString.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdICameraMode.h"

namespace lwActorHookMethods {

using actorscript::FullActorOf;

constexpr int32_t kFollowCameraMode = 1;

const QdActorNpc* NpcOf(const lwActor& self) { return dynamic_cast<const QdActorNpc*>(FullActorOf(self)); }

lwTrigger GetCurrentTrigger(const lwActor& self) {
  QdActor* actor = FullActorOf(self);
  return actor != nullptr ? lwTrigger(QdWorldServices::Get().GetCurrentTrigger(*actor)) : lwTrigger();
}

// The menu text of an NPC's unit has no source yet: always empty.
lwWString GetNpcMenuStr(const lwActor&) { return lwWString(); }

// The quest lists have no owner yet: no actor offers a quest.
bool HaveQuest(const lwActor&) { return false; }
bool HaveDailyQuest(const lwActor&) { return false; }

bool HaveActivate(const lwActor& self) {
  if (FullActorOf(self) == nullptr) return false;
  const QdActorNpc* npc = NpcOf(self);
  return npc == nullptr || npc->HaveActivate();
}

bool HaveTalk(const lwActor& self) {
  const QdActorNpc* npc = NpcOf(self);
  return npc != nullptr && npc->HaveTalk();
}

bool HaveWarning(const lwActor& self) {
  const QdActorNpc* npc = NpcOf(self);
  return npc != nullptr && npc->HaveWarning();
}

bool OnClickSay(const lwActor& self) {
  auto* npc = dynamic_cast<QdActorNpc*>(FullActorOf(self));
  return npc != nullptr && npc->OnClickSay();
}

void Talk(const lwActor& self, int32_t textNo, int32_t milliseconds) {
  QdActor* actor = FullActorOf(self);
  if (actor == nullptr) return;
  // A negative time is no time, not weeks.
  const uint32_t time =
      milliseconds == 0 ? actorscript::kTalkBalloonTime : static_cast<uint32_t>(std::max(milliseconds, 0));
  actorscript::ShowTalkBalloon(*actor, TTW(textNo), time);
}

void SetEventScriptIDOnDie(const lwActor& self, int32_t id) {
  actorscript::TellActor(self, [id](QdActor& a) { a.SetEventScriptIDOnDie(id); });
}

int32_t GetEventScriptIDOnDie(const lwActor& self) {
  return actorscript::AskActor(self, int32_t{0}, [](QdActor& a) { return a.GetEventScriptIDOnDie(); });
}

void SetCameraFocus(const lwActor& self) {
  QdActor* actor = FullActorOf(self);
  QdWorld* world = QdWorld::GetWorld();
  if (actor == nullptr || world == nullptr) return;
  QdCameraMan& camera = world->GetCameraMan();
  if (camera.GetCameraModeType() != kFollowCameraMode || camera.GetCameraMode() == nullptr) return;
  camera.GetCameraMode()->SetActor(actor);
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
#define VAELORN_ACTOR_HOOK_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_HOOK_METHOD(GetCurrentTrigger);
  VAELORN_ACTOR_HOOK_METHOD(GetNpcMenuStr);
  VAELORN_ACTOR_HOOK_METHOD(HaveQuest);
  VAELORN_ACTOR_HOOK_METHOD(HaveDailyQuest);
  VAELORN_ACTOR_HOOK_METHOD(HaveActivate);
  VAELORN_ACTOR_HOOK_METHOD(HaveTalk);
  VAELORN_ACTOR_HOOK_METHOD(HaveWarning);
  VAELORN_ACTOR_HOOK_METHOD(OnClickSay);
  VAELORN_ACTOR_HOOK_METHOD(Talk);
  VAELORN_ACTOR_HOOK_METHOD(SetEventScriptIDOnDie);
  VAELORN_ACTOR_HOOK_METHOD(GetEventScriptIDOnDie);
  VAELORN_ACTOR_HOOK_METHOD(SetCameraFocus);
#undef VAELORN_ACTOR_HOOK_METHOD
}

}  // namespace lwActorHookMethods
