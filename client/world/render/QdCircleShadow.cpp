/*
 * Attaches shadow objects to scene nodes and keeps each one lying on the ground. The shadow has no
 * geometry data of its own: it holds a small model outside the child list, places it in
 * ComputeWorldBound and draws it in RenderImmediate. Attaching sets the ray length, scale, owner
 * and preset hit first and then updates the node, which runs the placement with those values. The
 * free functions at the end find existing shadows by walking the tree, so no separate list of them
 * is kept.
 */
#include "client/world/render/QdCircleShadow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiZBufferProperty.h"

NiImplementTypeRecord(QdCircleShadow, NiGeometry);

namespace {

// The ray starts this far above the source, so ground level with the source is hit at distance 40,
// and a ray of length 200 reaches 160 below it.
constexpr float kRayLift = 40.0f;
// Keeps the quad just above the surface it lies on, so that the two do not compete in the depth
// test.
constexpr float kGroundLift = 2.0f;
constexpr uint32_t kShadowShapeKinds = 3;
constexpr uint32_t kShadowGroupMask = 0x25303;
constexpr uint32_t kShadowRayFlags = 0x51;
// The alpha accumulator draws higher keys first, so with grouping on, shadows come before blended
// geometry of key 0 and end up beneath it.
constexpr int32_t kShadowSortKey = 2;

bool ShadowsOn() { return ClientSwitches().bDrawCircleShadow.load(); }

// Null without a model, or when nothing named "Plane01" is found or it is not geometry.
NiGeometry* ShadowPlane(NiNode* pkModel) {
  return pkModel != nullptr ? NiDynamicCast<NiGeometry>(pkModel->FindByName(NiFixedString("Plane01"))) : nullptr;
}

void SetShadowBaseTexture(NiGeometry& kPlane, NiTexture* pkTexture) {
  if (auto* pkTexturing = static_cast<NiTexturingProperty*>(kPlane.FindProperty(NiProperty::TEXTURING))) {
    pkTexturing->SetBaseTexture(pkTexture);
  }
}

// Geometry of the model, nodes searched in child order.
template <class Visit>
void ForEachShadowGeometry(NiAVObject* pkObject, Visit&& kVisit) {
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) ForEachShadowGeometry(pkNode->GetAt(i), kVisit);
  } else if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    kVisit(*pkGeometry);
  }
}

// Every shadow child in the subtree; a shadow's own children are not
// searched.
template <class Visit>
void ForEachCircleShadow(NiAVObject* pkObject, Visit&& kVisit) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (auto* pkShadow = NiDynamicCast<QdCircleShadow>(pkChild)) {
      kVisit(*pkShadow);
    } else {
      ForEachCircleShadow(pkChild, kVisit);
    }
  }
}

void AttachMarkedShadows(NiAVObject* pkObject, float fRayLength, float fBaseScale, NiNode* pkModel,
                         const QdHelperWorld::RayHit* pkPresetHit, int32_t& iCount) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  // Children come first, so marked nodes at any depth are handled, including those below another
  // marked node.
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    AttachMarkedShadows(pkNode->GetAt(i), fRayLength, fBaseScale, pkModel, pkPresetHit, iCount);
  }
  const char* pcName = pkNode->GetName();
  // The null test has to precede the string, which cannot be built from a null pointer.
  const bool bCircle = pcName != nullptr && std::string(pcName) == "circle_shadow";
  const bool bLadder = pcName != nullptr && std::string(pcName) == "ladder_shadow";
  if (!bCircle && !bLadder) return;
  QdCircleShadow* pkShadow =
      AttachCircleShadow(pkNode, fRayLength, fBaseScale * pkNode->GetScale(), pkModel, nullptr, pkPresetHit);
  // Has to follow the attach, which may replace the model that this texture goes on.
  if (bLadder) pkShadow->SetTexture(QdCircleShadow::kLadderTexturePath);
  ++iCount;
}

}  // namespace

// During construction the virtual calls in Reset resolve to this class, so an override in a
// derived class does not run here.
QdCircleShadow::QdCircleShadow() : NiGeometry(nullptr) { Reset(); }

QdCircleShadow::~QdCircleShadow() { ReleaseModel(); }

void QdCircleShadow::Reset() {
  ReleaseModel();
  m_fScale = 0.0f;
  m_pkOwner = nullptr;
  m_fRayLength = 200.0f;
  m_fBaseScale = 1.0f;
  m_kRotation.MakeIdentity();
  LoadModel();
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty();
  // Blending on the shadow itself is what makes the accumulator queue it for sorting instead of
  // passing it to the batch renderer; the sort key is read from this same property.
  spAlpha->SetAlphaBlending(true);
  spAlpha->SetExtraValue(kShadowSortKey);
  AttachProperty(spAlpha);
}

void QdCircleShadow::ReleaseModel() { m_spModel = nullptr; }

