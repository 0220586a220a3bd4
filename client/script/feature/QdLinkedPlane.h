#pragma once
// A textured strip stretched from a start point to an end point (beams,
// tethers, ribbons), owned by its group. Scripts set the start, then the
// end, each frame it moves: the end (or the width) applies both.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class QdLinkedPlane {
 public:
  explicit QdLinkedPlane(int32_t iID) : m_iID(iID) {}
  ~QdLinkedPlane();
  QdLinkedPlane(const QdLinkedPlane&) = delete;
  QdLinkedPlane& operator=(const QdLinkedPlane&) = delete;

  int32_t GetInstanceID() const { return m_iID; }
  void SetStartPos(const NiPoint3& kPos) { m_kStart = kPos; }
  void SetEndPos(const NiPoint3& kPos);
  void SetWidth(float fWidth);
  float GetWidth() const { return m_fWidth; }
  void SetEnable(bool bEnable) { m_bEnable = bEnable; }
  bool GetEnable() const { return m_bEnable; }
  // The ends the strip was last built between.
  const NiPoint3& GetBuiltStart() const { return m_kBuiltStart; }
  const NiPoint3& GetBuiltEnd() const { return m_kBuiltEnd; }

 private:
  int32_t m_iID;
  NiPoint3 m_kStart = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kEnd = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kBuiltStart = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kBuiltEnd = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fWidth = 10.0f;
  bool m_bEnable = true;
};
