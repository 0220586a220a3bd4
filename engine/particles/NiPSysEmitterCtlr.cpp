/*
 * Turns a birth rate and an on/off switch into batches of particle ages for an emitter. Update
 * settles which interpolators and which time apply, then picks one of two paths: a switch without
 * usable keys of its own is asked for its value at the current time, while a keyed switch is cut
 * into its "on" stretches. Both paths compare the time with m_fLastEmissionTime, store the new one
 * and pass windows of time to Emit, which numbers births from the start of the stretch and calls
 * the emitter. That stored time is the state linking one evaluation to the next, and setting it to
 * NONE makes the next evaluation count as the first.
 */
#include "engine/particles/NiPSysEmitterCtlr.h"

#include <algorithm>
#include <cstdint>

#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/particles/NiPSysEmitter.h"
#include "engine/particles/NiPSysEmitterCtlrData.h"
#include "engine/particles/NiPSysVersions.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiStricmp.h"

NiImplementTypeRecord(NiPSysEmitterCtlr, NiPSysModifierCtlr);

namespace {

// The position in this array is the interpolator index, so the order has to match BIRTH_RATE_INDEX
// and EMITTER_ACTIVE_INDEX.
const char* const g_apcEmitterCtlrChannels[] = {"BirthRate", "EmitterActive"};

// A product of a rate and a time as a count of births: truncated toward
// zero, never negative, bounded far below the range of the type.
int64_t EmitterBirthCount(float fValue) {
  // Written as a negated comparison so that a NaN also gives 0.
  if (!(fValue > 0.0f)) return 0;
  // Converting a float beyond the range of int64_t is undefined, so large products are cut off
  // before the cast. Below the bound the cast drops the fraction: 2.9 gives 2.
  if (fValue >= 1e18f) return 1000000000000000000;
  return static_cast<int64_t>(fValue);
}

// The active switch's keys, read directly: time and value of key i.
struct EmitterActiveKeys {
  const NiAnimationKey* pkKeys;
  uint32_t uiCount;
  uint8_t ucSize;

  float Time(uint32_t i) const { return NiAnimationKey::KeyAt(pkKeys, i, ucSize)->m_fTime; }
  bool Value(uint32_t i) const { return NiBoolKey::ValueOf(NiAnimationKey::KeyAt(pkKeys, i, ucSize)); }
  // The value of the last key at or before the time (the first key's before
  // them all).
  bool ValueAt(float fTime) const {
    // Needs at least one key and keys in ascending time, since the scan stops at the first later
    // key. With keys off at 0, on at 1 and off at 3, time 2 finds the key at 1 and gives on; time
    // -1 falls back to key 0 and gives off.
    uint32_t uiFound = 0;
    for (uint32_t i = 0; i < uiCount && Time(i) <= fTime; ++i) uiFound = i;
    return Value(uiFound);
  }
};

}  // namespace

NiPSysEmitterCtlr::NiPSysEmitterCtlr() = default;

NiPSysEmitterCtlr::NiPSysEmitterCtlr(const char* pcModifierName) : NiPSysModifierCtlr(pcModifierName) {}

NiPSysEmitterCtlr::~NiPSysEmitterCtlr() = default;

// The modifier is looked up by name only after the base class has accepted the target.
bool NiPSysEmitterCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiPSysModifierCtlr::AcceptsTarget(pkTarget) &&
         NiIsKindOf(&NiPSysEmitter::ms_kTypeRecord, FindNamedModifier(pkTarget));
}

const char* NiPSysEmitterCtlr::GetInterpolatorName(uint16_t usIndex) const {
  return usIndex < 2 ? g_apcEmitterCtlrChannels[usIndex] : nullptr;
}

uint16_t NiPSysEmitterCtlr::FindInterpolatorIndex(const char* pcName) const {
  // A null name ends the loop before its first pass, so it gives INVALID_INDEX and is not passed
  // to NiStricmp.
  for (uint16_t i = 0; pcName && i < 2; ++i) {
    if (NiStricmp(pcName, g_apcEmitterCtlrChannels[i]) == 0) return i;
  }
  return INVALID_INDEX;
}

NiInterpolator* NiPSysEmitterCtlr::GetInterpolator(uint16_t usIndex) const {
  if (usIndex == BIRTH_RATE_INDEX) return m_spInterpolator;
  return usIndex == EMITTER_ACTIVE_INDEX ? m_spEmitterActiveInterpolator : nullptr;
}

