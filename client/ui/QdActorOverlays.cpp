/*
 * Hands callbacks to the UI scene and to the actor services, so that both reach the overlay
 * managers through function slots. RegisterActorOverlays fills the scene's draw and update slots,
 * joins the actor services, and passes on a factory for the input-method tooltip and a script
 * registration. The callbacks that use a manager fetch its instance when they run, not when they
 * are stored. OfferWorldClickToBalloons is separate: it turns a world click into an input event
 * for three of the same managers.
 */
#include "client/ui/QdActorOverlays.h"

#include <lua.hpp>

#include "client/actor/QdActor.h"
#include "client/app/QdInput.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdBalloonEmoticonMgr.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/QdExpeditionBalloonMgr.h"
#include "client/ui/QdMarkBalloonMan.h"
#include "client/ui/QdOverlayServices.h"
#include "client/actor/ActorServices.h"
#include "client/ui/QdActorBalloons.h"
#include "client/ui/QdActorNameStack.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "client/ui/QdHeadBuffIconList.h"
#include "client/ui/QdHeadBuffIconListMgr.h"
#include "client/ui/QdPartyBalloonMgr.h"
#include "client/ui/QdQuestMarkMng.h"
#include "client/ui/QdVendorBalloonMgr.h"
#include "client/ui/QdTextBalloon.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/ui/QdUIScene.h"

namespace {

void SetBalloonForceID(int32_t iID) { QdTextBalloon::SetForcedPattern(iID); }

// True means hidden, not switched on: running emoticons then stop drawing and advancing, and
// OnEmoticonNotify drops new ones.
void BalloonEmoticonSwitch(bool bHidden) { QdBalloonEmoticonMgr::Instance().SetHidden(bHidden); }

void RegisterBalloonScript(lua_State* L) {
  lua_tinker::def(L, "SetBalloonForceID", &SetBalloonForceID);
  lua_tinker::def(L, "BalloonEmoticonSwitch", &BalloonEmoticonSwitch);
}

// Actors reach their name stacks, gauges, head icon rows and the chain-attack
// counter through their services.
void JoinActorServices() {
  ActorServices& kServices = ActorServices::Get();
  // The stack keeps a reference to its actor, so whoever holds the returned pointer must destroy
  // the stack before the actor goes.
  kServices.makeNameStack = [](IActor& kActor) -> std::unique_ptr<IActorNameStack> {
    return std::make_unique<QdActorNameStack>(kActor);
  };
  kServices.makeBalloons = [](IActor& kActor) -> std::unique_ptr<IActorBalloons> {
    return std::make_unique<QdActorBalloons>(kActor);
  };
  kServices.addChainAttackHit = [](int32_t iSkillNo) { g_kChainAttack.AddHit(iSkillNo); };
  kServices.reapplyMark = [](QdActor* pkActor) { QdMarkBalloonMan::Instance().ReapplyMark(pkActor); };
  kServices.createHPGauge = [](CUnit* pkUnit) -> IEnergyGauge* { return QdEnergyGaugeMan::Instance().CreateGauge(pkUnit); };
  kServices.createInstallGauge = [](float fSeconds) -> IEnergyGauge* {
    return QdEnergyGaugeMan::Instance().CreateInstallNewGauge(fSeconds);
  };
  kServices.createAliveTimeGauge = [](float fSeconds) -> IEnergyGauge* {
    return QdEnergyGaugeMan::Instance().CreateAliveTimeNewGauge(fSeconds);
  };
  // The three gauge makers above return plain pointers that come from QdEnergyGaugeMan, so a gauge
  // goes back to that manager here and is not deleted by its user.
  kServices.destroyGauge = [](IEnergyGauge* pkGauge) { QdEnergyGaugeMan::Instance().DestroyGauge(pkGauge); };
  kServices.createHeadBuffIconList = []() -> IHeadBuffIconList* { return QdHeadBuffIconListMgr::Instance().CreateList(); };
  kServices.removeHeadBuffIconList = [](IHeadBuffIconList* pkList) { QdHeadBuffIconListMgr::Instance().RemoveList(pkList); };
  kServices.headBuffIconsEnabled = [] { return QdHeadBuffIconListMgr::Instance().IsEnabled(); };
}

}  // namespace

void RegisterActorOverlays(QdUIScene& kScene) {
  QdUIOverlays& kOverlays = kScene.Overlays();
  kOverlays.SetDraw(QdUIOverlays::DRAW_QUEST_MARKS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdQuestMarkMng::Instance().Draw(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_PARTY_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdPartyBalloonMgr::Instance().Draw(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_EXPEDITION_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdExpeditionBalloonMgr::Instance().Draw(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_VENDOR_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdVendorBalloonMgr::Instance().Draw(pkRenderer, fTime);
  });
  kOverlays.SetDraw(QdUIOverlays::DRAW_MARK_BALLOONS, [](QdRenderer* pkRenderer, NiCamera*, float fTime) {
    QdMarkBalloonMan::Instance().Draw(pkRenderer, fTime);
  });
  // No time is passed on, because frames change in UpdateAll; the drawing pass shows the front
  // step of each queue and then frees the finished animations.
  kOverlays.SetDraw(QdUIOverlays::DRAW_BALLOON_EMOTICONS,
                    [](QdRenderer* pkRenderer, NiCamera*, float) { QdBalloonEmoticonMgr::Instance().DrawAll(pkRenderer); });
  kOverlays.SetUpdate(QdUIOverlays::UPDATE_BALLOON_EMOTICONS, [](float fAccumTime, float fFrameTime) {
    QdBalloonEmoticonMgr::Instance().UpdateAll(fAccumTime, fFrameTime);
  });
  kOverlays.SetUpdate(QdUIOverlays::UPDATE_UI_MODELS, [](float fAccumTime, float fFrameTime) {
    QdUIModelContainer::Instance().UpdateAll(fAccumTime, fFrameTime);
  });
  JoinActorServices();
  // This is a factory: each call makes a new balloon, and nothing here keeps or deletes it, so it
  // belongs to the caller.
  kScene.SetImeBalloons([]() -> QdBalloon* { return new QdToolTipBalloon(L"ImeToolTip"); });
  AddScriptRegistration(&RegisterBalloonScript);
}

bool OfferWorldClickToBalloons() {
  QdInput kClick;
  kClick.SetUKey(QdPartyBalloon::CLICK_KEY);
  // One event, with the key taken from QdPartyBalloon, serves all three managers. The chain stops
  // at the first that returns true, so if the vendor balloons refuse the click and the party
  // balloons take it, the expedition balloons are not asked.
  return QdVendorBalloonMgr::Instance().ProcessInput(kClick) || QdPartyBalloonMgr::Instance().ProcessInput(kClick) ||
         QdExpeditionBalloonMgr::Instance().ProcessInput(kClick);
}