void QdCircleShadow::LoadModel() {
  NiPointer<NiNode> spModel = QdNifMan::Instance().GetNif(kModelPath);
  // Without the file the shadow stays without a model, and placement and drawing both return
  // early.
  if (spModel == nullptr) return;
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kTexturePath);
  if (NiGeometry* pkPlane = ShadowPlane(spModel)) {
    if (NiGeometryData* pkData = pkPlane->GetModelData()) pkData->SetConsistency(NiGeometryData::STATIC);
    SetShadowBaseTexture(*pkPlane, spTexture);
    if (auto* pkZ = static_cast<NiZBufferProperty*>(pkPlane->FindProperty(NiProperty::ZBUFFER))) {
      // A shadow that wrote depth could hide blended geometry drawn after it.
      pkZ->SetZBufferWrite(false);
    }
    if (auto* pkAlpha = static_cast<NiAlphaProperty*>(pkPlane->FindProperty(NiProperty::ALPHA))) {
      pkAlpha->SetExtraValue(kShadowSortKey);
    }
  }
  // Passes the changed properties on to the property states that the geometry draws with.
  spModel->UpdateProperties();
  m_spModel = spModel;
}

void QdCircleShadow::SetModel(NiNode* pkModel) {
  // Null keeps the present model. A model given here is used with its own texture and properties;
  // the adjustments made in LoadModel are not applied to it.
  if (pkModel == nullptr) return;
  UpdateGeometryFlagsRecursive(pkModel, false);
  m_spModel = pkModel;
}

void QdCircleShadow::SetTexture(const char* pcPath) {
  NiGeometry* pkPlane = ShadowPlane(m_spModel);
  if (pkPlane == nullptr) return;
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(pcPath);
  // A texture that cannot be loaded leaves the former one in place.
  if (spTexture == nullptr) return;
  SetShadowBaseTexture(*pkPlane, spTexture);
  m_spModel->UpdateProperties();
}

void QdCircleShadow::MakeAxisAngleRotation(NiMatrix3& kMatrix, float fAngle, const NiPoint3& kAxis) {
  const float x = kAxis.x;
  const float y = kAxis.y;
  const float z = kAxis.z;
  const float c = std::cos(fAngle);
  const float s = std::sin(fAngle);
  const float g = 1.0f - c;
  // The axis must have unit length. A quarter turn about z (c = 0, s = 1, g = 1) gives the rows
  // (0, 1, 0), (-1, 0, 0), (0, 0, 1).
  const float afRows[3][3] = {{x * x * g + c, x * y * g + z * s, x * z * g - y * s},
                              {x * y * g - z * s, y * y * g + c, y * z * g + x * s},
                              {x * z * g + y * s, y * z * g - x * s, z * z * g + c}};
  for (uint32_t uiRow = 0; uiRow < 3; ++uiRow) {
    for (uint32_t uiCol = 0; uiCol < 3; ++uiCol) kMatrix.SetEntry(uiRow, uiCol, afRows[uiRow][uiCol]);
  }
}

// A ray length of 0 or below places nothing: the height factor would
// divide by it.
void QdCircleShadow::ComputeWorldBound() {
  QdHelperWorld* pkWorld = QdHelperWorld::GetCurrent();
  // An explicit owner takes precedence over the parent as the point the shadow is cast from.
  NiAVObject* pkSource = m_pkOwner != nullptr ? m_pkOwner : GetParent();
  if (!ShadowsOn() || pkWorld == nullptr || pkSource == nullptr || m_spModel == nullptr) return;
  // Written as a negated comparison, so a NaN length is refused as well.
  if (!pkWorld->HasPhysicsScene() || !(m_fRayLength > 0.0f)) return;
  const NiPoint3 kOrigin = pkSource->GetWorldTranslate() + NiPoint3(0.0f, 0.0f, kRayLift);
  // A preset hit replaces the ray cast. Only its address is stored, so it must stay alive as long
  // as the shadow can be updated; the same holds for the owner.
  const QdHelperWorld::RayHit kHit =
      m_pkPresetHit != nullptr
          ? *m_pkPresetHit
          : pkWorld->Raycast(kOrigin, NiPoint3(0.0f, 0.0f, -1.0f), kShadowShapeKinds, kShadowGroupMask, m_fRayLength,
                             kShadowRayFlags);
  // With no ground in reach, the last placement and bound remain.
  if (kHit.pkShape == nullptr) return;
  const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
  // Rounding can push the dot product slightly past 1, where acos would return NaN.
  const float fAngle = std::acos(std::clamp(kUp.Dot(kHit.kNormal), -1.0f, 1.0f));
  // The order of the product matters: with the matrix layout above it turns up onto the normal.
  // For the normal (0.5, 0, 0.866) the axis is (0, -1, 0) and the third column becomes (0.5, 0,
  // 0.866). On flat ground the angle is 0, which gives the identity for any finite axis.
  NiPoint3 kAxis = kHit.kNormal.Cross(kUp);
  kAxis.Unitize();
  // At distance 40 of 200 the factor is 0.2, so a base scale of 1 becomes 1.2. The cap of 1 limits
  // growth to twice the base scale.
  const float fHeight = std::min(1.0f, std::fabs(kHit.GetDistance() / m_fRayLength));
  m_fScale = m_fBaseScale * fHeight + m_fBaseScale;
  MakeAxisAngleRotation(m_kRotation, fAngle, kAxis);
  m_spModel->SetScale(m_fScale);
  m_spModel->SetTranslate(NiPoint3(kHit.kImpact.x, kHit.kImpact.y, kHit.kImpact.z + kGroundLift));
  m_spModel->SetRotate(m_kRotation);
  // Brings the model's world transform and bound up to date before the bound is read.
  m_spModel->Update(0.0f, false);
  // Culling tests the shadow by this bound, which therefore has to lie where the model was placed
  // and not at the object.
  SetWorldBound(m_spModel->GetWorldBound());
}

