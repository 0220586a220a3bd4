#include "client/world/scene/QdPSRoom.h"

NiImplementTypeRecord(QdPSRoom, NiRoom);

QdPSRoom::QdPSRoom() : m_spDynamicNode(new NiNode), m_spStaticNode(new NiNode) {
  AttachFixture(m_spDynamicNode);
  AttachFixture(m_spStaticNode);
}
