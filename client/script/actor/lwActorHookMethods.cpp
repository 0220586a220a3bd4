/*
 * Answers script questions about an actor's trigger, menu text, quests and talk, and lets scripts
 * show balloons, set its death script id or point the camera at it. Script-facing functions take
 * an lwActor value, look up what stands behind it and answer false, zero or an empty value when
 * nothing suitable is found. Quest questions go through callbacks in NpcServices that may be
 * unset, so these are tested before the call; the daily ones also consult the player's own quest
 * record.
 */
#include "client/script/actor/lwActorHookMethods.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/NpcServices.h"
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
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/tagUserQuestState.h"
#include "rules/units/QdNpc.h"

namespace lwActorHookMethods {

using actorscript::FullActorOf;

constexpr int32_t kFollowCameraMode = 1;

// Null covers two cases: no actor at all, and an actor that is not an NPC.
const QdActorNpc* NpcOf(const lwActor& self) { return dynamic_cast<const QdActorNpc*>(FullActorOf(self)); }

lwTrigger GetCurrentTrigger(const lwActor& self) {
  QdActor* actor = FullActorOf(self);
  return actor != nullptr ? lwTrigger(QdWorldServices::Get().GetCurrentTrigger(*actor)) : lwTrigger();
}

// The text comes from the rules unit, not the scene actor, so a unit that is not a QdNpc gives an
// empty string.
lwWString GetNpcMenuStr(const lwActor& self) {
  const auto* npc = dynamic_cast<const QdNpc*>(actorscript::UnitOf(self));
  return npc != nullptr ? lwWString(npc->GetScript()) : lwWString();
}

bool HaveQuest(const lwActor& self) {
  const QdActor* actor = FullActorOf(self);
  const NpcServices& services = NpcServices::Get();
  return actor != nullptr && services.offeredQuestCount && services.offeredQuestCount(actor->GetGuid()) > 0;
}

// The states that make a daily quest worth a mark: may be taken (1), may
// be handed in (3, 240), or done already (255).
bool IsMarkedDailyState(int32_t state) { return state == 1 || state == 3 || state == 240 || state == 255; }

// Sources are asked in order: a running quest's own state, then the NPC's offer, then the finished
// record. Quest 12 offered with state 1 gives 1, but 3 if it already runs with state 3. Neither
// running nor offered gives 255 when finished and 0 otherwise, which earns no mark.
int32_t DailyQuestState(int32_t questNo, const QdMyQuest* mine,
                        const std::vector<NpcServices::SQuestEntry>& offered) {
  const tagUserQuestState* running = mine != nullptr ? mine->GetIngQuest(questNo) : nullptr;
  if (running != nullptr) return running->byQuestState;
  for (const NpcServices::SQuestEntry& entry : offered) {
    if (entry.iQuestNo == questNo) return entry.byState;
  }
  return mine != nullptr && mine->IsEndQuest(questNo) ? 255 : 0;
}

bool HaveDailyQuest(const lwActor& self) {
  const QdActor* actor = FullActorOf(self);
  const CUnit* player = ActorServices::PlayerUnit();
  const NpcServices& services = NpcServices::Get();
  if (actor == nullptr || player == nullptr || !services.dailyQuests) return false;
  const std::vector<int32_t> daily = services.dailyQuests(actor->GetGuid());
  if (daily.empty()) return false;
  std::vector<NpcServices::SQuestEntry> offered;
  // Without this callback the offer list stays empty and the player's own record alone decides.
  if (services.npcQuests) offered = services.npcQuests(actor->GetGuid());
  const QdMyQuest* mine = player->GetMyQuest();
  return std::any_of(daily.begin(), daily.end(), [&](int32_t questNo) {
    return IsMarkedDailyState(DailyQuestState(questNo, mine, offered));
  });
}

bool HaveActivate(const lwActor& self) {
  // An actor that is not an NPC counts as activatable, so this check must come first: NpcOf alone
  // would turn a value over nothing into true.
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

// Zero asks for the default balloon time, 1500 stays 1500, and -200 is raised to 0 before the cast
// to unsigned.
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
  // In a mode other than the follow mode the call is dropped, and nothing is kept for a later mode
  // change.
  if (camera.GetCameraModeType() != kFollowCameraMode || camera.GetCameraMode() == nullptr) return;
  camera.GetCameraMode()->SetActor(actor);
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// The name serves both as the script's method name and as the function's address, so renaming a
// function also renames what scripts must call.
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
