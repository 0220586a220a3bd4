/*
 * Holds one interpolator for a controller and forwards time range, cloning, saving and debug
 * output to it when it is set. Newer files give the interpolator directly during loading. Older
 * ones give a link to key data, which LoadOldDataLink reads and LinkOldFloatData later turns into
 * an interpolator; this class's own load calls neither, so that is left to derived classes.
 */
#include "engine/animation/NiSingleInterpController.h"

#include "engine/animation/NiFloatInterpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiSingleInterpController, NiInterpController);

namespace {

constexpr uint32_t VERSION_INTERPOLATOR_LINK = 0x0A010068;  // 10.1.0.104

}  // namespace

NiSingleInterpController::NiSingleInterpController() = default;

NiSingleInterpController::~NiSingleInterpController() = default;

NiInterpolator* NiSingleInterpController::GetInterpolator(uint16_t) const { return m_spInterpolator; }

void NiSingleInterpController::SetInterpolator(NiInterpolator* pkInterpolator, uint16_t) {
  // Setting the held interpolator again does nothing, and null releases it.
  if (m_spInterpolator != pkInterpolator) m_spInterpolator = pkInterpolator;
}

void NiSingleInterpController::RecomputeTimeRange() {
  NiInterpController::RecomputeTimeRange();
  // The base range is computed first and stays in force when a manager controls the time or no
  // interpolator is set.
  if (!GetManagerControlled() && m_spInterpolator) m_spInterpolator->GetKeyTimeRange(m_fLoKeyTime, m_fHiKeyTime);
}

void NiSingleInterpController::EnsureTimeRange(float fStart, float fEnd) {
  if (m_spInterpolator) m_spInterpolator->EnsureKeysAt(fStart, fEnd);
}

bool NiSingleInterpController::TakeUpdateTime(float fTime) {
  // Without an interpolator the flag is false, so nothing asks for an update every frame.
  return NiInterpController::TakeUpdateTime(fTime, m_spInterpolator && m_spInterpolator->UpdatesEveryFrame());
}

bool NiSingleInterpController::HasOldDataLink(const NiNIFStream& kStream) {
  return kStream.GetFileVersion() < VERSION_INTERPOLATOR_LINK;
}

void NiSingleInterpController::LoadOldDataLink(NiNIFStream& kStream) {
  if (HasOldDataLink(kStream)) kStream.ReadLinkID();
}

void NiSingleInterpController::LinkOldFloatData(NiNIFStream& kStream) {
  if (!HasOldDataLink(kStream)) return;
  // The link is resolved even if it leads to no float data, since it was read and has its place in
  // the order; the interpolator then stays as it was.
  if (auto* pkData = kStream.ResolveLinkIDAs<NiFloatData>()) m_spInterpolator = new NiFloatInterpolator(pkData);
}

void NiSingleInterpController::LoadFromStream(NiNIFStream& kStream) {
  NiInterpController::LoadFromStream(kStream);
  // The link is resolved at once, not in the link pass, so the interpolator is available as soon
  // as this load returns.
  if (!HasOldDataLink(kStream)) m_spInterpolator = kStream.ReadLinkIDNowAs<NiInterpolator>();
}

bool NiSingleInterpController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiInterpController::RegisterForSave(kStream)) return false;
  if (m_spInterpolator) m_spInterpolator->RegisterForSave(kStream);
  return true;
}

void NiSingleInterpController::SaveToStream(NiNIFStream& kStream) {
  NiInterpController::SaveToStream(kStream);
  kStream.SaveLinkID(m_spInterpolator);
}

void NiSingleInterpController::CopyMembers(NiSingleInterpController* pkDest, NiCloneContext& kContext) {
  NiInterpController::CopyMembers(pkDest, kContext);
  if (m_spInterpolator) {
    // The copy gets a clone of the interpolator and does not share the original.
    pkDest->m_spInterpolator = static_cast<NiInterpolator*>(m_spInterpolator->GetOrCreateClone(kContext));
  }
}

void NiSingleInterpController::ProcessClone(NiCloneContext& kContext) {
  NiInterpController::ProcessClone(kContext);
  if (m_spInterpolator) m_spInterpolator->ProcessClone(kContext);
}

bool NiSingleInterpController::IsEqual(const NiObject* pkOther) const {
  // The cast relies on the base comparison having refused other types, so that test must stay on
  // the left.
  return NiInterpController::IsEqual(pkOther) &&
         NiSameObjects(m_spInterpolator, static_cast<const NiSingleInterpController*>(pkOther)->m_spInterpolator);
}

void NiSingleInterpController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_spInterpolator) m_spInterpolator->AddDebugStrings(kLines);
}
