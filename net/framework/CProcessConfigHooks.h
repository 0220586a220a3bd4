#pragma once
// What shared code asks of a server process, answered by its configuration.
#include "base/net/IServerProcess.h"

class CProcessConfig;

class CProcessConfigHooks : public IServerProcess {
 public:
  explicit CProcessConfigHooks(CProcessConfig& config) : m_kConfig(config) {}

  SERVER_IDENTITY OwnIdentity() const override;
  uint16_t RunFlags() const override;
  uint32_t NoticeSwitch() const override;
  bool SendToServerType(int16_t serverType, const Kt::Stream& packet) override;
  bool SendToServer(const SERVER_IDENTITY& server, const Kt::Stream& packet) override;

 private:
  CProcessConfig& m_kConfig;
};
