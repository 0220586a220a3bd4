/*
 * Closing and redrawing share one lookup of open windows, so an id that is not open does nothing,
 * and a packet is sent only when a session exists.
 */
#include "client/net/cases/CaseSupport.h"

#include "client/net/ports/IDispatchSession.h"
#include "xui/manager/CXUI_Manager.h"

void CloseWindowIfOpen(const std::wstring& id) {
  if (XUI::CXUI_Wnd* window = FindOpenWindow(id)) window->VClose();
}

XUI::CXUI_Wnd* FindOpenWindow(const std::wstring& id) {
  return XUI::CXUI_Manager::Instance().FindOpen(id);
}

void InvalidateOpenWindow(const std::wstring& id) {
  if (XUI::CXUI_Wnd* window = FindOpenWindow(id)) window->SetInvalidate(true);
}

bool SendToServer(const Kt::Stream& packet) {
  IDispatchSession* session = Ports().session;
  return session != nullptr && session->SendPacket(packet);
}
