/*
 * Gives a bool key its value and the static functions that evaluate arrays of such keys. The hold
 * kind adds no fields, so ValueOf reads both kinds through one layout.
 */
#pragma once
// Bool keys: the base record (one value byte) and the hold kind.
#include "engine/animation/NiAnimationKey.h"

class NiBoolKey : public NiAnimationKey {
 public:
  bool m_bBool = false;

  static bool InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                              uint32_t& uiLastIndex, uint8_t ucSize);
  static bool InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                     uint8_t ucSize);
  static void SetDefaultValue(bool bValue);
  // The cast is unchecked, so pkKey must be non-null and point to a bool key.
  static bool ValueOf(const NiAnimationKey* pkKey) { return static_cast<const NiBoolKey*>(pkKey)->m_bBool; }
  static void RegisterKinds();

  void SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize);
  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiHoldBoolKey : public NiBoolKey {};
