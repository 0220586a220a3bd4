/*
 * Stores a rotation as three separate float key arrays and evaluates, edits, copies, compares and
 * streams them. RegisterKind puts the functions of the anonymous namespace into the key family
 * tables, so code that holds NiAnimationKey pointers reaches this type through them; most of those
 * functions cast and forward to a member. The members in turn look up the float kind of each axis
 * and let it handle that axis's array. Count, type, key size, pointer and search hint of an axis
 * describe one array and have to change together.
 */
#include "engine/animation/NiEulerRotKey.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiTKeyOps.h"

namespace {

constexpr uint32_t VERSION_WITHOUT_PAD = 0x0A010068;  // 10.1.0.104
// Three axis counts at least.
constexpr uint32_t MIN_STREAM_SIZE = 12;

using Kind = NiKeyFamilyTables::Kind;

// The result can be null, and callers test it, and the function pointer they need, before relying
// on an axis's kind.
const Kind* AxisKind(uint32_t uiType) { return NiKeyFamilyTables::GetKind(NiAnimationKey::FLOATKEY, uiType); }

NiAnimationKey* CreateFromStream(NiNIFStream& kStream, uint32_t uiCount) {
  // The count comes from the file, so it is checked before it sizes an allocation. The smallest
  // key is three 4-byte counts, all zero, which makes 12 bytes.
  if (uiCount == 0 || !kStream.CheckArraySize(uiCount, MIN_STREAM_SIZE)) return nullptr;
  auto* pkKeys = new NiEulerRotKey[uiCount]();
  // A failure part way ends the loop but still returns the array; the remaining keys then have no
  // axis arrays.
  for (uint32_t i = 0; i < uiCount && !kStream.LoadFailed(); ++i) pkKeys[i].Load(kStream);
  return pkKeys;
}

void SaveArray(NiNIFStream& kStream, const NiAnimationKey* pkKeys, uint32_t uiCount) {
  // The cast comes before the indexing because pkKeys[i] would step by the size of the base type.
  const auto* pkTyped = static_cast<const NiEulerRotKey*>(pkKeys);
  for (uint32_t i = 0; i < uiCount; ++i) pkTyped[i].Save(kStream);
}

bool KeysEqual(const NiAnimationKey& kA, const NiAnimationKey& kB) {
  return static_cast<const NiEulerRotKey&>(kA).IsEqual(static_cast<const NiEulerRotKey&>(kB));
}

// pkDest has to be a constructed key, since CopyAxesFrom first releases the arrays it holds.
void CopyKey(NiAnimationKey* pkDest, const NiAnimationKey* pkSource) {
  static_cast<NiEulerRotKey*>(pkDest)->CopyAxesFrom(*static_cast<const NiEulerRotKey*>(pkSource));
}

void FillDerivedValues(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t) {
  auto* pkTyped = static_cast<NiEulerRotKey*>(pkKeys);
  for (uint32_t i = 0; i < uiCount; ++i) {
    for (uint32_t uiAxis = 0; uiAxis < NiEulerRotKey::AXES; ++uiAxis) {
      const Kind* pkKind = AxisKind(pkTyped[i].GetType(uiAxis));
      if (pkTyped[i].GetNumKeys(uiAxis) && pkKind && pkKind->pfnFillDerivedValues) {
        // The size passed on is that of the axis's float kind, not of this record, because the
        // axis array holds keys of that kind.
        pkKind->pfnFillDerivedValues(pkTyped[i].GetKeys(uiAxis), pkTyped[i].GetNumKeys(uiAxis), pkKind->ucKeySize);
      }
    }
  }
}

// An empty array first gets one key with no axis keys.
bool InsertKey(float fTime, NiAnimationKey*& rpkKeys, uint32_t& ruiCount) {
  if (!rpkKeys || ruiCount == 0) {
    rpkKeys = new NiEulerRotKey[1]();
    ruiCount = 1;
  }
  // Only the first key is changed, the one that evaluation uses. A key just created above has no
  // axis keys, so the result is false although rpkKeys and ruiCount have changed.
  return static_cast<NiEulerRotKey*>(rpkKeys)->InsertIntoAxes(fTime);
}

}  // namespace

