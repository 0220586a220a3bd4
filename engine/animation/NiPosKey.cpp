/*
 * Evaluates, compares, splits and streams position keys, and registers those operations per key
 * kind in the shared NiKeyFamilyTables. Generic key code reaches the local functions through these
 * tables, so RegisterKinds has to run before a lookup can succeed. Bezier and TCB keys share one
 * cubic form: tangents are loaded or derived first, then turned into coefficients, and only then
 * can a segment be evaluated. The parameter s runs from 0 at a segment's first key to 1 at its
 * second.
 */
#include "engine/animation/NiPosKey.h"

#include <cmath>

#include "engine/animation/NiTKeyOps.h"
#include "engine/scene/NiStreamMath.h"

namespace {

// Shared by all position curves: both interpolate calls pass it as their fallback, and
// SetDefaultValue changes it for later calls.
NiPoint3 g_kPosDefault(0.0f, 0.0f, 0.0f);
const NiPoint3 ZERO(0.0f, 0.0f, 0.0f);
// Steps per segment; both ends are sampled, so 20 steps make 21 samples, 0.05 apart.
constexpr uint32_t CURVATURE_SAMPLES = 20;

using Kind = NiKeyFamilyTables::Kind;

NiPoint3& PosOut(void* pvResult) { return *static_cast<NiPoint3*>(pvResult); }

void PosLinInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  PosOut(pvResult) = NiAnimationKey::Lerp(fS, NiPosKey::ValueOf(pkKey0), NiPosKey::ValueOf(pkKey1));
}

void LinD1(float, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  PosOut(pvResult) = NiPosKey::ValueOf(pkKey1) - NiPosKey::ValueOf(pkKey0);
}

// The first key's value holds for the whole segment and the second takes over only once s reaches
// 1.
void PosHoldInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  PosOut(pvResult) = NiPosKey::ValueOf(fS < 1.0f ? pkKey0 : pkKey1);
}

// The opposite sign of the linear kind's, as content expects.
void HoldD1(float, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  PosOut(pvResult) = NiPosKey::ValueOf(pkKey0) - NiPosKey::ValueOf(pkKey1);
}

void ZeroResult(float, const NiAnimationKey*, const NiAnimationKey*, void* pvResult) { PosOut(pvResult) = ZERO; }

float NoCurvature(const NiAnimationKey*, uint32_t) { return 0.0f; }

// Evaluates Pos + OutTan*s + A*s^2 + B*s^3 in nested form. The second key is not read, as its
// position and tangent are already folded into A and B, which must therefore be current.
template <class K>
void CubicInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey*, void* pvResult) {
  const K& kKey = *static_cast<const K*>(pkKey0);
  PosOut(pvResult) = kKey.m_Pos + (kKey.m_OutTan + (kKey.m_A + kKey.m_B * fS) * fS) * fS;
}

// The derivative is by s, not by time; dividing by the segment's duration gives a rate per time
// unit.
template <class K>
void CubicD1(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey*, void* pvResult) {
  const K& kKey = *static_cast<const K*>(pkKey0);
  PosOut(pvResult) = kKey.m_OutTan + (kKey.m_A * 2.0f + kKey.m_B * (3.0f * fS)) * fS;
}

template <class K>
void CubicD2(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey*, void* pvResult) {
  const K& kKey = *static_cast<const K*>(pkKey0);
  PosOut(pvResult) = kKey.m_A * 2.0f + kKey.m_B * (6.0f * fS);
}

// |D1 x D2| / |D1|^2: the squared length, which path content is tuned to.
float CurvatureOf(const NiPoint3& kD1, const NiPoint3& kD2) {
  float fSqr = kD1.SqrLength();
  // D1 = (2,0,0) and D2 = (0,4,0) have a cross product of length 8, and 8 / 4 gives 2. A zero D1
  // gives 0 instead of a division by zero.
  return fSqr > 0.0f ? kD1.Cross(kD2).Length() / fSqr : 0.0f;
}

// Takes the largest value found at the samples, so a sharper peak between two samples is not seen.
// Fewer than two keys give 0.
template <class K>
float CubicCurvature(const NiAnimationKey* pkKeys, uint32_t uiCount) {
  const K* pkTyped = static_cast<const K*>(pkKeys);
  float fMax = 0.0f;
  for (uint32_t k = 0; k + 1 < uiCount; ++k) {
    for (uint32_t i = 0; i <= CURVATURE_SAMPLES; ++i) {
      float fS = static_cast<float>(i) / CURVATURE_SAMPLES;
      NiPoint3 kD1, kD2;
      CubicD1<K>(fS, &pkTyped[k], &pkTyped[k + 1], &kD1);
      CubicD2<K>(fS, &pkTyped[k], &pkTyped[k + 1], &kD2);
      float fCurvature = CurvatureOf(kD1, kD2);
      if (fCurvature > fMax) fMax = fCurvature;
    }
  }
  return fMax;
}

