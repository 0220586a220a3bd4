/*
 * Keeps a controller's clock, its place in the chain of controllers on a target object, and its
 * loading, saving and cloning. On an update SkipUpdate decides whether there is work to do and,
 * where scaled time is wanted, has ScaledTime turn application time into a time within the key
 * range. Start and Stop only set the active flag and reset the stored times; the next ScaledTime
 * call sees the unset last time and begins a new count. Loading takes two passes: LoadFromStream
 * reads values and link numbers, and LinkFromStream later resolves the links in the same order.
 */
#include "engine/scene/NiTimeController.h"

#include <cmath>
#include <cstring>

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiObjectNET.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTimeController, NiObject);

namespace {

// Versions hold one part per byte, so comparing them as plain integers puts them in order.
constexpr uint32_t VERSION_BACKWARDS_BYTE = 0x0A000101;  // 10.0.1.1, the only one with the byte
constexpr uint32_t VERSION_DATA_MARKED = 0x0A000110;     // 10.0.1.16
constexpr uint32_t VERSION_BIT5_KEPT = 0x0A01006D;       // 10.1.0.109
constexpr uint16_t LOADED_CLEAR_MASK = 0x0080;
constexpr uint16_t LOADED_SET_MASK = 0x0040;
constexpr uint16_t BIT5_MASK = 0x0020;

}  // namespace

// A set bit means APP_INIT, a clear one APP_TIME.
void NiTimeController::SetAnimType(AnimType eType) { SetBit(ANIMTYPE_MASK, eType == APP_INIT); }

void NiTimeController::SetCycleType(CycleType eType) {
  // The type is kept one bit up, above the anim type bit, so value 2 is stored as 4;
  // AddDebugStrings shifts it back.
  m_usFlags = static_cast<uint16_t>((m_usFlags & ~CYCLETYPE_MASK) | ((eType << 1) & CYCLETYPE_MASK));
}

void NiTimeController::Start(float fTime) {
  SetActive(true);
  // The unset last time makes the next ScaledTime call clear the accumulated time, which is why it
  // is not cleared here.
  m_fLastTime = TIME_NOT_SET;
  if (GetAnimType() == APP_INIT) m_fStartTime = fTime;
}

void NiTimeController::Stop() {
  m_fLastTime = TIME_NOT_SET;
  SetActive(false);
  if (GetAnimType() == APP_INIT) m_fStartTime = TIME_NOT_SET;
}

void NiTimeController::SetTarget(NiObjectNET* pkTarget) {
  // Also ends any call back into this method with the same target, since m_pkTarget is set before
  // the controller is added to the chain below.
  if (m_pkTarget == pkTarget) return;
  // The old target may hold the only reference to this controller.
  NiPointer<NiTimeController> spKeepAlive(this);
  if (m_pkTarget && m_pkTarget->GetControllers()) m_pkTarget->RemoveController(this);
  m_pkTarget = pkTarget;
  if (!m_pkTarget) return;
  // The target may already have this controller in its chain; adding it twice would corrupt the
  // links.
  if (!FindInChain(m_pkTarget->GetControllers(), this)) m_pkTarget->PrependController(this);
  if (AnimatesGeometryData()) MarkTargetDataVolatile();
}

void NiTimeController::MarkTargetDataVolatile() {
  auto* pkGeometry = NiDynamicCast<NiGeometry>(m_pkTarget);
  // Targets that are not geometry, or have no model data, are left alone.
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  if (pkData) pkData->SetConsistency(NiGeometryData::VOLATILE);
}

namespace {

// Calls the action on every controller of the object, of its properties that
// have controllers and, below a node, of every object of the subtree.
template <class Action>
void ForEachAnimation(NiObjectNET* pkObject, Action fnAction) {
  // The next link is read after the action has run, so an action must not take the controller out
  // of its chain.
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController;
       pkController = pkController->GetNext()) {
    fnAction(pkController);
  }
  if (auto* pkAVObject = NiDynamicCast<NiAVObject>(pkObject)) {
    const NiAVObject::PropertyList& kProperties = pkAVObject->GetPropertyList();
    for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos)) {
      NiProperty* pkProperty = kProperties.Get(kPos);
      // A property shared by several objects gets the action once for each of them, so actions
      // must bear being repeated.
      if (pkProperty && pkProperty->GetControllers()) ForEachAnimation(pkProperty, fnAction);
    }
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
      if (NiAVObject* pkChild = pkNode->GetAt(i)) ForEachAnimation(pkChild, fnAction);
    }
  }
}

}  // namespace

