#pragma once
// A rectangle taken from the first three vertices of its geometry (a wall
// or floor made to hide what lies behind it). Each pass it builds the four
// side planes of its shadow as seen from the camera; a sphere wholly inside
// them, beyond the rectangle, is hidden. It follows its geometry: a moved
// geometry is measured again at the next update.
#include <cstdint>

#include "client/world/render/OccluderPlane.h"
#include "client/world/render/SWOccluder.h"
#include "engine/scene/NiGeometry.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTransform.h"

namespace Lumvexa::Renderer::OCuller::SW {

class PlanarOccluder : public Occluder {
  NiDeclareTypeRecord

 public:
  explicit PlanarOccluder(NiGeometry* pkGeometry);

  void Update(const NiCamera& kCamera) override;
  bool IsOccluded(const NiCamera& kCamera, const NiBound& kBound) const override;
  virtual void Recompute();

  // The camera's side of the plane this pass; 0 while inactive.
  int32_t GetSide() const { return m_iSide; }
  const OccluderPlane& GetPlane() const { return m_kPlane; }
  const OccluderPlane& GetEdgePlane(int iIndex) const { return m_akEdgePlanes[iIndex]; }

 private:
  NiPointer<NiGeometry> m_spGeometry;
  NiTransform m_kCachedTransform;
  OccluderRectangle m_kRectangle;
  OccluderPlane m_kPlane;
  int32_t m_iSide = OccluderPlane::NO_SIDE;
  OccluderPlane m_akEdgePlanes[4];
};

}  // namespace Lumvexa::Renderer::OCuller::SW
