/*
 * Evaluation runs in two stages: the fraction keys turn a time into a fraction, and the fraction
 * picks a path segment, given as two neighbouring key indices and a parameter fU that runs from 0
 * to 1 across it. Position, frame, speed and arc length are all computed from those three values.
 * The constant-velocity route also needs a table of lengths, which goes stale when path keys are
 * set or linked and is measured again at once under CONSTANT_VELOCITY, or else when the total is
 * asked for.
 */
#include "engine/animation/NiPathCurve.h"

#include <cmath>

#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosKey.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"

namespace {

// Five-point Gauss-Legendre quadrature on [0, 1].
constexpr float GAUSS_NODES[5] = {0.0469100773f, 0.230765343f, 0.5f, 0.769234657f, 0.953089893f};
// The weights add up to 1, so a constant speed integrates to exactly that speed times the
// interval.
constexpr float GAUSS_WEIGHTS[5] = {0.118463442f, 0.239314333f, 0.284444451f, 0.239314333f, 0.118463442f};
constexpr uint32_t MAX_NEWTON_STEPS = 32;
constexpr float ARC_TOLERANCE = 0.0001f;
// Scales atan so that a ratio of 1 gives 1, since atan(1) is a quarter of pi.
constexpr float FOUR_OVER_PI = 1.2732395f;

// The key type selects the table of interpolation, derivative and curvature functions. Null means
// there is no path data or no table for its type.
const NiKeyFamilyTables::Kind* PathKind(const NiPosData* pkData) {
  return pkData ? NiKeyFamilyTables::GetKind(NiAnimationKey::POSKEY, pkData->GetKeyType()) : nullptr;
}

float KeyTime(const NiKeyArrayData* pkData, uint32_t uiIndex) { return pkData->GetKeyAt(uiIndex)->m_fTime; }

}  // namespace

NiPathCurve::NiPathCurve(NiPosData* pkPathData, NiFloatData* pkPercentData)
    : m_spPathData(pkPathData), m_spPercentData(pkPercentData) {}

NiPathCurve::~NiPathCurve() = default;

void NiPathCurve::CopyFrom(const NiPathCurve& kSource) {
  m_usFlags = kSource.m_usFlags;
  // Both curves now point at the same key data objects; only the settings and the length table are
  // separate.
  m_spPathData = kSource.m_spPathData;
  m_spPercentData = kSource.m_spPercentData;
  m_iBankDir = kSource.m_iBankDir;
  m_fMaxBankAngle = kSource.m_fMaxBankAngle;
  m_fSmoothing = kSource.m_fSmoothing;
  m_sFollowAxis = kSource.m_sFollowAxis;
  m_fMaxCurvature = kSource.m_fMaxCurvature;
  if (!kSource.m_kPartialLengths.empty()) {
    m_kPartialLengths = kSource.m_kPartialLengths;
    m_fTotalLength = kSource.m_fTotalLength;
  } else if (GetFlag(CONSTANT_VELOCITY)) {
    // The flags copied above decide whether a table is built, so they have to be in place before
    // this point.
    BuildLengthTable();
  }
}

void NiPathCurve::SetFlag(uint16_t usFlag, bool bSet) {
  m_usFlags = bSet ? static_cast<uint16_t>(m_usFlags | usFlag) : static_cast<uint16_t>(m_usFlags & ~usFlag);
}

// New keys make the old lengths stale: they are measured again.
void NiPathCurve::MarkLengthsDirty() {
  SetFlag(LENGTHS_DIRTY, true);
  // A negative total means "not measured". BuildLengthTable needs both this and the flag before it
  // measures anything.
  m_fTotalLength = -1.0f;
}

void NiPathCurve::UpdateMaxCurvature() {
  const NiKeyFamilyTables::Kind* pkKind = PathKind(m_spPathData);
  if (!pkKind || !pkKind->pfnCurvature || m_spPathData->GetNumKeys() == 0) return;
  // The greatest curvature of the whole path is the yardstick ComputeRotation uses to scale the
  // bank angle.
  m_fMaxCurvature = pkKind->pfnCurvature(m_spPathData->GetKeys(), m_spPathData->GetNumKeys());
}

