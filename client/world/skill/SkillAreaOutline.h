#pragma once
// The wire outlines that show a skill's area on the ground: a sphere, a box
// and a ring with spokes, each a line set of 512 points placed in world
// space by its own translation. Builders rewrite the points and switch on
// the joins they use; a render draws the outline last built and then
// switches every join off, so an outline not rebuilt in a frame draws
// nothing. Nothing is allocated after construction.
#include <cstdint>

#include "engine/scene/NiLines.h"
#include "engine/system/NiPointer.h"

class NiMaterialProperty;
class NiRenderer;

class SkillAreaOutline {
 public:
  enum EShape : int32_t { SHAPE_SPHERE = 0, SHAPE_RING = 1, SHAPE_BOX = 2 };
  static constexpr uint16_t VERTEX_COUNT = 512;
  // Box and ring outlines stand this high.
  static constexpr float OUTLINE_HEIGHT = 30.0f;

  // Every outline takes the shared material.
  explicit SkillAreaOutline(NiMaterialProperty* material);

  // A unit wire globe of the bands and steps, placed at pos and scaled to
  // the radius.
  void BuildSphereOutline(const NiPoint3& pos, float radius, int32_t stacks = 10, int32_t slices = 10);
  // From pos along dir: width across, length forward, height up.
  void BuildBoxOutline(const NiPoint3& pos, const NiPoint3& dir, float width, float length,
                       float height = OUTLINE_HEIGHT);
  // A ten-sided ring at the height with a spoke from each corner to its
  // centre, distance ahead of pos along dir.
  void BuildRingOutline(const NiPoint3& pos, const NiPoint3& dir, float distance, float height, float radius);
  // Draws the outline last built, then clears every join.
  void RenderOutline(NiRenderer* renderer, float time);

  int32_t GetShape() const { return m_iShape; }
  // The textured markers name their shape too: circle 0, triangle 1,
  // rectangle 2.
  void SetShape(int32_t shape) { m_iShape = shape; }
  NiLines* GetLines(int32_t shape) const;
  // Rotation by the angle (radians) about the vertical axis.
  static NiPoint3 RotateZ(const NiPoint3& dir, float angle);

 private:
  struct SLines {
    NiPointer<NiLines> spLines;
    NiPoint3* pkVertex = nullptr;
    uint8_t* pucFlags = nullptr;
  };

  static SLines MakeLines(NiMaterialProperty* material);
  void ClearFlags();

  SLines m_kBox;
  SLines m_kSphere;
  SLines m_kRing;
  int32_t m_iShape = SHAPE_SPHERE;
};
