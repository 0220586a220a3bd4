#include "engine/render/NiDX9MaterialState.h"

#include "engine/scene/NiMaterialProperty.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

D3DCOLORVALUE Value(const NiColor& kColor, float fAlpha) { return {kColor.r, kColor.g, kColor.b, fAlpha}; }

}  // namespace

void NiDX9MaterialState::SetMaterial(const NiMaterialProperty& kProperty) {
  auto kFound = m_kRecords.try_emplace(&kProperty);
  Record& kRecord = kFound.first->second;
  if (kFound.second || kRecord.uiRevision != kProperty.GetRevisionID()) {
    const float fAlpha = kProperty.GetAlpha();
    kRecord.kMaterial.Diffuse = Value(kProperty.GetDiffuseColor(), fAlpha);
    kRecord.kMaterial.Ambient = Value(kProperty.GetAmbientColor(), fAlpha);
    kRecord.kMaterial.Specular = Value(kProperty.GetSpecularColor(), fAlpha);
    kRecord.kMaterial.Emissive = Value(kProperty.GetEmittance(), fAlpha);
    kRecord.kMaterial.Power = kProperty.GetShineness();
    kRecord.uiRevision = kProperty.GetRevisionID();
    m_bChanged = true;
  }
  if (m_pkCurrent != &kRecord) {
    m_pkCurrent = &kRecord;
    m_bChanged = true;
  }
}

void NiDX9MaterialState::ApplyMaterial(IDirect3DDevice9& kDevice) {
  if (!m_bChanged || !m_pkCurrent) return;
  kDevice.SetMaterial(&m_pkCurrent->kMaterial);
  m_bChanged = false;
}

void NiDX9MaterialState::ReleaseMaterial(const NiMaterialProperty& kProperty) {
  auto kIt = m_kRecords.find(&kProperty);
  if (kIt == m_kRecords.end()) return;
  if (m_pkCurrent == &kIt->second) m_pkCurrent = nullptr;
  m_kRecords.erase(kIt);
}

void NiDX9MaterialState::Forget() { m_bChanged = m_pkCurrent != nullptr; }

const D3DMATERIAL9* NiDX9MaterialState::GetCurrent() const { return m_pkCurrent ? &m_pkCurrent->kMaterial : nullptr; }
