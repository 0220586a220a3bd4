/*
 * Writes wireframes of a sphere, a box or a ring into line buffers allocated once, and draws the
 * one built last. A flag of 1 joins a vertex to the next, and 0 ends the run. Each Build call
 * clears its shape's flags, fills vertices relative to pos, moves the lines there and sets
 * m_iShape. RenderOutline draws that shape and clears all flags, so an outline has to be built
 * again before each render.
 */
#include "client/world/skill/SkillAreaOutline.h"

#include <cmath>
#include <cstring>

#include "engine/scene/NiMaterialProperty.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiQuaternion.h"

namespace {

constexpr float kOutlinePi = 3.14159265358979f;

}  // namespace

SkillAreaOutline::SkillAreaOutline(NiMaterialProperty* material)
    : m_kBox(MakeLines(material)), m_kSphere(MakeLines(material)), m_kRing(MakeLines(material)) {}

// pkVertex and pucFlags remain as borrowed pointers for the Build calls; they are valid as long as
// spLines lives and must not be deleted.
SkillAreaOutline::SLines SkillAreaOutline::MakeLines(NiMaterialProperty* material) {
  SLines lines;
  lines.pkVertex = new NiPoint3[VERTEX_COUNT];
  // The parentheses zero the flags, so nothing is joined before the first build.
  lines.pucFlags = new uint8_t[VERTEX_COUNT]();
  // The data owns both arrays from here on.
  lines.spLines = new NiLines(VERTEX_COUNT, lines.pkVertex, nullptr, nullptr, 0, 0, lines.pucFlags);
  if (material != nullptr) lines.spLines->AttachProperty(material);
  lines.spLines->Update(0.0f, true);
  lines.spLines->UpdateEffects();
  lines.spLines->UpdateProperties();
  return lines;
}

// Turns about the vertical axis, so the z part and the length of dir are kept.
NiPoint3 SkillAreaOutline::RotateZ(const NiPoint3& dir, float angle) {
  NiQuaternion rotation;
  rotation.SetAxisAngle(angle, NiPoint3(0.0f, 0.0f, 1.0f));
  NiMatrix3 matrix;
  rotation.ToRotation(matrix);
  return matrix * dir;
}

NiLines* SkillAreaOutline::GetLines(int32_t shape) const {
  switch (shape) {
    case SHAPE_SPHERE: return m_kSphere.spLines;
    case SHAPE_RING: return m_kRing.spLines;
    case SHAPE_BOX: return m_kBox.spLines;
    default: return nullptr;
  }
}

void SkillAreaOutline::ClearFlags() {
  for (SLines* lines : {&m_kBox, &m_kSphere, &m_kRing}) std::memset(lines->pucFlags, 0, VERTEX_COUNT);
}

// Builds a unit sphere and leaves the size to the scale. Each step takes three vertices: up along
// the meridian from a to b, then across to the previous step's b. A full sphere needs 3 * (stacks
// + 1) * slices of them, 216 for 8 and 8; steps beyond VERTEX_COUNT are dropped. stacks and slices
// must be positive.
void SkillAreaOutline::BuildSphereOutline(const NiPoint3& pos, float radius, int32_t stacks, int32_t slices) {
  NiPoint3* vertex = m_kSphere.pkVertex;
  uint8_t* flags = m_kSphere.pucFlags;
  std::memset(flags, 0, VERTEX_COUNT);
  NiPoint3 previous(0.0f, 0.0f, 0.0f);
  for (int32_t i = 0; i <= stacks; ++i) {
    const float lower = (static_cast<float>(i - 1) / static_cast<float>(stacks) - 0.5f) * kOutlinePi;
    // With 4 stacks, band 2 runs from -45 degrees up to 0, the equator.
    const float upper = (static_cast<float>(i) / static_cast<float>(stacks) - 0.5f) * kOutlinePi;
    for (int32_t j = 0; j < slices; ++j) {
      const int32_t index = 3 * (i * slices + j);
      if (index + 2 >= VERTEX_COUNT) break;
      const float theta = static_cast<float>(j - 1) * 2.0f * kOutlinePi / static_cast<float>(slices);
      const NiPoint3 a(std::cos(theta) * std::cos(lower), std::sin(theta) * std::cos(lower), std::sin(lower));
      const NiPoint3 b(std::cos(theta) * std::cos(upper), std::sin(theta) * std::cos(upper), std::sin(upper));
      vertex[index] = a;
      vertex[index + 1] = b;
      vertex[index + 2] = previous;
      flags[index] = flags[index + 1] = 1;
      previous = b;
      // The band closes on its first step.
      if (j == slices - 1) vertex[3 * (i * slices) + 2] = b;
    }
  }
  NiLines& lines = *m_kSphere.spLines;
  lines.UpdateProperties();
  lines.SetTranslate(pos);
  // The scale stays on the sphere's own lines, so the box and the ring, built at full size, are
  // not affected.
  lines.SetScale(radius);
  m_iShape = SHAPE_SPHERE;
}

