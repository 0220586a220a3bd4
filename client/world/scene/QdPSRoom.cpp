/*
 * Takes a room's map objects over by name and updates the room once per frame. UpdateRoom settles
 * the room's own transform, then walks the dynamic node's children, updating those that are near
 * or visible enough, and builds the room's bound from both fixture nodes. A marker on each updated
 * child carries its state from one frame to the next, so its subtree is touched just when that
 * state changes.
 */
#include "client/world/scene/QdPSRoom.h"

#include <algorithm>

#include "client/app/QdOption.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFrustumPlanes.h"
#include "engine/scene/NiTimeController.h"

NiImplementTypeRecord(QdPSRoom, NiRoom);

namespace {

const char* const kRoomUpdatedMarker = "UPDATED";
const char* const kRoomLodExempt = "USE_UPDATE_LOD";

// A radius of 0 means an empty bound. Skipping it keeps its meaningless centre from stretching the
// result.
void MergeRoomBound(NiBound& kInto, const NiBound& kBound) {
  if (kBound.m_fRadius == 0.0f) return;
  if (kInto.m_fRadius == 0.0f) kInto = kBound;
  else kInto.Merge(kBound);
}

}  // namespace

QdPSRoom::QdPSRoom() : m_spDynamicNode(new NiNode), m_spStaticNode(new NiNode) {
  AttachFixture(m_spDynamicNode);
  AttachFixture(m_spStaticNode);
}

bool QdPSRoom::HasPortalName(const std::string& kName) const {
  return std::find(m_kPortalNames.begin(), m_kPortalNames.end(), kName) != m_kPortalNames.end();
}

void QdPSRoom::AddObjects(QdRoomObjectMap& kObjects, bool bOutdoor) {
  if (bOutdoor) {
    for (const auto& kEntry : kObjects) {
      if (!kEntry.second.bExcludedFromRooms) m_kObjects.insert(kEntry);
    }
    // Clears the whole map, excluded entries included, so the outdoor room has to come last.
    kObjects.clear();
    return;
  }
  for (const std::string& kName : m_kObjectNames) {
    auto it = kObjects.find(kName);
    if (it == kObjects.end() || it->second.bExcludedFromRooms) continue;
    // Copied before the erase, which invalidates the iterator. A name listed twice finds nothing
    // the second time.
    m_kObjects.insert(*it);
    kObjects.erase(it);
  }
}

void QdPSRoom::UpdateRoom(const NiCamera& kCamera, float fTime, bool bUpdateControllers) {
  if (bUpdateControllers) RunSelectiveControllers(fTime, true);
  ComputeWorldTransform();
  ComputeWorldTint();
  // Starts from the static bound without updating that node; the dynamic bound can be merged in
  // once its children have been handled.
  m_kWorldBound = m_spStaticNode->GetWorldBound();
  UpdateLevelOfDetail(kCamera, fTime, *m_spDynamicNode);
  MergeRoomBound(m_kWorldBound, m_spDynamicNode->GetWorldBound());
}

bool QdPSRoom::ShouldUpdate(const NiCamera& kCamera, const NiAVObject& kChild, bool bAnyDistance) {
  const bool bExempt = kChild.GetExtraData(NiFixedString(kRoomLodExempt)) != nullptr;
  const NiBound& kBound = kChild.GetWorldBound();
  // Measured to the bound's surface: a centre 1700 away with radius 300 gives 1400, which is
  // view-tested (over 1000) and, if in view, updated (under 1500). A camera inside the bound gives
  // a negative distance, which counts as near.
  const float fDistance = (kBound.m_kCenter - kCamera.GetWorldTranslate()).Length() - kBound.m_fRadius;
  if (!bExempt && fDistance > LOD_VIEW_TEST_DISTANCE) {
    NiFrustumPlanes kPlanes;
    kPlanes.SetFromCamera(kCamera);
    // Wholly behind a single plane is enough to be out of view, and this holds at world quality 1
    // too.
    for (uint32_t i = 0; i < 6; ++i)
      if (kPlanes.GetPlane(i).Distance(kBound.m_kCenter) < -kBound.m_fRadius) return false;
  }
  return bExempt || bAnyDistance || fDistance < LOD_UPDATE_DISTANCE;
}

void QdPSRoom::UpdateLevelOfDetail(const NiCamera& kCamera, float fTime, NiNode& kNode) {
  // The node's own controllers, and its properties' when it is marked so.
  if (kNode.GetFlags() & SELECTIVE_PROPERTY_CONTROLLERS_MASK) {
    kNode.RunControllers(fTime);
  } else {
    for (NiTimeController* pkController = kNode.GetControllers(); pkController; pkController = pkController->GetNext())
      pkController->Update(fTime);
  }
  if (kNode.GetFlags() & SELECTIVE_TRANSFORMS_MASK) kNode.ComputeWorldTransform();
  NiBound kMerged;
  kMerged.m_fRadius = 0.0f;
  const bool bAnyDistance = QdOption::Instance().GetGraphicValue("WORLD_QUALITY") == 1;
  const NiFixedString kMarkerName(kRoomUpdatedMarker);
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) {
    NiAVObject* pkChild = kNode.GetAt(i);
    if (!pkChild) continue;
    const bool bMarked = pkChild->GetExtraData(kMarkerName) != nullptr;
    if (!ShouldUpdate(kCamera, *pkChild, bAnyDistance)) {
      // The child was updated last time and now drops out: its marker goes and its geometry is
      // switched over once, not every frame.
      if (bMarked) {
        pkChild->RemoveExtraData(kMarkerName);
        SetGeometryMarkersInSubtree(pkChild, 1, 1);
      }
      continue;
    }
    if (!bMarked) {
      SetGeometryMarkersInSubtree(pkChild, 0, 1);
      // One marker object, made on first use, serves all children of the room, since just its
      // presence counts.
      if (!m_spUpdatedMarker) m_spUpdatedMarker = new NiExtraData;
      pkChild->AddExtraData(kMarkerName, m_spUpdatedMarker);
    }
    if (pkChild->GetFlags() & SELECTIVE_UPDATE_MASK) {
      if (pkChild->GetFlags() & SELECTIVE_RIGID_MASK) pkChild->UpdateRigidDown(fTime);
      else pkChild->UpdateSelectedDown(fTime);
    }
    // Skipped children add nothing. If none is updated the radius stays 0 and UpdateRoom keeps the
    // static bound alone.
    MergeRoomBound(kMerged, pkChild->GetWorldBound());
  }
  kNode.SetWorldBound(kMerged);
  if (NiNode* pkParent = kNode.GetParent()) pkParent->UpdateUpward();
}
