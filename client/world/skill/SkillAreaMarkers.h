#pragma once
// The textured area markers (circle, rectangle, triangle): deep copies of
// marker scenes whose four-point plane "Plane09" is reshaped and placed on
// each call. They are kept, not drawn, by the area managers.
#include <cstdint>

#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class SkillAreaMarkers {
 public:
  static constexpr const char* CIRCLE_PATH = "../Data/5_Effect/0_Common/ef_area_circle.nif";
  static constexpr const char* BOX_PATH = "../Data/5_Effect/0_Common/ef_area_box.nif";
  static constexpr const char* TRIANGLE_PATH = "../Data/5_Effect/0_Common/ef_area_tri.nif";

  // Each answers whether the marker was placed (false: its scene could not
  // be loaded).
  bool SetTargetAreaCircle(const NiPoint3& pos, float radius);
  bool SetTargetAreaRectangle(const NiPoint3& pos, const NiPoint3& dir, float width, float length);
  // The fan of the full angle (degrees) either side of dir, out to range,
  // as the rectangle whose far corners lie on its edges.
  bool SetTargetAreaTriangle(const NiPoint3& pos, const NiPoint3& dir, float angleDegrees, float range);
  void Clear();

  NiNode* GetCircle() const { return m_spCircleArea; }
  NiNode* GetBox() const { return m_spBoxArea; }
  NiNode* GetTriangle() const { return m_spTriangleArea; }

 private:
  static bool Load(NiPointer<NiNode>& marker, const char* path);
  static void Place(NiNode& marker, const NiPoint3& pos, const NiPoint3 (&corners)[4]);

  NiPointer<NiNode> m_spCircleArea;
  NiPointer<NiNode> m_spTriangleArea;
  NiPointer<NiNode> m_spBoxArea;
};
