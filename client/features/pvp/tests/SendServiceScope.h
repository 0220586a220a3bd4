#pragma once
// Puts the program's send service back as it was before the test set its
// recorder, when the fixture goes.
#include <functional>

#include "base/memory/TSingleton.h"
#include "client/world/objects/ClientServices.h"

class SendServiceScope {
 public:
  SendServiceScope() : m_fnSaved(Kt::TSingleton<ClientServices>::Instance().sendPacket) {}
  ~SendServiceScope() { Kt::TSingleton<ClientServices>::Instance().sendPacket = m_fnSaved; }
  SendServiceScope(const SendServiceScope&) = delete;
  SendServiceScope& operator=(const SendServiceScope&) = delete;

 private:
  std::function<bool(Kt::Stream& packet)> m_fnSaved;
};