template <class K>
void FillCoefficients(K* pkKeys, uint32_t uiCount) {
  // Testing k + 1 < uiCount rather than k < uiCount - 1 keeps an empty array from wrapping the
  // unsigned count. The last key starts no segment, so its A and B are left untouched.
  for (uint32_t k = 0; k + 1 < uiCount; ++k) {
    NiPoint3 kDelta = pkKeys[k + 1].m_Pos - pkKeys[k].m_Pos;
    // A and B are chosen so that s = 1 lands on the next key with its InTan as slope. Positions 0
    // and 1 with zero tangents give A = 3 and B = -2; at s = 0.5 the cubic is (3 - 1) * 0.25 =
    // 0.5.
    pkKeys[k].m_A = kDelta * 3.0f - pkKeys[k].m_OutTan * 2.0f - pkKeys[k + 1].m_InTan;
    pkKeys[k].m_B = pkKeys[k].m_OutTan + pkKeys[k + 1].m_InTan - kDelta * 2.0f;
  }
}

void PosBezFill(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t) {
  FillCoefficients(static_cast<NiBezPosKey*>(pkKeys), uiCount);
}

// Tangents come first because FillCoefficients reads them. A lone key has no neighbour to derive a
// tangent from and skips that step.
void PosTCBFill(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t) {
  auto* pkTyped = static_cast<NiTCBPosKey*>(pkKeys);
  if (uiCount >= 2) {
    NiAnimationKey::FillTCBTangents(pkTyped, uiCount, [](const NiTCBPosKey& kKey) { return kKey.m_Pos; });
  }
  FillCoefficients(pkTyped, uiCount);
}

bool PosBaseIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  return kA.m_fTime == kB.m_fTime && NiPosKey::ValueOf(&kA) == NiPosKey::ValueOf(&kB);
}

// A and B are left out: they depend on the next key too, so keys with equal authored data compare
// equal whatever follows them.
bool PosBezIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  const auto& kL = static_cast<const NiBezPosKey&>(kA);
  const auto& kR = static_cast<const NiBezPosKey&>(kB);
  return PosBaseIsEqual(kA, kB) && kL.m_InTan == kR.m_InTan && kL.m_OutTan == kR.m_OutTan;
}

// Unlike the Bezier test this includes derived tangents and coefficients, so both sides need their
// derived values filled before they are compared.
bool PosTCBIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  const auto& kL = static_cast<const NiTCBPosKey&>(kA);
  const auto& kR = static_cast<const NiTCBPosKey&>(kB);
  return PosBaseIsEqual(kA, kB) && kL.m_fTension == kR.m_fTension && kL.m_fContinuity == kR.m_fContinuity &&
         kL.m_fBias == kR.m_fBias && kL.m_InTan == kR.m_InTan && kL.m_OutTan == kR.m_OutTan && kL.m_A == kR.m_A &&
         kL.m_B == kR.m_B;
}


// Fits a newly inserted key into its segment without bending the curve. The key's time and
// position must already be set; only tangents and coefficients are written here. A key inserted at
// either end keeps zero tangents.
void PosSplitBezierSegment(NiBezPosKey* pkKeys, uint32_t uiPos, uint32_t uiNewCount) {
  NiBezPosKey& kKey = pkKeys[uiPos];
  kKey.m_InTan = kKey.m_OutTan = kKey.m_A = kKey.m_B = ZERO;
  if (uiPos > 0 && uiPos + 1 < uiNewCount) {
    NiBezPosKey& kL = pkKeys[uiPos - 1];
    NiBezPosKey& kR = pkKeys[uiPos + 1];
    float fSpan = kR.m_fTime - kL.m_fTime;
    float fU = (kKey.m_fTime - kL.m_fTime) / fSpan;
    // Must be computed before the neighbours' tangents are rescaled below, since it needs the
    // undivided segment. Dividing by the span turns a slope per s into a slope per time.
    NiPoint3 kSlope = NiAnimationKey::HermiteDerivative(fU, kL.m_Pos, kL.m_OutTan, kR.m_Pos, kR.m_InTan) * (1.0f / fSpan);
    // Tangents are per segment, so each scales with its new, shorter duration. For a segment from
    // 0 to 4 split at 1, a slope of 2 gives InTan 2 and OutTan 6, while the left key's OutTan
    // shrinks to 0.25 and the right key's InTan to 0.75 of its length.
    kKey.m_InTan = kSlope * (kKey.m_fTime - kL.m_fTime);
    kKey.m_OutTan = kSlope * (kR.m_fTime - kKey.m_fTime);
    kL.m_OutTan = kL.m_OutTan * fU;
    kR.m_InTan = kR.m_InTan * ((kR.m_fTime - kKey.m_fTime) / fSpan);
  }
  FillCoefficients(pkKeys, uiNewCount);
}