void SkillAreaOutline::BuildBoxOutline(const NiPoint3& pos, const NiPoint3& dir, float width, float length,
                                       float height) {
  const NiPoint3 a = RotateZ(dir, -0.5f * kOutlinePi) * (width * 0.5f);
  const NiPoint3 b = RotateZ(dir, 0.5f * kOutlinePi) * (width * 0.5f);
  const NiPoint3 c = a + dir * length;
  const NiPoint3 d = b + dir * length;
  const auto top = [height](NiPoint3 corner) {
    // height replaces z instead of being added to it, so the top is level at that height above
    // pos.
    corner.z = height;
    return corner;
  };
  // Two runs of eight points give 14 segments, which cover the 12 edges of the box; the top edge
  // from d to b and the bottom edge from a to c are drawn twice.
  const NiPoint3 corners[16] = {top(a), top(c), top(d), top(b), top(a), a, c, top(c),
                                b,      d,      top(d), top(b), b,      a, c, d};
  uint8_t* flags = m_kBox.pucFlags;
  std::memset(flags, 0, VERTEX_COUNT);
  for (int i = 0; i < 16; ++i) {
    m_kBox.pkVertex[i] = corners[i];
    // The zero at 7 keeps top(c) from being joined to b, and the one at 15 ends the outline.
    flags[i] = i != 7 && i != 15 ? 1 : 0;
  }
  NiLines& lines = *m_kBox.spLines;
  lines.UpdateProperties();
  lines.SetTranslate(pos);
  m_iShape = SHAPE_BOX;
}

void SkillAreaOutline::BuildRingOutline(const NiPoint3& pos, const NiPoint3& dir, float distance, float height,
                                        float radius) {
  NiPoint3* vertex = m_kRing.pkVertex;
  uint8_t* flags = m_kRing.pucFlags;
  std::memset(flags, 0, VERTEX_COUNT);
  const auto corner = [radius, height](int32_t step) {
    // Ten steps of 36 degrees, starting one step back: corner(0) lies at -36 degrees, the same
    // point as corner(10) at 324, which closes the ring.
    const float angle = static_cast<float>(step - 1) * 2.0f * kOutlinePi / 10.0f;
    return NiPoint3(std::cos(angle) * radius, std::sin(angle) * radius, height);
  };
  for (int32_t i = 0; i <= 10; ++i) {
    vertex[3 * i] = corner(i);
    vertex[3 * i + 1] = i == 0 ? corner(10) : corner(i - 1);
    // The middle vertex is joined to this one, so each corner at height also gets a spoke down to
    // the centre.
    vertex[3 * i + 2] = NiPoint3(0.0f, 0.0f, 0.0f);
    flags[3 * i] = flags[3 * i + 1] = 1;
  }
  NiLines& lines = *m_kRing.spLines;
  lines.UpdateProperties();
  lines.SetTranslate(pos + dir * distance);
  m_iShape = SHAPE_RING;
}

void SkillAreaOutline::RenderOutline(NiRenderer* renderer, float time) {
  NiLines* lines = GetLines(m_iShape);
  if (lines != nullptr && renderer != nullptr) {
    lines->Update(time, true);
    lines->RenderImmediate(renderer);
  }
  // Runs even when nothing could be drawn, so an outline is not carried over to a later call.
  ClearFlags();
}
