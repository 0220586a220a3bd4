/*
 * Turns two end points and a radius into a single textured child shape. SetRope stores the values,
 * turns away degenerate ones, derives the rope's axes and hands over to BuildRope, which detaches
 * the former tube and fills the arrays for a new one. The start ring's vertices come first and the
 * end ring's follow ten places later, and the triangle indices rely on that layout.
 */
#include "client/world/QdRope.h"

#include <cmath>
#include <string>

#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/WorldSeams.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiMatrix3.h"

NiImplementTypeRecord(QdRope, NiNode);

namespace {

const char* const kDefaultRopeTexture = "../Data/5_Effect/9_Tex/Rope_01.dds";
// A tenth of a full turn in radians. It goes with kSides being 10, as do kAroundStep,
// kRopeTriangles and the literal 10s in RopeTriangles.
constexpr float kRingStep = 0.6283184f;
constexpr float kAroundStep = 0.11111111f;
constexpr uint16_t kRopeVertices = 2 * QdRope::kSides;
// Two cap fans of 10 - 2 = 8 triangles and two triangles for each of ten sides: 8 + 8 + 20 = 36.
constexpr uint16_t kRopeTriangles = 36;

// The rope's triangles: the two end caps as fans, then the sides.
uint16_t* RopeTriangles() {
  auto* indices = new uint16_t[kRopeTriangles * 3];
  uint16_t* out = indices;
  auto put = [&out](int a, int b, int c) {
    *out++ = static_cast<uint16_t>(a);
    *out++ = static_cast<uint16_t>(b);
    *out++ = static_cast<uint16_t>(c);
  };
  for (int h = 0; h < QdRope::kSides - 2; ++h) {
    // The caps face opposite ways, so their fans wind opposite ways: h = 0 gives (2, 1, 0) and
    // (10, 11, 12).
    put(h + 2, h + 1, 0);
    put(10, h + 11, h + 12);
  }
  for (int l = 0; l < QdRope::kSides; ++l) {
    // The modulo closes the ring: side 9 joins vertices 9 and 19 to 0 and 10.
    const int n = (l + 1) % QdRope::kSides;
    put(n, l + 10, l);
    put(n, n + 10, l + 10);
  }
  return indices;
}

void AttachRopeProperties(NiTriShape& shape, NiTexture* texture) {
  auto* stencil = new NiStencilProperty;
  stencil->SetDrawMode(NiStencilProperty::DRAW_CCW);
  shape.AttachProperty(stencil);
  auto* material = new NiMaterialProperty;
  material->SetAlpha(1.0f);
  material->SetAmbientColor(NiColor(1.0f, 1.0f, 1.0f));
  material->SetDiffuseColor(NiColor(1.0f, 1.0f, 1.0f));
  material->SetEmittance(NiColor(1.0f, 1.0f, 1.0f));
  shape.AttachProperty(material);
  if (texture == nullptr) return;
  auto* texturing = new NiTexturingProperty;
  texturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  texturing->SetBaseTexture(texture);
  texturing->SetBaseClampMode(NiTexturingProperty::WRAP_S_WRAP_T);
  texturing->SetBaseFilterMode(NiTexturingProperty::FILTER_TRILERP);
  shape.AttachProperty(texturing);
}

}  // namespace

QdRope::~QdRope() { ScriptBorrowRegistry::Leave(this); }

void QdRope::SetRope(const NiPoint3& start, const NiPoint3& end, float radius, const char* texturePath) {
  // The texture path is not compared, so a call that changes nothing else returns here.
  if (start == m_kStart && end == m_kEnd && radius == m_fRadius) return;
  m_kStart = start;
  m_kEnd = end;
  m_fRadius = radius;
  // The new values are stored by now, while the axes and the shape stay those of the last rope
  // built. Written as a negation, the radius test also stops NaN.
  if (start == end || !(radius > 0.0f)) return;
  NiPoint3 direction = end - start;
  direction.Unitize();
  // A vertical direction has a zero cross product with (0, 0, 1), which leaves no side axis to
  // build from.
  if (direction == NiPoint3(0, 0, 1) || direction == NiPoint3(0, 0, -1)) return;
  m_kDirection = direction;
  m_kSideAxis = NiPoint3::UnitCross(direction, NiPoint3(0, 0, 1));
  m_kUpAxis = NiPoint3::UnitCross(m_kSideAxis, direction);
  BuildRope(texturePath);
}

void QdRope::BuildRope(const char* texturePath) {
  for (uint32_t i = 0; i < GetArrayCount(); ++i) DetachAt(i);
  const std::string path = texturePath != nullptr && *texturePath != '\0' ? texturePath : kDefaultRopeTexture;
  const WorldSeams& seams = WorldSeams::Get();
  NiPointer<NiTexture> texture = seams.texture ? seams.texture(path) : nullptr;

  auto* vertices = new NiPoint3[kRopeVertices];
  const NiPoint3 radial = m_kUpAxis * m_fRadius;
  for (int k = 0; k < kSides; ++k) {
    NiMatrix3 turn;
    turn.SetAxisRotation(static_cast<float>(k) * kRingStep, m_kDirection.x, m_kDirection.y, m_kDirection.z);
    const NiPoint3 around = turn * radial;
    // Both rings get the same offset, so vertices k and k + 10 lie on an edge parallel to the
    // rope.
    vertices[k] = m_kStart + around;
    vertices[kSides + k] = m_kEnd + around;
  }
  NiPoint2* uvs = nullptr;
  if (texture != nullptr && texture->GetHeight() != 0) {
    // One texture length L = 2 pi r^2 w / h along the rope.
    const float repeat = 6.283184f * m_fRadius * m_fRadius * static_cast<float>(texture->GetWidth()) /
                         static_cast<float>(texture->GetHeight());
    // With radius 2 and a 128 x 64 texture one repeat is about 50.3 long, so a rope of length 100
    // ends at about 1.99.
    const float far = (m_kEnd - m_kStart).Length() / repeat;
    uvs = new NiPoint2[kRopeVertices];
    for (int k = 0; k < kSides; ++k) {
      uvs[k] = NiPoint2(0.0f, static_cast<float>(k) * kAroundStep);
      uvs[kSides + k] = NiPoint2(far, static_cast<float>(k) * kAroundStep);
    }
  }
  auto* data = new NiTriShapeData(kRopeVertices, vertices, nullptr, nullptr, uvs, uvs != nullptr ? 1 : 0, 0,
                                  kRopeTriangles, RopeTriangles());
  NiPointer<NiTriShape> shape = new NiTriShape(data);
  AttachRopeProperties(*shape, uvs != nullptr ? static_cast<NiTexture*>(texture) : nullptr);
  shape->UpdateProperties();
  shape->UpdateEffects();
  AttachChild(shape, true);
}
