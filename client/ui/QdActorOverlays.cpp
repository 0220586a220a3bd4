#include "client/ui/QdActorOverlays.h"

#include <lua.hpp>

#include "client/actor/ActorNameRules.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdBalloonEmoticonMgr.h"
#include "client/ui/QdExpeditionBalloonMgr.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/ui/QdOverlayServices.h"
#include "client/ui/QdPartyBalloonMgr.h"
#include "client/ui/QdTextBalloon.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/ui/QdUIScene.h"

namespace {

void SetBalloonForceID(int32_t iID) { QdTextBalloon::SetForcedPattern(iID); }

void BalloonEmoticonSwitch(bool bHidden) { QdBalloonEmoticonMgr::Instance().SetHidden(bHidden); }

void SetActorNameVisible(bool bVisible) { NameSwitches().visible = bVisible; }
bool GetActorNameVisible() { return NameSwitches().visible; }

void RegisterBalloonScript(lua_State* L) {
  lua_tinker::def(L, "SetBalloonForceID", &SetBalloonForceID);
  lua_tinker::def(L, "BalloonEmoticonSwitch", &BalloonEmoticonSwitch);
  lua_tinker::def(L, "SetActorNameVisible", &SetActorNameVisible);
  lua_tinker::def(L, "GetActorNameVisible", &GetActorNameVisible);
}

}  // namespace

void RegisterActorOverlays(QdUIScene& kScene) {
  QdUIOverlays& kOverlays = kScene.Overlays();
  kOverlays.SetDraw(QdUIOverlays::DRAW_PARTY_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdPartyBalloonMgr::Instance().Draw(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_EXPEDITION_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdExpeditionBalloonMgr::Instance().Draw(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_VENDOR_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    OverlayServices().DrawVendorBalloons(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_MARK_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdMarkBalloonMan::Instance().Draw(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_BALLOON_EMOTICONS,
                    [](QdRenderer* pkRenderer, NiCamera*, float) { QdBalloonEmoticonMgr::Instance().DrawAll(pkRenderer); });
  kOverlays.SetUpdate(QdUIOverlays::UPDATE_BALLOON_EMOTICONS, [](float fAccumTime, float fFrameTime) {
    QdBalloonEmoticonMgr::Instance().UpdateAll(fAccumTime, fFrameTime);
  });
  kOverlays.SetUpdate(QdUIOverlays::UPDATE_UI_MODELS, [](float fAccumTime, float fFrameTime) {
    QdUIModelContainer::Instance().UpdateAll(fAccumTime, fFrameTime);
  });
  kScene.SetImeBalloons([]() -> QdBalloon* { return new QdToolTipBalloon(L"ImeToolTip"); });
  AddScriptRegistration(&RegisterBalloonScript);
}
