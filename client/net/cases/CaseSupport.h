#pragma once
// What the case groups share: the forwarding case of a packet receiver, the
// window steps of their conventions and sending through the session port.
#include <cstdint>
#include <string>

#include "client/net/ports/DispatchPorts.h"

namespace Kt {
class Stream;
}

namespace XUI {
class CXUI_Wnd;
}

// The case of a type that a feature handler reads whole: without the
// handler installed nothing is read. Always true.
template <EPacketReceiver R>
bool ForwardCase(uint16_t type, Kt::Stream& packet) {
  ForwardPacket(R, type, packet);
  return true;
}

// The case of a type whose handler reads the packet itself. Always true.
template <void (*Handler)(Kt::Stream&)>
bool HandlerCase(uint16_t, Kt::Stream& packet) {
  Handler(packet);
  return true;
}

// "Close W": nothing when W is not open.
void CloseWindowIfOpen(const std::wstring& id);
// The open window of the id, or null (also for a window closed and not yet
// taken off the active list).
XUI::CXUI_Wnd* FindOpenWindow(const std::wstring& id);
// Marks the open window of the id, and its parents, for redrawing.
void InvalidateOpenWindow(const std::wstring& id);
// Sends on the current session; false (nothing sent) without one.
bool SendToServer(const Kt::Stream& packet);
