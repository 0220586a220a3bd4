/*
 * Interpolates, compares, inserts and streams rotation keys. RegisterKinds packs the local
 * functions into one Kind per key type and enters them in NiKeyFamilyTables under ROTKEY.
 * InterpolateKeys answers Euler keys itself and passes the other types to the shared key template,
 * with g_kRotDefault as the common fallback. Bezier and TCB interpolation read control quaternions
 * that are not part of the stream, so the fill functions have to run after keys are loaded or
 * changed.
 */
#include "engine/animation/NiRotKey.h"

#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiTKeyOps.h"

namespace {

NiQuaternion g_kRotDefault = NiQuaternion::IDENTITY;

using Kind = NiKeyFamilyTables::Kind;

// The untyped result pointer has to point at a NiQuaternion.
NiQuaternion& RotOut(void* pvResult) { return *static_cast<NiQuaternion*>(pvResult); }

void RotLinInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  RotOut(pvResult) = NiQuaternion::FastSlerp(fS, NiRotKey::ValueOf(pkKey0), NiRotKey::ValueOf(pkKey1));
}

void RotHoldInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  // The first key's value holds over the whole interval; at exactly 1 the second key takes over,
  // so its own time shows its own value.
  RotOut(pvResult) = NiRotKey::ValueOf(fS < 1.0f ? pkKey0 : pkKey1);
}

void BezInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  const auto& kA = *static_cast<const NiBezRotKey*>(pkKey0);
  const auto& kB = *static_cast<const NiBezRotKey*>(pkKey1);
  // A Bezier key has a single control, used both for the interval before it and for the one after
  // it.
  RotOut(pvResult) = NiQuaternion::SquadInterpolate(fS, kA.m_kQuat, kA.m_kIntQuat, kB.m_kIntQuat, kB.m_kQuat);
}

void TCBInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  const auto& kA = *static_cast<const NiTCBRotKey*>(pkKey0);
  const auto& kB = *static_cast<const NiTCBRotKey*>(pkKey1);
  // The curve leaves the first key by its m_kA and reaches the second by its m_kB; the other two
  // controls belong to the neighbouring intervals.
  RotOut(pvResult) = NiQuaternion::SquadInterpolate(fS, kA.m_kQuat, kA.m_kA, kB.m_kB, kB.m_kQuat);
}

bool RotBaseIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  return kA.m_fTime == kB.m_fTime && NiRotKey::ValueOf(&kA) == NiRotKey::ValueOf(&kB);
}

// The derived control counts too, so keys with the same time and rotation still differ when their
// neighbours gave them different controls.
bool RotBezIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  return RotBaseIsEqual(kA, kB) &&
         static_cast<const NiBezRotKey&>(kA).m_kIntQuat == static_cast<const NiBezRotKey&>(kB).m_kIntQuat;
}

bool RotTCBIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  const auto& kL = static_cast<const NiTCBRotKey&>(kA);
  const auto& kR = static_cast<const NiTCBRotKey&>(kB);
  return RotBaseIsEqual(kA, kB) && kL.m_fTension == kR.m_fTension && kL.m_fContinuity == kR.m_fContinuity &&
         kL.m_fBias == kR.m_fBias && kL.m_kA == kR.m_kA && kL.m_kB == kR.m_kB;
}

// Consecutive keys into one hemisphere, so interpolation takes the short
// way; then w clamped into [-1, 1] for the logarithm.
void FillHemispheres(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize) {
  // The test k + 1 < uiCount also copes with an empty array, where uiCount - 1 would wrap around.
  for (uint32_t k = 0; k + 1 < uiCount; ++k) {
    auto* pkThis = static_cast<NiRotKey*>(NiAnimationKey::KeyAt(pkKeys, k, ucSize));
    auto* pkNext = static_cast<NiRotKey*>(NiAnimationKey::KeyAt(pkKeys, k + 1, ucSize));
    // A quaternion and its negative are the same rotation. Each key is compared with its already
    // adjusted predecessor: if the stored neighbours have dot products -0.9 and 0.8, the second
    // key is negated, the third then gives -0.8 and is negated as well.
    if (NiQuaternion::Dot(pkThis->m_kQuat, pkNext->m_kQuat) < 0.0f) pkNext->m_kQuat = -pkNext->m_kQuat;
  }
  for (uint32_t k = 0; k < uiCount; ++k) {
    float& fW = static_cast<NiRotKey*>(NiAnimationKey::KeyAt(pkKeys, k, ucSize))->m_kQuat.w;
    fW = fW > 1.0f ? 1.0f : (fW < -1.0f ? -1.0f : fW);
  }
}