void NiTimeController::StartAnimations(NiObjectNET* pkObject, float fTime) {
  ForEachAnimation(pkObject, [fTime](NiTimeController* pkController) { pkController->Start(fTime); });
}

// With no time given, the start time of an APP_INIT controller stays unset until ScaledTime fills
// in the time of the first update.
void NiTimeController::StartAnimations(NiObjectNET* pkObject) { StartAnimations(pkObject, TIME_NOT_SET); }

void NiTimeController::StopAnimations(NiObjectNET* pkObject) {
  ForEachAnimation(pkObject, [](NiTimeController* pkController) { pkController->Stop(); });
}

void NiTimeController::PlayAnimationsOnce(NiObjectNET* pkObject, float fNow) {
  ForEachAnimation(pkObject, [fNow](NiTimeController* pkController) {
    pkController->SetAnimType(APP_TIME);
    pkController->SetCycleType(CLAMP);
    pkController->Start(fNow);
    // An APP_TIME controller counts the whole application time on its first update, and the phase
    // takes the current time off again. At frequency 1, started at 100 and updated at 100.5, it
    // stands at 0.5; CLAMP then holds it at the high key.
    pkController->SetPhase(-fNow);
  });
}

void NiTimeController::RestartAnimationsFromStart(NiObjectNET* pkObject, float fTime) {
  ForEachAnimation(pkObject, [](NiTimeController* pkController) {
    // The type has to be set before Stop, which clears the start time only for APP_INIT.
    pkController->SetAnimType(APP_INIT);
    pkController->Stop();
  });
  StartAnimations(pkObject, fTime);
}

NiTimeController* NiTimeController::FirstSavedInChain(NiTimeController* pkController) {
  while (pkController && !pkController->IsSavedInChain()) pkController = pkController->GetNext();
  return pkController;
}

bool NiTimeController::FindInChain(const NiTimeController* pkChain, const NiTimeController* pkController) {
  for (; pkChain; pkChain = pkChain->GetNext()) {
    if (pkChain == pkController) return true;
  }
  return false;
}

uint32_t NiTimeController::CountChain(const NiTimeController* pkController) {
  uint32_t uiCount = 0;
  for (; pkController; pkController = pkController->GetNext()) ++uiCount;
  return uiCount;
}

bool NiTimeController::SkipUpdate(float fTime) {
  // An inactive controller is skipped even when an update is forced, and its force flag stays set
  // until it is active again.
  if (!GetActive() || (fTime == m_fLastTime && !GetForceUpdate())) return true;
  if (GetComputeScaledTime()) {
    float fScaled = ScaledTime(fTime);
    // Application time may move on while the scaled time does not, as for a clamped animation past
    // its last key; there is nothing new to compute then.
    if (fScaled == m_fLastScaledTime && !GetForceUpdate()) return true;
    m_fLastScaledTime = fScaled;
  }
  SetForceUpdate(false);
  return false;
}

float NiTimeController::ScaledTime(float fTime) {
  if (m_fStartTime == TIME_NOT_SET) m_fStartTime = fTime;
  float fElapsed;
  if (m_fLastTime == TIME_NOT_SET) {
    // On the first update after Start or Stop, APP_INIT begins at zero elapsed time whatever start
    // time was given, while APP_TIME counts from application time 0.
    fElapsed = GetAnimType() == APP_INIT ? 0.0f : fTime;
    m_fScaledTime = 0.0f;
  } else {
    fElapsed = fTime - m_fLastTime;
  }
  // Time is added up step by step, so a new frequency affects only the time still to come. With
  // APP_INIT and frequency 1, updates at 10 and 12 give 0 and 2; at frequency 2 the update at 13
  // gives 4. The phase is added afterwards and is not scaled.
  m_fScaledTime = m_fFrequency * fElapsed + m_fScaledTime;
  m_fLastTime = fTime;

  float fScaled = WrapIntoKeyRange(m_fPhase + m_fScaledTime);
  fScaled = fScaled > m_fHiKeyTime ? m_fHiKeyTime : (fScaled < m_fLoKeyTime ? m_fLoKeyTime : fScaled);
  // Mirrors the time within the range: with keys from 1 to 5, 2 becomes 4.
  if (GetPlayBackwards()) fScaled = m_fHiKeyTime - (fScaled - m_fLoKeyTime);
  return fScaled;
}

