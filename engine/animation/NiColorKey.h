/*
 * Defines a colour key's value and the static functions that evaluate arrays of such keys. The
 * linear and hold classes add no data and differ in the callbacks registered for them, so ValueOf
 * can read all three.
 */
#pragma once
// Colour keys: the base record (r, g, b, a) and its linear and hold kinds.
#include "engine/animation/NiAnimationKey.h"
#include "engine/system/NiColorA.h"

class NiColorKey : public NiAnimationKey {
 public:
  NiColorA m_Color{0.0f, 0.0f, 0.0f, 0.0f};

  static NiColorA InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                  uint32_t& uiLastIndex, uint8_t ucSize);
  static NiColorA InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType,
                                         uint32_t uiCount, uint8_t ucSize);
  static void SetDefaultValue(const NiColorA& kValue);
  // pkKey must be a non-null colour key, since the cast does no check.
  static NiColorA ValueOf(const NiAnimationKey* pkKey) { return static_cast<const NiColorKey*>(pkKey)->m_Color; }
  static void RegisterKinds();

  void SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize);
  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiLinColorKey : public NiColorKey {};

class NiHoldColorKey : public NiColorKey {};
