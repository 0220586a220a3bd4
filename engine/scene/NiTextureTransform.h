#pragma once
// The 2D transform of the texture coordinates of a texturing map:
// translation, rotation, scale and centre, turned into a 3x3 matrix by one
// of three conventions.
#include <cstdint>

#include "engine/system/NiMatrix3.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPoint2.h"

class NiNIFStream;

class NiTextureTransform : public NiMemObject {
 public:
  enum TransformMethod : uint32_t { MAYA_DEPRECATED_TRANSFORM = 0, MAX_TRANSFORM = 1, MAYA_TRANSFORM = 2 };

  NiTextureTransform() = default;
  NiTextureTransform(const NiPoint2& kTranslate, float fRotate, const NiPoint2& kScale, const NiPoint2& kCenter,
                     TransformMethod eMethod);

  const NiPoint2& GetTranslate() const { return m_kTranslate; }
  void SetTranslate(const NiPoint2& kTranslate) { Change(m_kTranslate, kTranslate); }
  float GetRotate() const { return m_fRotate; }
  void SetRotate(float fRotate) { Change(m_fRotate, fRotate); }
  const NiPoint2& GetScale() const { return m_kScale; }
  void SetScale(const NiPoint2& kScale) { Change(m_kScale, kScale); }
  const NiPoint2& GetCenter() const { return m_kCenter; }
  void SetCenter(const NiPoint2& kCenter) { Change(m_kCenter, kCenter); }
  TransformMethod GetTransformMethod() const { return m_eMethod; }
  void SetTransformMethod(TransformMethod eMethod) { Change(m_eMethod, eMethod); }

  bool IsMatrixDirty() const { return m_bMatrixDirty; }
  // The matrix of the current values (rebuilt when they changed).
  const NiMatrix3& GetMatrix();
  // Rebuilds the matrix; an unknown method keeps the old one.
  void UpdateMatrix();

  // True when rotation, translation, scale, method or centre differ.
  bool Differs(const NiTextureTransform& kOther) const;
  // Orders by the first differing of rotation, translation, scale, method
  // and centre: -1, 0 or 1.
  int Compare(const NiTextureTransform& kOther) const;

  void LoadFromStream(NiNIFStream& kStream);
  void SaveToStream(NiNIFStream& kStream) const;

 private:
  // An unchanged value leaves a built matrix alone.
  template <class T>
  void Change(T& kField, const T& kValue) {
    if (kField == kValue) return;
    kField = kValue;
    m_bMatrixDirty = true;
  }

  NiPoint2 m_kTranslate{0.0f, 0.0f};
  float m_fRotate = 0.0f;
  NiPoint2 m_kScale{1.0f, 1.0f};
  NiPoint2 m_kCenter{0.5f, 0.5f};
  bool m_bMatrixDirty = true;
  NiMatrix3 m_kMatrix;
  TransformMethod m_eMethod = MAYA_TRANSFORM;
};
