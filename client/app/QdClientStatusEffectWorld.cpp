/*
 * Connects the status effects to the running client. FindPilot is the centre: it keeps one face
 * per pilot GUID in m_kPilots, and PilotOf and GetPlayerPilot go through it, so a pilot has the
 * same face however it is reached. ForgetPilot is the counterpart that ends a face. The remaining
 * methods mostly fetch the world, input or hook anew at each call and hand the request on; where
 * that target is missing they do nothing or return a neutral value, so effects can run while no
 * world is loaded.
 */
#include "client/app/QdClientStatusEffectWorld.h"

#include <ace/Time_Value.h>

#include "base/memory/TSingleton.h"
#include "base/text/TimeStamp.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientStatusEffectActor.h"
#include "client/app/QdClientStatusEffectPilot.h"
#include "client/app/QdLocalManager.h"
#include "client/net/DispatchOutput.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptCall.h"
#include "client/script/values/lwActor.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "engine/scene/NiGeometry.h"
#include "rules/tables/DefString.h"
#include "rules/time/QdGameClock.h"

namespace {

QdGameClock& EffectClock() { return Kt::TSingleton<QdGameClock>::Instance(); }

// A null actor, or one that is not a QdClientStatusEffectActor, becomes an lwActor around null;
// the script function is still called with it.
lwActor ScriptActorOf(IStatusEffectActor* pkActor) {
  auto* pkFace = dynamic_cast<QdClientStatusEffectActor*>(pkActor);
  return lwActor(pkFace != nullptr ? &pkFace->GetActor() : nullptr);
}

}  // namespace

QdClientStatusEffectWorld::QdClientStatusEffectWorld() = default;

QdClientStatusEffectWorld::~QdClientStatusEffectWorld() {
  // Withdraws only itself, so destroying one world leaves another that was made current in its
  // place.
  if (GetCurrent() == this) SetCurrent(nullptr);
}

QdClientStatusEffectWorld& QdClientStatusEffectWorld::Instance() {
  static QdClientStatusEffectWorld s_kWorld;
  return s_kWorld;
}

IStatusEffectPilot* QdClientStatusEffectWorld::FindPilot(const Kt::GUID& kGuid) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid);
  if (pkPilot == nullptr) return nullptr;
  // The reference stays good while other faces are added, since std::map does not move its
  // entries. An empty entry means that the pilot has no face yet.
  std::unique_ptr<QdClientStatusEffectPilot>& spFace = m_kPilots[kGuid];
  if (!spFace) {
    spFace = std::make_unique<QdClientStatusEffectPilot>(*pkPilot);
    // A new face has just taken the pilot's present actor, so there is no change to follow.
    return spFace.get();
  }
  QdClientStatusEffectPilot* pkFace = spFace.get();
  // Returns at once while the actor is the same. After a change the face's address stays as it
  // was, but its inner actor object is replaced, so a pointer from an earlier GetActor() must not
  // be kept across a look-up.
  pkFace->FollowActor();
  return pkFace;
}

// The registry no longer holds the pilot, so no look-up made while its
// effects come off can give its face out again.
void QdClientStatusEffectWorld::ForgetPilot(const Kt::GUID& kGuid) {
  const auto kFound = m_kPilots.find(kGuid);
  if (kFound == m_kPilots.end()) return;
  // Has to come before the erase: the face's destructor takes no instances off the actor, and
  // removing them still needs the face and its pilot.
  kFound->second->DropEffects();
  m_kPilots.erase(kGuid);
}

// Goes by the GUID rather than using the actor's pilot directly, so a pilot that the registry has
// already let go gives null even if the actor still points to it.
IStatusEffectPilot* QdClientStatusEffectWorld::PilotOf(const QdActor* pkActor) {
  const QdPilot* pkPilot = pkActor != nullptr ? pkActor->GetPilot() : nullptr;
  return pkPilot != nullptr ? FindPilot(pkPilot->GetGuid()) : nullptr;
}

IStatusEffectPilot* QdClientStatusEffectWorld::GetPlayerPilot() {
  const QdPilot* pkPlayer = QdPilotMan::Get().GetPlayerPilot();
  return pkPlayer != nullptr ? FindPilot(pkPlayer->GetGuid()) : nullptr;
}

