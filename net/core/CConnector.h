#pragma once
// The worker that opens outgoing sessions of one session type (M is the
// session manager of its handler class). Every connect that is requested
// ends in exactly one connect callback: with the live session, or with a
// session that is not ready and carries the request's key and address when
// the connect failed or could not be started. The one exception is an
// established connection that cannot become a session; its socket is closed.
#include <ace/Asynch_Connector.h>
#include <ace/INET_Addr.h>
#include <ace/OS_NS_sys_socket.h>
#include <ace/Proactor.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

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
  ~CConnector() override {
    this->proactor(nullptr);
    for (auto& pending : m_kPending) delete pending.second;
  }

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
      this->m_kSessionManager.OnConnectFailed(ACE_INET_Addr(), request);
      return -1;
    }
    return TryConnect(remote, request);
  }

  // -2: the connector is not open; -1: the connect could not be started;
  // 0: its outcome follows on a proactor thread. A connect that did not
  // start is reported as a refused one is: the requester learns the
  // outcome of every request.
  int TryConnect(const ACE_INET_Addr& remote, tagConnectInfo* request) {
    if (!IsOpen()) {
      CoreLog(0, L"Connector Can't work!!");
      this->m_kSessionManager.OnConnectFailed(ACE_INET_Addr(), request);
      return -2;
    }
    const uintptr_t ticket = AddPending(request);
    if (this->connect(remote, ACE_INET_Addr(static_cast<u_short>(0)), 1, reinterpret_cast<const void*>(ticket)) ==
        -1) {
      CoreLog(0, L"Try Connect Failed!!");
      // The library may still deliver a completion for a connect it refused
      // to start; whichever side claims the ticket first reports it.
      if (tagConnectInfo* refused = ClaimPending(ticket)) this->m_kSessionManager.OnConnectFailed(remote, refused);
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

  bool IsOpen() const { return m_iOpen != 0; }

 protected:
  // A completion whose ticket was already claimed belongs to a connect that
  // was reported when it failed to start: its socket is closed, nothing more.
  void handle_connect(const ACE_Asynch_Connect::Result& result) override {
    t_pkConnecting = ClaimPending(reinterpret_cast<uintptr_t>(result.act()));
    if (t_pkConnecting == nullptr) {
      if (result.connect_handle() != ACE_INVALID_HANDLE) ACE_OS::closesocket(result.connect_handle());
      return;
    }
    ACE_Asynch_Connector<Handler>::handle_connect(result);
    delete t_pkConnecting;  // a failure report takes it and leaves null
    t_pkConnecting = nullptr;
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

  // Connects in flight by ticket: the completion token is a ticket, never
  // the request itself, so a late completion cannot reach a request that
  // was already reported and freed.
  uintptr_t AddPending(tagConnectInfo* request) {
    std::lock_guard<std::mutex> guard(m_kPendingLock);
    const uintptr_t ticket = ++m_uiLastTicket;
    m_kPending.emplace(ticket, request);
    return ticket;
  }

  tagConnectInfo* ClaimPending(uintptr_t ticket) {
    std::lock_guard<std::mutex> guard(m_kPendingLock);
    auto it = m_kPending.find(ticket);
    if (it == m_kPending.end()) return nullptr;
    tagConnectInfo* request = it->second;
    m_kPending.erase(it);
    return request;
  }

  // The request of the completion this thread is handling.
  static thread_local tagConnectInfo* t_pkConnecting;

  std::atomic<int32_t> m_iOpen{0};
  std::mutex m_kPendingLock;
  std::unordered_map<uintptr_t, tagConnectInfo*> m_kPending;
  uintptr_t m_uiLastTicket = 0;
};

template <class M>
thread_local tagConnectInfo* CConnector<M>::t_pkConnecting = nullptr;

}  // namespace Tesk