void RotBezFill(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize) {
  // A single key has no interval, so its control stays as it was.
  if (uiCount < 2) return;
  FillHemispheres(pkKeys, uiCount, ucSize);
  // pkTyped steps by sizeof(NiBezRotKey) while FillHemispheres steps by ucSize, so the two must be
  // equal.
  auto* pkTyped = static_cast<NiBezRotKey*>(pkKeys);
  for (uint32_t k = 0; k < uiCount; ++k) {
    // An end key stands in for its own missing neighbour. The hemisphere pass has to come first,
    // because the controls are built from the adjusted signs.
    const NiQuaternion& kPrev = pkTyped[k > 0 ? k - 1 : 0].m_kQuat;
    const NiQuaternion& kNext = pkTyped[k + 1 < uiCount ? k + 1 : k].m_kQuat;
    pkTyped[k].m_kIntQuat = NiQuaternion::SquadControlPoint(kPrev, pkTyped[k].m_kQuat, kNext);
  }
}

void RotTCBFill(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize) {
  if (uiCount < 2) return;
  FillHemispheres(pkKeys, uiCount, ucSize);
  auto* pkTyped = static_cast<NiTCBRotKey*>(pkKeys);
  for (uint32_t k = 0; k < uiCount; ++k) {
    NiTCBRotKey& kKey = pkTyped[k];
    // At the first key kPrev is the key itself, so for a unit quaternion kLogPrev is the logarithm
    // of the identity, which is zero; at the last key the same goes for kLogNext.
    const NiTCBRotKey& kPrev = pkTyped[k > 0 ? k - 1 : 0];
    const NiTCBRotKey& kNext = pkTyped[k + 1 < uiCount ? k + 1 : k];
    NiQuaternion kLogPrev = (kPrev.m_kQuat.Conjugate() * kKey.m_kQuat).Logarithm();
    NiQuaternion kLogNext = (kKey.m_kQuat.Conjugate() * kNext.m_kQuat).Logarithm();
    // The weights follow uneven key spacing: times 0, 1 and 4 at tension 0 give the middle key
    // fSpan 4, fWA 0.25 and fWB 0.75. Tension 1 makes both weights 0.
    float fSpan = kNext.m_fTime - kPrev.m_fTime;
    float fOneMinusT = 1.0f - kKey.m_fTension;
    // Keys sharing one time have no interval to weigh by.
    float fWA = fSpan != 0.0f ? (kKey.m_fTime - kPrev.m_fTime) / fSpan * fOneMinusT : 0.5f * fOneMinusT;
    float fWB = fSpan != 0.0f ? (kNext.m_fTime - kKey.m_fTime) / fSpan * fOneMinusT : 0.5f * fOneMinusT;
    float fC = kKey.m_fContinuity, fB = kKey.m_fBias;
    // Continuity and bias divide the influence between the two logarithms. With both at 0 each
    // factor is 1; bias 1 leaves only kLogPrev and bias -1 only kLogNext, in both tangents.
    NiQuaternion kTS = (kLogPrev * ((1.0f + fC) * (1.0f + fB)) + kLogNext * ((1.0f - fC) * (1.0f - fB))) * fWA;
    NiQuaternion kTD = (kLogPrev * ((1.0f - fC) * (1.0f + fB)) + kLogNext * ((1.0f + fC) * (1.0f - fB))) * fWB;
    // Half the gap between tangent and logarithm goes back through Exp and is multiplied onto the
    // key's own rotation.
    kKey.m_kA = kKey.m_kQuat * NiQuaternion::Exp((kTS - kLogNext) * 0.5f);
    kKey.m_kB = kKey.m_kQuat * NiQuaternion::Exp((kLogPrev - kTD) * 0.5f);
  }
}



// STREAM_SIZE is the byte count of a stored key: 20 for the time and four quaternion floats, 32
// with the three TCB parameters. Derived controls do not count.
template <class K, uint32_t STREAM_SIZE>
Kind RotKind() {
  Kind kKind = NiTPlainKind<K, STREAM_SIZE>(&RotBaseIsEqual);
  kKind.pfnFillDerivedValues = &FillHemispheres;
  return kKind;
}

}  // namespace

NiQuaternion NiRotKey::InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                       uint32_t& uiLastIndex, uint8_t ucSize) {
  // An Euler array is read through its first record only, and uiLastIndex stays unchanged.
  if (uiType == EULERANGLEKEY) {
    if (!pkKeys || uiCount == 0) return g_kRotDefault;
    return NiEulerRotKey::Interpolate(fTime, *static_cast<const NiEulerRotKey*>(pkKeys));
  }
  return NiTInterpolateKeys(ROTKEY, fTime, pkKeys, uiType, uiCount, uiLastIndex, ucSize, &ValueOf, g_kRotDefault);
}

NiQuaternion NiRotKey::InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType,
                                              uint32_t uiCount, uint8_t ucSize) {
  return NiTInterpolateKeysClamped(ROTKEY, fTime, pkKeys, uiType, uiCount, ucSize, &ValueOf, g_kRotDefault);
}

