#pragma once
// The listening worker of one session type (M is the session manager of its
// handler class): one listening socket with 5 accepts kept outstanding, each
// accepted connection becoming a session stamped with the acceptor's GUID.
#include <ace/Asynch_Acceptor.h>
#include <ace/INET_Addr.h>
#include <ace/OS_NS_sys_socket.h>
#include <ace/Proactor.h>
#include <arpa/inet.h>

#include <atomic>
#include <cstdint>

#include "base/log/QdLogWorker_Base.h"
#include "net/core/CSessionWorker.h"
#include "net/core/CoreLog.h"

namespace Tesk {

template <class M>
class CAcceptor : public CSessionWorker<M>, public ACE_Asynch_Acceptor<typename M::Handler> {
 public:
  using Handler = typename M::Handler;
  static constexpr int kBacklog = 5;

  // bytesToRead: data bytes each accept reads with the connection.
  CAcceptor(const tagInitCoreDesc& desc, uint32_t bytesToRead)
      : CSessionWorker<M>(desc), m_uiBytesToRead(bytesToRead) {}
  ~CAcceptor() override { this->proactor(nullptr); }

  bool VInit(const Kt::GUID& workerGuid, const tagAddress& bindAddr, const tagAddress& /*natAddr*/,
             uint8_t flag) override {
    this->proactor(ACE_Proactor::instance());
    m_kBindAddr.set(bindAddr.Port, bindAddr.IPText().c_str(), 1, AF_INET);
    this->SetWorkerGuid(workerGuid);
    SetAccepting(flag);
    return VOpen();
  }

  // Stops accepting and terminates every session. The listening socket
  // stays open: a connection still accepted is refused and closed.
  bool VClose() override {
    SetAccepting(0);
    this->m_kSessionManager.TerminateAll();
    this->cancel();
    return true;
  }

  void VConnect(const tagAddress& /*addr*/, tagConnectInfo* /*request*/) override {}

  bool VOpen() override {
    if (this->open(m_kBindAddr, m_uiBytesToRead, true, kBacklog, 1, this->proactor(), true, 1, -1) == -1) {
      CoreLog(0, Kt::vstring(L"Can't Bind Acceptor Addr:") << this->m_kInitDesc.BindAddr.Text());
      return false;
    }
    // With port 0 the system chose the port: keep what the socket is bound to.
    int size = static_cast<int>(m_kBindAddr.get_size());
    ACE_OS::getsockname(this->get_handle(), static_cast<sockaddr*>(m_kBindAddr.get_addr()), &size);
    SetAccepting(1);
    return true;
  }


  void VDisplayState(QdLogWorker_Base& sink, uint32_t logId) override {
    sink.Post(tagDebugLogMessage(logId, 1, L"===== Acceptor State Display ====="));
    const Kt::vstring line = Kt::vstring(L"Bind Addr: [") << this->m_kInitDesc.BindAddr.Text() << L"] Nat Addr: ["
                                                          << this->m_kInitDesc.NatAddr.Text();
    sink.Post(tagDebugLogMessage(logId, 2, line));
    this->m_kSessionManager.DisplayState(sink, logId);
  }


  bool VGetListenAddr(tagAddress& addr) override {
    addr.IP = htonl(m_kBindAddr.get_ip_address());
    addr.Port = m_kBindAddr.get_port_number();
    return true;
  }

  void SetAccepting(uint8_t accepting) { m_iAccepting.exchange(accepting); }
  bool IsAccepting() const { return m_iAccepting != 0; }

 protected:
  int validate_connection(const ACE_Asynch_Accept::Result& result, const ACE_INET_Addr& /*remote*/,
                          const ACE_INET_Addr& /*local*/) override {
    return IsAccepting() && result.success() ? 1 : -1;
  }

  Handler* make_handler() override { return this->m_kSessionManager.CreateHandler(this->GetWorkerGuid()); }

 private:
  std::atomic<int32_t> m_iAccepting{0};
  uint32_t m_uiBytesToRead;
  ACE_INET_Addr m_kBindAddr;
};

}  // namespace Tesk
