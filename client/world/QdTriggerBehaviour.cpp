// What a trigger does at run time: entering, staying, leaving and acting
// in it, switching it, its clock, physics and particle windows, and the
// puppets it sets going.
#include <cstdint>
#include <ctime>

#include "base/util/FileTime.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiTimeController.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXRigidBodySrc.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiProperty.h"

namespace {

// The stored parameter text ends in one NUL that counts towards its length, and wstring comparison
// includes it. Without the NUL here the two would never be equal.
const std::wstring kSoundPlayCount = std::wstring(L"SOUND_PLAY_COUNT") + L'\0';
constexpr int32_t kOutsideTimeText = 803;
constexpr int32_t kRidingPetText = 451004;

// Whether the time, wrapped into the cycle, lies strictly inside a window.
bool InsideWindow(float fTime, float fTotal, const std::map<float, float>& kWindows) {
  // The wrap is done on whole thousandths. With a total of 10 and a window from 2 to 4, a time of
  // 23.5 becomes 23500 % 10000 = 3500, so 3.5, which is inside.
  const uint64_t uiCycle = static_cast<uint64_t>(fTotal * 1000.0f);
  // A total below 0.001 truncates to 0 and would make the modulo below divide by zero.
  if (uiCycle == 0) return false;
  const float fAt = static_cast<float>(static_cast<uint64_t>(fTime * 1000.0f) % uiCycle) * 0.001f;
  for (const auto& [fStart, fEnd] : kWindows) {
    // The wrapped time stays within the cycle, so a window does not run on into the next one. In a
    // cycle of 10, a window from 9 to 11 matches only its part up to the end; the start of the
    // cycle needs an entry of its own.
    if (fStart < fAt && fAt < fEnd) return true;
  }
  return false;
}

}  // namespace

bool QdTrigger::IsActiveTime() const {
  if (m_kTimeEventList.empty()) return true;
  int32_t aiNow[5];
  QdWorldServices::Get().GetLocalTime(aiNow);
  // The zero after the month is the day of the week, still unknown here. Seconds and milliseconds
  // are zero too, so 14:05:59 is tested as 14:05:00.
  win32::SYSTEMTIME kNow{static_cast<uint16_t>(aiNow[0]), static_cast<uint16_t>(aiNow[1]), 0,
                         static_cast<uint16_t>(aiNow[2]), static_cast<uint16_t>(aiNow[3]),
                         static_cast<uint16_t>(aiNow[4]), 0, 0};
  // The round trip through the tick count fills in the day of the week.
  uint64_t uiTicks = 0;
  // A date that cannot be converted counts as outside the windows.
  if (!Kt::SystemTimeToFileTime(kNow, uiTicks) || !Kt::FileTimeToSystemTime(uiTicks, kNow)) return false;
  return IsInTriggerTimeEvents(m_kTimeEventList, kNow);
}

bool QdTrigger::IsPhysXActiveTime() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  // A zero total has to be caught here as "no window", since InsideWindow would answer false for
  // it and the trigger would never be active.
  if (m_kActiveTimeMap.empty() || m_fActiveTotal == 0.0f) return true;
  const NiTimeController* pkController = QdWorld::FindTimeController(m_spTriggerNode);
  // Without a controller there is no animation cycle to follow, so the windows do not restrict the
  // trigger.
  if (pkController == nullptr) return true;
  // The phase shifts the world time as it does the animation: phase 1.5 at time 9 in a cycle of 10
  // gives 10.5, which wraps to 0.5.
  return InsideWindow(pkController->GetPhase() + pkWorld->GetAccumTime(), m_fActiveTotal, m_kActiveTimeMap);
}

bool QdTrigger::Update(float fAccumTime, float) {
  if (m_kEmitTimeMap.empty() || m_fEmitTotal == 0.0f) return true;
  const bool bEmitting = InsideWindow(fAccumTime, m_fEmitTotal, m_kEmitTimeMap);
  // The node's emitters are touched only when the state changes, not on each frame. m_bEmitting
  // starts false, so nothing is switched before the first window opens.
  if (bEmitting != m_bEmitting) {
    m_bEmitting = bEmitting;
    QdWorldServices::Get().SetParticleGeneration(m_spTriggerNode, bEmitting);
  }
  return true;
}

