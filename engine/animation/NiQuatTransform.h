#pragma once
// A translation, a rotation and a uniform scale, each of which may be unset:
// an unset part says nothing about that part, so the target keeps its own
// and a blend leaves the part's weight out. An unset part holds the lowest
// float in its tested component (translation x, rotation x, the scale).
#include <cstdint>

#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

class NiDebugStringArray;
class NiNIFStream;

class NiQuatTransform {
 public:
  static constexpr float INVALID = -3.4028235e38f;

  // Every component of every part unset.
  NiQuatTransform() = default;
  NiQuatTransform(const NiPoint3& kTranslate, const NiQuaternion& kRotate, float fScale)
      : m_kTranslate(kTranslate), m_kRotate(kRotate), m_fScale(fScale) {}
  // Translation 0, rotation identity, scale 1.
  static NiQuatTransform Identity() { return NiQuatTransform(NiPoint3(0.0f, 0.0f, 0.0f), NiQuaternion::IDENTITY, 1.0f); }

  bool IsTranslateValid() const { return m_kTranslate.x != INVALID; }
  bool IsRotateValid() const { return m_kRotate.x != INVALID; }
  bool IsScaleValid() const { return m_fScale != INVALID; }
  // 0 the translation, 1 the rotation, 2 the scale; false for any other.
  bool IsPartValid(uint32_t uiPart) const;
  bool IsTransformInvalid() const { return !IsTranslateValid() && !IsRotateValid() && !IsScaleValid(); }
  void SetTranslateValid(bool bValid);
  void SetRotateValid(bool bValid);
  void SetScaleValid(bool bValid);
  void MakeInvalid() { *this = NiQuatTransform(); }

  const NiPoint3& GetTranslate() const { return m_kTranslate; }
  void SetTranslate(const NiPoint3& kTranslate) { m_kTranslate = kTranslate; }
  const NiQuaternion& GetRotate() const { return m_kRotate; }
  void SetRotate(const NiQuaternion& kRotate) { m_kRotate = kRotate; }
  float GetScale() const { return m_fScale; }
  void SetScale(float fScale) { m_fScale = fScale; }

  bool operator==(const NiQuatTransform& kOther) const;
  bool operator!=(const NiQuatTransform& kOther) const { return !(*this == kOther); }

  // Part by part; a part unset in either operand is unset in the result.
  static NiQuatTransform Compose(const NiQuatTransform& kA, const NiQuatTransform& kB);
  // kA is the parent of kB. The child's translation is scaled by both
  // scales, which animation content relies on.
  static NiQuatTransform ApplyParent(const NiQuatTransform& kA, const NiQuatTransform& kB);
  static NiQuatTransform Invert(const NiQuatTransform& kA);
  static NiQuatTransform InvertParent(const NiQuatTransform& kA);

  // Old files carry a validity byte per part after the values.
  void LoadBinary(NiNIFStream& kStream);
  void SaveBinary(NiNIFStream& kStream) const;
  void AddDebugStrings(NiDebugStringArray& kLines) const;

 private:
  NiPoint3 m_kTranslate{INVALID, INVALID, INVALID};
  NiQuaternion m_kRotate{INVALID, INVALID, INVALID, INVALID};
  float m_fScale = INVALID;
};
