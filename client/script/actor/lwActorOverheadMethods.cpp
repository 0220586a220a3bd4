/*
 * Lets Lua scripts show and remove what appears over an actor, such as numbers, texts, icons,
 * gauges and titles. Most functions unwrap the lwActor through TellActor or AskActor and forward
 * to one QdActor method. Skill text takes another path: ShowOver fetches the damage number manager
 * of the loaded world and adds the text there. RegisterMethods binds the functions to the Lua
 * class.
 */
#include "client/script/actor/lwActorOverheadMethods.h"

#include <cstdint>

#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwPoint3.h"
#include "client/world/QdWorld.h"
#include "client/world/display/QdDamageNumMan.h"

namespace lwActorOverheadMethods {

using actorscript::AskActor;
using actorscript::TellActor;

// The loaded world's damage numbers, when it keeps them.
QdDamageNumMan* DamageNumbers() {
  QdWorld* world = QdWorld::GetWorld();
  return world != nullptr ? world->GetDamageNumMan() : nullptr;
}

// A number over any actor: nothing without a world keeping damage numbers.
template <typename F>
void ShowOver(const lwActor& self, F show) {
  // The manager is looked up before the actor, so without a world or its manager the callback is
  // not run. The callback receives the manager by reference and needs no null check of its own.
  QdDamageNumMan* numbers = DamageNumbers();
  if (numbers != nullptr) TellActor(self, [&](QdActor& a) { show(*numbers, a); });
}

// The script's damage: small and white over other actors; the attacker's
// point is not used.
constexpr int32_t kScriptDamageColour = 5;

void ShowDamageNum(const lwActor& self, lwPoint3, lwPoint3 position, int32_t value) {
  TellActor(self, [&](QdActor& a) {
    // The given position fills both point arguments, which is how the script's first point drops
    // out. The value is passed on unchanged, with no range check here.
    a.ShowDamageNum(position(), position(), value, false, false, kScriptDamageColour, 0, 0);
  });
}

void ShowSkillText(const lwActor& self, lwPoint3 position, int32_t text, bool up) {
  // The actor itself is not used by the callback: the text is placed at the given position, so
  // moving the actor does not change where this call puts it.
  ShowOver(self, [&](QdDamageNumMan& numbers, QdActor&) { numbers.AddSkillText(text, up, position()); });
}

void ShowSimpleText(const lwActor& self, lwPoint3 position, int32_t text) {
  // This goes through the actor and not through ShowOver, so no check for a damage number manager
  // is made here.
  TellActor(self, [&](QdActor& a) { a.ShowSimpleText(position(), text); });
}

void AddHeadBuffIcon(const lwActor& self, int32_t effect) {
  TellActor(self, [effect](QdActor& a) { a.AddHeadBuffIcon(effect); });
}

void RemoveHeadBuffIcon(const lwActor& self, int32_t effect) {
  TellActor(self, [effect](QdActor& a) { a.RemoveHeadBuffIcon(effect); });
}

void ShowChatBalloon(const lwActor& self, const char* text) {
  // Null is turned away before UNI converts the text; an empty string passes this test and is
  // still sent to the balloon.
  if (text == nullptr) return;
  TellActor(self, [&](QdActor& a) { actorscript::ShowTalkBalloon(a, UNI(text), actorscript::kTalkBalloonTime); });
}

void SetInstallTimerGauge(const lwActor& self, float seconds) {
  TellActor(self, [seconds](QdActor& a) { a.SetInstallTimerGauge(seconds); });
}

void DestroyInstallTimerGauge(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.DestroyInstallTimerGauge(); });
}

void SetDuelWinnerTitle(const lwActor& self) {
  TellActor(self, [](QdActor& a) { a.SetDuelWinnerTitle(); });
}

bool IsHideNameTitle(const lwActor& self) {
  return AskActor(self, false, [](QdActor& a) { return a.IsHideNameTitle(); });
}

void SetHideNameTitle(const lwActor& self, bool hide) {
  TellActor(self, [hide](QdActor& a) { a.SetHideNameTitle(hide); });
}

lwPoint3 GetHitPoint(const lwActor& self) {
  return AskActor(self, lwPoint3(), [](QdActor& a) { return lwPoint3(a.GetHitPoint()); });
}

void RegisterMethods(lua_State* L) {
  using lua_tinker::AddRawMethod;
  using lua_tinker::FreeMethod;
// Each function name doubles as the Lua method name, so a rename on the C++ side changes what
// scripts must call.
#define VAELORN_ACTOR_OVERHEAD_METHOD(name) AddRawMethod<lwActor>(L, #name, &FreeMethod<&name>::Call)
  VAELORN_ACTOR_OVERHEAD_METHOD(ShowDamageNum);
  VAELORN_ACTOR_OVERHEAD_METHOD(ShowSkillText);
  VAELORN_ACTOR_OVERHEAD_METHOD(ShowSimpleText);
  VAELORN_ACTOR_OVERHEAD_METHOD(ShowChatBalloon);
  VAELORN_ACTOR_OVERHEAD_METHOD(AddHeadBuffIcon);
  VAELORN_ACTOR_OVERHEAD_METHOD(RemoveHeadBuffIcon);
  VAELORN_ACTOR_OVERHEAD_METHOD(SetInstallTimerGauge);
  VAELORN_ACTOR_OVERHEAD_METHOD(DestroyInstallTimerGauge);
  VAELORN_ACTOR_OVERHEAD_METHOD(SetDuelWinnerTitle);
  VAELORN_ACTOR_OVERHEAD_METHOD(IsHideNameTitle);
  VAELORN_ACTOR_OVERHEAD_METHOD(SetHideNameTitle);
  VAELORN_ACTOR_OVERHEAD_METHOD(GetHitPoint);
#undef VAELORN_ACTOR_OVERHEAD_METHOD
}

}  // namespace lwActorOverheadMethods
