#pragma once
// The occluder kind of the application's occlusion culler: a rectangle
// taken from the first three vertices of a geometry, which can grow to take
// in further coplanar pieces of its occlusion group. A sphere is hidden
// when it lies beyond the rectangle and the four points of its silhouette
// seen from the camera all project into the rectangle. It keeps the
// rectangle it was made with: it does not follow its geometry.
#include <cstdint>

#include "client/world/render/OccluderPlane.h"
#include "engine/scene/Occluder.h"
#include "engine/system/NiBound.h"

class NiGeometry;

class PlanarOccluder : public Occluder {
  NiDeclareTypeRecord

 public:
  explicit PlanarOccluder(NiGeometry* pkGeometry);

  void Update(const NiCamera& kCamera) override;
  int32_t IsOccluded(const NiCamera& kCamera, const NiBound& kBound) override;
  // Grows the rectangle to take in a further geometry of the group (the
  // plane stays); always true.
  bool Merge(NiAVObject* pkObject) override;

  virtual void Init(NiGeometry* pkGeometry);
  virtual bool IsSphereOccluded(const NiCamera& kCamera, const NiBound& kBound) const;
  virtual bool IsPointOccluded(const NiCamera& kCamera, const NiPoint3& kPoint) const;

  const NiBound& GetBound() const { return m_kBound; }
  float GetHalfU() const { return m_kRectangle.fHalfU; }
  float GetHalfV() const { return m_kRectangle.fHalfV; }
  int32_t GetSide() const { return m_iSide; }

 private:
  NiPoint3 m_kCentre{0.0f, 0.0f, 0.0f};
  NiBound m_kBound;
  OccluderRectangle m_kRectangle;
  OccluderPlane m_kPlane;
  int32_t m_iSide = OccluderPlane::NO_SIDE;
};