// Stores the interpolator without testing its type, for which AcceptsInterpolator is the check.
// Indices other than the two channels are ignored.
void NiPSysEmitterCtlr::SetInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex) {
  if (usIndex == BIRTH_RATE_INDEX)
    m_spInterpolator = pkInterpolator;
  else if (usIndex == EMITTER_ACTIVE_INDEX)
    m_spEmitterActiveInterpolator = pkInterpolator;
}

void NiPSysEmitterCtlr::RecomputeTimeRange() {
  if (GetManagerControlled()) return;
  // The range starts out inverted so that the first interpolator found replaces both ends. Rate
  // keys from 0 to 2 and switch keys from 1 to 5 give 0 to 5.
  float fBegin = 3.4028235e38f, fEnd = -3.4028235e38f;
  for (NiInterpolator* pkInterp :
       {static_cast<NiInterpolator*>(m_spInterpolator), static_cast<NiInterpolator*>(m_spEmitterActiveInterpolator)}) {
    if (!pkInterp) continue;
    float fInterpBegin = 0.0f, fInterpEnd = 0.0f;
    pkInterp->GetKeyTimeRange(fInterpBegin, fInterpEnd);
    fBegin = std::min(fBegin, fInterpBegin);
    fEnd = std::max(fEnd, fInterpEnd);
  }
  // With neither interpolator set the range is still inverted, and the previous key times are
  // kept.
  if (fBegin <= fEnd) {
    m_fLoKeyTime = fBegin;
    m_fHiKeyTime = fEnd;
  }
}

void NiPSysEmitterCtlr::EnsureTimeRange(float fStart, float fEnd) {
  if (m_spInterpolator) m_spInterpolator->EnsureKeysAt(fStart, fEnd);
  if (m_spEmitterActiveInterpolator) m_spEmitterActiveInterpolator->EnsureKeysAt(fStart, fEnd);
}

NiInterpolator* NiPSysEmitterCtlr::MakePoseInterpolator(uint16_t usIndex) {
  if (usIndex == BIRTH_RATE_INDEX) return new NiFloatInterpolator(0.0f);
  return usIndex == EMITTER_ACTIVE_INDEX ? new NiBoolInterpolator(false) : nullptr;
}

// An interpolator that is not of the channel's plain type is left unchanged, blend interpolators
// included unless they derive from that type.
void NiPSysEmitterCtlr::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex) {
  if (usIndex == BIRTH_RATE_INDEX) {
    if (auto* pkFloat = NiDynamicCast<NiFloatInterpolator>(pkInterpolator)) pkFloat->SetPoseValue(0.0f);
  } else if (usIndex == EMITTER_ACTIVE_INDEX) {
    if (auto* pkBool = NiDynamicCast<NiBoolInterpolator>(pkInterpolator)) pkBool->SetPoseValue(false);
  }
}

// The unnamed parameter is the accumulate flag, which has no effect on either channel. An unknown
// index gives null.
NiBlendInterpolator* NiPSysEmitterCtlr::MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool,
                                                              float fWeightThreshold, uint8_t ucArraySize) {
  if (usIndex == BIRTH_RATE_INDEX)
    return new NiBlendFloatInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
  if (usIndex == EMITTER_ACTIVE_INDEX)
    return new NiBlendBoolInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
  return nullptr;
}

// Accepts a plain or a blended interpolator for each channel, the two forms Resolve tells apart.
bool NiPSysEmitterCtlr::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex) const {
  if (usIndex == BIRTH_RATE_INDEX) {
    return NiIsKindOf(&NiFloatInterpolator::ms_kTypeRecord, pkInterpolator) ||
           NiIsKindOf(&NiBlendFloatInterpolator::ms_kTypeRecord, pkInterpolator);
  }
  if (usIndex == EMITTER_ACTIVE_INDEX) {
    return NiIsKindOf(&NiBoolInterpolator::ms_kTypeRecord, pkInterpolator) ||
           NiIsKindOf(&NiBlendBoolInterpolator::ms_kTypeRecord, pkInterpolator);
  }
  return false;
}