void NiPathCurve::SetPathKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  if (!m_spPathData) m_spPathData = new NiPosData;
  m_spPathData->ReplaceKeys(pkKeys, uiCount, eType);
  m_uiLastPathIdx = 0;
  const uint32_t uiKeys = m_spPathData->GetNumKeys();
  // The curve counts as closed only when the first and last key values compare equal, so a closed
  // path repeats its first point as its last key. ComputeRotation relies on that repeat when it
  // smooths across the join.
  const bool bOpen = uiKeys == 0 || NiPosKey::ValueOf(m_spPathData->GetKeyAt(0)) !=
                                        NiPosKey::ValueOf(m_spPathData->GetKeyAt(uiKeys - 1));
  SetFlag(OPEN_CURVE, bOpen);
  MarkLengthsDirty();
  if (GetFlag(CONSTANT_VELOCITY)) BuildLengthTable();
  UpdateMaxCurvature();
}

void NiPathCurve::SetPercentKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  if (!m_spPercentData) m_spPercentData = new NiFloatData;
  m_spPercentData->ReplaceKeys(pkKeys, uiCount, eType);
  m_uiLastPctIdx = 0;
}

bool NiPathCurve::CanEvaluate() const {
  // Two path keys are the minimum because the segment searches subtract one from the last key
  // index and read a pair of keys.
  return m_spPercentData && m_spPercentData->GetNumKeys() > 0 && m_spPathData && m_spPathData->GetNumKeys() >= 2 &&
         PathKind(m_spPathData) && PathKind(m_spPathData)->pfnInterpolate;
}

bool NiPathCurve::Evaluate(float fTime, NiPoint3& kPosition, NiMatrix3* pkRotate) {
  if (!CanEvaluate()) return false;
  // The result is a place along the path, not a time: it is compared with the path keys' times or,
  // under CONSTANT_VELOCITY, multiplied by the total length.
  const float fFraction =
      NiFloatKey::InterpolateKeys(fTime, m_spPercentData->GetKeys(), m_spPercentData->GetKeyType(),
                                  m_spPercentData->GetNumKeys(), m_uiLastPctIdx, m_spPercentData->GetKeySize());
  uint32_t uiI1 = 0;
  uint32_t uiI2 = 1;
  float fU = 0.0f;
  if (GetFlag(CONSTANT_VELOCITY)) {
    FindConstantVelocitySegment(fFraction, uiI1, uiI2, fU);
  } else {
    FindSegment(fFraction, uiI1, uiI2, fU);
  }
  if (pkRotate) *pkRotate = ComputeRotation(uiI1, uiI2, fU);
  kPosition = GetPositionAt(uiI1, uiI2, fU);
  return true;
}

// Key times that do not ascend find no segment: the end of the path holds.
void NiPathCurve::FindSegment(float fFraction, uint32_t& uiI1, uint32_t& uiI2, float& fU) {
  const uint32_t uiLast = m_spPathData->GetNumKeys() - 1;
  // The end of the path is the default answer, kept by fractions at or past the last key and by a
  // search that matches nothing.
  uiI1 = uiLast - 1;
  uiI2 = uiLast;
  fU = 1.0f;
  if (fFraction <= KeyTime(m_spPathData, 0)) {
    uiI1 = 0;
    uiI2 = 1;
    fU = 0.0f;
    return;
  }
  if (fFraction >= KeyTime(m_spPathData, uiLast)) return;
  // The search starts at the segment found last time, since successive fractions tend to be close,
  // and wraps round so that each segment is tried at most once. The bound check covers an index
  // left from a longer key list.
  const uint32_t uiStart = m_uiLastPathIdx < uiLast ? m_uiLastPathIdx : 0;
  for (uint32_t n = 0; n < uiLast; ++n) {
    const uint32_t i = (uiStart + n) % uiLast;
    const float fK0 = KeyTime(m_spPathData, i);
    const float fK1 = KeyTime(m_spPathData, i + 1);
    if (fFraction != fK0 && !(fK0 < fFraction && fFraction < fK1)) continue;
    m_uiLastPathIdx = i;
    uiI1 = i;
    uiI2 = i + 1;
    // With key times 0, 0.4 and 1, a fraction of 0.7 falls in segment 1 at (0.7 - 0.4) / 0.6 =
    // 0.5. Two keys with the same time give 0 instead of a division by zero.
    fU = fK1 > fK0 ? (fFraction - fK0) / (fK1 - fK0) : 0.0f;
    return;
  }
}

