/*
 * Puts the name of every node in m_kContLODNode into the low-polygon set, or takes it out again,
 * logging each node's LOD state on the way.
 */
#include "client/world/QdWorld.h"
#include "engine/scene/NiLODNode.h"
#include "engine/system/NiLogger.h"

void QdWorld::SetActiveLowPolygon(bool bOn) {
  for (const auto& kEntry : m_kContLODNode) {
    const NiLODNode* pkLOD = NiDynamicCast<NiLODNode>(static_cast<NiNode*>(kEntry.second));
    if (pkLOD == nullptr || pkLOD->GetLODData() == nullptr) {
      NiLogger(9, "%s node has no LODData\n", kEntry.first.c_str());
    } else {
      const NiPoint3& kAt = pkLOD->GetTranslate();
      NiLogger(19, "%s node has lod data, translate %f, %f, %f\n", kEntry.first.c_str(), kAt.x, kAt.y, kAt.z);
    }
    // This runs for nodes without LOD data too; the check above affects only the log.
    if (bOn) {
      m_kLowPolygonLODNode.insert(kEntry.first);
    } else {
      m_kLowPolygonLODNode.erase(kEntry.first);
    }
  }
}
