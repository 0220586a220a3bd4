#pragma once
// Switches distance fog over a scene on and off, with a list of nodes that
// either keep their own fog off (object mode 0) or lose their fog property
// while the fog is on.
#include <cstdint>
#include <vector>

#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class QdFogSwitch {
 public:
  QdFogSwitch() { m_kObjects.reserve(8); }

  void Enable(NiNode* pkRoot, uint8_t ucValue);
  void Disable(NiNode* pkRoot);
  void AddObject(NiNode* pkObject) { m_kObjects.emplace_back(pkObject); }
  // False when the node is not listed.
  bool RemoveObject(NiNode* pkObject);
  void SetObjectMode(uint8_t ucMode) { m_ucObjectMode = ucMode; }
  uint8_t GetEnabled() const { return m_ucEnabled; }
  NiFogProperty* GetFogProperty() const { return m_spFog; }

 private:
  uint8_t m_ucEnabled = 0;
  NiPointer<NiFogProperty> m_spFog;
  std::vector<NiPointer<NiNode>> m_kObjects;
  uint8_t m_ucObjectMode = 1;
};
