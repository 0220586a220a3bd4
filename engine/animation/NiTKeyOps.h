#pragma once
// Operations every key kind shares, written once over the kind's record
// type K; each key family's source instantiates them for its own kinds.
#include <cstdint>
#include <new>
#include <type_traits>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/scene/NiNIFStream.h"

// Arrays of the plain kinds are raw blocks of value-initialised keys, so
// that any kind of the content can release them: data objects may hold keys
// under the base type, whose kind knows no record of its own.
template <class K>
NiAnimationKey* NiTNewKeyArray(uint32_t uiCount) {
  static_assert(std::is_trivially_destructible<K>::value, "plain key records only");
  void* pvBlock = ::operator new[](sizeof(K) * static_cast<size_t>(uiCount));
  K* pkKeys = static_cast<K*>(pvBlock);
  for (uint32_t i = 0; i < uiCount; ++i) new (&pkKeys[i]) K();
  return pkKeys;
}

inline void NiDeleteKeyArray(NiAnimationKey* pkKeys) { ::operator delete[](pkKeys); }

template <class K>
void NiTCopyKey(NiAnimationKey* pkDest, const NiAnimationKey* pkSource) {
  *static_cast<K*>(pkDest) = *static_cast<const K*>(pkSource);
}

// A new array of uiCount keys each read by K::Load, or null (load failed)
// when the file has fewer than uiStreamSize bytes per key left.
template <class K>
NiAnimationKey* NiTCreateKeysFromStream(NiNIFStream& kStream, uint32_t uiCount, uint32_t uiStreamSize);

template <class K>
void NiTSaveKeyArray(NiNIFStream& kStream, const NiAnimationKey* pkKeys, uint32_t uiCount) {
  const K* pkTyped = static_cast<const K*>(pkKeys);
  for (uint32_t i = 0; i < uiCount; ++i) pkTyped[i].Save(kStream);
}

// The value at fTime through the kind's interpolation, the search hint
// kept by the caller (see NiAnimationKey::FindSegment).
template <class V>
V NiTInterpolateKeys(NiAnimationKey::KeyContent eContent, float fTime, const NiAnimationKey* pkKeys, uint32_t uiType,
                     uint32_t uiCount, uint32_t& uiLastIndex, uint8_t ucSize, V (*pfnValueOf)(const NiAnimationKey*),
                     const V& kDefault) {
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(eContent, uiType);
  if (!pkKeys || uiCount == 0 || !pkKind || !pkKind->pfnInterpolate) return kDefault;
  uint32_t uiFirst = 0;
  float fS = 0.0f;
  if (!NiAnimationKey::FindSegment(fTime, pkKeys, uiCount, ucSize, uiLastIndex, uiFirst, fS)) {
    return pfnValueOf(NiAnimationKey::KeyAt(pkKeys, uiFirst, ucSize));
  }
  V kResult = kDefault;
  pkKind->pfnInterpolate(fS, NiAnimationKey::KeyAt(pkKeys, uiFirst, ucSize),
                         NiAnimationKey::KeyAt(pkKeys, uiFirst + 1, ucSize), &kResult);
  return kResult;
}

// The default for no keys, the end values outside the keys' times.
template <class V>
V NiTInterpolateKeysClamped(NiAnimationKey::KeyContent eContent, float fTime, const NiAnimationKey* pkKeys,
                            uint32_t uiType, uint32_t uiCount, uint8_t ucSize, V (*pfnValueOf)(const NiAnimationKey*),
                            const V& kDefault) {
  if (!pkKeys || uiCount == 0) return kDefault;
  if (fTime < pkKeys->m_fTime) return pfnValueOf(pkKeys);
  const NiAnimationKey* pkLast = NiAnimationKey::KeyAt(pkKeys, uiCount - 1, ucSize);
  if (fTime > pkLast->m_fTime) return pfnValueOf(pkLast);
  uint32_t uiLastIndex = 0;
  return NiTInterpolateKeys(eContent, fTime, pkKeys, uiType, uiCount, uiLastIndex, ucSize, pfnValueOf, kDefault);
}


template <class K>
NiAnimationKey* NiTCreateKeysFromStream(NiNIFStream& kStream, uint32_t uiCount, uint32_t uiStreamSize) {
  if (uiCount == 0 || !kStream.CheckArraySize(uiCount, uiStreamSize)) return nullptr;
  K* pkKeys = static_cast<K*>(NiTNewKeyArray<K>(uiCount));
  for (uint32_t i = 0; i < uiCount; ++i) pkKeys[i].Load(kStream);
  return pkKeys;
}

// Inserts a key at fTime whose value lies on the existing curve (K's
// SetValueFromCurve); pfnComplete, when given, finishes the kind's own
// fields over the new array. False when a key has that time already.
template <class K>
bool NiTInsertKey(NiAnimationKey::KeyContent eContent, uint32_t uiType, float fTime, NiAnimationKey*& rpkKeys,
                  uint32_t& ruiCount, void (*pfnComplete)(K* pkNew, uint32_t uiPos, uint32_t uiNewCount)) {
  const NiKeyFamilyTables::Kind& kKind = *NiKeyFamilyTables::GetKind(eContent, uiType);
  uint32_t uiPos = 0;
  NiAnimationKey* pkNew = NiKeyFamilyTables::MakeRoomForKey(kKind, fTime, rpkKeys, ruiCount, uiPos);
  if (!pkNew) return false;
  K* pkTyped = static_cast<K*>(pkNew);
  pkTyped[uiPos].SetValueFromCurve(rpkKeys, uiType, ruiCount, kKind.ucKeySize);
  if (pfnComplete) pfnComplete(pkTyped, uiPos, ruiCount + 1);
  if (rpkKeys) kKind.pfnDeleteArray(rpkKeys);
  rpkKeys = pkNew;
  ++ruiCount;
  return true;
}

// The operations of a kind whose records are plain values: read and written
// key by key (STREAM_SIZE bytes each in a file), copied by assignment.
template <class K, uint32_t STREAM_SIZE>
NiKeyFamilyTables::Kind NiTPlainKind(bool (*pfnIsEqual)(const NiAnimationKey&, const NiAnimationKey&)) {
  NiKeyFamilyTables::Kind kKind;
  kKind.pfnCreateFromStream = [](NiNIFStream& kStream, uint32_t uiCount) -> NiAnimationKey* {
    return NiTCreateKeysFromStream<K>(kStream, uiCount, STREAM_SIZE);
  };
  kKind.pfnIsEqual = pfnIsEqual;
  kKind.pfnCopyKey = &NiTCopyKey<K>;
  kKind.pfnNewArray = &NiTNewKeyArray<K>;
  kKind.pfnDeleteArray = &NiDeleteKeyArray;
  kKind.pfnSaveArray = &NiTSaveKeyArray<K>;
  kKind.ucKeySize = sizeof(K);
  return kKind;
}

// A content's base kind: never built, read, written or copied, only
// compared and released.
inline NiKeyFamilyTables::Kind NiBaseKind(NiKeyFamilyTables::Kind kKind) {
  kKind.pfnCreateFromStream = nullptr;
  kKind.pfnNewArray = nullptr;
  kKind.pfnSaveArray = nullptr;
  kKind.pfnInsertKey = nullptr;
  kKind.pfnFillDerivedValues = nullptr;
  kKind.pfnCopyKey = [](NiAnimationKey*, const NiAnimationKey*) {};
  return kKind;
}