// Loops or bounces a time into the key range; clamping comes after.
float NiTimeController::WrapIntoKeyRange(float fTime) const {
  if (m_fHiKeyTime == TIME_NOT_SET || m_fLoKeyTime == NO_LO_KEY_TIME) return fTime;
  float fSpan = m_fHiKeyTime - m_fLoKeyTime;
  switch (GetCycleType()) {
    case LOOP: {
      // An empty range has to return early, as fmod by zero gives NaN.
      if (fSpan == 0.0f) return m_fLoKeyTime;
      float fOffset = static_cast<float>(std::fmod(static_cast<double>(fTime - m_fLoKeyTime), static_cast<double>(fSpan)));
      float fWrapped = m_fLoKeyTime + fOffset;
      // fmod keeps the sign of its first argument, so times before the low key need one more span.
      // With keys from 1 to 5, time 10 gives 2, while time 0 first gives 0 and then 4.
      return fWrapped < m_fLoKeyTime ? fWrapped + fSpan : fWrapped;
    }
    case REVERSE: {
      if (fSpan == 0.0f) return m_fLoKeyTime;
      float fPeriod = 2.0f * fSpan;
      // The bounce is counted from time 0, not from the low key. With keys from 1 to 5 the period
      // is 8: time 2 gives 3 on the way up and time 5 gives 4 on the way back.
      float fM = static_cast<float>(std::fmod(static_cast<double>(fTime), static_cast<double>(fPeriod)));
      if (fM < 0.0f) fM += fPeriod;
      return fM > fSpan ? m_fLoKeyTime + (fPeriod - fM) : m_fLoKeyTime + fM;
    }
    default:
      return fTime;
  }
}

void NiTimeController::CopyMembers(NiTimeController* pkDest, NiCloneContext& kContext) {
  RegisterClone(pkDest, kContext);
  pkDest->m_usFlags = m_usFlags;
  pkDest->m_fFrequency = m_fFrequency;
  pkDest->m_fPhase = m_fPhase;
  pkDest->m_fLoKeyTime = m_fLoKeyTime;
  pkDest->m_fHiKeyTime = m_fHiKeyTime;
  pkDest->m_fStartTime = m_fStartTime;
  // The running times are copied too, so the clone goes on from the same point.
  pkDest->m_fLastTime = m_fLastTime;
  pkDest->m_fScaledTime = m_fScaledTime;
  NiObject* pkTargetClone = kContext.GetClone(m_pkTarget);
  // The target is replaced only if it was cloned too, and the type check backs the cast. SetTarget
  // is not used, so nothing is prepended: the clone's chain is built by the link below.
  if (pkTargetClone && pkTargetClone->GetTypeRecord() == m_pkTarget->GetTypeRecord()) {
    pkDest->m_pkTarget = static_cast<NiObjectNET*>(pkTargetClone);
  }
  if (m_spNext) pkDest->m_spNext = static_cast<NiTimeController*>(m_spNext->CreateClone(kContext));
}

void NiTimeController::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // Link numbers are only read here, first the next controller and then the target; LinkFromStream
  // must resolve them in that order.
  kStream.ReadLinkID();
  kStream.ReadValue(m_usFlags);
  kStream.ReadValue(m_fFrequency);
  kStream.ReadValue(m_fPhase);
  kStream.ReadValue(m_fLoKeyTime);
  kStream.ReadValue(m_fHiKeyTime);
  kStream.ReadLinkID();
  if (kStream.GetFileVersion() == VERSION_BACKWARDS_BYTE) {
    uint8_t ucBackwards = 0;
    kStream.ReadValue(ucBackwards);
    // Must follow the reading of the flags, which would overwrite the bit.
    SetPlayBackwards(ucBackwards != 0);
  }
  ConvertLoadedFlags(kStream);
}

