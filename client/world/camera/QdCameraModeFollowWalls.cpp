// The follow camera's walls: the planes of the map's "camera_walls" object,
// which hold the followed point back when it crosses one within a frame.
#include <cctype>
#include <cstring>

#include "client/world/camera/QdCameraMan.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/objects/ClientServices.h"
#include "engine/collision/NiPickRecord.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"

namespace {

constexpr const char* kSectionPrefix = "c_wall_section";
// Must equal the length of kSectionPrefix, as the name is compared over exactly this many
// characters.
constexpr size_t kSectionPrefixLength = 14;
// The third character after the prefix: in "c_wall_section_01" it is the 1.
constexpr size_t kSectionDigitIndex = 16;

// 1 on the positive side, 2 on the negative side, 0 on the plane.
int SideOfPoint(const NiPlane& plane, const NiPoint3& point) {
  const float distance = plane.Distance(point);
  if (distance > 0.0f) return 1;
  if (distance < 0.0f) return 2;
  return 0;
}

// The one digit at index 16 of a section's name; 0 when it is missing or no
// digit.
int SectionNumber(const std::string& name) {
  if (name.size() <= kSectionDigitIndex) return 0;
  // isdigit needs a value in the range of unsigned char; a negative char would be undefined
  // behaviour.
  const unsigned char digit = static_cast<unsigned char>(name[kSectionDigitIndex]);
  return std::isdigit(digit) ? digit - '0' : 0;
}

}  // namespace

QdCameraModeFollow::~QdCameraModeFollow() {
  ClearCameraWalls();
  // Objects still faded keep their fade properties.
  m_kFades.clear();
}

// Walks the subtree depth first and hands each piece of triangle geometry to AddWallGeometry.
// Empty child slots end at the null check, and leaves of other kinds are passed over.
void QdCameraModeFollow::CollectCameraWalls(NiAVObject* root) {
  if (root == nullptr) return;
  if (NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, root)) {
    AddWallGeometry(*root);
  } else if (auto* node = NiDynamicCast<NiNode>(root)) {
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i) CollectCameraWalls(node->GetAt(i));
  }
}

// The caller has already checked the kind of the object, which the static cast relies on.
void QdCameraModeFollow::AddWallGeometry(NiAVObject& geometry) {
  auto& shape = static_cast<NiTriBasedGeom&>(geometry);
  const auto* data = NiDynamicCast<NiTriBasedGeomData>(shape.GetModelData());
  NiPoint3* corners[3] = {nullptr, nullptr, nullptr};
  // A wall without a triangle has no plane.
  if (data == nullptr || data->GetTriangleCount() == 0 || !shape.GetTriangle(0, corners[0], corners[1], corners[2])) {
    return;
  }
  const NiTransform& world = shape.GetWorldTransform();
  // The triangle's corners are in model space, while the followed point and the picks are in world
  // space. The first triangle alone gives the plane, so a wall is taken to be flat.
  const NiPlane plane(world * *corners[0], world * *corners[1], world * *corners[2]);
  const NiNode* parent = shape.GetParent();
  // Walls go by the name of their parent node, not their own; without a parent or a name the key
  // is empty.
  const char* parentName = parent != nullptr ? static_cast<const char*>(parent->GetName()) : nullptr;
  const std::string name = parentName != nullptr ? parentName : "";
  if (name.compare(0, kSectionPrefixLength, kSectionPrefix) == 0) {
    // Odd sections start active and even ones pending: "c_wall_section_01" is active,
    // "c_wall_section_02" pending. A name without a digit at that place counts as 0 and so is
    // pending.
    if (SectionNumber(name) % 2 == 1) {
      m_kActivePlanes.emplace(name, plane);
    } else {
      m_kPendingPlanes.emplace(name, plane);
    }
    return;
  }
  // Only walls outside the sections enter m_kWalls, the set AdjustTargetByWall goes through;
  // section walls are kept as planes alone.
  m_kWalls.emplace(name, SCameraWall{plane, &geometry});
  m_kActivePlanes.emplace(name, plane);
}

