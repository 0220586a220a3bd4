/*
 * Evaluates one transform blend per target and applies the result to that scene object. Blends and
 * targets sit in two parallel vectors, where an index means the same slot in both; resizing,
 * cloning and loading have to keep their lengths equal. A slot may lack a target, and the update,
 * name lookup and debug output skip it while its blend stays in place. Cloning fills the targets
 * in a second pass, and loading sizes both vectors before it reads the target links.
 */
#include "engine/animation/NiMultiTargetTransformController.h"

#include <cstring>

#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiMultiTargetTransformController, NiInterpController);

namespace {

// Start values for the range search: the largest finite float and its negative, so that an
// ordinary key time replaces them at the first comparison.
constexpr float NO_LOW_TIME = 3.4028235e38f;
constexpr float NO_HIGH_TIME = -3.4028235e38f;

}  // namespace

NiMultiTargetTransformController::~NiMultiTargetTransformController() = default;

void NiMultiTargetTransformController::SetTargetCount(uint16_t usTargets) {
  // Earlier blends and targets are dropped even when the count stays the same. A count of 3 leaves
  // three new blends and three null targets.
  m_kBlends.clear();
  for (uint16_t i = 0; i < usTargets; ++i) m_kBlends.push_back(new NiBlendTransformInterpolator);
  m_kTargets.assign(usTargets, nullptr);
}

void NiMultiTargetTransformController::Update(float fTime) {
  for (size_t i = 0; i < m_kTargets.size(); ++i) {
    NiAVObject* pkTarget = m_kTargets[i];
    // A skipped target's blend is not evaluated either, so an object without a selective-update
    // bit costs no interpolation.
    if (!pkTarget || !(pkTarget->GetFlags() & NiAVObject::SELECTIVE_UPDATE_MASK)) continue;
    NiQuatTransform kValue;
    // When the blend has no value the target keeps its present transform.
    if (m_kBlends[i]->UpdateTransform(fTime, pkTarget, kValue)) NiTransformController::ApplyTransform(kValue, pkTarget);
  }
}

bool NiMultiTargetTransformController::TargetIsRequiredType() const {
  // This tests the controller's own target, which is separate from the objects in m_kTargets.
  return NiIsKindOf(&NiAVObject::ms_kTypeRecord, m_pkTarget);
}

const char* NiMultiTargetTransformController::GetInterpolatorName(uint16_t usIndex) const {
  return usIndex < m_kTargets.size() && m_kTargets[usIndex] ? static_cast<const char*>(m_kTargets[usIndex]->GetName())
                                                            : nullptr;
}

uint16_t NiMultiTargetTransformController::FindInterpolatorIndex(const char* pcName) const {
  if (!pcName) return INVALID_INDEX;
  for (size_t i = 0; i < m_kTargets.size(); ++i) {
    const char* pcTarget = m_kTargets[i] ? static_cast<const char*>(m_kTargets[i]->GetName()) : nullptr;
    // The comparison is case-sensitive, and with duplicate names the lowest index wins. Empty
    // slots and unnamed targets cannot match.
    if (pcTarget && std::strcmp(pcTarget, pcName) == 0) return static_cast<uint16_t>(i);
  }
  return INVALID_INDEX;
}

NiInterpolator* NiMultiTargetTransformController::GetInterpolator(uint16_t usIndex) const {
  return usIndex < m_kBlends.size() ? m_kBlends[usIndex] : nullptr;
}

void NiMultiTargetTransformController::RecomputeTimeRange() {
  // Under a manager the stored range is left as it is.
  if (GetManagerControlled()) return;
  float fLow = NO_LOW_TIME, fHigh = NO_HIGH_TIME;
  for (const auto& spBlend : m_kBlends) {
    float fBegin = 0.0f, fEnd = 0.0f;
    spBlend->GetKeyTimeRange(fBegin, fEnd);
    // The result spans all blends: ranges of 0.5 to 2 and 1 to 4 give 0.5 to 4.
    if (fBegin < fLow) fLow = fBegin;
    if (fEnd > fHigh) fHigh = fEnd;
  }
  // Both start values survive when there are no blends, for instance; the base class then decides
  // the range, so the start values are not stored as key times.
  if (fLow == NO_LOW_TIME && fHigh == NO_HIGH_TIME) {
    NiInterpController::RecomputeTimeRange();
    return;
  }
  m_fLoKeyTime = fLow;
  m_fHiKeyTime = fHigh;
}