// Changes the fallback for the whole rotation family, not for one curve.
void NiRotKey::SetDefaultValue(const NiQuaternion& kValue) { g_kRotDefault = kValue; }

void NiRotKey::SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize) {
  // The curve is sampled at the key's own time, so m_fTime has to be set before the call.
  m_kQuat = InterpolateKeysClamped(m_fTime, pkKeys, uiType, uiCount, ucSize);
}

void NiRotKey::Load(NiNIFStream& kStream) {
  LoadKeyTime(kStream);
  // Four floats are read from w onward, so w must stay the first of four adjacent floats in
  // NiQuaternion; Save relies on the same layout.
  kStream.ReadValues(&m_kQuat.w, 4);
}

void NiRotKey::Save(NiNIFStream& kStream) const {
  SaveKeyTime(kStream);
  kStream.WriteValues(&m_kQuat.w, 4);
}

// m_kA and m_kB are not read here; RotTCBFill computes them once the whole array is present.
void NiTCBRotKey::Load(NiNIFStream& kStream) {
  NiRotKey::Load(kStream);
  LoadTCB(kStream, m_fTension, m_fContinuity, m_fBias);
}

void NiTCBRotKey::Save(NiNIFStream& kStream) const {
  NiRotKey::Save(kStream);
  SaveTCB(kStream, m_fTension, m_fContinuity, m_fBias);
}

void NiRotKey::RegisterKinds() {
  Kind kBase = NiBaseKind(RotKind<NiRotKey, 20>());
  // Base keys carry no interpolation rule, so any pair of them gives the identity.
  kBase.pfnInterpolate = [](float, const NiAnimationKey*, const NiAnimationKey*, void* pvResult) {
    RotOut(pvResult) = NiQuaternion::IDENTITY;
  };
  NiKeyFamilyTables::RegisterKeyKind(ROTKEY, BASEKEY, kBase);

  Kind kLin = RotKind<NiLinRotKey, 20>();
  kLin.pfnInterpolate = &RotLinInterpolate;
  // An inserted key can flip the sign of the keys after it, so the hemisphere pass runs again over
  // the whole new array.
  kLin.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiLinRotKey>(ROTKEY, LINKEY, fTime, rpkKeys, ruiCount, [](NiLinRotKey* pkNew, uint32_t, uint32_t uiNew) {
      FillHemispheres(pkNew, uiNew, sizeof(NiLinRotKey));
    });
  };
  NiKeyFamilyTables::RegisterKeyKind(ROTKEY, LINKEY, kLin);

  Kind kBez = RotKind<NiBezRotKey, 20>();
  kBez.pfnInterpolate = &BezInterpolate;
  kBez.pfnIsEqual = &RotBezIsEqual;
  // A new key becomes the neighbour of the keys on either side and changes their controls, hence
  // the refill after insertion.
  kBez.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiBezRotKey>(ROTKEY, BEZKEY, fTime, rpkKeys, ruiCount, [](NiBezRotKey* pkNew, uint32_t, uint32_t uiNew) {
      RotBezFill(pkNew, uiNew, sizeof(NiBezRotKey));
    });
  };
  // Replaces the plain hemisphere pass set by RotKind; RotBezFill runs that pass itself.
  kBez.pfnFillDerivedValues = &RotBezFill;
  NiKeyFamilyTables::RegisterKeyKind(ROTKEY, BEZKEY, kBez);

  Kind kTCB = RotKind<NiTCBRotKey, 32>();
  kTCB.pfnInterpolate = &TCBInterpolate;
  kTCB.pfnIsEqual = &RotTCBIsEqual;
  kTCB.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiTCBRotKey>(ROTKEY, TCBKEY, fTime, rpkKeys, ruiCount, [](NiTCBRotKey* pkNew, uint32_t, uint32_t uiNew) {
      RotTCBFill(pkNew, uiNew, sizeof(NiTCBRotKey));
    });
  };
  kTCB.pfnFillDerivedValues = &RotTCBFill;
  NiKeyFamilyTables::RegisterKeyKind(ROTKEY, TCBKEY, kTCB);

  Kind kHold = RotKind<NiHoldRotKey, 20>();
  kHold.pfnInterpolate = &RotHoldInterpolate;
  kHold.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiHoldRotKey>(ROTKEY, HOLDKEY, fTime, rpkKeys, ruiCount, [](NiHoldRotKey* pkNew, uint32_t, uint32_t uiNew) {
      FillHemispheres(pkNew, uiNew, sizeof(NiHoldRotKey));
    });
  };
  NiKeyFamilyTables::RegisterKeyKind(ROTKEY, HOLDKEY, kHold);
}
