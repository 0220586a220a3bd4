#pragma once
// Whether two triangles moving at constant velocities touch within a time
// step, and when and where they first do: separating axes over the step,
// the latest time at which an axis stops separating them being the contact.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiMovingTrianglePair {
 public:
  // Points into the caller's vertices and velocities, which must outlive
  // the queries.
  void Set(const NiPoint3* const* ppkTriangle0, const NiPoint3& kVelocity0, const NiPoint3* const* ppkTriangle1,
           const NiPoint3& kVelocity1);

  // Time 0 when they already meet; the normals are the triangles' own.
  bool FindIntersect(float fTime, float& fIntrTime, NiPoint3& kIntrPt, bool bCalcNormals, NiPoint3& kNormal0,
                     NiPoint3& kNormal1);
  bool TestIntersect(float fTime);

  static constexpr float TOLERANCE = 1e-5f;
  static constexpr int NONE_FLAT = -1;
  static constexpr int FLAT_FACE = 3;

  // Three projections sorted ascending with the vertex that gave each.
  struct Sorted {
    float afValue[3];
    int aiVertex[3];
  };

 private:
  // Visits the axes in order; false when one keeps them apart all step.
  bool VisitAxes(bool bRecord);
  // iFlat0/iFlat1: the edge of each triangle the axis is perpendicular to by
  // construction (FLAT_FACE: the axis is that triangle's normal), NONE_FLAT.
  bool VisitAxis(const NiPoint3& kAxis, const NiPoint3& kOffset, const NiPoint3& kRelative, uint32_t uiBit, bool bRecord,
                 int iFlat0, int iFlat1);
  NiPoint3 ContactPoint() const;
  bool InsideAt(const NiPoint3& kPoint, int iTriangle, const NiPoint3& kOrigin) const;

  const NiPoint3* m_apkV[2][3] = {};
  const NiPoint3* m_apkVelocity[2] = {};
  NiPoint3 m_akEdge[2][3];
  NiPoint3 m_akNormal[2];
  NiPoint3 m_kOffset;
  NiPoint3 m_kRelative;
  float m_fTimeLimit = 0.0f;
  float m_fContactTime = 0.0f;
  uint32_t m_uiContactAxis = 0;
  Sorted m_akSaved[2] = {};
};
