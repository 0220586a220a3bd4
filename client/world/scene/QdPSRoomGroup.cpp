#include "client/world/scene/QdPSRoomGroup.h"

#include <cstring>

#include "engine/entity/NiEntityInterface.h"

QdPSRoomGroup::QdPSRoomGroup() { Initialize(); }

QdPSRoomGroup::~QdPSRoomGroup() {
  m_kRoomsByName.clear();
  m_kPortalLinks.clear();
  m_spOutdoorRoom = nullptr;
}

void QdPSRoomGroup::Initialize() {
  SetName(GROUP_NAME);
  m_spOutdoorRoom = new QdPSRoom;
  m_spOutdoorRoom->SetName(OUTDOOR_NAME);
  AttachRoom(m_spOutdoorRoom);
  AddRoomName(m_spOutdoorRoom);
}

void QdPSRoomGroup::AddRoomName(QdPSRoom* pkRoom) {
  if (pkRoom && pkRoom->GetName().Exists()) m_kRoomsByName[static_cast<const char*>(pkRoom->GetName())] = pkRoom;
}

QdPSRoom* QdPSRoomGroup::FindRoomByName(const char* pcName) const {
  auto it = pcName ? m_kRoomsByName.find(pcName) : m_kRoomsByName.end();
  return it != m_kRoomsByName.end() ? static_cast<QdPSRoom*>(it->second) : nullptr;
}

bool QdPSRoomGroup::AddEntity(NiEntityInterface* pkEntity) {
  const char* pcType = pkEntity ? static_cast<const char*>(pkEntity->GetObjectType()) : nullptr;
  return pcType && (!std::strcmp(pcType, "PS_ROOM") || !std::strcmp(pcType, "PS_PORTAL"));
}