NiQuaternion NiEulerRotKey::Interpolate(float fTime, const NiEulerRotKey& kKey) {
  // An axis without keys keeps the half angle 0, so its cosine is 1 and its sine 0 and it drops
  // out of the product.
  float afHalf[AXES] = {};
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    if (!kKey.m_auiNumKeys[uiAxis]) continue;
    // A quaternion is built from half angles, hence the factor. The search hint is mutable so that
    // it can be passed on from a const key.
    afHalf[uiAxis] = 0.5f * NiFloatKey::InterpolateKeys(fTime, kKey.m_apkKeys[uiAxis], kKey.m_aeType[uiAxis],
                                                        kKey.m_auiNumKeys[uiAxis], kKey.m_auiLastIndex[uiAxis],
                                                        kKey.m_aucKeySize[uiAxis]);
  }
  float fCX = std::cos(afHalf[0]), fSX = std::sin(afHalf[0]);
  float fCY = std::cos(afHalf[1]), fSY = std::sin(afHalf[1]);
  float fCZ = std::cos(afHalf[2]), fSZ = std::sin(afHalf[2]);
  // The order is w, x, y, z. With only Z set, to pi/2, the half angle is pi/4 and the result is
  // (0.7071, 0, 0, 0.7071).
  return NiQuaternion(fCX * fCY * fCZ + fSX * fSY * fSZ, fSX * fCY * fCZ - fCX * fSY * fSZ,
                      fCX * fSY * fCZ + fSX * fCY * fSZ, fCX * fCY * fSZ - fSX * fSY * fCZ);
}

void NiEulerRotKey::EnsureAxisKeysAtEnds(NiEulerRotKey& kKey, float fStart, float fEnd) {
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    if (kKey.m_auiNumKeys[uiAxis]) {
      NiKeyFamilyTables::EnsureKeysAtEnds(FLOATKEY, kKey.m_aeType[uiAxis], kKey.m_apkKeys[uiAxis],
                                          kKey.m_auiNumKeys[uiAxis], fStart, fEnd);
    }
    // A hint found before the keys were edited may name another segment now, so the search starts
    // over from the first key.
    kKey.m_auiLastIndex[uiAxis] = 0;
    kKey.m_aucKeySize[uiAxis] = NiKeyFamilyTables::GetKeySize(FLOATKEY, kKey.m_aeType[uiAxis]);
  }
}

// The caller owns the result. It is allocated as an array of one because arrays of this kind are
// released with delete[].
NiEulerRotKey* NiEulerRotKey::CopyAxesInRange(const NiEulerRotKey& kKey, float fBegin, float fEnd) {
  auto* pkCopy = new NiEulerRotKey[1]();
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    uint32_t uiCount = 0;
    NiAnimationKey* pkAxis = NiKeyFamilyTables::CopyKeysInRange(
        FLOATKEY, kKey.m_aeType[uiAxis], kKey.m_apkKeys[uiAxis], kKey.m_auiNumKeys[uiAxis], fBegin, fEnd, uiCount);
    pkCopy->m_aeType[uiAxis] = kKey.m_aeType[uiAxis];
    pkCopy->m_aucKeySize[uiAxis] = kKey.m_aucKeySize[uiAxis];
    pkCopy->SetAxisKeys(uiAxis, uiCount, pkAxis);
  }
  return pkCopy;
}

bool NiEulerRotKey::InsertIntoAxes(float fTime) {
  bool bInserted = false;
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    const Kind* pkKind = AxisKind(m_aeType[uiAxis]);
    // An axis without keys stays empty, so it goes on adding 0 to the rotation.
    if (!m_auiNumKeys[uiAxis] || !pkKind || !pkKind->pfnInsertKey) continue;
    // The kind receives pointer and count by reference and can replace both. An axis that takes no
    // key does not stop the others.
    if (!pkKind->pfnInsertKey(fTime, m_apkKeys[uiAxis], m_auiNumKeys[uiAxis])) continue;
    m_auiLastIndex[uiAxis] = 0;
    bInserted = true;
  }
  return bInserted;
}