NiInterpolator* NiMultiTargetTransformController::MakePoseInterpolator(uint16_t usIndex) {
  if (usIndex >= m_kTargets.size() || !m_kTargets[usIndex]) return new NiTransformInterpolator;
  // The pose is taken from the target's transform at the time of the call and does not follow
  // later changes.
  return new NiTransformInterpolator(NiTransformController::TransformOf(m_kTargets[usIndex]));
}

NiBlendInterpolator* NiMultiTargetTransformController::MakeBlendInterpolator(uint16_t usIndex, bool, bool, float,
                                                                             uint8_t) {
  // The manager, accumulation, threshold and array-size arguments are ignored, and repeated calls
  // for an index return the same blend.
  return usIndex < m_kBlends.size() ? m_kBlends[usIndex] : nullptr;
}

void NiMultiTargetTransformController::EnsureTimeRange(float fStart, float fEnd) {
  for (const auto& spBlend : m_kBlends) spBlend->EnsureKeysAt(fStart, fEnd);
}

bool NiMultiTargetTransformController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsTransform();
}

NiObject* NiMultiTargetTransformController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiMultiTargetTransformController;
  CopyMembers(pkClone, kContext);
  for (const auto& spBlend : m_kBlends) {
    pkClone->m_kBlends.push_back(static_cast<NiBlendTransformInterpolator*>(spBlend->GetOrCreateClone(kContext)));
  }
  // The slots are sized but stay null here; ProcessClone fills them in the second pass, when the
  // context can map the originals to their clones.
  pkClone->m_kTargets.assign(m_kTargets.size(), nullptr);
  return pkClone;
}

void NiMultiTargetTransformController::ProcessClone(NiCloneContext& kContext) {
  NiInterpController::ProcessClone(kContext);
  for (const auto& spBlend : m_kBlends) spBlend->ProcessClone(kContext);
  auto* pkClone = static_cast<NiMultiTargetTransformController*>(kContext.GetClone(this));
  if (!pkClone) return;
  // Both sizes bound the loop because the clone is a separate object whose slots are written by
  // index.
  for (size_t i = 0; i < m_kTargets.size() && i < pkClone->m_kTargets.size(); ++i) {
    pkClone->m_kTargets[i] = static_cast<NiAVObject*>(kContext.GetClone(m_kTargets[i]));
  }
}

void NiMultiTargetTransformController::LoadFromStream(NiNIFStream& kStream) {
  NiInterpController::LoadFromStream(kStream);
  uint16_t usTargets = 0;
  kStream.ReadValue(usTargets);
  if (!kStream.CheckArraySize(usTargets, 4)) return;
  // The slots must exist before the links are read, since the loop assigns straight into them.
  SetTargetCount(usTargets);
  for (NiAVObject*& pkTarget : m_kTargets) pkTarget = kStream.ReadLinkIDNowAs<NiAVObject>();
}

void NiMultiTargetTransformController::SaveToStream(NiNIFStream& kStream) {
  NiInterpController::SaveToStream(kStream);
  kStream.WriteValue(GetTargetCount());
  // Null targets are passed on as well, so the number of links matches the count written before
  // them.
  for (NiAVObject* pkTarget : m_kTargets) kStream.SaveLinkID(pkTarget);
}

bool NiMultiTargetTransformController::IsEqual(const NiObject* pkOther) const {
  if (!NiInterpController::IsEqual(pkOther)) return false;
  const auto* pkMulti = static_cast<const NiMultiTargetTransformController*>(pkOther);
  if (pkMulti->m_kTargets.size() != m_kTargets.size()) return false;
  for (size_t i = 0; i < m_kTargets.size(); ++i) {
    // Targets are compared slot by slot, so the same objects in another order are not equal.
    // Blends do not count.
    if (!NiSameObjects(m_kTargets[i], pkMulti->m_kTargets[i])) return false;
  }
  return true;
}

void NiMultiTargetTransformController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_usNumInterps", GetTargetCount()));
  for (size_t i = 0; i < m_kTargets.size(); ++i) {
    if (!m_kTargets[i]) continue;
    const char* pcName = m_kTargets[i]->GetName();
    // The size leaves 64 characters for the fixed text and the index, plus the name: 84 for a name
    // of 20. Skipped slots leave gaps in the printed numbers.
    kLines.Add(NiMakeDebugText(64 + (pcName ? std::strlen(pcName) : 0), "Target%u = %s", static_cast<unsigned>(i),
                               pcName ? pcName : ""));
  }
}
