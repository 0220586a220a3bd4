/*
 * Keeps one table of operations per key kind and runs the generic array work on top of it:
 * loading, releasing, inserting and cutting out keys. Each lookup goes through GetKind, which
 * first makes sure the kinds are registered, so the helpers below work from any starting point.
 * Arrays are walked by the key size of their kind, since keys of different kinds differ in size
 * behind the same base pointer. Returned arrays are new ones, and the source array is never
 * released here.
 */
#include "engine/animation/NiKeyFamilyTables.h"

#include <mutex>

#include "engine/animation/NiBoolKey.h"
#include "engine/animation/NiColorKey.h"
#include "engine/animation/NiEulerRotKey.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiRotKey.h"
#include "engine/scene/NiNIFStream.h"

namespace {

NiKeyFamilyTables::Kind g_akKinds[NiAnimationKey::NUMKEYCONTENTS * NiAnimationKey::NUMKEYTYPES];
bool g_abRegistered[NiAnimationKey::NUMKEYCONTENTS * NiAnimationKey::NUMKEYTYPES] = {};

}  // namespace

// Runs the registrations once, while other threads asking at the same time wait. Code run from
// here must not call GetKind, since that would enter the same once flag again and hang.
void NiKeyFamilyTables::RegisterAllKinds() {
  static std::once_flag s_kOnce;
  std::call_once(s_kOnce, [] {
    NiFloatKey::RegisterKinds();
    NiPosKey::RegisterKinds();
    NiRotKey::RegisterKinds();
    NiEulerRotKey::RegisterKind();
    NiColorKey::RegisterKinds();
    NiBoolKey::RegisterKinds();
  });
}

bool NiKeyFamilyTables::RegisterKeyKind(KeyContent eContent, KeyType eType, const Kind& kKind) {
  uint32_t uiSlot = eContent * NiAnimationKey::NUMKEYTYPES + eType;
  if (uiSlot >= SLOTS || g_abRegistered[uiSlot]) return false;
  g_akKinds[uiSlot] = kKind;
  g_abRegistered[uiSlot] = true;
  return true;
}

// Content and type are checked apart because a type that is too large would land in the next
// content's row: with 6 types, content 0 and type 6 give slot 6, which belongs to content 1.
const NiKeyFamilyTables::Kind* NiKeyFamilyTables::GetKind(uint32_t uiContent, uint32_t uiType) {
  RegisterAllKinds();
  if (uiContent >= NiAnimationKey::NUMKEYCONTENTS || uiType >= NiAnimationKey::NUMKEYTYPES) return nullptr;
  uint32_t uiSlot = uiContent * NiAnimationKey::NUMKEYTYPES + uiType;
  return g_abRegistered[uiSlot] ? &g_akKinds[uiSlot] : nullptr;
}

uint8_t NiKeyFamilyTables::GetKeySize(uint32_t uiContent, uint32_t uiType) {
  const Kind* pkKind = GetKind(uiContent, uiType);
  return pkKind ? pkKind->ucKeySize : 0;
}

void NiKeyFamilyTables::DeleteArray(uint32_t uiContent, uint32_t uiType, NiAnimationKey* pkKeys) {
  const Kind* pkKind = GetKind(uiContent, uiType);
  if (pkKeys && pkKind && pkKind->pfnDeleteArray) pkKind->pfnDeleteArray(pkKeys);
}

NiAnimationKey* NiKeyFamilyTables::LoadArray(NiNIFStream& kStream, uint32_t uiContent, uint32_t uiType,
                                             uint32_t uiCount) {
  const Kind* pkKind = GetKind(uiContent, uiType);
  if (!pkKind || !pkKind->pfnCreateFromStream) {
    kStream.SetDamaged("Key type that no file can hold.");
    return nullptr;
  }
  NiAnimationKey* pkKeys = pkKind->pfnCreateFromStream(kStream, uiCount);
  // An array that was built although the load failed part way is released here, so the caller gets
  // either a complete array or null.
  if (!pkKeys || !kStream.LoadFailed()) return pkKeys;
  pkKind->pfnDeleteArray(pkKeys);
  return nullptr;
}

