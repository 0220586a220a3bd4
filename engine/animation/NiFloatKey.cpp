/*
 * Implements float keys and enters each kind into the tables that hold the key functions by
 * content and key type. RegisterKinds fills those entries, so it has to run before float keys are
 * used through the tables. The functions get untyped key pointers and cast them, so the key type
 * given must match the real record type. Tangents are scaled to the length of their segment:
 * Bezier keys store them, while TCB keys derive them from the key values.
 */
#include "engine/animation/NiFloatKey.h"

#include "engine/animation/NiTKeyOps.h"

namespace {

// Shared by all float curves: both interpolation entry points pass it as the fallback, and
// SetDefaultValue changes it.
float g_fDefault = 0.0f;

using Kind = NiKeyFamilyTables::Kind;

void FloatLinInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  *static_cast<float*>(pvResult) = NiAnimationKey::Lerp(fS, NiFloatKey::ValueOf(pkKey0), NiFloatKey::ValueOf(pkKey1));
}

// Steps instead of blending: an fS of 0.99 still gives the first key's value, and 1 gives the
// second's.
void FloatHoldInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  *static_cast<float*>(pvResult) = NiFloatKey::ValueOf(fS < 1.0f ? pkKey0 : pkKey1);
}

// A template because the tangents sit at different offsets in Bezier and TCB keys. The curve
// leaves the first key by its out tangent and enters the second by its in tangent.
template <class K>
void HermiteInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  const K& kA = *static_cast<const K*>(pkKey0);
  const K& kB = *static_cast<const K*>(pkKey1);
  *static_cast<float*>(pvResult) = NiAnimationKey::Hermite(fS, kA.m_fValue, kA.m_OutTan, kB.m_fValue, kB.m_InTan);
}

bool FloatBaseIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  return kA.m_fTime == kB.m_fTime && NiFloatKey::ValueOf(&kA) == NiFloatKey::ValueOf(&kB);
}

bool FloatBezIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  const auto& kL = static_cast<const NiBezFloatKey&>(kA);
  const auto& kR = static_cast<const NiBezFloatKey&>(kB);
  return FloatBaseIsEqual(kA, kB) && kL.m_InTan == kR.m_InTan && kL.m_OutTan == kR.m_OutTan;
}

bool FloatTCBIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  const auto& kL = static_cast<const NiTCBFloatKey&>(kA);
  const auto& kR = static_cast<const NiTCBFloatKey&>(kB);
  return FloatBaseIsEqual(kA, kB) && kL.m_fTension == kR.m_fTension && kL.m_fContinuity == kR.m_fContinuity &&
         kL.m_fBias == kR.m_fBias && kL.m_InTan == kR.m_InTan && kL.m_OutTan == kR.m_OutTan;
}

void FloatTCBFill(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t) {
  // Tangents need a neighbour, so a single key keeps those it has.
  if (uiCount < 2) return;
  NiAnimationKey::FillTCBTangents(static_cast<NiTCBFloatKey*>(pkKeys), uiCount,
                                  [](const NiTCBFloatKey& kKey) { return kKey.m_fValue; });
}

// A new key at fTime on the existing curve; pfnComplete finishes the kind's
// own fields of the new array.

bool LinInsert(float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
  return NiTInsertKey<NiLinFloatKey>(NiAnimationKey::FLOATKEY, NiAnimationKey::LINKEY, fTime, rpkKeys, ruiCount, nullptr);
}

bool HoldInsert(float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
  return NiTInsertKey<NiHoldFloatKey>(NiAnimationKey::FLOATKEY, NiAnimationKey::HOLDKEY, fTime, rpkKeys, ruiCount, nullptr);
}

// Splits the segment around the new key so that both halves keep the
// curve's shape; a key added before or after the others gets flat tangents.
void FloatSplitBezierSegment(NiBezFloatKey* pkKeys, uint32_t uiPos, uint32_t uiNewCount) {
  NiBezFloatKey& kKey = pkKeys[uiPos];
  kKey.m_InTan = kKey.m_OutTan = 0.0f;
  if (uiPos == 0 || uiPos + 1 == uiNewCount) return;
  NiBezFloatKey& kL = pkKeys[uiPos - 1];
  NiBezFloatKey& kR = pkKeys[uiPos + 1];
  float fSpan = kR.m_fTime - kL.m_fTime;
  float fU = (kKey.m_fTime - kL.m_fTime) / fSpan;
  // HermiteDerivative is per unit of fU, so dividing by the span gives a slope per unit of time.
  // It must be taken before the neighbours' tangents are scaled below. With value 0 at time 0,
  // value 8 at time 4, both tangents 8 and a new key at time 1, fU is 0.25 and the slope is 8 / 4
  // = 2. The new tangents become 2 and 6, and the outer ones 8 * 0.25 = 2 and 8 * 0.75 = 6.
  float fSlope = NiAnimationKey::HermiteDerivative(fU, kL.m_fValue, kL.m_OutTan, kR.m_fValue, kR.m_InTan) / fSpan;
  kKey.m_InTan = fSlope * (kKey.m_fTime - kL.m_fTime);
  kKey.m_OutTan = fSlope * (kR.m_fTime - kKey.m_fTime);
  kL.m_OutTan *= fU;
  kR.m_InTan *= (kR.m_fTime - kKey.m_fTime) / fSpan;
}