void NiTimeController::ConvertLoadedFlags(NiNIFStream& kStream) {
  uint32_t uiVersion = kStream.GetFileVersion();
  // Old files had no play-backwards bit: the bits from bit 4 up move up.
  if (uiVersion < VERSION_BACKWARDS_BYTE) {
    // For example 0x0015 becomes 0x0025: bit 4 moves to bit 5 and the low four bits stay.
    m_usFlags = static_cast<uint16_t>(((m_usFlags & 0xFFF0) << 1) | (m_usFlags & 0x000F));
  }
  if (uiVersion < VERSION_OWN_FLAGS) {
    // The stream gets the whole word, already shifted where that applies, before the mask below
    // drops all but the low five bits.
    kStream.SetLegacyFlags(m_usFlags);
    m_usFlags &= 0x001F;
  }
  if (uiVersion < VERSION_BIT5_KEPT) m_usFlags &= ~BIT5_MASK;
  // Whatever the file held, bit 7 ends up clear and bit 6 set.
  m_usFlags = static_cast<uint16_t>((m_usFlags & ~LOADED_CLEAR_MASK) | LOADED_SET_MASK);
}

void NiTimeController::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_spNext = kStream.ResolveLinkIDAs<NiTimeController>();
  // A chain leading back here would keep walks such as CountChain from ever ending, so the link is
  // cut as well as the file marked damaged.
  if (FindInChain(m_spNext, this)) {
    kStream.SetDamaged("Controller chain makes a cycle.");
    m_spNext = nullptr;
  }
  m_pkTarget = kStream.ResolveLinkIDAs<NiObjectNET>();
  if (kStream.GetFileVersion() < VERSION_DATA_MARKED && AnimatesGeometryData()) MarkTargetDataVolatile();
}

bool NiTimeController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  if (m_spNext) m_spNext->RegisterForSave(kStream);
  return true;
}

void NiTimeController::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  // Controllers that are not saved are stepped over so the stored chain stays joined: if A is
  // followed by unsaved B and then C, A stores C.
  kStream.SaveLinkID(FirstSavedInChain(m_spNext));
  kStream.WriteValue(m_usFlags);
  kStream.WriteValue(m_fFrequency);
  kStream.WriteValue(m_fPhase);
  kStream.WriteValue(m_fLoKeyTime);
  kStream.WriteValue(m_fHiKeyTime);
  kStream.SaveLinkID(m_pkTarget);
}

void NiTimeController::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  if (m_spNext) m_spNext->ProcessClone(kContext);
}

bool NiTimeController::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkController = static_cast<const NiTimeController*>(pkOther);
  // Only the presence of a target is compared, not which one it is; the running times and the rest
  // of the chain do not count.
  return m_usFlags == pkController->m_usFlags && m_fFrequency == pkController->m_fFrequency &&
         m_fPhase == pkController->m_fPhase && m_fLoKeyTime == pkController->m_fLoKeyTime &&
         m_fHiKeyTime == pkController->m_fHiKeyTime && (m_pkTarget != nullptr) == (pkController->m_pkTarget != nullptr);
}

char* NiTimeController::GetAnimTypeDebugString(const char* pcName, AnimType eType) {
  return NiMakeDebugString(pcName, eType == APP_INIT ? "APP_INIT" : "APP_TIME");
}

char* NiTimeController::GetCycleTypeDebugString(const char* pcName, uint32_t uiType) {
  // The order must follow the numbers stored in the flags, which index this table.
  static const char* const s_apcNames[] = {"LOOP", "REVERSE", "CLAMP"};
  return NiMakeDebugEnumString(pcName, uiType, s_apcNames);
}

void NiTimeController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fFrequency", m_fFrequency));
  kLines.Add(NiMakeDebugString("m_fPhase", m_fPhase));
  kLines.Add(NiMakeDebugString("m_fLoKeyTime", m_fLoKeyTime));
  kLines.Add(NiMakeDebugString("m_fHiKeyTime", m_fHiKeyTime));
  kLines.Add(NiMakeDebugString("m_fStartTime", m_fStartTime));
  kLines.Add(NiMakeDebugString("m_fLastTime", m_fLastTime));
  kLines.Add(NiMakeDebugString("m_pkTarget", static_cast<const void*>(m_pkTarget)));
  kLines.Add(GetAnimTypeDebugString("anim type", GetAnimType()));
  kLines.Add(GetCycleTypeDebugString("cycle type", (m_usFlags & CYCLETYPE_MASK) >> 1));
  kLines.Add(NiMakeDebugString("Active", GetActive()));
  kLines.Add(NiMakeDebugString("Play Backwards", GetPlayBackwards()));
}