// Starts a kind with no curvature and a zero second derivative, which suits linear and hold keys;
// the cubic kinds replace both.
template <class K, uint32_t STREAM_SIZE>
Kind PosKind() {
  Kind kKind = NiTPlainKind<K, STREAM_SIZE>(&PosBaseIsEqual);
  kKind.pfnCurvature = &NoCurvature;
  kKind.pfnInterpolateD2 = &ZeroResult;
  return kKind;
}

}  // namespace

NiPoint3 NiPosKey::InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                   uint32_t& uiLastIndex, uint8_t ucSize) {
  return NiTInterpolateKeys(POSKEY, fTime, pkKeys, uiType, uiCount, uiLastIndex, ucSize, &ValueOf, g_kPosDefault);
}

NiPoint3 NiPosKey::InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType,
                                          uint32_t uiCount, uint8_t ucSize) {
  return NiTInterpolateKeysClamped(POSKEY, fTime, pkKeys, uiType, uiCount, ucSize, &ValueOf, g_kPosDefault);
}

void NiPosKey::SetDefaultValue(const NiPoint3& kValue) { g_kPosDefault = kValue; }

void NiPosKey::FrenetFrame(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, uint32_t uiType,
                           NiPoint3& kTangent, NiPoint3& kNormal, NiPoint3& kBinormal, float& fCurvature) {
  const Kind* pkKind = NiKeyFamilyTables::GetKind(POSKEY, uiType);
  NiPoint3 kD1 = ZERO, kD2 = ZERO;
  // An unregistered kind leaves both derivatives zero and so ends in the zero frame.
  if (pkKind && pkKind->pfnInterpolateD1) pkKind->pfnInterpolateD1(fS, pkKey0, pkKey1, &kD1);
  if (pkKind && pkKind->pfnInterpolateD2) pkKind->pfnInterpolateD2(fS, pkKey0, pkKey1, &kD2);
  float fLength = kD1.Length();
  // A standing point has no direction; it reports the zero frame.
  kTangent = fLength > 0.0f ? kD1 * (1.0f / fLength) : ZERO;
  fCurvature = CurvatureOf(kD1, kD2);
  if (std::fabs(fCurvature) > 1e-6f) {
    // Keeps the part of D2 perpendicular to D1. D1 = (2,0,0) and D2 = (1,3,0) give (4,12,0) -
    // (4,0,0) = (0,12,0), normalised below to (0,1,0).
    kNormal = kD2 * kD1.SqrLength() - kD1 * kD1.Dot(kD2);
  } else {
    fCurvature = 0.0f;
    // A straight stretch has no normal of its own, so one is picked perpendicular to the tangent:
    // (1,0,0) gives (0,-1,0). A tangent along z would give zero by that formula and takes the
    // other branch.
    if (std::fabs(kTangent.x) > 1e-6f || std::fabs(kTangent.y) > 1e-6f) {
      kNormal = NiPoint3(kTangent.y, -kTangent.x, 0.0f);
    } else {
      kNormal = NiPoint3(0.0f, -kTangent.z, kTangent.y);
    }
  }
  float fNormalLength = kNormal.Length();
  kNormal = fNormalLength > 1e-6f ? kNormal * (1.0f / fNormalLength) : ZERO;
  kBinormal = kTangent.Cross(kNormal);
}

// Reads this key's own m_fTime, which must be set before the call.
void NiPosKey::SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize) {
  m_Pos = InterpolateKeysClamped(m_fTime, pkKeys, uiType, uiCount, ucSize);
}

void NiPosKey::Load(NiNIFStream& kStream) {
  LoadKeyTime(kStream);
  NiLoadPoint(kStream, m_Pos);
}