bool QdClientStatusEffectWorld::IsMyPlayer(const Kt::GUID& kGuid) { return QdPilotMan::Get().IsMyPlayer(kGuid); }

bool QdClientStatusEffectWorld::HasWorld() { return QdWorld::GetWorld() != nullptr; }

// Returns the slot that DetachParticle later takes, or -1 when there is no world to attach to.
int32_t QdClientStatusEffectWorld::AttachParticle(QdParticle* pkParticle, const NiPoint3& kPosition, float fScale) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->AttachParticle(pkParticle, kPosition, fScale) : -1;
}

void QdClientStatusEffectWorld::DetachParticle(int32_t iSlot) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->DetachParticle(iSlot);
}

// 1500 ms becomes a restart at -1.5 s. The cast to float comes before the division, so 250 ms
// gives -0.25 and is not cut to zero. A zero phase skips the restart and leaves the controllers as
// they run.
void QdClientStatusEffectWorld::SetEffectPhase(QdParticle* pkParticle, int32_t iMilliseconds) {
  // A restart at minus the time puts every controller of the subtree that
  // far ahead.
  if (iMilliseconds != 0) QdRenderUtil::RestartAnimation(pkParticle, -static_cast<float>(iMilliseconds) / 1000.0f);
}

int32_t QdClientStatusEffectWorld::GetGroundAttribute() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetAttr() : 0;
}

bool QdClientStatusEffectWorld::IsForceSpot() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->IsForceSpot();
}

void QdClientStatusEffectWorld::SetDarkSight(bool bOn) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->SetDarkSight(bOn);
}

float QdClientStatusEffectWorld::GetWorldFocusFilterAlpha() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetWorldFocusFilterAlpha() : 0.0f;
}

void QdClientStatusEffectWorld::SetShowWorldFocusFilter(uint32_t uiColor, float fStartAlpha, float fEndAlpha,
                                                        float fDuration, bool bResetAtEnd, bool bBehindObjects,
                                                        bool bKeepWorld) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) {
    pkWorld->SetShowWorldFocusFilter(uiColor, fStartAlpha, fEndAlpha, fDuration, bResetAtEnd, bBehindObjects,
                                     bKeepWorld);
  }
}

// With its definition given, only an effect of ability 3141 is listed.
void QdClientStatusEffectWorld::AddEffectTimeBar(const Kt::GUID& kOwner, int32_t iEffectNo, int64_t iEndTime,
                                                 const CEffectDef* pkDef) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) {
    // The end time keeps its low 32 bits: 4294967301 would arrive as 5, so a date in milliseconds
    // such as GetCurrentDateMs returns does not fit here. The definition itself is not read; its
    // presence alone sets the last argument.
    pkWorld->AddEffectTime(kOwner, iEffectNo, static_cast<uint32_t>(iEndTime), pkDef != nullptr);
  }
}

float QdClientStatusEffectWorld::CallScriptNumber(const char* pcFunction, IStatusEffectActor* pkActor) {
  return CallScriptFloat(pcFunction, ScriptActorOf(pkActor));
}

// The leading :: reaches the free function; without it the member of the same name would hide it.
// The same holds for CallScriptNumbers, AddWarnData and GetDefString below.
void QdClientStatusEffectWorld::CallScript(const char* pcFunction, IStatusEffectActor* pkActor) {
  ::CallScript(pcFunction, ScriptActorOf(pkActor));
}

void QdClientStatusEffectWorld::CallScriptNumbers(const char* pcFunction, int32_t iFirst, int32_t iSecond) {
  ::CallScript(pcFunction, iFirst, iSecond);
}

void QdClientStatusEffectWorld::RunEventScript(int32_t iEventNo) {
  const auto& activate = ActorServices::Get().activateEvent;
  // The hook may be unset, and then the event is dropped without notice.
  if (activate) activate(iEventNo);
}

bool QdClientStatusEffectWorld::HasLocalInput() { return QdLocalManager::GetSelf() != nullptr; }

void QdClientStatusEffectWorld::SetInputEnable(int32_t iUKey, bool bEnable) {
  // The cast keeps the key's bits, so a negative key arrives as a large number: -1 becomes
  // 4294967295.
  if (QdLocalManager* pkInput = QdLocalManager::GetSelf()) pkInput->SetSlotExEnable(static_cast<uint32_t>(iUKey), bEnable);
}