NiAnimationKey* NiKeyFamilyTables::MakeRoomForKey(const Kind& kKind, float fTime, const NiAnimationKey* pkKeys,
                                                  uint32_t uiCount, uint32_t& uiPos) {
  if (!NiAnimationKey::FindInsertPosition(fTime, pkKeys, uiCount, kKind.ucKeySize, uiPos)) return nullptr;
  NiAnimationKey* pkNew = kKind.pfnNewArray(uiCount + 1);
  for (uint32_t i = 0; i < uiCount; ++i) {
    // Keys from uiPos on move up by one. With three keys and uiPos 1 they go to 0, 2 and 3,
    // leaving 1 free.
    uint32_t uiTo = i < uiPos ? i : i + 1;
    kKind.pfnCopyKey(NiAnimationKey::KeyAt(pkNew, uiTo, kKind.ucKeySize),
                     NiAnimationKey::KeyAt(pkKeys, i, kKind.ucKeySize));
  }
  NiAnimationKey::KeyAt(pkNew, uiPos, kKind.ucKeySize)->m_fTime = fTime;
  return pkNew;
}

void NiKeyFamilyTables::EnsureKeysAtEnds(KeyContent eContent, KeyType eType, NiAnimationKey*& pkKeys,
                                         uint32_t& uiCount, float fStart, float fEnd) {
  if (eContent == NiAnimationKey::ROTKEY && eType == NiAnimationKey::EULERANGLEKEY) {
    if (pkKeys) NiEulerRotKey::EnsureAxisKeysAtEnds(*static_cast<NiEulerRotKey*>(pkKeys), fStart, fEnd);
    return;
  }
  const Kind* pkKind = GetKind(eContent, eType);
  if (!pkKind || !pkKind->pfnInsertKey) return;
  // The count is tested first, so the key pointer of an empty array is not read.
  if (uiCount == 1 && pkKeys->m_fTime == fStart) return;
  pkKind->pfnInsertKey(fStart, pkKeys, uiCount);
  pkKind->pfnInsertKey(fEnd, pkKeys, uiCount);
}

NiAnimationKey* NiKeyFamilyTables::CopyKeysInRange(KeyContent eContent, KeyType eType, const NiAnimationKey* pkKeys,
                                                   uint32_t uiCount, float fBegin, float fEnd, uint32_t& uiNewCount) {
  uiNewCount = 0;
  if (eContent == NiAnimationKey::ROTKEY && eType == NiAnimationKey::EULERANGLEKEY) {
    if (!pkKeys || uiCount == 0) return nullptr;
    uiNewCount = 1;
    return NiEulerRotKey::CopyAxesInRange(*static_cast<const NiEulerRotKey*>(pkKeys), fBegin, fEnd);
  }
  const Kind* pkKind = GetKind(eContent, eType);
  if (!pkKind || !pkKind->pfnNewArray) return nullptr;
  uint8_t ucSize = pkKind->ucKeySize;
  // Relies on ascending times. For times 0, 1, 2, 3 and the range [1, 2], uiFirst becomes 1 and
  // uiEnd 3, giving two keys at times 0 and 1. When no key reaches fBegin, uiFirst stays at
  // uiCount and the test below returns null.
  uint32_t uiFirst = uiCount, uiEnd = 0;
  for (uint32_t i = 0; i < uiCount; ++i) {
    float fTime = NiAnimationKey::KeyAt(pkKeys, i, ucSize)->m_fTime;
    if (fTime > fEnd) break;
    if (fTime >= fBegin && uiFirst == uiCount) uiFirst = i;
    uiEnd = i + 1;
  }
  if (uiFirst >= uiEnd) return nullptr;
  uiNewCount = uiEnd - uiFirst;
  NiAnimationKey* pkNew = pkKind->pfnNewArray(uiNewCount);
  for (uint32_t i = 0; i < uiNewCount; ++i) {
    NiAnimationKey* pkTo = NiAnimationKey::KeyAt(pkNew, i, ucSize);
    pkKind->pfnCopyKey(pkTo, NiAnimationKey::KeyAt(pkKeys, uiFirst + i, ucSize));
    pkTo->m_fTime -= fBegin;
  }
  return pkNew;
}
