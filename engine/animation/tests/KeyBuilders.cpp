/*
 * Turns short lists of time and value pairs into the key arrays that animation data takes. The
 * typed builders differ only in content, key class and value setter, and share one template that
 * allocates, fills and completes the array through the key family tables. Euler keys instead nest
 * one float array per axis in a single key. Results are raw arrays, and no pointer to them is kept
 * here.
 */
#include "KeyBuilders.h"

#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiColorKey.h"
#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/animation/NiPosKey.h"

namespace animtest {

namespace {

template <class K, class V, class Set>
NiAnimationKey* Build(NiAnimationKey::KeyContent eContent, NiAnimationKey::KeyType eType,
                      std::initializer_list<std::pair<float, V>> kKeys, Set fnSet) {
  // The content and key type must be a pair that the tables have an entry for.
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(eContent, eType);
  NiAnimationKey* pkKeys = pkKind->pfnNewArray(static_cast<uint32_t>(kKeys.size()));
  uint32_t i = 0;
  for (const auto& kKey : kKeys) {
    // Steps by the kind's own key size, because a Bezier or TCB key is larger than the plain class
    // K. Indexing through a K pointer would land in the middle of a key.
    auto* pkTyped = static_cast<K*>(NiAnimationKey::KeyAt(pkKeys, i++, pkKind->ucKeySize));
    pkTyped->m_fTime = kKey.first;
    fnSet(*pkTyped, kKey.second);
  }
  // Runs once all keys are in, since derived values such as tangents depend on neighbouring keys.
  // By now i equals the number of keys.
  if (pkKind->pfnFillDerivedValues) pkKind->pfnFillDerivedValues(pkKeys, i, pkKind->ucKeySize);
  return pkKeys;
}

}  // namespace

NiAnimationKey* FloatKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, float>> kKeys) {
  return Build<NiFloatKey>(NiAnimationKey::FLOATKEY, eType, kKeys, [](NiFloatKey& k, float v) { k.m_fValue = v; });
}

NiAnimationKey* PosKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, NiPoint3>> kKeys) {
  return Build<NiPosKey>(NiAnimationKey::POSKEY, eType, kKeys, [](NiPosKey& k, const NiPoint3& v) { k.m_Pos = v; });
}

NiAnimationKey* ColorKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, NiColorA>> kKeys) {
  return Build<NiColorKey>(NiAnimationKey::COLORKEY, eType, kKeys,
                           [](NiColorKey& k, const NiColorA& v) { k.m_Color = v; });
}

NiAnimationKey* RotKeys(NiAnimationKey::KeyType eType, std::initializer_list<std::pair<float, NiQuaternion>> kKeys) {
  return Build<NiRotKey>(NiAnimationKey::ROTKEY, eType, kKeys,
                         [](NiRotKey& k, const NiQuaternion& v) { k.m_kQuat = v; });
}

NiAnimationKey* BoolKeys(std::initializer_list<std::pair<float, bool>> kKeys) {
  return Build<NiBoolKey>(NiAnimationKey::BOOLKEY, NiAnimationKey::HOLDKEY, kKeys,
                          [](NiBoolKey& k, bool v) { k.m_bBool = v; });
}

NiAnimationKey* EulerKey(std::initializer_list<std::pair<float, float>> kX,
                         std::initializer_list<std::pair<float, float>> kY,
                         std::initializer_list<std::pair<float, float>> kZ) {
  auto* pkKey = new NiEulerRotKey[1]();
  uint32_t uiAxis = 0;
  for (const auto& kAxis : {kX, kY, kZ}) {
    // An empty axis is skipped but still counted, so with keys for X and Z only, Z remains axis 2.
    if (kAxis.size()) {
      pkKey->SetAxisType(uiAxis, NiAnimationKey::LINKEY);
      pkKey->SetAxisKeys(uiAxis, static_cast<uint32_t>(kAxis.size()), FloatKeys(NiAnimationKey::LINKEY, kAxis));
    }
    ++uiAxis;
  }
  return pkKey;
}

}  // namespace animtest