void QdClientStatusEffectWorld::SetInputDirReverse(bool bReverse) {
  QdLocalManager* pkInput = QdLocalManager::GetSelf();
  if (pkInput == nullptr) return;
  if (bReverse) {
    pkInput->SetReverseMove();
  } else {
    pkInput->ClearReverseMove();
  }
}

// The sound follows the actor it plays at.
void QdClientStatusEffectWorld::PlaySound(const std::string& kSoundID, IStatusEffectActor* pkActor,
                                          int32_t iLoopCount) {
  // Without a usable face the owner is null and the sound is still started, tied to no actor.
  auto* pkFace = dynamic_cast<QdClientStatusEffectActor*>(pkActor);
  QdActor* pkOwner = pkFace != nullptr ? &pkFace->GetActor() : nullptr;
  QdSoundMan::Instance().PlayAudioSourceByID(0, kSoundID, 0.0f, 0.0f, 0.0f, pkOwner, nullptr, iLoopCount);
}

// Stops by id alone; the actor given to PlaySound plays no part in it.
void QdClientStatusEffectWorld::StopSound(const std::string& kSoundID) {
  QdSoundMan::Instance().StopAudioSourceByID(kSoundID);
}

// Its textures changed: the geometry is grouped anew by the drawing workflow.
void QdClientStatusEffectWorld::RefreshGeometry(NiAVObject* pkGeometry) {
  // The cast gives null for an object that is not geometry, such as a plain node. Nothing is
  // tagged then, and its children are not searched, so callers pass each geometry itself.
  auto* pkShape = NiDynamicCast<NiGeometry>(pkGeometry);
  using Lumvexa::Renderer::DrawWorkflow;
  if (DrawWorkflow* pkWorkflow = DrawWorkflow::Instance(); pkWorkflow != nullptr && pkShape != nullptr)
    pkWorkflow->SetRenderTag(pkShape, Lumvexa::Renderer::Kernel::RenderStateTagExtraData::RECOMPUTE);
}

// The elapsed time, left unnamed here, is not passed on; the hook gets the start and end times
// instead.
void QdClientStatusEffectWorld::AddBuff(int32_t iKey, int32_t iEffectNo, int32_t iValue, bool bRestart, int32_t,
                                        int64_t iStart, int64_t iEnd) {
  if (ClientHooks().addBuff) ClientHooks().addBuff(iKey, iEffectNo, iValue, bRestart, iStart, iEnd);
}

void QdClientStatusEffectWorld::RemoveBuff(int32_t iEffectNo) {
  if (ClientHooks().removeBuff) ClientHooks().removeBuff(iEffectNo);
}

void QdClientStatusEffectWorld::AddWarnData(const std::wstring& kText, int32_t iLevel) {
  ::AddWarnData(kText, iLevel, false);
}

bool QdClientStatusEffectWorld::GetDefString(int32_t iNumber, std::wstring& kText) {
  const wchar_t* pcText = nullptr;
  // A null text counts as not found, because assigning a null pointer to a wstring is undefined.
  // On false, kText keeps what the caller had in it.
  if (!::GetDefString(iNumber, pcText) || pcText == nullptr) return false;
  kText = pcText;
  return true;
}

// Gives an empty text while the table is not there, so callers need no check of their own.
std::wstring QdClientStatusEffectWorld::GetTableText(int32_t iTextNo) {
  return g_pkTT != nullptr ? g_pkTT->GetTextW(iTextNo) : std::wstring();
}

// The 32-bit clock the effect notices count in.
int64_t QdClientStatusEffectWorld::GetServerElapsedTime() { return EffectClock().GetServerElapsedTime(); }

int64_t QdClientStatusEffectWorld::GetCurrentDateMs() {
  Kt::TimeStamp kNow;
  // 0 means that the clock has no local time to give, not a real date.
  if (!EffectClock().GetLocalTime(kNow)) return 0;
  // ACE_Time_Value joins seconds and microseconds into whole milliseconds: 12 s and 345678 µs give
  // 12345, the rest being cut off.
  const ACE_Time_Value kValue = kNow;
  return static_cast<int64_t>(kValue.get_msec());
}
