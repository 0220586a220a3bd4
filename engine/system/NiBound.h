#pragma once
// Bounding sphere: centre and radius.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiBinaryStream;
class NiTransform;

class NiBound {
 public:
  bool operator==(const NiBound& kB) const { return m_kCenter == kB.m_kCenter && m_fRadius == kB.m_fRadius; }
  bool operator!=(const NiBound& kB) const { return !(*this == kB); }

  // Centred in the points' box, through the farthest point; the zero sphere
  // for no points.
  void ComputeFromData(uint32_t uiCount, const NiPoint3* pkPoints);
  void SetCenterAndRadius(const NiPoint3& kCenter, float fRadius) {
    m_kCenter = kCenter;
    m_fRadius = fRadius;
  }
  // Grows this sphere to enclose the other.
  void Merge(const NiBound& kOther);
  // The first sphere merged with each further one in order; nothing changes
  // for an empty list.
  void MergeAll(uint16_t usCount, const NiBound* pkBounds);
  // The source sphere carried through the transform.
  void Update(const NiBound& kSource, const NiTransform& kTransform);

  // Both with a tolerance of 1e-4.
  bool IsWithin(const NiBound& kOther) const;
  bool Encloses(const NiBound& kOther) const;

  // Whether two spheres moving at constant velocities touch at some time
  // from 0 to fTime.
  static bool TestMovingIntersect(float fTime, const NiBound& kA, const NiPoint3& kVelocityA, const NiBound& kB,
                                  const NiPoint3& kVelocityB);
  // The same, also giving the first time of contact (0 when they overlap
  // already), the contact point and, when asked, the unit normals at the
  // contact for A (towards B) and for B. The outputs are left alone when
  // the spheres miss.
  static bool FindMovingIntersect(float fTime, const NiBound& kA, const NiPoint3& kVelocityA, const NiBound& kB,
                                  const NiPoint3& kVelocityB, float& fContactTime, NiPoint3& kContactPoint,
                                  bool bNormals, NiPoint3& kNormalA, NiPoint3& kNormalB);

  // Centre (three floats), then radius; false when the stream moved fewer
  // than 16 bytes.
  bool LoadFromStream(NiBinaryStream& kStream);
  bool SaveToStream(NiBinaryStream& kStream) const;

  // "name = (x, y, z) , radius"
  char* GetDebugString(const char* pcName) const;

  NiPoint3 m_kCenter;
  float m_fRadius = 0.0f;
};
