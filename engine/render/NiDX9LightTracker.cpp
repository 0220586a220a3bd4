/*
 * Drives Direct3D fixed-function lighting from the scene's lights and properties. SetState picks
 * the material colour sources and whether lighting is on, then calls ApplyLights if the effect
 * state or the need for lights changed. Each non-ambient light used gets a Record, stored as its
 * renderer data, which holds a device slot and the last values sent. The record outlives the
 * light's active time, so switching it back on need not send it again. Records are found by light
 * pointer, so RemoveLight must run before a light is destroyed.
 */
#include "engine/render/NiDX9LightTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

constexpr uint32_t kLightPoint = 1, kLightSpot = 2, kLightDirectional = 3;
constexpr uint32_t kSourceMaterial = 0, kSourceColour1 = 1;
constexpr uint32_t kDiffuseSource = 145, kAmbientSource = 147, kEmissiveSource = 148;
constexpr float kMinDimmer = 0.01f;
constexpr float kPi = 3.14159265f;
// The square root of the largest float: lights reach everywhere.
const float kRange = std::sqrt(3.4028235e38f);

D3DCOLORVALUE Scaled(const NiColor& kColour, float fDimmer) {
  return {kColour.r * fDimmer, kColour.g * fDimmer, kColour.b * fDimmer, 1.0f};
}

D3DVECTOR Vector(const NiPoint3& kPoint) { return {kPoint.x, kPoint.y, kPoint.z}; }

// Clamped because several ambient lights can add up to more than 1; the fraction is cut off, so
// 0.5 gives 127.
uint32_t Channel(float fValue) { return static_cast<uint32_t>(std::clamp(fValue * 255.0f, 0.0f, 255.0f)); }

}  // namespace

NiDX9LightTracker::NiDX9LightTracker(IDirect3DDevice9* pkDevice, NiDX9StateCache& kCache)
    : m_pkDevice(pkDevice), m_kCache(kCache) {
  if (m_pkDevice) m_pkDevice->AddRef();
  Reset();
}

NiDX9LightTracker::~NiDX9LightTracker() {
  // Needs the device and touches every light that has a record, so it comes before the release and
  // while those lights still exist.
  ReleaseAll();
  if (m_pkDevice) m_pkDevice->Release();
}

// Ambient and diffuse share one source; emissive is chosen on its own.
void NiDX9LightTracker::SetMaterialSources(uint32_t uiEmissive, uint32_t uiAmbientDiffuse) {
  m_kCache.SetRenderState(kEmissiveSource, uiEmissive);
  m_kCache.SetRenderState(kAmbientSource, uiAmbientDiffuse);
  m_kCache.SetRenderState(kDiffuseSource, uiAmbientDiffuse);
}

void NiDX9LightTracker::Reset() {
  m_kCache.SetRenderState(D3DRS_AMBIENT, 0);
  m_kCache.SetRenderState(D3DRS_LIGHTING, 0);
  m_uiApplyMode = 0;
  m_bWanted = false;
  m_uiSource = 0;
  SetMaterialSources(kSourceMaterial, kSourceMaterial);
  // Forces the next SetState that leaves lighting on to run ApplyLights, whatever effect state it
  // is given.
  m_bNoState = true;
}

void NiDX9LightTracker::SetState(const NiEffectState* pkEffects, const NiTexturingProperty* pkTexturing,
                                 const NiVertexColorProperty* pkVertexColour) {
  m_uiApplyMode = pkTexturing ? pkTexturing->GetApplyMode() : NiTexturingProperty::APPLY_MODULATE;
  const NiTexturingProperty::Map* pkBase = pkTexturing ? pkTexturing->GetBaseMap() : nullptr;
  // In replace mode the base texture overrides the lit colour, so lighting is turned off. The
  // early return leaves the remembered effects alone, as the device lights were not touched.
  if (pkBase && pkBase->GetTexture() && m_uiApplyMode == NiTexturingProperty::APPLY_REPLACE) {
    m_kCache.SetRenderState(D3DRS_LIGHTING, 0);
    return;
  }
  const uint32_t uiSource = pkVertexColour ? pkVertexColour->GetSourceMode() : 0;
  const bool bLitAll = pkVertexColour && pkVertexColour->GetLightingMode() == NiVertexColorProperty::LIGHTING_E_A_D;
  if (bLitAll) {
    // Mode 1 feeds the vertex colour to emissive, mode 2 to ambient and diffuse, and mode 0 uses
    // the material for both. Mode 3 leaves the sources as they are, and m_uiSource with them.
    if (uiSource != m_uiSource && uiSource != 3) {
      SetMaterialSources(uiSource == 1 ? kSourceColour1 : kSourceMaterial,
                         uiSource == 2 ? kSourceColour1 : kSourceMaterial);
      m_uiSource = uiSource;
    }
    m_bWanted = true;
  } else {
    // Without scene lights, these modes need no lighting stage and it is switched off. The others
    // keep lighting on with no lights, which leaves the emissive term.
    if (uiSource == 1 || uiSource == 3) {
      m_kCache.SetRenderState(D3DRS_LIGHTING, 0);
      return;
    }
    m_bWanted = false;
    if (m_uiSource == 1) {
      SetMaterialSources(kSourceMaterial, kSourceMaterial);
      m_uiSource = 0;
    }
  }
  m_kCache.SetRenderState(D3DRS_LIGHTING, 1);
  // The same effect state pointer with the same wanted flag skips the walk. The flag counts
  // because a state that wants no lights has disabled them, even if pkEffects stayed the same.
  if (m_bNoState || pkEffects != m_pkLastEffects || m_bWanted != m_bLastWanted) ApplyLights(pkEffects);
  m_bNoState = false;
  m_pkLastEffects = pkEffects;
  m_bLastWanted = m_bWanted;
}

