/*
 * Joins the client's packet entry point and its start-up registration to the one shared
 * dispatcher.
 */
#include "client/net/HandlePacket.h"

#include "client/net/PacketCaseGroups.h"
#include "client/net/QdPacketDispatcher.h"

bool HandlePacket(uint16_t type, Kt::Stream& packet) { return QdPacketDispatcher::Instance().Handle(type, packet); }

bool InitPacketDispatch() {
  PacketRouter& router = QdPacketDispatcher::Instance().Router();
  const bool registered = RegisterPacketCaseGroups(router);
  // The table is frozen even after a failed registration, so later additions are refused either
  // way.
  router.Freeze();
  return registered;
}
