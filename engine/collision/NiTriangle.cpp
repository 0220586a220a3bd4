/*
 * Streams a triangle as three points in a fixed order: the origin, then the two edges, not the
 * other vertices.
 */
#include "engine/collision/NiTriangle.h"

#include "engine/scene/NiStreamMath.h"

void NiTriangle::LoadFromStream(NiNIFStream& kStream) {
  NiLoadPoint(kStream, m_kOrigin);
  NiLoadPoint(kStream, m_kEdge0);
  NiLoadPoint(kStream, m_kEdge1);
}

void NiTriangle::SaveToStream(NiNIFStream& kStream) const {
  NiSavePoint(kStream, m_kOrigin);
  NiSavePoint(kStream, m_kEdge0);
  NiSavePoint(kStream, m_kEdge1);
}
