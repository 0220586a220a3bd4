/*
 * Draws a cloud sphere that follows the camera. Init clears the old state, picks a start time for
 * the clouds and calls Load, which fetches the model, gives its sphere the shader material and
 * puts the cloud textures into shader map slots. Draw then moves the dome, advances the cloud
 * time, publishes it to the shaders and renders the sphere.
 */
#include "client/world/render/QdSkyDome.h"

#include <cstdio>

#include "base/util/Random.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSingleShaderMaterial.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace {

constexpr char kSkyDomeModel[] = "../Data/5_Effect/0_Common/SkyDome.Nif";
constexpr char kCloudTextureFormat[] = "../Data/5_Effect/9_Tex/CLOUD_LEVEL%d.dds";

// The result is borrowed, not owned by the caller, and is null when the sphere has no stored
// property state or no texturing in it.
NiTexturingProperty* SphereTexturing(const NiGeometry& kSphere) {
  NiPointer<NiPropertyState> spState = kSphere.GetStoredPropertyState();
  return spState ? spState->GetTexturing() : nullptr;
}

}  // namespace

QdSkyDome::QdSkyDome() = default;

QdSkyDome::~QdSkyDome() = default;

void QdSkyDome::Init() {
  Clear();
  // Whole hundredths: a draw of 37 starts the clouds at 0.37.
  m_fCloudMove = static_cast<float>(Kt::RandomBelow(100)) / 100.0f;
  Load();
}

void QdSkyDome::Load() {
  m_spRoot = QdNifMan::Instance().GetNif(kSkyDomeModel);
  m_pkSphere = m_spRoot ? NiDynamicCast<NiGeometry>(m_spRoot->FindByName(NiFixedString("Sphere01"))) : nullptr;
  // The root may be set while the sphere is missing, so Draw tests the sphere; a sphere that was
  // found implies a root.
  if (!m_pkSphere) return;
  if (NiMaterial* pkMaterial = CreateShaderMaterial("CloudSky")) m_pkSphere->SetActiveMaterial(pkMaterial, 0xFFFFFFFFu);
  NiTexturingProperty* pkTexturing = SphereTexturing(*m_pkSphere);
  if (pkTexturing) {
    // The base map is detached before it is deleted, so that the property does not keep a pointer
    // to freed memory.
    NiTexturingProperty::Map* pkBase = pkTexturing->GetBaseMap();
    pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, nullptr);
    delete pkBase;
  }
  for (int i = 0; i < CLOUD_LEVELS; ++i) {
    char acName[512];
    std::snprintf(acName, sizeof acName, kCloudTextureFormat, i);
    m_aspCloudTexture[i] = QdNifMan::Instance().GetTexture(acName);
    if (pkTexturing)
      pkTexturing->SetShaderMapAt(static_cast<uint32_t>(i),
                                  new NiTexturingProperty::ShaderMap(m_aspCloudTexture[i], 0,
                                                                     NiTexturingProperty::WRAP_S_WRAP_T,
                                                                     NiTexturingProperty::FILTER_BILERP, 0));
  }
  if (pkTexturing) {
    pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
    pkTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_NEAREST);
  }
  m_spRoot->UpdateEffects();
  m_spRoot->UpdateProperties();
  m_spRoot->Update(0.0f);
  UpdateGeometryFlagsRecursive(m_spRoot, false);
}

void QdSkyDome::Draw(NiPointer<NiCamera> spCamera, QdRenderer* pkRenderer, float fFrameTime) {
  if (!m_pkSphere || !spCamera) return;
  m_spRoot->SetTranslate(spCamera->GetWorldLocation());
  // Carries the new position down to the sphere's world transform, which the immediate draw below
  // needs; without it the dome would lag behind the camera.
  m_spRoot->Update(0.0f);
  // The time advances only on calls that have a sphere and a camera, and must be published before
  // the sphere is rendered.
  m_fCloudMove += fFrameTime;
  NiShaderFactory::SetGlobalValue(NiFixedString("g_fCloud_Move_Factor"), sizeof(m_fCloudMove), &m_fCloudMove);
  if (NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer)) m_pkSphere->RenderImmediate(pkEngine);
}

// The sphere pointer is a plain one into the root's tree, so it has to be reset along with the
// root. The cloud time is kept; Init sets a new one.
void QdSkyDome::Clear() {
  for (NiPointer<NiSourceTexture>& spTexture : m_aspCloudTexture) spTexture = nullptr;
  m_spRoot = nullptr;
  m_pkSphere = nullptr;
}