void NiPSysEmitterCtlr::Stop() {
  NiPSysModifierCtlr::Stop();
  // Without this, a restart would count births across the time the controller stood still.
  m_fLastEmissionTime = NONE;
}

// A plain interpolator leaves fEntryTime at NONE, which tells Update to use the controller's own
// scaled time. For a blend only the heaviest entry counts, since births are counted on one
// sequence's time line and not on a mix. Returns false when there is nothing to evaluate.
bool NiPSysEmitterCtlr::Resolve(NiInterpolator* pkInterpolator, Resolved& kResolved) {
  auto* pkBlend = NiDynamicCast<NiBlendInterpolator>(pkInterpolator);
  if (!pkBlend) {
    kResolved.pkInterpolator = pkInterpolator;
    return pkInterpolator != nullptr;
  }
  const uint8_t ucEntry = pkBlend->GetHeaviestEntry();
  if (ucEntry == NiBlendInterpolator::INVALID_INDEX) return false;
  kResolved.pkInterpolator = pkBlend->GetInterpolator(ucEntry);
  kResolved.fEntryTime = pkBlend->GetTime(ucEntry);
  return kResolved.pkInterpolator != nullptr;
}

// A failed evaluation becomes a rate of 0, for which Emit creates nothing.
float NiPSysEmitterCtlr::BirthRateAt(NiInterpolator* pkBirthRate, float fTime) {
  float fRate = 0.0f;
  return pkBirthRate->UpdateFloat(fTime, m_pkTarget, fRate) ? fRate : 0.0f;
}

bool NiPSysEmitterCtlr::ActiveAt(NiInterpolator* pkActive, float fTime) {
  bool bActive = false;
  return pkActive->UpdateBool(fTime, m_pkTarget, bActive) && bActive;
}

void NiPSysEmitterCtlr::Update(float fTime) {
  // Done before the early returns below, so a step back in time is noticed even when this call
  // emits nothing.
  if (fTime < m_fLastTime) m_fLastEmissionTime = NONE;
  auto* pkSystem = NiDynamicCast<NiParticleSystem>(m_pkTarget);
  if (!pkSystem || !BoundModifierAs<NiPSysEmitter>()) return;
  if (GetManagerControlled()) m_fLastScaledTime = NONE;
  if (SkipUpdate(fTime)) return;

  Resolved kBirthRate, kActive;
  // Both channels are required; with either one missing there is no emission.
  if (!Resolve(m_spInterpolator, kBirthRate) || !Resolve(m_spEmitterActiveInterpolator, kActive)) return;
  // The birth rate's entry time wins over the switch's, and the controller's scaled time is used
  // only when neither channel is a blend with an entry time. Both channels are then evaluated at
  // this one time.
  float fNow = m_fLastScaledTime;
  if (kBirthRate.fEntryTime != NONE)
    fNow = kBirthRate.fEntryTime;
  else if (kActive.fEntryTime != NONE)
    fNow = kActive.fEntryTime;

  // The two sequences have unrelated times, so the difference between them must not be counted as
  // births. This evaluation only records the starting point. The stored pointer is compared for
  // identity and not dereferenced.
  if (GetManagerControlled() && kBirthRate.pkInterpolator != m_pkLastBirthRateInterpolator) {
    // Another sequence took over: counting starts again from now.
    m_fLastEmissionTime = fNow;
    m_bLastActive = ActiveAt(kActive.pkInterpolator, fNow);
    m_pkLastBirthRateInterpolator = kBirthRate.pkInterpolator;
    return;
  }
  m_pkLastBirthRateInterpolator = kBirthRate.pkInterpolator;

  // Controller time can loop or belong to a sequence, while particles live on the system's time.
  // Emission times are therefore built as this value plus the time elapsed on the controller's
  // side.
  const float fSystemTime = pkSystem->GetLastTime();
  auto* pkKeyed = NiDynamicCast<NiKeyBasedInterpolator>(kActive.pkInterpolator);
  // A switch that is not key based, or is posed, has one value to ask for. A key based switch with
  // neither a pose nor keys matches neither branch and emits nothing.
  if (!pkKeyed || pkKeyed->IsChannelPosed(0)) {
    EmitConstantActive(kBirthRate.pkInterpolator, kActive.pkInterpolator, fNow, fSystemTime);
  } else if (pkKeyed->GetChannelKeyCount(0) > 0) {
    EmitKeyedActive(kBirthRate.pkInterpolator, *pkKeyed, fNow, fSystemTime);
  }
}

