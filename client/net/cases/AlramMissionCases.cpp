// The alarm-mission packets: start, fail, progress and completion.
#include "client/net/AlramMissionWindow.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"

namespace {

// The four cases adapt a receiving function to the handler signature: the type is dropped, the
// packet is passed on unread and the answer is true.
bool OnAlramMissionBegin(uint16_t, Kt::Stream& packet) {
  RecvAlramMissionBegin(packet);
  return true;
}

bool OnAlramMissionFail(uint16_t, Kt::Stream& packet) {
  RecvAlramMissionFail(packet);
  return true;
}

bool OnAlramMissionCount(uint16_t, Kt::Stream& packet) {
  RecvAlramMissionCount(packet);
  return true;
}

bool OnAlramMissionComplete(uint16_t, Kt::Stream& packet) {
  RecvAlramMissionComplete(packet);
  return true;
}

}  // namespace

bool RegisterAlramMissionCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {32000}, OnAlramMissionBegin);
  // Registering before testing ok lets the later types register after a refusal, while the result
  // stays false.
  ok = RegisterPacketCases(router, {32001}, OnAlramMissionFail) && ok;
  ok = RegisterPacketCases(router, {32002}, OnAlramMissionCount) && ok;
  ok = RegisterPacketCases(router, {32003}, OnAlramMissionComplete) && ok;
  return ok;
}
