#include "net/framework/CProcessConfigHooks.h"

#include "net/framework/CProcessConfig.h"

SERVER_IDENTITY CProcessConfigHooks::OwnIdentity() const { return m_kConfig.GetServerIdentity(); }

uint16_t CProcessConfigHooks::RunFlags() const { return m_kConfig.GetRunFlags(); }

bool CProcessConfigHooks::SendToServerType(int16_t serverType, const Kt::Stream& packet) {
  return m_kConfig.Locked_SendToEveryServerOfType(serverType, packet) != 0;
}

uint32_t CProcessConfigHooks::NoticeSwitch() const { return m_kConfig.GetNoticeSwitch(); }

bool CProcessConfigHooks::SendToServer(const SERVER_IDENTITY& server, const Kt::Stream& packet) {
  return m_kConfig.Locked_SendToServer(server, packet);
}
