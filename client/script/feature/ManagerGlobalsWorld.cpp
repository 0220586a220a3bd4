/*
 * Connects scripts to the moving world: map changes, triggers, play time, the quest revision line
 * and background music. Most calls are handed to the manager that owns the subject, after a null
 * test where a pointer or handle needs one. Two values are shared here, the map-moving switch and
 * the clear function that runs at the head of CallMapMove. InstallWorld binds the names and also
 * installs the play-time display.
 */
#include <atomic>
#include <functional>
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/script/feature/ManagerGlobals.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/features/playtime/QdPlayTimeUI.h"
#include "client/script/LuaClass.h"
#include "client/script/lwBase.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/ui/QdEnergyGaugeBig.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdMyQuest.h"

namespace {

std::atomic<bool> g_bMapMoving{false};
// Empty until SetMapMoveClear supplies a function; CallMapMove tests for that, because calling an
// empty std::function throws.
std::function<void()> g_fnMapMoveClear;

// Common path of the enter and action events, which differ only in the condition. A missing
// trigger or actor drops the event.
void ReportTrigger(const lwTrigger& kTrigger, const lwActor& kActor, int32_t iCondition) {
  if (kTrigger.Get() == nullptr || kActor.Get() == nullptr) return;
  // The manager gets the address of this local copy, which is valid only until the function
  // returns.
  const NiPoint3 kPosition = kActor.Get()->GetPos();
  QdWorldEventClientMgr::Get().CheckTriggerCondition(kTrigger.Get(), &kPosition, iCondition);
}

}  // namespace

lua_tinker::Handle<QdIXmlObject> ManagerGlobals::CreateObject(const char* pcID) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  // Both a missing loader and a null id give an empty handle.
  if (pkLoader == nullptr || pcID == nullptr) return {};
  return {pkLoader->CreateObject(pcID)};
}

// While the player moves to another map neither the gauges, the boss
// window nor the notices show; notices put up just before the move come
// back once the player has arrived.
void ManagerGlobals::CallMapMove(bool bMoving) {
  // Runs at the start and at the end of a move, and before the switch changes: when a move starts,
  // IsMapMoving still gives the earlier value inside the clear.
  if (g_fnMapMoveClear) g_fnMapMoveClear();
  g_bMapMoving = bMoving;
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  // The three display switches take the opposite of bMoving: true turns them off, false turns them
  // on again. Notices are allowed again before the pending ones are shown below.
  kChat.SetShowNotice(!bMoving);
  QdEnergyGauge::SetGaugesEnabled(!bMoving);
  QdEnergyGaugeBig::SetBossWindowAllowed(!bMoving);
  if (bMoving) {
    kChat.HideNotices();
  } else {
    kChat.ShowPendingNotices(1, 1);
  }
}

// Replaces the function held before; an empty one removes the clear step.
void ManagerGlobals::SetMapMoveClear(std::function<void()> fnClear) { g_fnMapMoveClear = std::move(fnClear); }

bool ManagerGlobals::IsMapMoving() { return g_bMapMoving; }

void ManagerGlobals::OnTriggerEnter(lwTrigger kTrigger, lwActor kActor) {
  ReportTrigger(kTrigger, kActor, QdWorldEventClientMgr::CONDITION_TRIGGER_ENTER);
}

void ManagerGlobals::OnTriggerAction(lwTrigger kTrigger, lwActor kActor) {
  ReportTrigger(kTrigger, kActor, QdWorldEventClientMgr::CONDITION_TRIGGER_ACTION);
}

void ManagerGlobals::CallPlayTime(const char* pcFormID) { QdPlayTimeUI::Instance().CallPlayTime(pcFormID); }

void ManagerGlobals::CallTimerToolTip(lwUIWnd kWindow) { QdPlayTimeUI::Instance().CallTimerToolTip(kWindow.GetWnd()); }

bool ManagerGlobals::IsGroundItemBoxPickup() { return QdPlayTimeUI::Instance().IsGroundItemBoxPickup(); }

void ManagerGlobals::CharacterRevisionNo() {
  constexpr int32_t kRevisionText = 99510;
  constexpr uint8_t kNoticeChatMode = 11;
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // The cast gives null both for a missing unit and for one that is not a QdPlayer, so one test
  // covers the two cases.
  QdPlayer* pkPlayer = pkRegistry != nullptr ? dynamic_cast<QdPlayer*>(pkRegistry->GetPlayerUnit()) : nullptr;
  if (pkPlayer == nullptr || pkPlayer->GetMyQuest()->GetQuestResetNo() == 0) return;
  // The text is a template: $NAME$ and $VALUE$ are replaced in this local copy, so the table's
  // text stays as it was.
  std::wstring kText = TTW(kRevisionText);
  ReplaceAll(kText, L"$NAME$", Kt::vstring(pkPlayer->GetName()));
  ReplaceAll(kText, L"$VALUE$", Kt::vstring(pkPlayer->GetMyQuest()->GetQuestResetNo()));
  AddChatLine(kNoticeChatMode, kText);
}

void ManagerGlobals::PlayBgSound(int32_t iIndex) { QdSoundMan::Instance().PlayBgSound(iIndex, false); }

void ManagerGlobals::StopBgSound() { QdSoundMan::Instance().StopBgSound(false); }

void ManagerGlobals::LoadBgSound(const char* pcPath, float fVolume) {
  // A null path is dropped here, before the sound manager sees it.
  if (pcPath != nullptr) QdSoundMan::Instance().LoadBgSound(pcPath, fVolume, 0, true);
}

bool ManagerGlobals::PlayBgSoundByPath(const char* pcPath, float fVolume, int32_t iRepeat) {
  // The null test short-circuits, so a null path gives false without a call to the sound manager.
  return pcPath != nullptr && QdSoundMan::Instance().PlayBgSoundByPath(pcPath, fVolume, iRepeat);
}

void ManagerGlobals::InstallWorld() {
  using lua_tinker::Body;
  lwBase::SetBody("CreateObject", Body<&CreateObject>::Call);
  lwBase::SetBody("CallMapMove", Body<&CallMapMove>::Call);
  // The script names of the two trigger events differ from the C++ names and must match what the
  // scripts call.
  lwBase::SetBody("OnWorldEvent_PhysXTriggerEnter", Body<&OnTriggerEnter>::Call);
  lwBase::SetBody("OnWorldEvent_PhysXTriggerAction", Body<&OnTriggerAction>::Call);
  lwBase::SetBody("CallPlayTime", Body<&CallPlayTime>::Call);
  lwBase::SetBody("CallTimerToolTip", Body<&CallTimerToolTip>::Call);
  lwBase::SetBody("IsGroundItemBox_Pickup", Body<&IsGroundItemBoxPickup>::Call);
  lwBase::SetBody("CharacterRevisionNo", Body<&CharacterRevisionNo>::Call);
  lwBase::SetBody("PlayBgSound", Body<&PlayBgSound>::Call);
  lwBase::SetBody("StopBgSound", Body<&StopBgSound>::Call);
  lwBase::SetBody("LoadBgSound", Body<&LoadBgSound>::Call);
  lwBase::SetBody("PlayBgSoundByPath", Body<&PlayBgSoundByPath>::Call);
  QdPlayTimeUI::Install();
}

// The lambda tells whether a clear function is installed. The cast is needed because std::function
// converts to bool only explicitly, and without it the lambda would return a copy of the function.
NEUTRAL_HOOK(ManagerGlobals, SetMapMoveClear, [] { return static_cast<bool>(g_fnMapMoveClear); });