// Searches round from the cursor, so a slot just freed is not the first to be reused. With
// SLOT_COUNT above 5, the cursor at 2 and slots 2 and 3 taken, it returns 4 and moves the cursor
// to 5. When all are taken, it returns false and leaves uiSlot unset.
bool NiDX9LightTracker::FindSlot(uint32_t& uiSlot) {
  for (uint32_t i = 0; i < SLOT_COUNT; ++i) {
    const uint32_t uiCandidate = (m_uiCursor + i) % SLOT_COUNT;
    if (m_kSlots.test(uiCandidate)) continue;
    m_kSlots.set(uiCandidate);
    uiSlot = uiCandidate;
    m_uiCursor = (uiCandidate + 1) % SLOT_COUNT;
    return true;
  }
  return false;
}

void NiDX9LightTracker::Fill(const NiLight& kLight, Record& kRecord) {
  // Clears values from an earlier fill, since each light type below writes only the fields it
  // uses.
  kRecord.kLight = D3DLIGHT9{};
  D3DLIGHT9& kOut = kRecord.kLight;
  const float fDimmer = kLight.GetDimmer();
  kOut.Diffuse = Scaled(kLight.GetDiffuseColor(), fDimmer);
  kOut.Specular = Scaled(kLight.GetSpecularColor(), fDimmer);
  kOut.Ambient = Scaled(kLight.GetAmbientColor(), fDimmer);
  if (kLight.GetEffectType() == NiDynamicEffect::DIRECTIONAL_LIGHT) {
    kOut.Type = kLightDirectional;
    kOut.Direction = Vector(static_cast<const NiDirectionalLight&>(kLight).GetWorldDirection());
  } else {
    // Whatever is not directional is read as a point light, spots included. Ambient lights must
    // not get here; ApplyLights handles them before it asks for a record.
    const auto& kPoint = static_cast<const NiPointLight&>(kLight);
    kOut.Type = kLightPoint;
    kOut.Position = Vector(kLight.GetWorldTranslate());
    kOut.Attenuation0 = kPoint.GetConstantAttenuation();
    kOut.Attenuation1 = kPoint.GetLinearAttenuation();
    kOut.Attenuation2 = kPoint.GetQuadraticAttenuation();
    kOut.Range = kRange;
    if (kLight.GetEffectType() == NiDynamicEffect::SPOT_LIGHT) {
      const auto& kSpot = static_cast<const NiSpotLight&>(kLight);
      kOut.Type = kLightSpot;
      kOut.Direction = Vector(kSpot.GetWorldDirection());
      // The cone's full angle; Direct3D takes no wider cone than a half sphere.
      kOut.Phi = std::min(kSpot.GetSpotAngle() * kPi / 90.0f, kPi);
      kOut.Falloff = kSpot.GetSpotExponent();
    }
  }
  // Remembered so that ApplyLights can tell when the light has changed and must be sent again.
  kRecord.uiRevision = kLight.GetRevisionID();
  kRecord.bFilled = true;
}

