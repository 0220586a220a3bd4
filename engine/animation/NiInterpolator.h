#pragma once
// Base of everything that computes one animated value for a time: a
// transform, colour, point, rotation, float or bool. An update answers true
// when it wrote a value; a caller uses only the update whose support query
// answers true. The last update time (unset at construction and in a clone)
// lets an update at an unchanged time return the cached value.
#include "engine/scene/NiObject.h"

class NiAVObjectPalette;
class NiColorA;
class NiObjectNET;
class NiPoint3;
class NiQuatTransform;
class NiQuaternion;

class NiInterpolator : public NiObject {
  NiDeclareTypeRecord

 public:
  // The unset value of a float, a time or each component of a value.
  static constexpr float INVALID_FLOAT = -3.4028235e38f;
  static constexpr float INVALID_TIME = -3.4028235e38f;

  virtual bool UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue);
  virtual bool UpdateColor(float fTime, NiObjectNET* pkTarget, NiColorA& kValue);
  virtual bool UpdatePoint3(float fTime, NiObjectNET* pkTarget, NiPoint3& kValue);
  virtual bool UpdateQuaternion(float fTime, NiObjectNET* pkTarget, NiQuaternion& kValue);
  virtual bool UpdateFloat(float fTime, NiObjectNET* pkTarget, float& fValue);
  virtual bool UpdateBool(float fTime, NiObjectNET* pkTarget, bool& bValue);
  virtual bool SupportsBool() const { return false; }
  virtual bool SupportsFloat() const { return false; }
  virtual bool SupportsQuaternion() const { return false; }
  virtual bool SupportsPoint3() const { return false; }
  virtual bool SupportsColor() const { return false; }
  virtual bool SupportsTransform() const { return false; }
  // Turns keys that carry no change into constant values.
  virtual void CollapseKeys() {}
  // The time span of the keys; 0 and 0 without keys.
  virtual void GetKeyTimeRange(float& fBegin, float& fEnd) const;
  // Makes keys exist at both times.
  virtual void EnsureKeysAt(float, float) {}
  // A copy limited to the keys of [fBegin, fEnd], for a sequence; the base
  // copies the whole object graph.
  virtual NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd);
  // Looks up the objects it needs by name.
  virtual bool BindDependencies(NiAVObjectPalette*) { return true; }
  virtual bool UnbindDependencies() { return true; }
  // True when it must be evaluated even at an unchanged time.
  virtual bool UpdatesEveryFrame() const { return false; }

  float GetLastTime() const { return m_fLastTime; }

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  static bool IsInvalid(float fValue) { return fValue == INVALID_FLOAT; }
  static bool IsInvalid(const NiPoint3& kValue);
  static bool IsInvalid(const NiQuaternion& kValue);
  static bool IsInvalid(const NiColorA& kValue);

 protected:
  NiInterpolator() = default;
  void CopyMembers(NiInterpolator* pkDest, NiCloneContext& kContext);

  float m_fLastTime = INVALID_TIME;
};