void QdTrigger::PlayEnterSound(QdIWorldObject* pkActor) {
  if (m_kSoundID.empty()) return;
  // With this parameter text m_iParam is the number of plays left. Starting at 2, the first two
  // entries sound and the third finds 0 and stays silent. With other texts each entry that gets
  // here sounds.
  if (m_kParamString == kSoundPlayCount) {
    const bool bPlays = m_iParam > 0;
    --m_iParam;
    if (!bPlays) return;
  }
  QdWorldServices::Get().PlaySoundAt(m_kSoundID, pkActor);
}

bool QdTrigger::OnEnter(QdIWorldObject* pkActor) {
  QdWorldServices& kServices = QdWorldServices::Get();
  if (!m_bEnable) {
    // The player is remembered while the trigger is off, so that SetEnable can make the entry up
    // later.
    if (pkActor != nullptr && kServices.IsPlayerUnit(*pkActor)) m_kDisabledInsideSet.insert(pkActor->GetGuid());
    return false;
  }
  if (!IsPhysXActiveTime()) return false;
  PlayEnterSound(pkActor);
  if (pkActor != nullptr && pkActor == kServices.GetMyActor()) kServices.NotifyHelp("Trigger", GetID());
  if (m_eConditionType == CONDITION_TOUCH) {
    if (m_kScript.empty() || pkActor == nullptr) return false;
    // One touch trigger at a time: an actor already in a switched-on one
    // stays with it.
    const QdTrigger* pkCurrent = kServices.GetCurrentTrigger(*pkActor);
    // A current trigger that has been switched off does not block; this one replaces it.
    if (pkCurrent != nullptr && pkCurrent->IsEnable()) return false;
    kServices.SetCurrentTrigger(*pkActor, this);
    // The result of the world event script is dropped; only the trigger's own script decides what
    // is returned.
    if (m_bWorldEventScript) kServices.CallTriggerScript("OnWorldEvent_PhysXTriggerEnter", *this, pkActor, {});
    return kServices.CallTriggerScript(m_kScript + "_OnEnter", *this, pkActor, {});
  }
  if (m_eConditionType == CONDITION_ACTION) {
    if (pkActor != nullptr) {
      // Unlike a touch trigger, an action trigger replaces whatever was current. Its script waits
      // for OnAction.
      kServices.SetCurrentTrigger(*pkActor, this);
      if (m_eTriggerType == TRIGGER_JOB_SKILL) kServices.UpdateColorShadow(*pkActor);
    }
    return true;
  }
  return false;
}

bool QdTrigger::OnLeave(QdIWorldObject* pkActor, QdTrigger* pkNext) {
  QdWorldServices& kServices = QdWorldServices::Get();
  // A switched-off next trigger is treated as none, so the leave script is not told of it.
  if (pkNext != nullptr && !pkNext->IsEnable()) pkNext = nullptr;
  if (!m_bEnable) {
    // Whoever walks out while the trigger is off must be forgotten, or switching it on would make
    // him enter from outside.
    if (pkActor != nullptr && kServices.IsPlayerUnit(*pkActor)) m_kDisabledInsideSet.erase(pkActor->GetGuid());
    return false;
  }
  if (!IsPhysXActiveTime() || pkActor == nullptr) return false;
  const QdTrigger* pkCurrent = kServices.GetCurrentTrigger(*pkActor);
  // Cleared only while this trigger is still the current one; if another has taken over in the
  // meantime, that one stays.
  if (pkCurrent != nullptr && pkCurrent->GetID() == GetID()) kServices.SetCurrentTrigger(*pkActor, nullptr);
  if (m_eConditionType == CONDITION_TOUCH && !m_kScript.empty()) {
    QdWorldServices::STriggerCall kCall;
    kCall.bWithNext = true;
    kCall.pkNext = pkNext;
    return kServices.CallTriggerScript(m_kScript + "_OnLeave", *this, pkActor, kCall);
  }
  if (m_eTriggerType == TRIGGER_JOB_SKILL) {
    // The shadow is refreshed for whichever actor leaves, but the cancel request goes out only for
    // the local player's own actor.
    kServices.UpdateColorShadow(*pkActor);
    if (pkActor == kServices.GetMyActor()) kServices.CallActorScript("JobSkill_Net_ReqCancelJobSkill", *pkActor);
  }
  return false;
}

bool QdTrigger::OnUpdate(QdIWorldObject* pkActor) {
  if (!m_bEnable || !IsPhysXActiveTime() || m_eConditionType != CONDITION_TOUCH || m_kScript.empty()) return false;
  return QdWorldServices::Get().CallTriggerScript(m_kScript + "_OnUpdate", *this, pkActor, {});
}

