/*
 * Reads the four fields in the order they are sent, stops at the first failure and checks the
 * range last.
 */
#include "tools/testserver/SocketRequest.h"

#include "tools/testserver/RoadReader.h"

namespace testserver {

bool SocketRequest::Read(Kt::Stream& body) {
  return ReadClientValue(body, npc) && ReadClientValue(body, insurance) && ReadClientValue(body, target) &&
         ReadClientValue(body, socket) && AtBodyEnd(body) && socket >= 1 && socket <= kSockets;
}

}  // namespace testserver
