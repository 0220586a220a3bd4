// The realm and channel lists of the login road and the selection stage's
// answers; fields a packet does not hold read as their defaults.
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ILoginSelectionPort.h"

namespace {

// Used both for registering and for telling the types apart in the handlers, so the two places
// cannot disagree about a number.
constexpr uint16_t kConnectedChannelList = 12519;
constexpr uint16_t kDeleteAnswer = 4116;
constexpr uint16_t kCheckNameAnswer = 4123;

ILoginSelectionPort* LoginSelection() { return Ports().loginSelection; }

bool OnRealmLists(uint16_t type, Kt::Stream& packet) {
  ILoginSelectionPort* port = LoginSelection();
  if (port == nullptr) return true;
  if (type == kConnectedChannelList) {
    port->RecvConnectedChannelList(packet);
  } else if (type == 13901) {
    port->RecvRealmList(packet);
  } else {
    // Takes what is left of the registered types, which is 13902. A type added to the registration
    // without a branch of its own would be read as a channel list.
    port->RecvChannelList(packet);
  }
  return true;
}

// Three answers with different layouts share this handler. The delete result is a single byte, the
// other two results are 32 bits wide, so the type has to be checked before the first read.
bool OnSelectionAnswers(uint16_t type, Kt::Stream& packet) {
  ILoginSelectionPort* port = LoginSelection();
  if (port == nullptr) return true;
  if (type == kDeleteAnswer) {
    uint8_t result = 0;
    Kt::GUID character;
    packet.Pop(result);
    packet.Pop(character);
    port->RecvDeleteResult(result, character);
    return true;
  }
  int32_t result = 0;
  std::wstring name;
  if (type == kCheckNameAnswer) {
    packet.Pop(result);
    packet.Pop(name);
    port->RecvCheckNameResult(result, name);
    return true;
  }
  // What remains is the rename answer, 4126. Its guid sits between result and name, so its fields
  // cannot be read together with those of the name check.
  Kt::GUID character;
  packet.Pop(result);
  packet.Pop(character);
  packet.Pop(name);
  port->RecvRenameResult(result, character, name);
  return true;
}

}  // namespace

bool RegisterLoginSelectionCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {13901, 13902, kConnectedChannelList}, OnRealmLists);
  ok = RegisterPacketCases(router, {kDeleteAnswer, kCheckNameAnswer, 4126}, OnSelectionAnswers) && ok;
  return ok;
}
