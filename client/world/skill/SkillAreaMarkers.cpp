/*
 * Loads the three marker scenes on first use and reshapes their four-point plane on each call.
 * Every Set call goes through Load, which checks the plane, and then Place, which relies on that
 * check. Corners are given relative to pos, in the same zigzag for each shape: far and near on one
 * side, then far and near on the other.
 */
#include "client/world/skill/SkillAreaMarkers.h"

#include <cmath>

#include "client/world/objects/SceneWalk.h"
#include "client/world/skill/SkillAreaOutline.h"
#include "client/world/skill/SkillAreaSeams.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiMaterialProperty.h"

namespace {

constexpr float kMarkerPi = 3.14159265358979f;
constexpr const char* kMarkerPlane = "Plane09";

// The plane of a marker when it has its four points.
NiGeometryData* MarkerPlane(NiNode& marker) {
  auto* plane = NiDynamicCast<NiGeometry>(marker.FindByName(kMarkerPlane));
  NiGeometryData* data = plane != nullptr ? plane->GetModelData() : nullptr;
  return data != nullptr && data->GetVertexCount() >= 4 && data->GetVertices() != nullptr ? data : nullptr;
}

}  // namespace

// The scene is stored only after its plane has been checked, so a non-null marker is usable. After
// a failure the marker stays null and the next call tries again.
bool SkillAreaMarkers::Load(NiPointer<NiNode>& marker, const char* path) {
  if (marker != nullptr) return true;
  const SkillAreaSeams& seams = SkillAreaSeams::Get();
  NiPointer<NiNode> loaded = seams.getNifDeepCopy ? seams.getNifDeepCopy(path) : nullptr;
  if (loaded == nullptr || MarkerPlane(*loaded) == nullptr) return false;
  auto* plane = static_cast<NiGeometry*>(loaded->FindByName(kMarkerPlane));
  // The vertices are rewritten on each placement, so the geometry is declared as changing.
  plane->GetModelData()->SetConsistency(NiGeometryData::VOLATILE);
  if (auto* material = static_cast<NiMaterialProperty*>(FindInheritedProperty(*plane, NiProperty::MATERIAL))) {
    material->SetAlpha(1.0f);
  }
  marker = loaded;
  return true;
}

void SkillAreaMarkers::Place(NiNode& marker, const NiPoint3& pos, const NiPoint3 (&corners)[4]) {
  NiGeometryData* data = MarkerPlane(marker);
  NiPoint3* vertex = data->GetVertices();
  // Lifted by 0.1 so that the plane does not coincide with the ground at pos.
  for (int i = 0; i < 4; ++i) vertex[i] = corners[i] + NiPoint3(0.0f, 0.0f, 0.1f);
  // Without this mark the renderer could go on using the old vertices.
  data->MarkAsChanged(NiGeometryData::VERTEX_MASK);
  marker.SetTranslate(pos);
  marker.ComputeWorldBound();
}

bool SkillAreaMarkers::SetTargetAreaCircle(const NiPoint3& pos, float radius) {
  if (!Load(m_spCircleArea, CIRCLE_PATH)) return false;
  const NiPoint3 corners[4] = {NiPoint3(-radius, radius, 0.0f), NiPoint3(-radius, -radius, 0.0f),
                               NiPoint3(radius, radius, 0.0f), NiPoint3(radius, -radius, 0.0f)};
  Place(*m_spCircleArea, pos, corners);
  return true;
}

// The area starts at pos and runs forward. With dir (0, 1, 0), width 4 and length 10 the corners
// are (±2, 0) and (±2, 10). dir should have length 1, as both sizes scale with it.
bool SkillAreaMarkers::SetTargetAreaRectangle(const NiPoint3& pos, const NiPoint3& dir, float width, float length) {
  if (!Load(m_spBoxArea, BOX_PATH)) return false;
  const NiPoint3 a = SkillAreaOutline::RotateZ(dir, -0.5f * kMarkerPi) * (width * 0.5f);
  const NiPoint3 b = SkillAreaOutline::RotateZ(dir, 0.5f * kMarkerPi) * (width * 0.5f);
  const NiPoint3 corners[4] = {b + dir * length, b, a + dir * length, a};
  Place(*m_spBoxArea, pos, corners);
  return true;
}

bool SkillAreaMarkers::SetTargetAreaTriangle(const NiPoint3& pos, const NiPoint3& dir, float angleDegrees,
                                             float range) {
  if (!Load(m_spTriangleArea, TRIANGLE_PATH)) return false;
  const float angle = angleDegrees * kMarkerPi / 180.0f;
  const NiPoint3 e = SkillAreaOutline::RotateZ(dir, angle) * range;
  const NiPoint3 f = SkillAreaOutline::RotateZ(dir, -angle) * range;
  // With dir (0, 1, 0), 30 degrees and range 10, the far corners are (±5, 8.66), so across is 10
  // and the near corners are (±5, 0).
  const float across = std::sqrt((f.x - e.x) * (f.x - e.x) + (f.y - e.y) * (f.y - e.y));
  const NiPoint3 g = SkillAreaOutline::RotateZ(dir, -0.5f * kMarkerPi) * (across * 0.5f);
  const NiPoint3 h = SkillAreaOutline::RotateZ(dir, 0.5f * kMarkerPi) * (across * 0.5f);
  const NiPoint3 corners[4] = {e, h, f, g};
  Place(*m_spTriangleArea, pos, corners);
  return true;
}

// Releases the scenes; the next Set call loads its own again.
void SkillAreaMarkers::Clear() {
  m_spCircleArea = nullptr;
  m_spTriangleArea = nullptr;
  m_spBoxArea = nullptr;
}