void NiEulerRotKey::ReleaseAxisKeys() {
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    // The array is released according to its type, so the type may be reset only after this call.
    NiKeyFamilyTables::DeleteArray(FLOATKEY, m_aeType[uiAxis], m_apkKeys[uiAxis]);
    m_apkKeys[uiAxis] = nullptr;
    m_auiNumKeys[uiAxis] = 0;
    m_aeType[uiAxis] = BASEKEY;
  }
}

// Takes ownership of pkKeys, which must match the axis's type and key size. Passing the array
// already held only updates the count and resets the hint.
void NiEulerRotKey::SetAxisKeys(uint32_t uiAxis, uint32_t uiCount, NiAnimationKey* pkKeys) {
  // The old array is released under the type the axis has now. A caller that changes the type
  // first must have released the old array before, as CopyAxesFrom does.
  if (m_apkKeys[uiAxis] != pkKeys) NiKeyFamilyTables::DeleteArray(FLOATKEY, m_aeType[uiAxis], m_apkKeys[uiAxis]);
  m_apkKeys[uiAxis] = pkKeys;
  m_auiNumKeys[uiAxis] = uiCount;
  m_auiLastIndex[uiAxis] = 0;
}

// Type and key size are set together because the size is the stride used to walk the array.
// Existing keys are not converted.
void NiEulerRotKey::SetAxisType(uint32_t uiAxis, KeyType eType) {
  m_aeType[uiAxis] = eType;
  m_aucKeySize[uiAxis] = NiKeyFamilyTables::GetKeySize(FLOATKEY, eType);
}

// kSource must be a different key, because this key's arrays are gone before the source is read.
void NiEulerRotKey::CopyAxesFrom(const NiEulerRotKey& kSource) {
  ReleaseAxisKeys();
  m_fTime = kSource.m_fTime;
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    m_aeType[uiAxis] = kSource.m_aeType[uiAxis];
    m_aucKeySize[uiAxis] = kSource.m_aucKeySize[uiAxis];
    const Kind* pkKind = AxisKind(m_aeType[uiAxis]);
    uint32_t uiCount = kSource.m_auiNumKeys[uiAxis];
    // Such an axis keeps the copied type and key size but gets no array and a count of 0.
    if (!uiCount || !pkKind || !pkKind->pfnNewArray) continue;
    NiAnimationKey* pkKeys = pkKind->pfnNewArray(uiCount);
    for (uint32_t i = 0; i < uiCount; ++i) {
      pkKind->pfnCopyKey(KeyAt(pkKeys, i, pkKind->ucKeySize), KeyAt(kSource.m_apkKeys[uiAxis], i, pkKind->ucKeySize));
    }
    SetAxisKeys(uiAxis, uiCount, pkKeys);
  }
}

void NiEulerRotKey::GetAxisTimeRange(float& fBegin, float& fEnd) const {
  // Starting from the largest and the lowest float lets the first axis with keys replace both.
  // Axes covering 0 to 2 and 1 to 5 give 0 to 5.
  fBegin = 3.4028235e38f;
  fEnd = -3.4028235e38f;
  bool bAny = false;
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    if (!m_auiNumKeys[uiAxis]) continue;
    bAny = true;
    // Only the first and last key are read, which relies on the keys being sorted by time.
    fBegin = std::min(fBegin, m_apkKeys[uiAxis]->m_fTime);
    fEnd = std::max(fEnd, KeyAt(m_apkKeys[uiAxis], m_auiNumKeys[uiAxis] - 1, m_aucKeySize[uiAxis])->m_fTime);
  }
  if (!bAny) fBegin = fEnd = 0.0f;
}

uint32_t NiEulerRotKey::GetAllocatedSize() const {
  uint32_t uiSize = sizeof(NiEulerRotKey);
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) uiSize += m_auiNumKeys[uiAxis] * m_aucKeySize[uiAxis];
  return uiSize;
}

