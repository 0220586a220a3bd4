/*
 * Keeps the map's world-event objects in a container keyed by ID that owns them through raw
 * pointers. Parsed elements enter it one by one; states read from a packet are then looked up by
 * ID and copied into the matching object. The objects must be parsed before their states arrive,
 * since a received state never creates one.
 */
#include "client/world/QdWEClientObjectClientMgr.h"

#include <tinyxml.h>

#include <memory>
#include <string>

#include "base/text/Stream.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/TableLog.h"

bool QdWEClientObjectClientMgr::ParseWEClientObject(const TiXmlNode* node) {
  if (node == nullptr) return false;
  auto state = std::make_unique<QdWEObjectState>();
  if (!state->Parse(node)) return false;
  const uint16_t id = state->WEClientObjectID;
  // emplace changes nothing when the ID is taken: the first object stays, and the unique_ptr frees
  // the second on return.
  if (!m_kObjects.emplace(id, state.get()).second) {
    tablelog::Post(tablelog::kCautionLog, 1, "QdWEClientObjectClientMgr::ParseWEClientObject", __LINE__,
                   L"Duplicate WorldEventClientObject ID[" + std::to_wstring(id) + L"]");
    return false;
  }
  // The container owns the object only from here on, and Clear deletes it.
  state.release();
  return true;
}

bool QdWEClientObjectClientMgr::Reload(const TiXmlNode* node) {
  Clear();
  return ParseWEClientObjectList(node);
}

void QdWEClientObjectClientMgr::Clear() {
  for (auto& [id, state] : m_kObjects) delete state;
  m_kObjects.clear();
}

void QdWEClientObjectClientMgr::ApplyReceivedState(const QdWEClientObjectState& received) {
  const uint16_t id = received.WEClientObjectID;
  const auto found = m_kObjects.find(id);
  if (found == m_kObjects.end()) {
    NiLogger(9, "[QdWEClientObjectClientMgr] unknown WEClientObject ID[%u]\n", static_cast<unsigned>(id));
    client::MessageBox(client::GameTitle(), "Can't Find WEClientOBject [%d]",
                       static_cast<int>(id));
    return;
  }
  found->second->CopyFrom(received);
}

bool QdWEClientObjectClientMgr::ReadStateList(Kt::Stream& packet) {
  uint32_t count = 0;
  if (!packet.PopCount(count, QdWEClientObjectState::kWireSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    QdWEClientObjectState state;
    if (!state.ReadFromPacket(packet)) return false;
    // An unknown ID does not stop the loop, and states applied before a failed read stay applied.
    ApplyReceivedState(state);
  }
  return true;
}
