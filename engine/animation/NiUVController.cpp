/*
 * Rewrites a geometry's texture coordinates in place, going from the offset and tiling already
 * worked into them to the newly evaluated ones. Update only sets a flag; UpdateBeforeDraw does the
 * work, so several updates between two draws cost one pass over the vertices. No untouched copy of
 * the coordinates is kept, so the applied values must match what the coordinates hold, or each
 * later change builds on a wrong start.
 */
#include "engine/animation/NiUVController.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiPoint2.h"

NiImplementTypeRecord(NiUVController, NiTimeController);

NiUVController::NiUVController(NiUVData* pkData) : m_spUVData(pkData) {}

NiUVController::~NiUVController() = default;

// Offset 0 and tiling 1 describe coordinates that nothing has been applied to. The tilings must
// not start at 0, since UpdateBeforeDraw divides by them.
void NiUVController::ResetApplied() {
  m_afApplied[NiUVData::U_OFFSET] = 0.0f;
  m_afApplied[NiUVData::V_OFFSET] = 0.0f;
  m_afApplied[NiUVData::U_TILING] = 1.0f;
  m_afApplied[NiUVData::V_TILING] = 1.0f;
}

void NiUVController::SetKeys(NiUVData::Channel eChannel, NiAnimationKey* pkKeys, uint32_t uiCount,
                             NiAnimationKey::KeyType eType, bool bRecomputeTimeRange) {
  if (!m_spUVData) m_spUVData = new NiUVData;
  m_spUVData->ReplaceKeys(eChannel, pkKeys, uiCount, eType);
  // The old hint may point past the end of the new keys.
  m_auiLastIdx[eChannel] = 0;
  if (bRecomputeTimeRange) RecomputeTimeRange();
}

void NiUVController::RecomputeTimeRange() {
  // These starting marks remain when there is no data or no channel has keys. Otherwise channels
  // with keys from 0 to 2 and from 1 to 5 give 0 to 5.
  m_fLoKeyTime = NO_LO_KEY_TIME;
  m_fHiKeyTime = TIME_NOT_SET;
  for (uint32_t i = 0; m_spUVData && i < NiUVData::NUM_CHANNELS; ++i) {
    const NiKeyChannel& kChannel = m_spUVData->GetChannel(static_cast<NiUVData::Channel>(i));
    if (kChannel.GetNumKeys() == 0) continue;
    const float fFirst = kChannel.GetKeyAt(0)->m_fTime;
    const float fLast = kChannel.GetKeyAt(kChannel.GetNumKeys() - 1)->m_fTime;
    if (fFirst < m_fLoKeyTime) m_fLoKeyTime = fFirst;
    if (fLast > m_fHiKeyTime) m_fHiKeyTime = fLast;
  }
}

void NiUVController::Update(float fTime) {
  if (!SkipUpdate(fTime)) m_bPending = true;
}

