/*
 * Draws a box as six separate quads under one node and exposes its size as a single property.
 * Setting the property only stores the size; RefreshGeometry turns it into vertices, colours,
 * positions and bounds, calling Build the first time to create the shapes. Names and the property
 * table are shared by all instances and are filled only between RegisterBoxComponent and
 * ReleaseBoxComponentNames.
 */
#include "engine/entity/NiBoxComponent.h"

#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiColorA.h"

NiFixedString NiBoxComponent::CLASS_NAME, NiBoxComponent::COMPONENT_NAME, NiBoxComponent::BOX_SIZE;
const NiTemplateId NiBoxComponent::TEMPLATE_ID = {
    {0xBC, 0x95, 0x97, 0xA4, 0x02, 0x3D, 0x48, 0x9C, 0x94, 0xEA, 0x66, 0xB7, 0x4A, 0x51, 0x71, 0x2C}};

namespace {

std::vector<NiPropertyInfo> g_boxProperties;

NiPropertyInterface* CreateBox(uint32_t) { return new NiBoxComponent; }

// One side of the box in units of the half sizes, so the same table serves any size. A corner has
// 0 on the axis that the offset moves.
struct Face {
  float corners[4][3];  // multiples of the half sizes x, y, z
  float offset[3];
  NiColorA color;
};

// Each face in its own plane through its origin, moved out by its offset.
const Face FACES[6] = {
    {{{-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}}, {0, -1, 0}, NiColorA(1, 1, 1, 0.5f)},
    {{{-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {1, 0, 1}}, {0, 1, 0}, NiColorA(0, 0, 0, 0.5f)},
    {{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 0, 1}, NiColorA(1, 0, 0, 0.5f)},
    {{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 0, -1}, NiColorA(0, 1, 0, 0.5f)},
    {{{0, -1, 1}, {0, -1, -1}, {0, 1, -1}, {0, 1, 1}}, {-1, 0, 0}, NiColorA(0, 0, 1, 0.5f)},
    {{{0, -1, 1}, {0, 1, 1}, {0, 1, -1}, {0, -1, -1}}, {1, 0, 0}, NiColorA(0, 1, 1, 0.5f)},
};

NiPoint3 Scaled(const float m[3], const NiPoint3& half) { return NiPoint3(m[0] * half.x, m[1] * half.y, m[2] * half.z); }

}  // namespace

// Runs after EntityLibraryStartup, which starts the component factory used here. The names are set
// before the table that is built from them.
void NiBoxComponent::RegisterBoxComponent() {
  CLASS_NAME = "NiBoxComponent";
  COMPONENT_NAME = "Box";
  BOX_SIZE = "BoxSize";
  g_boxProperties = {{BOX_SIZE, NiEntityNames::POINT3, "BoxSize(X,Y,Z)"}};
  g_boxProperties.back().inheritable = true;
  NiComponentFactory::Get()->RegisterCreator("NiBoxComponent", CreateBox);
}

void NiBoxComponent::ReleaseBoxComponentNames() {
  g_boxProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &BOX_SIZE}) *name = NiFixedString();
}

const std::vector<NiPropertyInfo>& NiBoxComponent::Properties() const { return g_boxProperties; }

bool NiBoxComponent::GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT3, index)) return false;
  value = m_size;
  return true;
}

bool NiBoxComponent::SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT3, index)) return false;
  m_size = value;
  return true;
}

// The flag is ignored. The clone shares no shapes with this component and makes its own at its
// first RefreshGeometry.
NiComponentInterface* NiBoxComponent::Clone(bool) {
  auto* clone = new NiBoxComponent;
  clone->m_size = m_size;
  return clone;
}

// Creates the shapes without their final data: the vertex positions are unset and the colours
// provisional until RefreshGeometry fills them, so it must be called from there.
void NiBoxComponent::Build() {
  m_root = new NiNode(6);
  for (NiPointer<NiTriShape>& face : m_faces) {
    auto* colors = new NiColorA[4];
    for (int i = 0; i < 4; ++i) colors[i] = NiColorA(1, 1, 1, 0.5f);
    // Both windings of the quad, so it shows from either side.
    auto* triangles = new uint16_t[12]{1, 0, 2, 3, 2, 0, 0, 1, 2, 2, 3, 0};
    // Four vertices and four triangles; the counts must agree with the vertex and colour arrays
    // and the twelve indices.
    face = new NiTriShape(new NiTriShapeData(4, new NiPoint3[4], nullptr, colors, nullptr, 0, 0, 4, triangles));
    auto* alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending(true);
    face->AttachProperty(alpha);
    auto* vertexColors = new NiVertexColorProperty;
    // The vertex colours act as emissive light and are the only term used, so the faces keep their
    // table colours whatever lights the scene has.
    vertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    vertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    face->AttachProperty(vertexColors);
    face->UpdateProperties();
    face->UpdateEffects();
    m_root->AttachChild(face);
  }
  m_root->UpdateProperties();
  m_root->UpdateEffects();
  m_root->Update(0.0f, true);
}

void NiBoxComponent::RefreshGeometry() {
  if (!m_root) Build();
  // For a size of (4, 2, 6) the half sizes are (2, 1, 3). Corner (-1, 0, 1) of the first face
  // becomes (-2, 0, 3), and its offset moves the face to y = -1.
  NiPoint3 half = m_size * 0.5f;
  for (int f = 0; f < 6; ++f) {
    NiGeometryData* data = m_faces[f]->GetModelData();
    for (int i = 0; i < 4; ++i) {
      data->GetVertices()[i] = Scaled(FACES[f].corners[i], half);
      data->GetColors()[i] = FACES[f].color;
    }
    m_faces[f]->SetTranslate(Scaled(FACES[f].offset, half));
    data->MarkAsChanged(0x0005);
    // The bound follows the new vertices; with the old one a resized face would be culled by its
    // former extent.
    NiBound bound;
    bound.ComputeFromData(4, data->GetVertices());
    data->SetBound(bound);
  }
}
