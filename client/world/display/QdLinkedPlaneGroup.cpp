/*
 * Owns the planes and the single set of render properties that their geometries share, so a change
 * to a property here reaches the whole group. Each new plane attaches these properties in its
 * constructor, and SetTexture tells the existing planes to refresh theirs. Updating and drawing
 * run through the planes in creation order. The pointers handed out remain the group's property
 * and last until the plane or the group is released.
 */
#include "client/world/display/QdLinkedPlaneGroup.h"

#include <algorithm>

#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/display/QdLinkedPlane.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiZBufferProperty.h"

QdLinkedPlaneGroup::QdLinkedPlaneGroup(int32_t iId)
    : m_iId(iId),
      m_spTexturing(new NiTexturingProperty),
      m_spAlpha(new NiAlphaProperty),
      m_spVertexColor(new NiVertexColorProperty),
      m_spZBuffer(new NiZBufferProperty),
      m_spStencil(new NiStencilProperty),
      m_spMaterial(new NiMaterialProperty) {
  m_spAlpha->SetAlphaBlending(true);
  m_spAlpha->SetAlphaTesting(true);
  m_spAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  // Source alpha with a destination factor of one adds the band's light to what is already drawn.
  m_spAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_ONE);
  m_spAlpha->SetTestMode(NiAlphaProperty::TEST_GREATER);
  m_spVertexColor->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
  // Vertex colours are ignored, so the white material set below decides the colour rather than the
  // band's own white vertices.
  m_spVertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
  m_spZBuffer->SetZBufferTest(true);
  m_spZBuffer->SetZBufferWrite(true);
  // The quads turn with the view and either side may face the camera, so both are drawn.
  m_spStencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  m_spMaterial->SetAlpha(1.0f);
  const NiColor kWhite(1, 1, 1);
  m_spMaterial->SetAmbientColor(kWhite);
  m_spMaterial->SetDiffuseColor(kWhite);
  m_spMaterial->SetEmittance(kWhite);
  m_spMaterial->SetSpecularColor(kWhite);
  m_spMaterial->SetShineness(10.0f);
}

QdLinkedPlaneGroup::~QdLinkedPlaneGroup() {
  // Planes keep a reference to this group, so they go first; left to member destruction they would
  // outlive the properties declared after them.
  m_kPlanes.clear();
  ScriptBorrowRegistry::Leave(this);
}

NiAlphaProperty* QdLinkedPlaneGroup::AlphaProperty() const { return m_spAlpha; }
NiTexturingProperty* QdLinkedPlaneGroup::TexturingProperty() const { return m_spTexturing; }

void QdLinkedPlaneGroup::AttachProperties(NiGeometry& kGeometry) const {
  kGeometry.AttachProperty(m_spTexturing);
  kGeometry.AttachProperty(m_spAlpha);
  kGeometry.AttachProperty(m_spVertexColor);
  kGeometry.AttachProperty(m_spZBuffer);
  kGeometry.AttachProperty(m_spStencil);
  kGeometry.AttachProperty(m_spMaterial);
}

QdLinkedPlane* QdLinkedPlaneGroup::AddNewPlane(int32_t iTestReference) {
  // The reference sits in the shared alpha property, so it changes for the existing planes too.
  // 300 gives 44, and 256 sets it to 0, which passing 0 cannot do.
  if (iTestReference != 0) m_spAlpha->SetTestRef(static_cast<uint8_t>(iTestReference & 0xFF));
  m_kPlanes.push_back(std::make_unique<QdLinkedPlane>(*this, m_iNextPlaneId++));
  return m_kPlanes.back().get();
}

QdLinkedPlane* QdLinkedPlaneGroup::GetPlane(int32_t iId) const {
  for (const auto& spPlane : m_kPlanes)
    if (spPlane->GetInstanceID() == iId) return spPlane.get();
  return nullptr;
}

// An unknown id is ignored. The ids of released planes are not handed out again until
// ReleaseAllPlane restarts the count.
void QdLinkedPlaneGroup::ReleasePlane(int32_t iId) {
  const auto kFound = std::find_if(m_kPlanes.begin(), m_kPlanes.end(),
                                   [iId](const auto& spPlane) { return spPlane->GetInstanceID() == iId; });
  if (kFound != m_kPlanes.end()) m_kPlanes.erase(kFound);
}

void QdLinkedPlaneGroup::ReleaseAllPlane() {
  m_kPlanes.clear();
  // Numbering starts again at 0, so an id kept from before may later find a different plane.
  m_iNextPlaneId = 0;
}

void QdLinkedPlaneGroup::SetTexture(const std::string& kPath) {
  NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kPath);
  if (!spTexture) return;
  m_spTexturing->SetBaseTexture(spTexture);
  if (m_spTexturing->GetBaseMap()) m_spTexturing->GetBaseMap()->SetFilterMode(NiTexturingProperty::FILTER_TRILERP);
  for (const auto& spPlane : m_kPlanes) spPlane->UpdateProperties();
}

void QdLinkedPlaneGroup::Update(float fTime, float fFrameTime) {
  for (const auto& spPlane : m_kPlanes) spPlane->Update(fTime, fFrameTime);
}

void QdLinkedPlaneGroup::Draw(QdRenderer* pkRenderer) {
  for (const auto& spPlane : m_kPlanes) spPlane->Draw(pkRenderer);
}