// Marks the active lights as unused, clears the mark on those the new state takes, then disables
// what is still marked. With no state, or with lights unwanted, the walk is empty: every active
// light goes off and ambient becomes black.
void NiDX9LightTracker::ApplyLights(const NiEffectState* pkEffects) {
  for (NiLight* pkLight : m_kActive) m_kRecords[pkLight]->bUnused = true;
  float afAmbient[3] = {0.0f, 0.0f, 0.0f};
  uint32_t uiTaken = 0;
  const NiEffectState::ListItem* pkItem = m_bWanted && pkEffects ? pkEffects->GetLights() : nullptr;
  for (; pkItem && uiTaken < MAX_ACTIVE_LIGHTS; pkItem = pkItem->m_pkNext) {
    auto* pkLight = static_cast<NiLight*>(pkItem->m_pkEffect);
    if (!pkLight || !pkLight->GetSwitch() || pkLight->GetDimmer() < kMinDimmer) continue;
    // Ambient lights are summed into one render state, so they take no slot and do not count
    // towards MAX_ACTIVE_LIGHTS.
    if (pkLight->GetEffectType() == NiDynamicEffect::AMBIENT_LIGHT) {
      const NiColor& kColour = pkLight->GetAmbientColor();
      afAmbient[0] += kColour.r * pkLight->GetDimmer();
      afAmbient[1] += kColour.g * pkLight->GetDimmer();
      afAmbient[2] += kColour.b * pkLight->GetDimmer();
      continue;
    }
    auto* pkRecord = static_cast<Record*>(pkLight->GetRendererData());
    if (!pkRecord) {
      uint32_t uiSlot = 0;
      // With no free slot the light is skipped, and later ones that already hold a slot can still
      // be taken.
      if (!FindSlot(uiSlot)) continue;
      pkRecord = new Record;
      pkRecord->uiSlot = uiSlot;
      m_kRecords[pkLight] = pkRecord;
      pkLight->SetRendererData(pkRecord);
    }
    if (!pkRecord->bFilled || pkRecord->uiRevision != pkLight->GetRevisionID()) {
      Fill(*pkLight, *pkRecord);
      m_pkDevice->SetLight(pkRecord->uiSlot, &pkRecord->kLight);
    }
    // Listed once even if the state names it twice, so that the sweep below meets each record a
    // single time.
    if (std::find(m_kActive.begin(), m_kActive.end(), pkLight) == m_kActive.end()) m_kActive.push_front(pkLight);
    pkRecord->bUnused = false;
    ++uiTaken;
  }
  for (auto kIt = m_kActive.begin(); kIt != m_kActive.end();) {
    Record* pkRecord = m_kRecords[*kIt];
    // The record and its slot are kept; only the device light goes off and the list entry is
    // erased.
    if (pkRecord->bUnused) {
      m_pkDevice->LightEnable(pkRecord->uiSlot, 0);
      pkRecord->bEnabled = false;
      kIt = m_kActive.erase(kIt);
      continue;
    }
    if (!pkRecord->bEnabled) {
      m_pkDevice->LightEnable(pkRecord->uiSlot, 1);
      pkRecord->bEnabled = true;
    }
    ++kIt;
  }
  // Packs the sum as opaque ARGB: 1.0, 0.5, 0.0 becomes 0xFFFF7F00.
  m_kCache.SetRenderState(D3DRS_AMBIENT, 0xFF000000 | Channel(afAmbient[0]) << 16 | Channel(afAmbient[1]) << 8 |
                                             Channel(afAmbient[2]));
}

void NiDX9LightTracker::DisableAll() {
  for (NiLight* pkLight : m_kActive) {
    Record* pkRecord = m_kRecords[pkLight];
    m_pkDevice->LightEnable(pkRecord->uiSlot, 0);
    pkRecord->bEnabled = false;
  }
  m_kActive.clear();
  // The device no longer matches the remembered effects, so the next SetState with lighting on
  // must apply them again.
  m_bNoState = true;
}

// Does not touch m_kRecords: ReleaseAll is iterating that map, and RemoveLight has already erased
// its entry. Leaving the active list matters, because ApplyLights looks up a record for every
// light on it.
void NiDX9LightTracker::Drop(NiLight* pkLight, Record* pkRecord) {
  m_pkDevice->LightEnable(pkRecord->uiSlot, 0);
  m_kActive.remove(pkLight);
  m_kSlots.reset(pkRecord->uiSlot);
  pkLight->SetRendererData(nullptr);
  delete pkRecord;
}

void NiDX9LightTracker::ReleaseAll() {
  for (auto& kEntry : m_kRecords) Drop(kEntry.first, kEntry.second);
  m_kRecords.clear();
}

// A light that never got a record is ignored. Otherwise its slot becomes free for another light.
void NiDX9LightTracker::RemoveLight(NiLight& kLight) {
  auto kIt = m_kRecords.find(&kLight);
  if (kIt == m_kRecords.end()) return;
  Record* pkRecord = kIt->second;
  m_kRecords.erase(kIt);
  Drop(&kLight, pkRecord);
}