void NiPathCurve::FindConstantVelocitySegment(float fFraction, uint32_t& uiI1, uint32_t& uiI2, float& fU) {
  const uint32_t uiLast = m_spPathData->GetNumKeys() - 1;
  if (std::isnan(fFraction)) fFraction = 0.0f;
  // Fractions outside 0 to 1 wrap round: -0.25 becomes 0.75, and 1.25 becomes 0.25 further down.
  if (fFraction < 0.0f) fFraction = std::fmod(fFraction, 1.0f) + 1.0f;
  // Exactly 1 is taken before the wrap, which would otherwise turn the end of the path into its
  // start.
  if (fFraction == 1.0f) {
    uiI1 = uiLast - 1;
    uiI2 = uiLast;
    fU = 1.0f;
    return;
  }
  if (fFraction > 1.0f) fFraction = std::fmod(fFraction, 1.0f);
  uiI1 = 0;
  uiI2 = 1;
  fU = 0.0f;
  if (fFraction == 0.0f) return;
  // GetTotalLength must come before any read of m_kPartialLengths, because it fills the table when
  // the lengths are not yet measured.
  const float fDistance = GetTotalLength() * fFraction;
  uint32_t i = 0;
  while (i + 1 < uiLast && m_kPartialLengths[i + 1] < fDistance) ++i;
  // With segments of length 3 and 5 the table is 0, 3, 8. A fraction of 0.5 gives distance 4, so
  // the loop stops at segment 1 with 1 unit left to walk, and the first guess for fU is 1 / 5 =
  // 0.2.
  const float fWithin = fDistance - m_kPartialLengths[i];
  const float fSegment = m_kPartialLengths[i + 1] - m_kPartialLengths[i];
  fU = fSegment > 0.0f ? fWithin / fSegment : 0.0f;
  // Length does not grow evenly with fU, so Newton's method corrects the guess: the length error
  // divided by the speed, which is the derivative of length by fU, is the next step.
  for (uint32_t uiStep = 0; uiStep < MAX_NEWTON_STEPS; ++uiStep) {
    const float fError = GetArcLength(i, i + 1, fU) - fWithin;
    if (std::fabs(fError) <= ARC_TOLERANCE) break;
    const float fSpeed = GetSpeed(i, i + 1, fU);
    // A speed of zero or NaN would make the step meaningless, so the current guess stands.
    if (!(fSpeed > 0.0f)) break;
    fU -= fError / fSpeed;
  }
  m_uiLastPathIdx = i;
  uiI1 = i;
  uiI2 = i + 1;
}

NiPoint3 NiPathCurve::GetPositionAt(uint32_t uiI1, uint32_t uiI2, float fU) const {
  NiPoint3 kPosition(0.0f, 0.0f, 0.0f);
  PathKind(m_spPathData)->pfnInterpolate(fU, m_spPathData->GetKeyAt(uiI1), m_spPathData->GetKeyAt(uiI2), &kPosition);
  return kPosition;
}

NiPoint3 NiPathCurve::Derivative(uint32_t uiI1, uint32_t uiI2, float fU) const {
  NiPoint3 kD1(0.0f, 0.0f, 0.0f);
  const NiKeyFamilyTables::Kind* pkKind = PathKind(m_spPathData);
  // Key types without a derivative function yield zero, hence zero speed and zero length.
  if (pkKind && pkKind->pfnInterpolateD1) {
    pkKind->pfnInterpolateD1(fU, m_spPathData->GetKeyAt(uiI1), m_spPathData->GetKeyAt(uiI2), &kD1);
  }
  return kD1;
}

// Speed here is distance per unit of fU within the segment, not per second.
float NiPathCurve::GetSpeed(uint32_t uiI1, uint32_t uiI2, float fU) const {
  return Derivative(uiI1, uiI2, fU).Length();
}

float NiPathCurve::GetArcLength(uint32_t uiI1, uint32_t uiI2, float fU) const {
  float fSum = 0.0f;
  // The nodes are scaled by fU to sample the span from 0 to fU, and the factor fU in the result
  // accounts for its width. A steady speed of 2 up to fU 0.5 gives 1.
  for (uint32_t j = 0; j < 5; ++j) fSum += GAUSS_WEIGHTS[j] * GetSpeed(uiI1, uiI2, fU * GAUSS_NODES[j]);
  return fU * fSum;
}

float NiPathCurve::GetTotalLength() {
  if (m_fTotalLength < 0.0f) {
    // The flag may have been cleared or overwritten through SetFlags while the total is still
    // negative, and BuildLengthTable would then return without measuring.
    SetFlag(LENGTHS_DIRTY, true);
    BuildLengthTable();
  }
  return m_fTotalLength;
}

