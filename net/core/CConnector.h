#pragma once
// The worker that opens outgoing sessions of one session type (M is the
// session manager of its handler class). Every connect that starts ends in
// exactly one connect callback: with the live session, or with a session
// that is not ready and carries the request's key and address when the
// connect failed. A connect that cannot start fires no callback, and an
// established connection that cannot become a session has its socket closed.
#include <ace/Asynch_Connector.h>
#include <ace/INET_Addr.h>
#include <ace/OS_NS_sys_socket.h>
#include <ace/Proactor.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "base/log/QdLogWorker_Base.h"
#include "net/core/CSessionWorker.h"
#include "net/core/tagConnectInfo.h"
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
    ConnectTo(addr.IPText(), addr.Port, request);
  }

  // The host text is resolved; 0 when the connect started, -1 or -2 (see
  // TryConnect) when it did not.
  int ConnectTo(const std::string& host, uint16_t port, tagConnectInfo* request) {
    ACE_INET_Addr remote;
    if (remote.set(port, host.c_str(), 1, AF_UNSPEC) != 0) {
      CoreLog(0, L"Try Connect Failed!!");
      delete request;
      return -1;
    }
    return TryConnect(remote, request);
  }

  // -2: the connector is not open; -1: the connect could not be started;
  // 0: its outcome follows on a proactor thread, the request its token. A
  // request that does not start is released without a callback.
  int TryConnect(const ACE_INET_Addr& remote, tagConnectInfo* request) {
    if (!IsOpen()) {
      CoreLog(0, L"Connector Can't work!!");
      delete request;
      return -2;
    }
    ++m_uiConnecting;
    if (this->connect(remote, ACE_INET_Addr(static_cast<u_short>(0)), 1, request) == -1) {
      --m_uiConnecting;
      CoreLog(0, L"Try Connect Failed!!");
      delete request;
      return -1;
    }
    return 0;
  }

  bool VOpen() override { return false; }
  void VDisplayState(QdLogWorker_Base& sink, uint32_t logId) override {
    sink.Post(tagDebugLogMessage(logId, 1, L"===== Connector State Display ====="));
    this->m_kSessionManager.DisplayState(sink, logId);
  }
  bool VGetListenAddr(tagAddress& /*addr*/) override { return false; }
  // Its sessions and the connects still to complete.
  size_t VSessionCount() override { return CSessionWorker<M>::VSessionCount() + m_uiConnecting; }

  bool IsOpen() const { return m_iOpen != 0; }

 protected:
  // The request is the completion's token: the failure report or the new
  // session takes it; one that neither took (no handler could be made) is
  // released here.
  void handle_connect(const ACE_Asynch_Connect::Result& result) override {
    t_pkConnecting = static_cast<tagConnectInfo*>(const_cast<void*>(result.act()));
    ACE_Asynch_Connector<Handler>::handle_connect(result);
    delete t_pkConnecting;
    t_pkConnecting = nullptr;
    --m_uiConnecting;
  }

  int validate_connection(const ACE_Asynch_Connect::Result& result, const ACE_INET_Addr& remote,
                          const ACE_INET_Addr& /*local*/) override {
    if (result.success() && result.error() == 0 && result.connect_handle() != ACE_INVALID_HANDLE) return 1;
    this->m_kSessionManager.OnConnectFailed(remote, t_pkConnecting);
    t_pkConnecting = nullptr;
    return -1;
  }

  // The session takes the GUID its requester already holds in its key.
  Handler* make_handler() override {
    Handler* handler = this->m_kSessionManager.CreateHandler(this->GetWorkerGuid());
    if (handler != nullptr) handler->Key.SetSessionGuid(t_pkConnecting->SessionGuid);
    return handler;
  }

 private:
  void SetOpen(bool open) { m_iOpen.exchange(open ? 1 : 0); }

  // The request of the completion this thread is handling.
  static thread_local tagConnectInfo* t_pkConnecting;

  std::atomic<int32_t> m_iOpen{0};
  std::atomic<size_t> m_uiConnecting{0};
};

template <class M>
thread_local tagConnectInfo* CConnector<M>::t_pkConnecting = nullptr;

}  // namespace Tesk
