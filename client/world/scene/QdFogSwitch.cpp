/*
 * Turns one fog property on and off for a scene. The first Enable creates it and later calls just
 * flip its flag; Disable keeps it for reuse. The listed nodes are handled at each switch, so a
 * node added while the fog is on stays as it is until the next one.
 */
#include "client/world/scene/QdFogSwitch.h"

#include <algorithm>

#include "client/world/render/QdRenderUtil.h"
#include "client/world/scene/QdSceneSubtree.h"

void QdFogSwitch::Enable(NiNode* pkRoot, uint8_t ucValue) {
  const bool bNew = !m_spFog;
  if (bNew)
    m_spFog = QdRenderUtil::CreateFogProperty(pkRoot, true, 0, 500.0f, 40000.0f, 0.05f, false);
  else
    m_spFog->SetFog(true);
  for (const NiPointer<NiNode>& spObject : m_kObjects) {
    if (m_ucObjectMode == 0)
      QdRenderUtil::SetFog(spObject, false, m_spFog, false);
    else if (NiProperty* pkFog = spObject->FindProperty(NiProperty::FOG))
      spObject->DetachProperty(pkFog);
  }
  // A new property must be spread through the tree's property state; a flipped flag needs just the
  // materials marked dirty.
  if (bNew) {
    pkRoot->UpdateProperties();
    ResetFogOnBillboardsAndParticles(pkRoot);
  } else {
    SetMaterialsDirtyInSubtree(pkRoot, true);
  }
  m_ucEnabled = ucValue;
}

void QdFogSwitch::Disable(NiNode* pkRoot) {
  if (m_spFog) m_spFog->SetFog(false);
  for (const NiPointer<NiNode>& spObject : m_kObjects)
    if (auto* pkFog = static_cast<NiFogProperty*>(spObject->FindProperty(NiProperty::FOG))) pkFog->SetFog(false);
  m_ucEnabled = 0;
  SetMaterialsDirtyInSubtree(pkRoot, true);
}

bool QdFogSwitch::RemoveObject(NiNode* pkObject) {
  auto it = std::find(m_kObjects.begin(), m_kObjects.end(), pkObject);
  if (it == m_kObjects.end()) return false;
  // Drops one entry, so a node added twice stays listed once.
  m_kObjects.erase(it);
  return true;
}
