#pragma once
// Kept on every geometry registered for hardware occlusion: it owns the
// geometry's proxy (a box of its vertices, or a sphere around its bound for
// skinned geometry and particle systems), keeps the proxy on the geometry,
// and says through the geometry's "Occluder" record whether it may hide
// others (1) and is tested (2). When it goes, its geometry's query goes
// with it.
#include <cstdint>

#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiTriShape.h"
#include "engine/system/NiTransform.h"

class NiCamera;
class NiGeometry;
class NiMaterial;

namespace Lumvexa::Renderer::OCuller::HW {

class OcclusionCuller;

class OcclusionTimeController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  static constexpr int32_t MAY_OCCLUDE = 1;
  static constexpr int32_t TESTED = 2;
  // A proxy whose own bound is no larger never hides anything.
  static constexpr float OCCLUDER_MIN_RADIUS = 10.0f;

  OcclusionTimeController(bool bOccluderCandidate, NiMaterial* pkDepthMaterial, OcclusionCuller* pkOwner);
  ~OcclusionTimeController() override;

  // Builds the proxy when given a target.
  void SetTarget(NiObjectNET* pkTarget) override;
  // Places the proxy over the target.
  void Update(float fTime) override;
  bool TargetIsRequiredType() const override;

  // Blending seen on the target makes it tested only, for good.
  void Refresh(NiCamera* pkCamera);
  NiTriShape* GetProxy() const { return m_spProxy; }
  bool IsOccluder() const { return m_bOccluder; }
  bool IsSphereProxy() const { return m_bSphereProxy; }
  // The culler went first.
  void ForgetOwner() { m_pkOwner = nullptr; }

  // The "Occluder" record of a geometry; 0 without one.
  static int32_t OccluderBits(const NiObjectNET& kGeometry);
  // The geometry's controller of this kind; null without one.
  static OcclusionTimeController* Find(const NiObjectNET& kObject);

 private:
  bool Build();
  void DropProxy();

  NiPointer<NiTriShape> m_spProxy;
  NiTransform m_kCachedWorld;
  bool m_bOccluderCandidate;
  bool m_bOccluder = true;
  bool m_bSphereProxy = false;
  NiMaterial* m_pkDepthMaterial;
  OcclusionCuller* m_pkOwner;
  // The target as a key of the owner's queries; it may be under
  // destruction when this controller goes.
  NiGeometry* m_pkGeometry = nullptr;
};

}  // namespace Lumvexa::Renderer::OCuller::HW
