/*
 * Ties a geometry to its occlusion proxy. SetTarget calls Build, which makes a sphere or box
 * proxy, decides whether the geometry may hide others and writes that into its extra data. Update
 * then moves the proxy with the target, and Refresh withdraws the occluder bit once the target
 * blends. The owning culler is told when a controller is made, changes geometry or goes, because
 * it keeps queries under the geometry's pointer.
 */
#include "client/world/render/OcclusionTimeController.h"

#include <cmath>

#include "client/world/render/HWOcclusionCuller.h"
#include "client/world/render/OcclusionProxyMesh.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/system/NiColor.h"

namespace Lumvexa::Renderer::OCuller::HW {
namespace {

// Made at each use: a string kept past the engine's shut-down would
// outlive its table.
NiFixedString OccluderName() { return NiFixedString("Occluder"); }

// The proxies' own look, were they shown; they are drawn depth-only.
const NiColor kProxyColor(0.0f, 0.0f, 1.0f);

// Reads the stored property state; without one, or without an alpha property, the geometry counts
// as opaque.
bool BlendsAlpha(const NiGeometry& kGeometry) {
  NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
  const NiAlphaProperty* pkAlpha = spState ? spState->GetAlpha() : nullptr;
  return pkAlpha && pkAlpha->GetAlphaBlending();
}

}  // namespace

NiImplementTypeRecord(OcclusionTimeController, NiTimeController);

OcclusionTimeController::OcclusionTimeController(bool bOccluderCandidate, NiMaterial* pkDepthMaterial,
                                                 OcclusionCuller* pkOwner)
    : m_bOccluderCandidate(bOccluderCandidate), m_pkDepthMaterial(pkDepthMaterial), m_pkOwner(pkOwner) {
  m_kCachedWorld.MakeIdentity();
  if (m_pkOwner) m_pkOwner->AddController(this);
}

OcclusionTimeController::~OcclusionTimeController() {
  if (m_pkOwner) m_pkOwner->RemoveController(this, m_pkGeometry);
  DropProxy();
}

bool OcclusionTimeController::TargetIsRequiredType() const { return NiIsKindOf(&NiGeometry::ms_kTypeRecord, GetTarget()); }

OcclusionTimeController* OcclusionTimeController::Find(const NiObjectNET& kObject) {
  for (NiTimeController* pkController = kObject.GetControllers(); pkController; pkController = pkController->GetNext())
    if (auto* pkOcclusion = NiDynamicCast<OcclusionTimeController>(pkController)) return pkOcclusion;
  return nullptr;
}

// Gives 3 for a possible occluder that is also tested (1 | 2), and 2 for one that is tested only.
int32_t OcclusionTimeController::OccluderBits(const NiObjectNET& kGeometry) {
  auto* pkRecord = NiDynamicCast<NiIntegerExtraData>(kGeometry.GetExtraData(OccluderName()));
  return pkRecord ? pkRecord->GetValue() : 0;
}

void OcclusionTimeController::SetTarget(NiObjectNET* pkTarget) {
  // Leaving the target's chain may drop the last reference.
  NiPointer<NiTimeController> spKeepAlive(this);
  // The old geometry must be reported before m_pkGeometry is overwritten below; setting the same
  // target again skips this.
  if (m_pkGeometry && m_pkGeometry != pkTarget && m_pkOwner) m_pkOwner->ForgetGeometry(m_pkGeometry);
  NiTimeController::SetTarget(pkTarget);
  m_pkGeometry = NiDynamicCast<NiGeometry>(pkTarget);
  if (pkTarget) Build();
}

void OcclusionTimeController::DropProxy() {
  if (m_spProxy && m_pkDepthMaterial) m_spProxy->RemoveMaterial(m_pkDepthMaterial);
  m_spProxy = nullptr;
}

bool OcclusionTimeController::Build() {
  auto* pkTarget = NiDynamicCast<NiGeometry>(GetTarget());
  DropProxy();
  if (!pkTarget) return false;
  // Skinning and particles move what is drawn without moving the target's transform, so a fixed
  // box would not follow them. A unit sphere is made instead, and Update scales it to the world
  // bound.
  if (pkTarget->GetSkinInstance() || NiIsKindOf(&NiParticleSystem::ms_kTypeRecord, pkTarget)) {
    m_spProxy = BuildSphereProxy(NiPoint3::ZERO, 1.0f, kProxyColor, false);
    m_bSphereProxy = true;
  } else {
    auto* pkTriangles = NiDynamicCast<NiTriBasedGeom>(pkTarget);
    // A geometry that is not triangle based gets no proxy, so Build answers false and writes no
    // record.
    m_spProxy = pkTriangles ? BuildBoxProxy(*pkTriangles, kProxyColor, false) : nullptr;
    m_bSphereProxy = false;
  }
  if (!m_spProxy) return false;
  m_spProxy->Update(0.0f, true);
  m_spProxy->UpdateProperties();
  m_spProxy->UpdateEffects();
  int32_t iRecord = MAY_OCCLUDE | TESTED;
  // The radius is read before Update places the proxy. A sphere proxy is made with radius 1, below
  // the limit of 10, so skinned geometry and particles are tested only; a box needs a radius above
  // 10. The cleared candidate flag also holds for later calls of Build.
  if (!m_bOccluderCandidate || m_spProxy->GetWorldBound().m_fRadius <= OCCLUDER_MIN_RADIUS) {
    m_bOccluder = false;
    m_bOccluderCandidate = false;
    iRecord = TESTED;
  } else {
    m_bOccluder = true;
  }
  // A registration again (after a detach) keeps one record.
  pkTarget->RemoveExtraData(OccluderName());
  auto* pkRecord = new NiIntegerExtraData;
  pkRecord->SetValue(iRecord);
  pkTarget->AddExtraData(OccluderName(), pkRecord);
  Update(0.0f);
  if (m_pkDepthMaterial) m_spProxy->SetActiveMaterial(m_pkDepthMaterial);
  return true;
}

void OcclusionTimeController::Refresh(NiCamera*) {
  auto* pkTarget = NiDynamicCast<NiGeometry>(GetTarget());
  if (!m_bOccluder || !pkTarget) return;
  auto* pkRecord = NiDynamicCast<NiIntegerExtraData>(pkTarget->GetExtraData(OccluderName()));
  if (!pkRecord) return;
  // Only the record and the candidate flag change. m_bOccluder stays true, so Refresh keeps
  // running, but with the flag now false a target that turns opaque again still gets 2.
  if (BlendsAlpha(*pkTarget)) {
    m_bOccluderCandidate = false;
    pkRecord->SetValue(TESTED);
  } else {
    pkRecord->SetValue(m_bOccluderCandidate ? MAY_OCCLUDE | TESTED : TESTED);
  }
}

void OcclusionTimeController::Update(float) {
  auto* pkTarget = NiDynamicCast<NiAVObject>(GetTarget());
  if (!m_spProxy || !pkTarget) return;
  const NiTransform& kWorld = pkTarget->GetWorldTransform();
  if (m_bSphereProxy) {
    const NiBound& kBound = pkTarget->GetWorldBound();
    m_spProxy->SetRotate(kWorld.m_Rotate);
    m_spProxy->SetTranslate(kBound.m_kCenter);
    // The proxy has radius 1, so its scale is its world radius: a bound of 20 on an object of
    // scale 1 gives 21, a little outside the bound.
    m_spProxy->SetScale(kWorld.m_fScale + kBound.m_fRadius);
    m_spProxy->Update(0.0f, true);
    return;
  }
  // A box depends on the world transform alone, so an unmoved target costs one comparison. The
  // sphere branch cannot stop here, since the bound of skinned geometry or particles may change
  // while the transform stands still.
  if (kWorld == m_kCachedWorld) return;
  m_kCachedWorld = kWorld;
  m_spProxy->SetRotate(kWorld.m_Rotate);
  m_spProxy->SetTranslate(kWorld.m_Translate);
  m_spProxy->SetScale(std::fabs(kWorld.m_fScale));
  m_spProxy->Update(0.0f, true);
}

}  // namespace Lumvexa::Renderer::OCuller::HW