void NiPathCurve::BuildLengthTable() {
  if (!GetFlag(LENGTHS_DIRTY)) return;
  SetFlag(LENGTHS_DIRTY, false);
  if (m_fTotalLength >= 0.0f) return;
  const uint32_t uiKeys = m_spPathData ? m_spPathData->GetNumKeys() : 0;
  m_kPartialLengths.assign(uiKeys, 0.0f);
  const bool bMeasurable = uiKeys >= 2 && PathKind(m_spPathData);
  for (uint32_t i = 0; bMeasurable && i + 1 < uiKeys; ++i) {
    // Entry i holds the distance from key 0 to key i, so the last entry is the total.
    m_kPartialLengths[i + 1] = m_kPartialLengths[i] + GetArcLength(i, i + 1, 1.0f);
  }
  m_fTotalLength = uiKeys ? m_kPartialLengths[uiKeys - 1] : 0.0f;
}

void NiPathCurve::FrameAt(uint32_t uiI1, uint32_t uiI2, float fU, NiPoint3& kT, NiPoint3& kN, NiPoint3& kB,
                          float& fC) const {
  NiPosKey::FrenetFrame(fU, m_spPathData->GetKeyAt(uiI1), m_spPathData->GetKeyAt(uiI2), m_spPathData->GetKeyType(), kT,
                        kN, kB, fC);
}

NiMatrix3 NiPathCurve::ComputeRotation(uint32_t uiI1, uint32_t uiI2, float fU) const {
  NiMatrix3 kRotate = NiMatrix3::IDENTITY;
  const uint32_t uiKeys = m_spPathData ? m_spPathData->GetNumKeys() : 0;
  if (uiKeys < 2) return kRotate;
  NiPoint3 kT, kN, kB;
  float fC = 0.0f;
  FrameAt(uiI1, uiI2, fU, kT, kN, kB, fC);
  const float fCurvature = fC;
  NiPoint3 akCols[3];
  if (GetFlag(CURVE_FRAME)) {
    const float fP = m_fSmoothing;
    NiPoint3 kTo, kNo, kBo;
    float fCo = 0.0f;
    // Near a segment's end the normal and curvature are blended with those of the next segment to
    // hide the jump at the key. The tangent stays that of fU itself.
    if (fP != 0.0f && fU >= 1.0f - fP) {
      uint32_t j = uiI2;
      // On a closed path the last key is the first point again, so the next segment starts at key
      // 0. On an open path no segment follows and nothing is blended.
      if (!GetFlag(OPEN_CURVE) && j == uiKeys - 1) j = 0;
      if (j < uiKeys - 1) {
        // The weight of this segment falls from 1 at 1 - fP to 0.5 at the key. With fP 0.1 and fU
        // 0.95 it is 0.15 / 0.2 = 0.75.
        const float fE = (1.0f - fU + fP) / (2.0f * fP);
        FrameAt(uiI1, uiI2, 1.0f - fP, kTo, kN, kBo, fC);
        FrameAt(j, j + 1, fP, kTo, kNo, kBo, fCo);
        kN = kN * fE + kNo * (1.0f - fE);
        fC = fE * fC + (1.0f - fE) * fCo;
      }
    } else if (fP != 0.0f && fU <= fP) {
      uint32_t j = uiI1;
      if (!GetFlag(OPEN_CURVE) && j == 0) j = uiKeys - 1;
      if (j >= 1) {
        // Mirrors the blend above: the previous segment's weight is 0.5 at the key and drops to 0
        // at fP, so both sides meet in the same even mix.
        const float fV = (fP - fU) / (2.0f * fP);
        FrameAt(uiI1, uiI2, fP, kTo, kN, kBo, fC);
        FrameAt(j - 1, j, 1.0f - fP, kTo, kNo, kBo, fCo);
        kN = kN * (1.0f - fV) + kNo * fV;
        fC = (1.0f - fV) * fC + fV * fCo;
      }
    }
    kN.Unitize();
    kB = kT.Cross(kN);
    akCols[0] = kT;
    akCols[1] = -kN;
    akCols[2] = -kB;
  } else {
    // Without CURVE_FRAME the side vector is kept level against the z axis. A tangent along x
    // gives side y and up z, which is the identity rotation.
    NiPoint3 kV = NiPoint3(0.0f, 0.0f, 1.0f).Cross(kT);
    kV.Unitize();
    akCols[0] = kT;
    akCols[1] = kV;
    akCols[2] = kT.Cross(kV);
    fC = fCurvature;
  }
  // Negating two columns is a half turn about the third, so the frame keeps its handedness.
  if (GetFlag(FLIP)) {
    akCols[0] = -akCols[0];
    akCols[1] = -akCols[1];
  }
  // Moves the tangent from column 0 to column 1 or 2. The column it displaces is negated, because
  // a plain swap would mirror the frame.
  if (m_sFollowAxis == 1) {
    const NiPoint3 kA = akCols[0];
    akCols[0] = -akCols[1];
    akCols[1] = kA;
  } else if (m_sFollowAxis == 2) {
    const NiPoint3 kA = akCols[0];
    akCols[0] = -akCols[2];
    akCols[2] = kA;
  }
  for (uint32_t c = 0; c < 3; ++c) kRotate.SetCol(c, akCols[c]);
  if (!GetFlag(BANK)) return kRotate;
  float fAngle = static_cast<float>(m_iBankDir) * m_fMaxBankAngle;
  // Gentler bends bank less: half the greatest curvature gives about 0.59 of the full angle. At or
  // above the greatest curvature the angle stays whole.
  if (m_fMaxCurvature > fC) fAngle *= std::atan(fC / m_fMaxCurvature) * FOUR_OVER_PI;
  const float fS = std::sin(fAngle);
  const float fK = std::cos(fAngle);
  const float fM = 1.0f - fK;
  const float x = kT.x, y = kT.y, z = kT.z;
  const float aafBank[3][3] = {{fM * x * x + fK, fM * x * y + fS * z, fM * x * z - fS * y},
                               {fM * x * y - fS * z, fM * y * y + fK, fM * y * z + fS * x},
                               {fM * x * z + fS * y, fM * y * z - fS * x, fM * z * z + fK}};
  NiMatrix3 kBank;
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) kBank.SetEntry(r, c, aafBank[r][c]);
  }
  // The bank turns about the tangent and multiplies from the left, so it acts on the frame after
  // that has been built.
  return kBank * kRotate;
}