void QdCameraModeFollow::ClearCameraWalls() {
  m_kWalls.clear();
  m_kActivePlanes.clear();
  m_kPendingPlanes.clear();
  m_kRemovedPlanes.clear();
}

void QdCameraModeFollow::SetUpPick(NiPick& pick, NiPick::HitMode hitMode, NiPick::Order order, bool skipHidden) {
  pick.m_eHitMode = hitMode;
  pick.m_eOrder = order;
  // Both faces must count: AdjustTargetByWall also picks a wall from behind.
  pick.m_bFrontOnly = false;
  pick.m_bSkipAppCulled = skipHidden;
  pick.m_eTestLevel = NiPick::TEST_TRIANGLES;
  pick.m_eResultSpace = NiPick::WORLD_COORDINATES;
}

// Stops a point that went from a wall's positive side to its negative side by moving it back onto
// the wall along the normal. With the plane x = 0, normal (1,0,0), previous (2,0,0) and position
// (-3,5,0), the result is (0,5,0) where the wall's triangles reach that far, so movement along the
// wall is kept.
NiPoint3 QdCameraModeFollow::AdjustTargetByWall(const NiPoint3& position, const NiPoint3& previous) {
  if (!QdCameraMan::Settings().m_bUseCameraWall) return position;
  NiPoint3 adjusted = position;
  // The walls are hidden.
  SetUpPick(m_kWallPick, NiPick::FIND_FIRST, NiPick::SORT, false);
  for (const auto& [name, wall] : m_kWalls) {
    const NiPoint3& normal = wall.kPlane.m_kNormal;
    const NiBound& bound = wall.spGeometry->GetWorldBound();
    // A cheap test before the picks: with a bounding radius of 100, a wall whose centre is over
    // 200 away is skipped.
    if ((bound.m_kCenter - adjusted).Length() > 2.0f * bound.m_fRadius) continue;
    m_kWallPick.SetTarget(wall.spGeometry);
    m_kWallPick.ClearResults();
    // Starting a step along the normal lets a previous point that lies exactly on the wall, as
    // after an earlier adjustment, still count as being in front of it.
    const NiPoint3 outside = previous + normal;
    m_kWallPick.PickObjects(outside, -normal);
    if (m_kWallPick.GetResults().GetValidCount() == 0 || SideOfPoint(wall.kPlane, outside) != 1 ||
        SideOfPoint(wall.kPlane, adjusted) != 2) {
      continue;
    }
    m_kWallPick.ClearResults();
    // The moved point is what the next walls are tested against, so several walls can act in one
    // call. Without a hit it stays where it is.
    if (m_kWallPick.PickObjects(adjusted, normal)) adjusted = m_kWallPick.GetResults().GetAt(0)->m_kIntersect;
  }
  m_kWallPick.SetTarget(nullptr);
  return adjusted;
}

bool QdCameraModeFollow::RemoveCameraWall(const char* name) {
  if (name == nullptr) {
    client::AssertLine("QdCameraModeFollow::RemoveCameraWall", __LINE__, "pcName");
    return false;
  }
  if (m_kActivePlanes.empty()) return false;
  // A name found nowhere still answers true.
  for (CONT_PLANE* from : {&m_kActivePlanes, &m_kPendingPlanes}) {
    const auto found = from->find(name);
    if (found == from->end()) continue;
    // Copied before the erase, which invalidates the iterator.
    m_kRemovedPlanes.emplace(found->first, found->second);
    from->erase(found);
    break;
  }
  return true;
}

bool QdCameraModeFollow::RecoverCameraWall(const char* name) {
  if (name == nullptr) {
    client::AssertLine("QdCameraModeFollow::RecoverCameraWall", __LINE__, "pcName");
    return false;
  }
  if (m_kRemovedPlanes.empty()) return false;
  const auto found = m_kRemovedPlanes.find(name);
  if (found != m_kRemovedPlanes.end()) {
    // A recovered plane becomes active whichever of the two sets it was removed from.
    m_kActivePlanes.emplace(found->first, found->second);
    m_kRemovedPlanes.erase(found);
  }
  return true;
}
