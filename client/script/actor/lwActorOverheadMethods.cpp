#include "client/script/actor/lwActorOverheadMethods.h"

#include <cstdint>

#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/script/LuaClass.h"
#include "client/script/actor/ActorScriptSupport.h"
#include "client/script/lwPoint3.h"

namespace lwActorOverheadMethods {

using actorscript::AskActor;
using actorscript::TellActor;

// The loaded world offers no damage-number manager or head-buff icon list
// to scripts yet: nothing is shown.
void ShowDamageNum(const lwActor&, lwPoint3, lwPoint3, int32_t) {}
void ShowSkillText(const lwActor&, lwPoint3, int32_t, bool) {}
void ShowSimpleText(const lwActor&, lwPoint3, int32_t) {}
void AddHeadBuffIcon(const lwActor&, int32_t) {}
void RemoveHeadBuffIcon(const lwActor&, int32_t) {}

void ShowChatBalloon(const lwActor& self, const char* text) {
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
