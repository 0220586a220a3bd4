#pragma once
// The worker that opens outgoing sessions of one session type (M is the
// session manager of its handler class). Every connect that is requested
// ends in exactly one connect callback: with the live session, or with a
// session that is not ready and carries the request's key and address when
// the connect failed or could not be started. The one exception is an
// established connection that cannot become a session; its socket is closed.
#include <ace/Asynch_Connector.h>
#include <ace/Flag_Manip.h>
#include <ace/INET_Addr.h>
#include <ace/Proactor.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "base/log/QdLogWorker_Base.h"
#include "net/core/CSessionWorker.h"
#include "net/core/CoreLog.h"

namespace Tesk {

template <class M>
class CConnector : public CSessionWorker<M>, public ACE_Asynch_Connector<typename M::Handler> {
 public:
  using Handler = typename M::Handler;

  explicit CConnector(const tagInitCoreDesc& desc) : CSessionWorker<M>(desc) {}
  ~CConnector() override { this->proactor(nullptr); }

  bool VInit(const Kt::GUID& workerGuid, const tagAddress& /*bindAddr*/, const tagAddress& /*natAddr*/,
             uint8_t /*flag*/) override {
    ACE_Proactor* proactor = ACE_Proactor::instance();
    if (proactor == nullptr) return false;
    this->proactor(proactor);
    if (this->open(true, proactor, true) == -1) return false;
    this->SetWorkerGuid(workerGuid);
    SetOpen(true);
    return true;
  }

  // Pending connects complete as failed; a request that still arrives is
  // attempted.
  bool VClose() override {
    this->m_kSessionManager.TerminateAll();
    this->cancel();
    return true;
  }


  void VConnect(const tagAddress& addr, tagConnectInfo* request) override {
    if (ConnectTo(addr.IPText(), addr.Port, request) != 0) {
      // Reported as a refused connect is: the requester learns the outcome
      // of every request.
      this->m_kSessionManager.OnConnectFailed(ACE_INET_Addr(), request);
    }
  }

  bool VOpen() override { return false; }
  void VDisplayState(QdLogWorker_Base& sink, uint32_t logId) override {
    sink.Post(tagDebugLogMessage(logId, 1, L"===== Connector State Display ====="));
    this->m_kSessionManager.DisplayState(sink, logId);
  }
  bool VGetListenAddr(tagAddress& /*addr*/) override { return false; }

  bool IsOpen() const { return m_iOpen != 0; }

 protected:
  int validate_connection(const ACE_Asynch_Connect::Result& result, const ACE_INET_Addr& remote,
                          const ACE_INET_Addr& /*local*/) override {
    const ACE_HANDLE handle = result.connect_handle();
    // The library may have failed to make the socket blocking, which the
    // proactor's reads need; that connection fails here, with its report.
    if (result.success() && result.error() == 0 && handle != ACE_INVALID_HANDLE &&
        !ACE_BIT_ENABLED(ACE::get_flags(handle), ACE_NONBLOCK)) {
      return 1;
    }
    this->m_kSessionManager.OnConnectFailed(remote, static_cast<const tagConnectInfo*>(result.act()));
    return -1;
  }

  Handler* make_handler() override { return this->m_kSessionManager.CreateHandler(this->GetWorkerGuid()); }

 private:
  void SetOpen(bool open) { m_iOpen.exchange(open ? 1 : 0); }

  // 0 started; -1 the connect could not be started; -2 not open.
  int ConnectTo(const std::string& host, uint16_t port, tagConnectInfo* request) {
    ACE_INET_Addr remote;
    if (remote.set(port, host.c_str(), 1, AF_UNSPEC) != 0) {
      CoreLog(0, L"Try Connect Failed!!");
      return -1;
    }
    return TryConnect(remote, request);
  }

  int TryConnect(const ACE_INET_Addr& remote, tagConnectInfo* request) {
    if (!IsOpen()) {
      CoreLog(0, L"Connector Can't work!!");
      return -2;
    }
    if (this->connect(remote, ACE_INET_Addr(static_cast<u_short>(0)), 1, request) == -1) {
      CoreLog(0, L"Try Connect Failed!!");
      return -1;
    }
    return 0;
  }

  std::atomic<int32_t> m_iOpen{0};
};

}  // namespace Tesk