void QdCircleShadow::RenderImmediate(NiRenderer*) {
  if (!ShadowsOn() || m_spModel == nullptr) return;
  // Only through the client renderer's engine renderer.
  QdRenderer* pkClient = QdRenderer::Instance();
  NiRenderer* pkEngine = pkClient != nullptr ? pkClient->GetRenderer() : nullptr;
  if (pkEngine == nullptr) return;
  ForEachShadowGeometry(m_spModel, [pkEngine](NiGeometry& kGeometry) {
    // Hidden parts of the model are skipped here because this walk does not go through the culling
    // pass.
    if (!kGeometry.GetAppCulled()) kGeometry.RenderImmediate(pkEngine);
  });
}

QdCircleShadow* AttachCircleShadow(NiNode* pkObject, float fRayLength, float fBaseScale, NiNode* pkModel,
                                   NiAVObject* pkOwner, const QdHelperWorld::RayHit* pkPresetHit) {
  if (pkObject == nullptr) return nullptr;
  QdCircleShadow* pkShadow = nullptr;
  // Reusing an existing shadow makes repeated calls change its values instead of stacking shadows.
  for (uint32_t i = 0; i < pkObject->GetArrayCount() && pkShadow == nullptr; ++i) {
    pkShadow = NiDynamicCast<QdCircleShadow>(pkObject->GetAt(i));
  }
  if (pkShadow == nullptr) {
    pkShadow = new QdCircleShadow();
    pkObject->AttachChild(pkShadow);
  }
  pkShadow->SetRayLength(fRayLength);
  pkShadow->SetBaseScale(fBaseScale);
  pkShadow->SetOwnerNode(pkOwner);
  pkShadow->SetPresetHit(pkPresetHit);
  if (pkModel != nullptr) pkShadow->SetModel(pkModel);
  // Runs the placement, so the values above must already be set. The property and effect updates
  // then give a newly attached child its stored states, which the accumulator reads.
  pkObject->Update(0.0f, false);
  pkObject->UpdateProperties();
  pkObject->UpdateEffects();
  return pkShadow;
}

int32_t AttachCircleShadows(NiAVObject* pkRoot, float fRayLength, float fBaseScale, NiNode* pkModel,
                            NiAVObject* pkOwner, const QdHelperWorld::RayHit* pkPresetHit) {
  auto* pkNode = NiDynamicCast<NiNode>(pkRoot);
  if (pkNode == nullptr) return 0;
  // With an owner, marked nodes are not searched, and the count is 1 even when an existing shadow
  // was reused.
  if (pkOwner != nullptr) {
    AttachCircleShadow(pkNode, fRayLength, fBaseScale, pkModel, pkOwner, pkPresetHit);
    return 1;
  }
  int32_t iCount = 0;
  AttachMarkedShadows(pkNode, fRayLength, fBaseScale, pkModel, pkPresetHit, iCount);
  return iCount;
}

void RemoveCircleShadows(NiAVObject* pkRoot) {
  // Collected first, because detaching during the walk would change the child arrays being read.
  // The smart pointers keep each shadow alive while its parent lets go of it.
  std::vector<NiPointer<QdCircleShadow>> kShadows;
  ForEachCircleShadow(pkRoot, [&kShadows](QdCircleShadow& kShadow) { kShadows.emplace_back(&kShadow); });
  for (const NiPointer<QdCircleShadow>& spShadow : kShadows) {
    if (NiNode* pkParent = spShadow->GetParent()) pkParent->DetachChild(spShadow);
  }
}

void ShowCircleShadows(NiAVObject* pkRoot, bool bShow) {
  // Only sets the flag; the shadow stays attached and can be shown again without loading its model
  // anew.
  ForEachCircleShadow(pkRoot, [bShow](QdCircleShadow& kShadow) { kShadow.SetAppCulled(!bShow); });
}

void DrawCircleShadows(NiAVObject* pkRoot, QdRenderer& kRenderer, NiCamera* pkCamera) {
  ForEachCircleShadow(pkRoot, [&kRenderer, pkCamera](QdCircleShadow& kShadow) {
    // Hidden shadows are left out before culling; each of the others is culled and drawn as a
    // small scene of its own, in tree order.
    if (kShadow.GetAppCulled()) return;
    NiVisibleArray& kVisible = kRenderer.GetVisibleArray();
    kRenderer.CullScene(pkCamera, &kShadow, kVisible, true);
    NiDrawVisibleSet(pkCamera, kVisible);
  });
}
