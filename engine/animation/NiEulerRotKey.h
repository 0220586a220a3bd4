#pragma once
// The Euler rotation key: three float key arrays, the angles in radians
// about X, Y and Z, each with its own count, type, key size and search
// hint. An array of this kind is evaluated through its first key only, at
// the absolute time. The key owns its axis arrays.
#include "engine/animation/NiRotKey.h"

class NiEulerRotKey : public NiRotKey {
 public:
  static constexpr uint32_t AXES = 3;

  NiEulerRotKey() = default;
  NiEulerRotKey(const NiEulerRotKey&) = delete;
  NiEulerRotKey& operator=(const NiEulerRotKey&) = delete;
  ~NiEulerRotKey() { ReleaseAxisKeys(); }

  // The rotation qz qy qx (X applied first); an axis without keys adds 0.
  static NiQuaternion Interpolate(float fTime, const NiEulerRotKey& kKey);
  static void EnsureAxisKeysAtEnds(NiEulerRotKey& kKey, float fStart, float fEnd);
  // One new key holding each axis's keys of [fBegin, fEnd], rebased.
  static NiEulerRotKey* CopyAxesInRange(const NiEulerRotKey& kKey, float fBegin, float fEnd);
  static void RegisterKind();

  // Releases every axis array; counts and types become 0.
  void ReleaseAxisKeys();
  // A key at fTime in every axis that has keys; false when none took one.
  bool InsertIntoAxes(float fTime);
  // Replaces an axis's array (its type stays).
  void SetAxisKeys(uint32_t uiAxis, uint32_t uiCount, NiAnimationKey* pkKeys);
  void SetAxisType(uint32_t uiAxis, KeyType eType);
  // Copies every axis array key by key.
  void CopyAxesFrom(const NiEulerRotKey& kSource);
  // The three axes; files older than 10.1.0.104 lead with 4 unused bytes.
  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
  bool IsEqual(const NiEulerRotKey& kOther) const;

  // The smallest first and largest last time over the axes with keys; 0
  // and 0 when no axis has keys.
  void GetAxisTimeRange(float& fBegin, float& fEnd) const;
  // The record and its axis arrays, in bytes.
  uint32_t GetAllocatedSize() const;
  uint32_t GetNumKeys(uint32_t uiAxis) const { return m_auiNumKeys[uiAxis]; }
  KeyType GetType(uint32_t uiAxis) const { return m_aeType[uiAxis]; }
  uint8_t GetKeySize(uint32_t uiAxis) const { return m_aucKeySize[uiAxis]; }
  NiAnimationKey* GetKeys(uint32_t uiAxis) const { return m_apkKeys[uiAxis]; }

 private:
  uint32_t m_auiNumKeys[AXES] = {};
  KeyType m_aeType[AXES] = {BASEKEY, BASEKEY, BASEKEY};
  uint8_t m_aucKeySize[AXES] = {};
  NiAnimationKey* m_apkKeys[AXES] = {};
  mutable uint32_t m_auiLastIndex[AXES] = {};

};