void NiPosKey::Save(NiNIFStream& kStream) const {
  SaveKeyTime(kStream);
  NiSavePoint(kStream, m_Pos);
}

void NiBezPosKey::Load(NiNIFStream& kStream) {
  NiPosKey::Load(kStream);
  NiLoadPoint(kStream, m_InTan);
  NiLoadPoint(kStream, m_OutTan);
}

void NiBezPosKey::Save(NiNIFStream& kStream) const {
  NiPosKey::Save(kStream);
  NiSavePoint(kStream, m_InTan);
  NiSavePoint(kStream, m_OutTan);
}

// Only the three parameters come from the stream; tangents, A and B wait for PosTCBFill.
void NiTCBPosKey::Load(NiNIFStream& kStream) {
  NiPosKey::Load(kStream);
  LoadTCB(kStream, m_fTension, m_fContinuity, m_fBias);
}

void NiTCBPosKey::Save(NiNIFStream& kStream) const {
  NiPosKey::Save(kStream);
  SaveTCB(kStream, m_fTension, m_fContinuity, m_fBias);
}

void NiPosKey::RegisterKinds() {
  Kind kBase = NiBaseKind(PosKind<NiPosKey, 16>());
  kBase.pfnInterpolate = &ZeroResult;
  kBase.pfnInterpolateD1 = &ZeroResult;
  NiKeyFamilyTables::RegisterKeyKind(POSKEY, BASEKEY, kBase);

  Kind kLin = PosKind<NiLinPosKey, 16>();
  kLin.pfnInterpolate = &PosLinInterpolate;
  kLin.pfnInterpolateD1 = &LinD1;
  // Linear segments carry no derived data, so insertion needs no follow-up step and passes
  // nullptr.
  kLin.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiLinPosKey>(POSKEY, LINKEY, fTime, rpkKeys, ruiCount, nullptr);
  };
  NiKeyFamilyTables::RegisterKeyKind(POSKEY, LINKEY, kLin);

  // 40 bytes are ten floats: time, position and two tangents. A and B are not streamed and have to
  // be refilled after loading.
  Kind kBez = PosKind<NiBezPosKey, 40>();
  kBez.pfnCurvature = &CubicCurvature<NiBezPosKey>;
  kBez.pfnInterpolate = &CubicInterpolate<NiBezPosKey>;
  kBez.pfnInterpolateD1 = &CubicD1<NiBezPosKey>;
  kBez.pfnInterpolateD2 = &CubicD2<NiBezPosKey>;
  kBez.pfnIsEqual = &PosBezIsEqual;
  kBez.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiBezPosKey>(POSKEY, BEZKEY, fTime, rpkKeys, ruiCount, &PosSplitBezierSegment);
  };
  kBez.pfnFillDerivedValues = &PosBezFill;
  NiKeyFamilyTables::RegisterKeyKind(POSKEY, BEZKEY, kBez);

  Kind kTCB = PosKind<NiTCBPosKey, 28>();
  kTCB.pfnCurvature = &CubicCurvature<NiTCBPosKey>;
  kTCB.pfnInterpolate = &CubicInterpolate<NiTCBPosKey>;
  kTCB.pfnInterpolateD1 = &CubicD1<NiTCBPosKey>;
  kTCB.pfnInterpolateD2 = &CubicD2<NiTCBPosKey>;
  kTCB.pfnIsEqual = &PosTCBIsEqual;
  // A new key changes its neighbours' tangents as well, so the whole array is derived again
  // instead of splitting one segment.
  kTCB.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiTCBPosKey>(POSKEY, TCBKEY, fTime, rpkKeys, ruiCount, [](NiTCBPosKey* pkNew, uint32_t, uint32_t uiNew) {
      PosTCBFill(pkNew, uiNew, sizeof(NiTCBPosKey));
    });
  };
  kTCB.pfnFillDerivedValues = &PosTCBFill;
  NiKeyFamilyTables::RegisterKeyKind(POSKEY, TCBKEY, kTCB);

  Kind kHold = PosKind<NiHoldPosKey, 16>();
  kHold.pfnInterpolate = &PosHoldInterpolate;
  kHold.pfnInterpolateD1 = &HoldD1;
  kHold.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiHoldPosKey>(POSKEY, HOLDKEY, fTime, rpkKeys, ruiCount, nullptr);
  };
  NiKeyFamilyTables::RegisterKeyKind(POSKEY, HOLDKEY, kHold);
}
