/*
 * Makes a flat rectangle in its local XZ plane, shaded grey by its angle to the camera. The
 * PlaneSize property only reads and writes two stored lengths. RefreshGeometry turns them into
 * vertices, building the node and shape on its first run, and then has Shade work out one grey for
 * all four corners. RegisterPlaneComponent must run before the names and the property table are
 * used, and ReleasePlaneComponentNames empties both.
 */
#include "engine/entity/NiPlaneComponent.h"

#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"

NiFixedString NiPlaneComponent::CLASS_NAME, NiPlaneComponent::COMPONENT_NAME, NiPlaneComponent::PLANE_SIZE;
const NiTemplateId NiPlaneComponent::TEMPLATE_ID = {
    {0xFB, 0x71, 0x35, 0x68, 0x27, 0x2E, 0x41, 0x19, 0x86, 0x30, 0x7B, 0x88, 0x06, 0x38, 0xE0, 0xFD}};

namespace {

std::vector<NiPropertyInfo> g_planeProperties;

NiPropertyInterface* CreatePlane(uint32_t) { return new NiPlaneComponent; }

// The unit vector, or zero for a vector of length 1e-6 or less.
NiPoint3 Unit(const NiPoint3& v) {
  float length = v.Length();
  return length > 1e-6f ? v * (1.0f / length) : NiPoint3(0, 0, 0);
}

}  // namespace

void NiPlaneComponent::RegisterPlaneComponent() {
  CLASS_NAME = "NiPlaneComponent";
  COMPONENT_NAME = "Plane";
  PLANE_SIZE = "PlaneSize";
  g_planeProperties = {{PLANE_SIZE, NiEntityNames::POINT2, "PlaneSize(Width,Height)"}};
  g_planeProperties.back().inheritable = true;
  NiComponentFactory::Get()->RegisterCreator("NiPlaneComponent", CreatePlane);
}

void NiPlaneComponent::ReleasePlaneComponentNames() {
  g_planeProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &PLANE_SIZE}) *name = NiFixedString();
}

const std::vector<NiPropertyInfo>& NiPlaneComponent::Properties() const { return g_planeProperties; }

bool NiPlaneComponent::GetPoint2(const NiFixedString& name, NiPoint2& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT2, index)) return false;
  value = NiPoint2(m_width, m_height);
  return true;
}

bool NiPlaneComponent::SetPoint2(const NiFixedString& name, const NiPoint2& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT2, index)) return false;
  // No vertex moves here: the new size shows once RefreshGeometry runs again.
  m_width = value.x;
  m_height = value.y;
  return true;
}

NiComponentInterface* NiPlaneComponent::Clone(bool) {
  // The built node and shape stay behind, so the two components never share a vertex array.
  auto* clone = new NiPlaneComponent;
  clone->m_width = m_width;
  clone->m_height = m_height;
  return clone;
}

void NiPlaneComponent::Build() {
  auto* colors = new NiColorA[4];
  for (int i = 0; i < 4; ++i) colors[i] = NiColorA(1, 1, 1, 1);
  // The two triangles, 0-2-1 and 2-0-3, share the diagonal between corners 0 and 2.
  auto* triangles = new uint16_t[6]{0, 2, 1, 2, 0, 3};
  auto* data = new NiTriShapeData(4, new NiPoint3[4], nullptr, colors, nullptr, 0, 0, 2, triangles);
  m_shape = new NiTriShape(data);
  m_root = new NiNode(1);
  m_root->AttachChild(m_shape);
  auto* stencil = new NiStencilProperty;
  // Both sides are drawn, so the quad does not vanish when seen from behind.
  stencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  m_root->AttachProperty(stencil);
  auto* colorsProperty = new NiVertexColorProperty;
  // Vertex colours act as the emissive term and only that term is lit, so the grey written by
  // RefreshGeometry is not changed by scene lights.
  colorsProperty->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  colorsProperty->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  m_root->AttachProperty(colorsProperty);
  m_root->UpdateProperties();
  m_root->UpdateEffects();
  m_root->Update(0.0f, true);
}

float NiPlaneComponent::Shade() const {
  NiPoint3* v = m_shape->GetModelData()->GetVertices();
  const NiTransform& world = m_root->GetWorldTransform();
  NiPoint3 p0 = world * v[0], p1 = world * v[1], p2 = world * v[2];
  NiPoint3 toCamera = Unit(m_cameraDirection * -1.0f);
  // Without rotation or scale the edges are (width, 0, 0) and (0, 0, -height); their cross product
  // (0, width * height, 0) gives the normal +Y.
  NiPoint3 normal = Unit((p1 - p0).Cross(p2 - p1));
  // Dot products of 1, 0 and -1 give 1, 0.5 and 0. A zero width or height makes the normal zero
  // and the shade 0.5.
  return (toCamera.Dot(normal) + 1.0f) * 0.5f;
}

void NiPlaneComponent::RefreshGeometry() {
  // m_shape is null until Build has run, so this comes before any use of it.
  if (!m_root) Build();
  NiGeometryData* data = m_shape->GetModelData();
  NiPoint3* v = data->GetVertices();
  float w = m_width / 2, h = m_height / 2;
  v[0] = NiPoint3(-w, 0, h);
  v[1] = NiPoint3(w, 0, h);
  v[2] = NiPoint3(w, 0, -h);
  v[3] = NiPoint3(-w, 0, -h);
  // Shade reads the corners back from the vertex array, so they must be written first.
  float shade = Shade();
  for (int i = 0; i < 4; ++i) data->GetColors()[i] = NiColorA(shade, shade, shade, 1.0f);
  data->MarkAsChanged(0x0005);
  NiBound bound;
  // The bound has to follow the new corners, or culling would go by the old size.
  bound.ComputeFromData(4, v);
  data->SetBound(bound);
}