bool BezInsert(float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
  return NiTInsertKey<NiBezFloatKey>(NiAnimationKey::FLOATKEY, NiAnimationKey::BEZKEY, fTime, rpkKeys, ruiCount, &FloatSplitBezierSegment);
}

bool TCBInsert(float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
  return NiTInsertKey<NiTCBFloatKey>(NiAnimationKey::FLOATKEY, NiAnimationKey::TCBKEY, fTime, rpkKeys, ruiCount,
                                  [](NiTCBFloatKey* pkNew, uint32_t, uint32_t uiNewCount) {
                                    // The whole array is redone, since the new key changes its
                                    // neighbours' tangents too.
                                    FloatTCBFill(pkNew, uiNewCount, sizeof(NiTCBFloatKey));
                                  });
}


}  // namespace

float NiFloatKey::InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                  uint32_t& uiLastIndex, uint8_t ucSize) {
  return NiTInterpolateKeys(FLOATKEY, fTime, pkKeys, uiType, uiCount, uiLastIndex, ucSize, &ValueOf, g_fDefault);
}

float NiFloatKey::InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                         uint8_t ucSize) {
  return NiTInterpolateKeysClamped(FLOATKEY, fTime, pkKeys, uiType, uiCount, ucSize, &ValueOf, g_fDefault);
}

void NiFloatKey::SetDefaultValue(float fValue) { g_fDefault = fValue; }

void NiFloatKey::SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize) {
  // Depends on this key's m_fTime, which must be set first; the clamped form also covers times
  // outside the keys.
  m_fValue = InterpolateKeysClamped(m_fTime, pkKeys, uiType, uiCount, ucSize);
}

void NiFloatKey::Load(NiNIFStream& kStream) {
  LoadKeyTime(kStream);
  kStream.ReadValue(m_fValue);
}

void NiFloatKey::Save(NiNIFStream& kStream) const {
  SaveKeyTime(kStream);
  kStream.WriteValue(m_fValue);
}

void NiBezFloatKey::Load(NiNIFStream& kStream) {
  NiFloatKey::Load(kStream);
  kStream.ReadValue(m_InTan);
  kStream.ReadValue(m_OutTan);
}

void NiBezFloatKey::Save(NiNIFStream& kStream) const {
  NiFloatKey::Save(kStream);
  kStream.WriteValue(m_InTan);
  kStream.WriteValue(m_OutTan);
}

void NiTCBFloatKey::Load(NiNIFStream& kStream) {
  NiFloatKey::Load(kStream);
  // The tangents are not read from the stream, so they need FloatTCBFill once the keys are loaded.
  LoadTCB(kStream, m_fTension, m_fContinuity, m_fBias);
}

void NiTCBFloatKey::Save(NiNIFStream& kStream) const {
  NiFloatKey::Save(kStream);
  SaveTCB(kStream, m_fTension, m_fContinuity, m_fBias);
}

void NiFloatKey::RegisterKinds() {
  // The sizes 8, 16 and 20 match four bytes for the time and for each float the kind's Load reads,
  // not the record in memory: a TCB key's two tangents are not counted.
  Kind kBase = NiBaseKind(NiTPlainKind<NiFloatKey, 8>(&FloatBaseIsEqual));
  // Writes nothing, so the result keeps whatever the caller put there.
  kBase.pfnInterpolate = [](float, const NiAnimationKey*, const NiAnimationKey*, void*) {};
  NiKeyFamilyTables::RegisterKeyKind(FLOATKEY, BASEKEY, kBase);

  Kind kLin = NiTPlainKind<NiLinFloatKey, 8>(&FloatBaseIsEqual);
  kLin.pfnInterpolate = &FloatLinInterpolate;
  kLin.pfnInsertKey = &LinInsert;
  NiKeyFamilyTables::RegisterKeyKind(FLOATKEY, LINKEY, kLin);

  Kind kBez = NiTPlainKind<NiBezFloatKey, 16>(&FloatBaseIsEqual);
  kBez.pfnInterpolate = &HermiteInterpolate<NiBezFloatKey>;
  // Replaces the base comparison, which would call keys equal that differ only in their tangents.
  kBez.pfnIsEqual = &FloatBezIsEqual;
  kBez.pfnInsertKey = &BezInsert;
  NiKeyFamilyTables::RegisterKeyKind(FLOATKEY, BEZKEY, kBez);

  Kind kTCB = NiTPlainKind<NiTCBFloatKey, 20>(&FloatBaseIsEqual);
  kTCB.pfnInterpolate = &HermiteInterpolate<NiTCBFloatKey>;
  kTCB.pfnIsEqual = &FloatTCBIsEqual;
  kTCB.pfnInsertKey = &TCBInsert;
  kTCB.pfnFillDerivedValues = &FloatTCBFill;
  NiKeyFamilyTables::RegisterKeyKind(FLOATKEY, TCBKEY, kTCB);

  Kind kHold = NiTPlainKind<NiHoldFloatKey, 8>(&FloatBaseIsEqual);
  kHold.pfnInterpolate = &FloatHoldInterpolate;
  kHold.pfnInsertKey = &HoldInsert;
  NiKeyFamilyTables::RegisterKeyKind(FLOATKEY, HOLDKEY, kHold);
}