void NiEulerRotKey::Load(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() < VERSION_WITHOUT_PAD) {
    uint32_t uiUnused = 0;
    kStream.ReadValue(uiUnused);
  }
  for (uint32_t uiAxis = 0; uiAxis < AXES && !kStream.LoadFailed(); ++uiAxis) {
    uint32_t uiCount = 0;
    kStream.ReadValue(uiCount);
    // No type follows a zero count in the stream, so reading one here would shift everything after
    // it. Save writes the same layout.
    if (uiCount == 0) continue;
    uint32_t uiType = 0;
    kStream.ReadValue(uiType);
    NiAnimationKey* pkKeys = NiKeyFamilyTables::LoadArray(kStream, FLOATKEY, uiType, uiCount);
    // The type is recorded only after the array has loaded, so a failure leaves this axis as it
    // was and the earlier axes keep their keys.
    if (!pkKeys) return;
    SetAxisType(uiAxis, static_cast<KeyType>(uiType));
    SetAxisKeys(uiAxis, uiCount, pkKeys);
  }
}

void NiEulerRotKey::Save(NiNIFStream& kStream) const {
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    const Kind* pkKind = AxisKind(m_aeType[uiAxis]);
    uint32_t uiCount = pkKind && pkKind->pfnSaveArray ? m_auiNumKeys[uiAxis] : 0;
    kStream.WriteValue(uiCount);
    if (uiCount == 0) continue;
    kStream.WriteValue(static_cast<uint32_t>(m_aeType[uiAxis]));
    pkKind->pfnSaveArray(kStream, m_apkKeys[uiAxis], uiCount);
  }
}

bool NiEulerRotKey::IsEqual(const NiEulerRotKey& kOther) const {
  for (uint32_t uiAxis = 0; uiAxis < AXES; ++uiAxis) {
    // Equal key sizes are needed before the loop below, which walks both arrays with this key's
    // stride. The key's own time and the search hints are not compared.
    if (m_auiNumKeys[uiAxis] != kOther.m_auiNumKeys[uiAxis] || m_aeType[uiAxis] != kOther.m_aeType[uiAxis] ||
        m_aucKeySize[uiAxis] != kOther.m_aucKeySize[uiAxis]) {
      return false;
    }
    const Kind* pkKind = AxisKind(m_aeType[uiAxis]);
    for (uint32_t i = 0; pkKind && i < m_auiNumKeys[uiAxis]; ++i) {
      if (!pkKind->pfnIsEqual(*KeyAt(m_apkKeys[uiAxis], i, m_aucKeySize[uiAxis]),
                              *KeyAt(kOther.m_apkKeys[uiAxis], i, m_aucKeySize[uiAxis]))) {
        return false;
      }
    }
  }
  return true;
}

void NiEulerRotKey::RegisterKind() {
  Kind kKind;
  kKind.pfnCreateFromStream = &CreateFromStream;
  kKind.pfnIsEqual = &KeysEqual;
  kKind.pfnCopyKey = &CopyKey;
  kKind.pfnNewArray = [](uint32_t uiCount) -> NiAnimationKey* { return new NiEulerRotKey[uiCount](); };
  // The cast gives delete[] the real element type, so each key's destructor runs and releases its
  // axis arrays.
  kKind.pfnDeleteArray = [](NiAnimationKey* pkKeys) { delete[] static_cast<NiEulerRotKey*>(pkKeys); };
  kKind.pfnInsertKey = &InsertKey;
  kKind.pfnSaveArray = &SaveArray;
  kKind.pfnFillDerivedValues = &FillDerivedValues;
  kKind.ucKeySize = sizeof(NiEulerRotKey);
  // The float kinds used by the axes are registered separately under FLOATKEY; without them the
  // axis lookups find nothing to call.
  NiKeyFamilyTables::RegisterKeyKind(ROTKEY, EULERANGLEKEY, kKind);
}
