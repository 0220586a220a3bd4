/*
 * Splits choosing a material from sending it. SetMaterial refreshes the record of a property and
 * makes it current; ApplyMaterial then decides whether the device needs it. Two pointers into the
 * record table carry the state between them, so records are removed through ReleaseMaterial, which
 * clears both.
 */
#include "engine/render/NiDX9MaterialState.h"

#include <cstring>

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
    // The rebuilt record no longer tells what the device holds, so the next apply sends it.
    if (m_pkOnDevice == &kRecord) m_pkOnDevice = nullptr;
  }
  m_pkCurrent = &kRecord;
}

void NiDX9MaterialState::ApplyMaterial(IDirect3DDevice9& kDevice) {
  if (!m_pkCurrent || m_pkCurrent == m_pkOnDevice) return;
  // Bit for bit: the device would receive exactly what it holds.
  if (!m_pkOnDevice || std::memcmp(&m_pkOnDevice->kMaterial, &m_pkCurrent->kMaterial, sizeof(D3DMATERIAL9)) != 0)
    kDevice.SetMaterial(&m_pkCurrent->kMaterial);
  // Moved even when nothing was sent: records with equal values stand for the same device state.
  m_pkOnDevice = m_pkCurrent;
}

// Needed before a property is destroyed, since records are found by address: a new property at
// that address with the same revision would get the old colours.
void NiDX9MaterialState::ReleaseMaterial(const NiMaterialProperty& kProperty) {
  auto kIt = m_kRecords.find(&kProperty);
  if (kIt == m_kRecords.end()) return;
  if (m_pkCurrent == &kIt->second) m_pkCurrent = nullptr;
  if (m_pkOnDevice == &kIt->second) m_pkOnDevice = nullptr;
  m_kRecords.erase(kIt);
}

const D3DMATERIAL9* NiDX9MaterialState::GetCurrent() const { return m_pkCurrent ? &m_pkCurrent->kMaterial : nullptr; }