// The first evaluation after none takes the controller's time as the
// system's: counting from the none time would put the batch at an infinite
// system time.
void NiPSysEmitterCtlr::EmitConstantActive(NiInterpolator* pkBirthRate, NiInterpolator* pkActive, float fTime,
                                           float fSystemTime) {
  if (!ActiveAt(pkActive, fTime)) return;
  float fLast = m_fLastEmissionTime;
  m_fLastEmissionTime = fTime;
  // On the first evaluation the window opens at NONE and Emit clamps it to the start of the
  // stretch. With an unkeyed rate of 10 and a first time of 0.5, births 1 to 5 are made with ages
  // of about 0.4 down to 0.
  const bool bFirst = fLast == NONE;
  auto* pkKeyed = NiDynamicCast<NiKeyBasedInterpolator>(pkBirthRate);
  if (!pkKeyed || pkKeyed->GetChannelKeyCount(0) == 0) {
    float fElapsed = fTime - fLast;
    // A rate without keys has no last key to mark the end of a cycle, so after a step back
    // counting resumes from 0.
    if (fLast > fTime) {
      fElapsed = fTime;
      fLast = 0.0f;
    }
    Emit(bFirst ? fTime : fSystemTime + fElapsed, fTime, fLast, 0.0f, fTime, BirthRateAt(pkBirthRate, fTime));
    return;
  }
  float fFirstKey = 0.0f, fLastKey = 0.0f;
  pkKeyed->GetKeyTimeRange(fFirstKey, fLastKey);
  float fTail = 0.0f;
  if (fTime < fLast) {
    // The controller time wrapped: first the rest of the cycle.
    fTail = fLastKey - fLast;
    Emit(fSystemTime + fTail, fLastKey, fLast, fFirstKey, fLastKey, BirthRateAt(pkBirthRate, fLast + fTail / 2.0f));
    fLast = fFirstKey;
  }
  const float fStretch = fTime - fLast;
  // The rate is sampled in the middle of the step, so a rate that changes during it is represented
  // by its midway value.
  const float fRate = BirthRateAt(pkBirthRate, fLast + fStretch / 2.0f);
  Emit(bFirst ? fTime : fSystemTime + fStretch + fTail, fTime, fLast, fFirstKey, fTime, fRate);
}

