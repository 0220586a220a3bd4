/*
 * Reads the node's part first and then the plane that follows it.
 */
#include "engine/portal/NiOldWall.h"

#include "engine/scene/NiStreamMath.h"

NiImplementTypeRecord(NiOldWall, NiNode);

void NiOldWall::LoadFromStream(NiNIFStream& kStream) {
  NiNode::LoadFromStream(kStream);
  NiLoadPlane(kStream, m_kPlane);
}
