/*
 * Runs the wrapped modifier first and then tints whatever colours the particle data holds, so the
 * tint applies on top of that modifier's result.
 */
#include "client/world/effects/QdPSysColorModifierDecorator.h"

#include "engine/particles/NiPSysData.h"

NiImplementTypeRecord(QdPSysColorModifierDecorator, NiPSysModifier);

QdPSysColorModifierDecorator::QdPSysColorModifierDecorator(NiPSysModifier* pkModifier) : m_spModifier(pkModifier) {}

QdPSysColorModifierDecorator::~QdPSysColorModifierDecorator() = default;

void QdPSysColorModifierDecorator::Update(float fTime, NiPSysData* pkData) {
  if (m_spModifier) m_spModifier->Update(fTime, pkData);
  NiColorA* pkColors = pkData ? pkData->GetColors() : nullptr;
  // Particle data without a colour array has nothing to tint.
  if (!pkColors) return;
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    NiColorA& kColor = pkColors[i];
    // The product replaces the stored colour: an alpha of 0.8 under a tint of 0.5 is kept as 0.4.
    kColor = NiColorA(kColor.r * m_kColor.r, kColor.g * m_kColor.g, kColor.b * m_kColor.b, kColor.a * m_kColor.a);
  }
}

NiObject* QdPSysColorModifierDecorator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdPSysColorModifierDecorator(nullptr);
  CopyMembers(pkClone, kContext);
  pkClone->m_kColor = m_kColor;
  return pkClone;
}
