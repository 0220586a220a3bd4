/*
 * Holds what the spline interpolators share and evaluates one channel for them. Derived classes
 * tell through virtual methods which handle, dimension and compact range a channel has;
 * EvaluateChannel checks the handle, maps the time into the span and hands over to NiBSplineData.
 * The times, data and basis are copied, streamed and compared here, so a derived class adds its
 * own fields after calling the base method.
 */
#include "engine/animation/NiBSplineInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineInterpolator, NiInterpolator);

namespace {

// The unset start lies above the unset end, unlike a span that runs forward. Both constants must
// equal the initialisers of m_fStartTime and m_fEndTime, or GetKeyTimeRange no longer recognises
// an unset span.
constexpr float UNSET_START = 3.4028235e38f;
constexpr float UNSET_END = -3.4028235e38f;

}  // namespace

NiBSplineInterpolator::NiBSplineInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData)
    : m_spData(pkData), m_spBasisData(pkBasisData) {}

NiBSplineInterpolator::~NiBSplineInterpolator() = default;

void NiBSplineInterpolator::SetTimeRange(float fStart, float fEnd) {
  m_fStartTime = fStart;
  m_fEndTime = fEnd;
}

void NiBSplineInterpolator::SetSplineData(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData) {
  m_spData = pkData;
  m_spBasisData = pkBasisData;
}

uint32_t NiBSplineInterpolator::GetControlPointCount(uint16_t usChannel) const {
  if (usChannel >= GetChannelCount() || !m_spData || !m_spBasisData || GetControlHandle(usChannel) == INVALID_HANDLE) {
    return 0;
  }
  return m_spBasisData->GetBasis().GetQuantity();
}

uint32_t NiBSplineInterpolator::GetDegree(uint16_t usChannel) const {
  return usChannel < GetChannelCount() ? NiBSplineBasis::DEGREE : 0;
}

// Ten rotation control points of 4 values take 10 x 4 x 2 = 80 bytes when compact and 160 as
// floats. A channel without a curve has a count of 0 and so a size of 0.
uint32_t NiBSplineInterpolator::GetChannelAllocatedSize(uint16_t usChannel) const {
  uint32_t uiValueSize = UsesCompactControlPoints() ? 2 : 4;
  return GetControlPointCount(usChannel) * GetDimension(usChannel) * uiValueSize;
}

bool NiBSplineInterpolator::EvaluateChannel(float fTime, uint16_t usChannel, float* pfValue) const {
  uint32_t uiHandle = GetControlHandle(usChannel);
  if (!m_spData || !m_spBasisData || uiHandle == INVALID_HANDLE) return false;
  // A span of no length holds the curve at its start.
  float fSpan = m_fEndTime - m_fStartTime;
  // A span from 2 to 6 maps time 3 to (3 - 2) / 4 = 0.25.
  float fNormalized = fSpan != 0.0f ? (fTime - m_fStartTime) / fSpan : 0.0f;
  NiBSplineBasis& kBasis = m_spBasisData->GetBasis();
  float fOffset = 0.0f, fHalfRange = 0.0f;
  // The virtual call chooses the pool. A handle is an index into one pool, so a class whose
  // handles come from AppendCompactControlPoints must return true here.
  if (GetCompactRange(usChannel, fOffset, fHalfRange)) {
    return m_spData->GetCompactValue(fNormalized, pfValue, GetDimension(usChannel), kBasis, uiHandle, fOffset,
                                     fHalfRange);
  }
  return m_spData->GetValue(fNormalized, pfValue, GetDimension(usChannel), kBasis, uiHandle);
}

void NiBSplineInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const {
  bool bUnset = m_fStartTime == UNSET_START && m_fEndTime == UNSET_END;
  fBegin = bUnset ? 0.0f : m_fStartTime;
  fEnd = bUnset ? 0.0f : m_fEndTime;
}

// The clone points to the same control points as its source, while the basis goes through
// GetOrCreateClone with the clone context.
void NiBSplineInterpolator::CopyMembers(NiBSplineInterpolator* pkDest, NiCloneContext& kContext) {
  NiInterpolator::CopyMembers(pkDest, kContext);
  pkDest->m_fStartTime = m_fStartTime;
  pkDest->m_fEndTime = m_fEndTime;
  pkDest->m_spData = m_spData;
  if (m_spBasisData) {
    pkDest->m_spBasisData = static_cast<NiBSplineBasisData*>(m_spBasisData->GetOrCreateClone(kContext));
  }
}

void NiBSplineInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_fStartTime);
  kStream.ReadValue(m_fEndTime);
  // The links are read in the order SaveToStream writes them, data before basis.
  m_spData = kStream.ReadLinkIDNowAs<NiBSplineData>();
  m_spBasisData = kStream.ReadLinkIDNowAs<NiBSplineBasisData>();
}

bool NiBSplineInterpolator::RegisterForSave(NiNIFStream& kStream) {
  // When the base class returns false, this call does not go on to the data and the basis.
  if (!NiInterpolator::RegisterForSave(kStream)) return false;
  if (m_spData) m_spData->RegisterForSave(kStream);
  if (m_spBasisData) m_spBasisData->RegisterForSave(kStream);
  return true;
}

void NiBSplineInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_fStartTime);
  kStream.WriteValue(m_fEndTime);
  kStream.SaveLinkID(m_spData);
  kStream.SaveLinkID(m_spBasisData);
}

bool NiBSplineInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiInterpolator::IsEqual(pkOther)) return false;
  const auto* pkSpline = static_cast<const NiBSplineInterpolator*>(pkOther);
  return pkSpline->m_fStartTime == m_fStartTime && pkSpline->m_fEndTime == m_fEndTime &&
         NiSameObjects(m_spData, pkSpline->m_spData) && NiSameObjects(m_spBasisData, pkSpline->m_spBasisData);
}

void NiBSplineInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fStartTime", m_fStartTime));
  kLines.Add(NiMakeDebugString("m_fEndTime", m_fEndTime));
  if (m_spData) m_spData->AddDebugStrings(kLines);
  if (m_spBasisData) m_spBasisData->AddDebugStrings(kLines);
}