bool QdTrigger::OnAction(QdIWorldObject* pkActor) {
  if (pkActor == nullptr) return false;
  QdWorldServices& kServices = QdWorldServices::Get();
  // The clock is asked before the switch, so outside its hours even a switched-off trigger shows
  // the warning.
  if (!IsActiveTime()) {
    kServices.AddWarning(kServices.GetText(kOutsideTimeText), 1);
    return false;
  }
  if (!m_bEnable) return false;
  const bool bJobSkill = m_eTriggerType == TRIGGER_JOB_SKILL;
  if (bJobSkill && kServices.IsRidingPet(*pkActor)) {
    kServices.AddWarning(kServices.GetText(kRidingPetText), 1);
    return false;
  }
  if (kServices.HoldTriggerAction(*pkActor, *this)) return false;
  if (m_eConditionType != CONDITION_ACTION || m_kScript.empty()) return false;
  if (m_bWorldEventScript) kServices.CallTriggerScript("OnWorldEvent_PhysXTriggerAction", *this, pkActor, {});
  QdWorldServices::STriggerCall kCall;
  // Only job skill triggers pass their second parameter on to the script.
  kCall.bWithParam2 = bJobSkill;
  return kServices.CallTriggerScript(m_kScript, *this, pkActor, kCall);
}

void QdTrigger::SetEnable(bool bEnable) {
  // A repeated call must stop here, or it would add the title text a second time.
  if (bEnable == m_bEnable) return;
  QdWorldServices& kServices = QdWorldServices::Get();
  QdIWorldObject* pkMine = kServices.GetMyActor();
  if (!bEnable && pkMine != nullptr && kServices.GetCurrentTrigger(*pkMine) == this) {
    // Still on here, so the leave script runs.
    OnLeave(pkMine, nullptr);
    // The leave above ran with the trigger on and so did not touch the set. The entry made here
    // lasts until the player walks out or the trigger is switched on.
    m_kDisabledInsideSet.insert(pkMine->GetGuid());
  }
  // The flag changes between the leave above and the entry below because OnLeave and OnEnter both
  // test it; with the trigger off they only update the set.
  m_bEnable = bEnable;
  if (bEnable) {
    for (const Kt::GUID& kGuid : m_kDisabledInsideSet) {
      if (!kServices.IsMyPlayer(kGuid) || pkMine == nullptr) continue;
      OnEnter(pkMine);
      // One entry is enough, as it is always made for the same actor, whichever remembered GUID
      // matched.
      break;
    }
    m_kDisabledInsideSet.clear();
  }
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  const NiPoint3 kAt = (m_spTriggerNode != nullptr ? m_spTriggerNode->GetWorldTranslate() : NiPoint3::ZERO) +
                       m_kTitleAdjust;
  const std::wstring kTitle = kServices.GetText(m_iTitleTextID);
  if (bEnable) {
    pkWorld->AddWorldText(kAt, kTitle, m_fTitleScale, m_kTitleColor, m_kTitleFontName);
  } else {
    pkWorld->RemoveWorldText(kAt, kTitle, m_fTitleScale, m_kTitleColor, m_kTitleFontName);
  }
}

bool QdTrigger::FindPhysXSource() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiPhysXScene* pkScene = pkWorld != nullptr ? pkWorld->GetPhysXScene() : nullptr;
  // An empty id is refused before the scan, so it cannot match a node whose name is empty.
  if (pkScene == nullptr || GetID().empty()) return false;
  for (uint32_t i = 0; i < pkScene->GetSourceCount(); ++i) {
    NiPhysXRigidBodySrc* pkSource = NiDynamicCast<NiPhysXRigidBodySrc>(pkScene->GetSourceAt(i));
    NiAVObject* pkNode = pkSource != nullptr ? pkSource->GetSource() : nullptr;
    const char* pcName = pkNode != nullptr ? static_cast<const char*>(pkNode->GetName()) : nullptr;
    // Sources of another type, without a node or without a name all end up here as null and are
    // skipped. The first match wins.
    if (pcName == nullptr || GetID() != pcName) continue;
    m_spPhysXSrc = pkSource;
    m_spPhysXNode = pkNode;
    return true;
  }
  // No source of that name: nothing to follow, which is no failure.
  return true;
}

void QdTrigger::StartRemoteObjects() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  // Nothing records that the objects were started, so each call hands over the whole map again.
  for (const auto& kEntry : m_kRemoteObjectMap) pkWorld->StartRemoteObject(kEntry.second);
}
