/*
 * Evaluates curves of bool keys and fills in the function tables for the base and hold kinds.
 * InterpolateKeys and InterpolateKeysClamped hand the work to shared templates, which receive
 * ValueOf to read a key and g_bDefault as the default value. RegisterKinds stores the callbacks
 * under BOOLKEY, so it has to run before those kinds are looked up.
 */
#include "engine/animation/NiBoolKey.h"

#include "engine/animation/NiTKeyOps.h"

namespace {

bool g_bDefault = false;

using Kind = NiKeyFamilyTables::Kind;

void WriteDefault(float, const NiAnimationKey*, const NiAnimationKey*, void* pvResult) {
  *static_cast<bool*>(pvResult) = g_bDefault;
}

// Steps instead of blending: an fS of 0.0 or 0.99 gives the first key's value and 1.0 gives the
// second's, so the switch falls exactly on the later key.
void BoolHoldInterpolate(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) {
  *static_cast<bool*>(pvResult) = NiBoolKey::ValueOf(fS < 1.0f ? pkKey0 : pkKey1);
}

bool BoolIsEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  return kA.m_fTime == kB.m_fTime && NiBoolKey::ValueOf(&kA) == NiBoolKey::ValueOf(&kB);
}

}  // namespace

bool NiBoolKey::InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                uint32_t& uiLastIndex, uint8_t ucSize) {
  return NiTInterpolateKeys(BOOLKEY, fTime, pkKeys, uiType, uiCount, uiLastIndex, ucSize, &ValueOf, g_bDefault);
}

bool NiBoolKey::InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                       uint8_t ucSize) {
  return NiTInterpolateKeysClamped(BOOLKEY, fTime, pkKeys, uiType, uiCount, ucSize, &ValueOf, g_bDefault);
}

void NiBoolKey::SetDefaultValue(bool bValue) { g_bDefault = bValue; }

// Resamples this key from another curve at its own m_fTime, which stays as it was.
void NiBoolKey::SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize) {
  m_bBool = InterpolateKeysClamped(m_fTime, pkKeys, uiType, uiCount, ucSize);
}

void NiBoolKey::Load(NiNIFStream& kStream) {
  LoadKeyTime(kStream);
  kStream.ReadBool(m_bBool);
}

void NiBoolKey::Save(NiNIFStream& kStream) const {
  SaveKeyTime(kStream);
  kStream.WriteBool(m_bBool);
}

void NiBoolKey::RegisterKinds() {
  Kind kBase = NiBaseKind(NiTPlainKind<NiBoolKey, 5>(&BoolIsEqual));
  kBase.pfnCurvature = [](const NiAnimationKey*, uint32_t) { return 0.0f; };
  // The base kind does not read the keys here: the value, D1 and D2 slots all write the current
  // default.
  kBase.pfnInterpolate = &WriteDefault;
  kBase.pfnInterpolateD1 = &WriteDefault;
  kBase.pfnInterpolateD2 = &WriteDefault;
  NiKeyFamilyTables::RegisterKeyKind(BOOLKEY, BASEKEY, kBase);

  Kind kHold = NiTPlainKind<NiHoldBoolKey, 5>(&BoolIsEqual);
  kHold.pfnInterpolate = &BoolHoldInterpolate;
  kHold.pfnInsertKey = [](float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
    return NiTInsertKey<NiHoldBoolKey>(BOOLKEY, HOLDKEY, fTime, rpkKeys, ruiCount, nullptr);
  };
  NiKeyFamilyTables::RegisterKeyKind(BOOLKEY, HOLDKEY, kHold);
}