// A new tiling of 0 would lose the coordinates for good (and the next
// change would divide by it): that axis keeps its coordinates and values.
void NiUVController::UpdateBeforeDraw() {
  if (!m_bPending) return;
  auto* pkGeometry = NiDynamicCast<NiGeometry>(m_pkTarget);
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  // Leaving here keeps the change pending, so it is tried again at the next draw.
  if (!pkData || m_usTextureSet >= pkData->GetTextureSets()) return;
  if (m_spUVData) {
    float afNew[NiUVData::NUM_CHANNELS];
    for (uint32_t i = 0; i < NiUVData::NUM_CHANNELS; ++i) {
      afNew[i] = m_spUVData->Evaluate(static_cast<NiUVData::Channel>(i), m_fLastScaledTime, m_auiLastIdx[i]);
    }
    const bool bU = afNew[NiUVData::U_TILING] != 0.0f;
    const bool bV = afNew[NiUVData::V_TILING] != 0.0f;
    // The coordinates already contain the applied tiling, so only the ratio is multiplied in:
    // going from 2 to 3 scales by 1.5.
    const float fRU = bU ? afNew[NiUVData::U_TILING] / m_afApplied[NiUVData::U_TILING] : 1.0f;
    const float fRV = bV ? afNew[NiUVData::V_TILING] / m_afApplied[NiUVData::V_TILING] : 1.0f;
    // Scales about 0.5 and swaps the old offset for the new one. From tiling 1 and offset 0 to
    // tiling 2 and offset 0.25, the ratio is 2 and the shift -0.5 - 0.25 = -0.75, so u = 0.5
    // becomes 0.25. Going back, the ratio is 0.5 and the shift 0.25 + 0.125 = 0.375, which returns
    // 0.25 to 0.5.
    const float fShiftU =
        bU ? (1.0f - fRU) * 0.5f - (afNew[NiUVData::U_OFFSET] - m_afApplied[NiUVData::U_OFFSET] * fRU) : 0.0f;
    // The offset enters with the opposite sign to U: raising it by 0.25 at an unchanged tiling
    // adds 0.25 to v, but takes 0.25 from u.
    const float fShiftV =
        bV ? (1.0f - fRV) * 0.5f + (afNew[NiUVData::V_OFFSET] - m_afApplied[NiUVData::V_OFFSET] * fRV) : 0.0f;
    NiPoint2* pkUVs = pkData->GetTextureSet(m_usTextureSet);
    for (uint32_t v = 0; pkUVs && v < pkData->GetVertexCount(); ++v) {
      pkUVs[v].x = pkUVs[v].x * fRU + fShiftU;
      pkUVs[v].y = pkUVs[v].y * fRV + fShiftV;
    }
    // An axis that was left alone keeps its old record, which still describes its coordinates.
    if (bU) {
      m_afApplied[NiUVData::U_OFFSET] = afNew[NiUVData::U_OFFSET];
      m_afApplied[NiUVData::U_TILING] = afNew[NiUVData::U_TILING];
    }
    if (bV) {
      m_afApplied[NiUVData::V_OFFSET] = afNew[NiUVData::V_OFFSET];
      m_afApplied[NiUVData::V_TILING] = afNew[NiUVData::V_TILING];
    }
    pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
  }
  m_bPending = false;
}

void NiUVController::SetTarget(NiObjectNET* pkTarget) {
  ResetApplied();
  NiTimeController::SetTarget(pkTarget);
}

bool NiUVController::TargetIsRequiredType() const { return NiIsKindOf(&NiGeometry::ms_kTypeRecord, m_pkTarget); }

NiObject* NiUVController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiUVController(m_spUVData);
  CopyMembers(pkClone, kContext);
  pkClone->m_usTextureSet = m_usTextureSet;
  // The key data is shared, so the clone works out its time range from it and its hints stay at 0.
  if (m_spUVData) {
    pkClone->RecomputeTimeRange();
  } else {
    for (uint32_t i = 0; i < NiUVData::NUM_CHANNELS; ++i) pkClone->m_auiLastIdx[i] = m_auiLastIdx[i];
  }
  return pkClone;
}

void NiUVController::LoadFromStream(NiNIFStream& kStream) {
  NiTimeController::LoadFromStream(kStream);
  kStream.ReadValue(m_usTextureSet);
  // The id read here is resolved in LinkFromStream. Both call the base class first, so links are
  // resolved in the order they were read.
  kStream.ReadLinkID();
}

void NiUVController::LinkFromStream(NiNIFStream& kStream) {
  NiTimeController::LinkFromStream(kStream);
  m_spUVData = kStream.ResolveLinkIDAs<NiUVData>();
}

bool NiUVController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTimeController::RegisterForSave(kStream)) return false;
  if (m_spUVData) m_spUVData->RegisterForSave(kStream);
  return true;
}

void NiUVController::SaveToStream(NiNIFStream& kStream) {
  NiTimeController::SaveToStream(kStream);
  kStream.WriteValue(m_usTextureSet);
  kStream.SaveLinkID(m_spUVData);
}

bool NiUVController::IsEqual(const NiObject* pkOther) const {
  if (!NiTimeController::IsEqual(pkOther)) return false;
  const auto* pkController = static_cast<const NiUVController*>(pkOther);
  // The applied values, the pending flag and the hints are running state and do not count.
  return m_usTextureSet == pkController->m_usTextureSet && NiSameObjects(m_spUVData, pkController->m_spUVData);
}

void NiUVController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTimeController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