void NiPSysEmitterCtlr::EmitKeyedActive(NiInterpolator* pkBirthRate, const NiKeyBasedInterpolator& kActive, float fTime,
                                        float fSystemTime) {
  // Reads the switch's keys directly, because sampling the switch once per frame would miss an
  // "on" stretch that begins and ends between two evaluations. Needs at least one key, which
  // Update checks.
  const EmitterActiveKeys kKeys{kActive.GetChannelKeys(0), kActive.GetChannelKeyCount(0), kActive.GetChannelKeySize(0)};
  const bool bNow = kKeys.ValueAt(fTime);
  float fLast = m_fLastEmissionTime;
  m_fLastEmissionTime = fTime;
  // The first evaluation only records the state of the switch; births are counted from the next
  // one on.
  if (fLast == NONE) {
    m_bLastActive = bNow;
    return;
  }
  bool bWas = m_bLastActive;
  m_bLastActive = bNow;
  // Each pass takes one "on" stretch; keys that give no progress end it.
  for (uint32_t uiPass = 0; uiPass < 2 * kKeys.uiCount + 2; ++uiPass) {
    const bool bWrapped = fLast > fTime;
    // The key count stands for "no key found" and is tested after the search.
    uint32_t uiOn = kKeys.uiCount;
    if (!bWas) {
      for (uint32_t i = 0; i < kKeys.uiCount && uiOn == kKeys.uiCount; ++i) {
        // The switch was off, so the stretch begins at the first "on" key after the previous time.
        // Unless the time has wrapped, that key must also have been reached by now.
        if (kKeys.Time(i) > fLast && kKeys.Value(i) && (bWrapped || kKeys.Time(i) <= fTime)) uiOn = i;
      }
      for (uint32_t i = 0; bWrapped && i < kKeys.uiCount && uiOn == kKeys.uiCount; ++i) {
        if (kKeys.Time(i) < fTime && kKeys.Value(i)) uiOn = i;
      }
    } else {
      // The switch was already on, so the stretch began at the key after the last "off" key
      // passed. Births are numbered from that start, so it has to be found again although it lies
      // before the window.
      uiOn = 0;
      for (uint32_t i = 0; i < kKeys.uiCount && kKeys.Time(i) <= fLast; ++i) {
        if (!kKeys.Value(i)) uiOn = i + 1;
      }
    }
    if (uiOn >= kKeys.uiCount) return;
    // Repeated "on" keys are stepped over. With keys off at 0, on at 1, on at 2 and off at 3, the
    // stretch runs from 1 to 3. If no "off" key follows, the last key ends it.
    uint32_t uiOff = uiOn;
    while (uiOff + 1 < kKeys.uiCount && kKeys.Value(uiOff)) ++uiOff;
    const float fOn = kKeys.Time(uiOn);
    const float fOff = kKeys.Time(uiOff);

    float fWindowStart = fLast, fWindowEnd = fTime, fStretchEnd = fOff, fRate = 0.0f;
    if (!bWrapped) {
      // The stretch is still running, so the rate is taken at the current time. In the other case
      // it ended inside the window: with a stretch from 1 to 3, a previous time of 0.5 and a time
      // of 4, the window closes at 3 and the rate is taken at 2.
      if (fTime <= fOff) {
        fRate = BirthRateAt(pkBirthRate, fTime);
      } else {
        fWindowEnd = fOff;
        fRate = BirthRateAt(pkBirthRate, fOn + (fOff - fOn) / 2.0f);
      }
    } else if (fOff > fLast) {
      fWindowEnd = kKeys.Time(kKeys.uiCount - 1);
      fRate = BirthRateAt(pkBirthRate, fOn + (fOff - fOn) / 2.0f);
    } else {
      fWindowStart = kKeys.Time(0);
      fStretchEnd = std::min(fTime, fOff);
      fRate = BirthRateAt(pkBirthRate, fOn + (fStretchEnd - fOn) / 2.0f);
    }
    float fEmitTime = fSystemTime + fTime - fLast;
    if (bWrapped) fEmitTime += m_fHiKeyTime - m_fLoKeyTime;
    Emit(fEmitTime, fWindowEnd, fWindowStart, fOn, fStretchEnd, fRate);
    if (fTime <= fOff) return;
    fLast = fWindowEnd;
    bWas = kKeys.ValueAt(fWindowEnd);
  }
}

void NiPSysEmitterCtlr::Emit(float fEmitTime, float fWindowEnd, float fWindowStart, float fStart, float fStretchEnd,
                             float fRate) {
  // Rejects windows and stretches that do not overlap, and a rate of 0 before it is divided by
  // below.
  if (fRate <= 0.0f || fStretchEnd <= fStart || fWindowEnd <= fStart || fStretchEnd <= fWindowStart) return;
  auto* pkEmitter = BoundModifierAs<NiPSysEmitter>();
  NiParticleSystem* pkSystem = pkEmitter ? pkEmitter->GetSystem() : nullptr;
  NiPSysData* pkData = pkSystem ? pkSystem->GetPSysData() : nullptr;
  if (!pkData) return;
  // Both window ends are measured from the start of the stretch, the end cut at the stretch's end
  // and the beginning clamped to 0 when the window opens earlier.
  const float fSpan = std::min(fWindowEnd, fStretchEnd) - fStart;
  const float fFrom = std::max(fWindowStart - fStart, 0.0f);
  // Births are numbered from the start of the stretch, and the window owns those after iFirst up
  // to iLast. With a start of 1, a rate of 10 and a window from 1.25 to 1.5, the products 2.5 and
  // 5 give births 3, 4 and 5. The next window, to 1.75, starts at 5 and adds 6 and 7, so none is
  // repeated or lost at the border.
  const int64_t iFirst = EmitterBirthCount(fFrom * fRate);
  const int64_t iLast = EmitterBirthCount(fSpan * fRate);
  // Births past the free slots would find the data full.
  const int64_t iCount = std::min<int64_t>(std::max<int64_t>(iLast - iFirst, 0), pkData->GetFreeSlotCount());
  const float fInverseRate = 1.0f / fRate;
  // The vector is a member so that its memory is reused from batch to batch.
  m_kAges.clear();
  // Birth k happens k / rate after the start, so its age is the rest of the span: in the example
  // above about 0.2, 0.1 and 0. The oldest come first, so a lack of free slots drops the latest
  // births.
  for (int64_t k = iFirst + 1; k <= iFirst + iCount; ++k)
    m_kAges.push_back(fSpan - static_cast<float>(k) * fInverseRate);
  // The narrowing relies on the free slot count, which caps iCount, fitting in 16 bits. A count of
  // 0 is harmless, as the emitter then reads no ages.
  pkEmitter->EmitParticles(fEmitTime, static_cast<uint16_t>(iCount), m_kAges.data());
}