void NiPathCurve::LoadFields(NiNIFStream& kStream, bool bFlagsStored) {
  if (bFlagsStored) kStream.ReadValue(m_usFlags);
  kStream.ReadValue(m_iBankDir);
  kStream.ReadValue(m_fMaxBankAngle);
  kStream.ReadValue(m_fSmoothing);
  kStream.ReadValue(m_sFollowAxis);
  // The path link is read first and the fraction link second, the order in which SaveFields writes
  // them and Link resolves them.
  kStream.ReadLinkID();
  kStream.ReadLinkID();
}

void NiPathCurve::Link(NiNIFStream& kStream) {
  m_spPathData = kStream.ResolveLinkIDAs<NiPosData>();
  m_spPercentData = kStream.ResolveLinkIDAs<NiFloatData>();
  // Lengths and greatest curvature are not stored in the stream, so they are derived here, once
  // the key data is available.
  MarkLengthsDirty();
  if (GetFlag(CONSTANT_VELOCITY)) BuildLengthTable();
  UpdateMaxCurvature();
}

void NiPathCurve::RegisterData(NiNIFStream& kStream) const {
  if (m_spPathData) m_spPathData->RegisterForSave(kStream);
  if (m_spPercentData) m_spPercentData->RegisterForSave(kStream);
}

void NiPathCurve::SaveFields(NiNIFStream& kStream) const {
  kStream.WriteValue(m_usFlags);
  kStream.WriteValue(m_iBankDir);
  kStream.WriteValue(m_fMaxBankAngle);
  kStream.WriteValue(m_fSmoothing);
  kStream.WriteValue(m_sFollowAxis);
  kStream.SaveLinkID(m_spPathData);
  kStream.SaveLinkID(m_spPercentData);
}

bool NiPathCurve::IsEqual(const NiPathCurve& kOther) const {
  // The length table and total take part, so a measured curve differs from an unmeasured one. The
  // saved key indices and the greatest curvature do not count.
  return NiSameObjects(m_spPathData, kOther.m_spPathData) && NiSameObjects(m_spPercentData, kOther.m_spPercentData) &&
         m_kPartialLengths == kOther.m_kPartialLengths && m_fTotalLength == kOther.m_fTotalLength &&
         (m_usFlags & STORED_FLAGS) == (kOther.m_usFlags & STORED_FLAGS) && m_iBankDir == kOther.m_iBankDir &&
         m_fMaxBankAngle == kOther.m_fMaxBankAngle && m_fSmoothing == kOther.m_fSmoothing &&
         m_sFollowAxis == kOther.m_sFollowAxis;
}
