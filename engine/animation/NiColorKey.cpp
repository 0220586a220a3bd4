/*
 * Evaluates colour curves and registers the base, linear and hold colour kinds. Curve calls go
 * through shared templates that receive ValueOf and g_kColorDefault, while the interpolation
 * callbacks write their result through an untyped pointer that ColorOut turns back into a colour.
 * RegisterKinds has to run before those kinds are looked up.
 */
#include "engine/animation/NiColorKey.h"

#include "engine/animation/NiTKeyOps.h"

namespace {

NiColorA g_kColorDefault(0.0f, 0.0f, 0.0f, 1.0f);

using Kind = NiKeyFamilyTables::Kind;

// pvResult must point to a live NiColorA, since the cast checks nothing.
NiColorA& ColorOut(void* pvResult) { return *static_cast<NiColorA*>(pvResult); }

void ColorLinInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  // Both colours are copied before the write, so pvResult may even point into one of the keys.
  NiColorA kA = NiColorKey::ValueOf(pkKey0), kB = NiColorKey::ValueOf(pkKey1);
  // With fS at 0.25, reds of 0.2 and 1.0 give 0.2 * 0.75 + 1.0 * 0.25 = 0.4; alpha is blended the
  // same way.
  float fT = 1.0f - fS;
  ColorOut(pvResult) =
      NiColorA(kA.r * fT + kB.r * fS, kA.g * fT + kB.g * fS, kA.b * fT + kB.b * fS, kA.a * fT + kB.a * fS);
}

void ColorHoldInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  // Holds the first colour until fS reaches 1.0, then takes the second.
  ColorOut(pvResult) = NiColorKey::ValueOf(fS < 1.0f ? pkKey0 : pkKey1);
}

bool ColorIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  return kA.m_fTime == kB.m_fTime && NiColorKey::ValueOf(&kA) == NiColorKey::ValueOf(&kB);
}


}  // namespace

NiColorA NiColorKey::InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                     uint32_t& uiLastIndex, uint8_t ucSize) {
  return NiTInterpolateKeys(COLORKEY, fTime, pkKeys, uiType, uiCount, uiLastIndex, ucSize, &ValueOf, g_kColorDefault);
}

NiColorA NiColorKey::InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType,
                                            uint32_t uiCount, uint8_t ucSize) {
  return NiTInterpolateKeysClamped(COLORKEY, fTime, pkKeys, uiType, uiCount, ucSize, &ValueOf, g_kColorDefault);
}

void NiColorKey::SetDefaultValue(const NiColorA& kValue) { g_kColorDefault = kValue; }

void NiColorKey::SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize) {
  m_Color = InterpolateKeysClamped(m_fTime, pkKeys, uiType, uiCount, ucSize);
}

void NiColorKey::Load(NiNIFStream& kStream) {
  LoadKeyTime(kStream);
  // Reads r, g, b and a as one run of four values, so NiColorA must keep them adjacent and in that
  // order.
  kStream.ReadValues(&m_Color.r, 4);
}

void NiColorKey::Save(NiNIFStream& kStream) const {
  SaveKeyTime(kStream);
  kStream.WriteValues(&m_Color.r, 4);
}

void NiColorKey::RegisterKinds() {
  Kind kBase = NiBaseKind(NiTPlainKind<NiColorKey, 20>(&ColorIsEqual));
  kBase.pfnInterpolate = [](float, const NiAnimationKey*, const NiAnimationKey*, void* pvResult) {
    ColorOut(pvResult) = NiColorA(0.0f, 0.0f, 0.0f, 1.0f);
  };
  NiKeyFamilyTables::RegisterKeyKind(COLORKEY, BASEKEY, kBase);

  Kind kLin = NiTPlainKind<NiLinColorKey, 20>(&ColorIsEqual);
  kLin.pfnInterpolate = &ColorLinInterpolate;
  // Inserts with the kind's own class and LINKEY, so the new key matches the rest of the array.
  kLin.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiLinColorKey>(COLORKEY, LINKEY, fTime, rpkKeys, ruiCount, nullptr);
  };
  NiKeyFamilyTables::RegisterKeyKind(COLORKEY, LINKEY, kLin);

  Kind kHold = NiTPlainKind<NiHoldColorKey, 20>(&ColorIsEqual);
  kHold.pfnInterpolate = &ColorHoldInterpolate;
  kHold.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiHoldColorKey>(COLORKEY, HOLDKEY, fTime, rpkKeys, ruiCount, nullptr);
  };
  NiKeyFamilyTables::RegisterKeyKind(COLORKEY, HOLDKEY, kHold);
}