void NiPSysEmitterCtlr::ConvertOldData(NiPSysEmitterCtlrData& kData) {
  NiKeyChannel& kBirth = kData.GetBirthRateKeys();
  auto* pkRates = new NiFloatData;
  pkRates->ReplaceKeys(kBirth.GetKeys(), kBirth.GetNumKeys(), kBirth.GetKeyType());
  // Cleared only after keys, count and type have been passed on, which leaves the old channel
  // without a reference to the array given to the new data. The switch keys below are handled the
  // same way.
  kBirth.SetKeys(nullptr, 0, NiAnimationKey::BASEKEY);
  m_spInterpolator = new NiFloatInterpolator(pkRates);

  NiKeyChannel& kActive = kData.GetEmitterActiveKeys();
  auto* pkSwitch = new NiBoolData;
  pkSwitch->ReplaceKeys(kActive.GetKeys(), kActive.GetNumKeys(), kActive.GetKeyType());
  kActive.SetKeys(nullptr, 0, NiAnimationKey::BASEKEY);
  m_spEmitterActiveInterpolator = new NiBoolInterpolator(pkSwitch);
}

// The emission state is not copied, so the clone begins with no last emission time and counts from
// its own first evaluation.
NiObject* NiPSysEmitterCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysEmitterCtlr;
  CopyMembers(pkClone, kContext);
  if (m_spEmitterActiveInterpolator) {
    pkClone->m_spEmitterActiveInterpolator =
        static_cast<NiInterpolator*>(m_spEmitterActiveInterpolator->GetOrCreateClone(kContext));
  }
  return pkClone;
}

// The link is read alike for all versions; LinkFromStream decides what kind of object it names.
void NiPSysEmitterCtlr::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifierCtlr::LoadFromStream(kStream);
  kStream.ReadLinkID();
}

// Links are resolved in the order they were read, so the base class goes first. An old file whose
// link gives no key data has nothing converted.
void NiPSysEmitterCtlr::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifierCtlr::LinkFromStream(kStream);
  if (kStream.GetFileVersion() <= NiPSysVersions::V10_1_0_103) {
    if (auto* pkData = kStream.ResolveLinkIDAs<NiPSysEmitterCtlrData>()) ConvertOldData(*pkData);
    return;
  }
  m_spEmitterActiveInterpolator = kStream.ResolveLinkIDAs<NiInterpolator>();
}

bool NiPSysEmitterCtlr::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPSysModifierCtlr::RegisterForSave(kStream)) return false;
  // SaveToStream writes a link to this interpolator, so it is registered along with the
  // controller.
  if (m_spEmitterActiveInterpolator) m_spEmitterActiveInterpolator->RegisterForSave(kStream);
  return true;
}

void NiPSysEmitterCtlr::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifierCtlr::SaveToStream(kStream);
  kStream.SaveLinkID(m_spEmitterActiveInterpolator);
}

void NiPSysEmitterCtlr::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifierCtlr::ProcessClone(kContext);
  if (m_spEmitterActiveInterpolator) m_spEmitterActiveInterpolator->ProcessClone(kContext);
}

// Compares the switch interpolators beyond what the base compares; the last emission time and the
// last switch state are left out, being progress and not settings.
bool NiPSysEmitterCtlr::IsEqual(const NiObject* pkOther) const {
  return NiPSysModifierCtlr::IsEqual(pkOther) &&
         NiSameObjects(m_spEmitterActiveInterpolator,
                       static_cast<const NiPSysEmitterCtlr*>(pkOther)->m_spEmitterActiveInterpolator);
}

void NiPSysEmitterCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_spEmitterActiveInterpolator) m_spEmitterActiveInterpolator->AddDebugStrings(kLines);
}
