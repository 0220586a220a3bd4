#include "net/core/CEpollConnect.h"

#include <ace/Addr.h>
#include <ace/Flag_Manip.h>
#include <ace/OS_NS_sys_socket.h>
#include <sys/socket.h>

#include <cerrno>

#include "net/core/CEpollProactor.h"

namespace Tesk {

CEpollConnect::CEpollConnect(CEpollProactor& engine) : ACE_POSIX_Asynch_Operation(&engine), m_rkEngine(engine) {}

CEpollConnect::~CEpollConnect() { m_rkEngine.DropOwned(this); }

int CEpollConnect::open(const ACE_Handler::Proxy_Ptr& handlerProxy, ACE_HANDLE handle, const void* /*completionKey*/,
                        ACE_Proactor* proactor) {
  proactor_ = proactor;
  handler_proxy_ = handlerProxy;
  handle_ = handle;
  return 0;
}

int CEpollConnect::connect(ACE_HANDLE connectHandle, const ACE_Addr& remoteSap, const ACE_Addr& localSap,
                           int reuseAddr, const void* act, int priority, int signalNumber) {
  bool inProgress = false;
  const int error = Begin(connectHandle, remoteSap, localSap, reuseAddr, inProgress);
  ACE_Asynch_Connect_Result_Impl* made =
      m_rkEngine.create_asynch_connect_result(handler_proxy_, connectHandle, act, ACE_INVALID_HANDLE, priority,
                                              signalNumber);
  auto* result = dynamic_cast<ACE_POSIX_Asynch_Result*>(made);
  if (result == nullptr) {
    delete made;
    if (connectHandle != ACE_INVALID_HANDLE) ACE_OS::closesocket(connectHandle);
    return -1;
  }
  if (inProgress) {
    if (m_rkEngine.Start(connectHandle, result, CEpollProactor::eOp::Connect, this, false) == 0) return 0;
    result->set_error(static_cast<u_long>(errno));
  } else {
    result->set_error(static_cast<u_long>(error));
  }
  // Done at once, or failed: the outcome is reported as a completion.
  result->set_bytes_transferred(0);
  return m_rkEngine.post_completion(result);
}

int CEpollConnect::Begin(ACE_HANDLE& handle, const ACE_Addr& remoteSap, const ACE_Addr& localSap, int reuseAddr,
                         bool& inProgress) {
  if (handle == ACE_INVALID_HANDLE) {
    handle = ::socket(remoteSap.get_type(), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle == ACE_INVALID_HANDLE) return errno;
  }
  if (ACE::set_flags(handle, ACE_NONBLOCK) != 0) return errno;
  const int on = 1;
  if (reuseAddr != 0 && ::setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) return errno;
  if (localSap != ACE_Addr::sap_any &&
      ::bind(handle, static_cast<const sockaddr*>(localSap.get_addr()), static_cast<socklen_t>(localSap.get_size())) !=
          0) {
    return errno;
  }
  if (::connect(handle, static_cast<const sockaddr*>(remoteSap.get_addr()),
                static_cast<socklen_t>(remoteSap.get_size())) == 0) {
    return 0;
  }
  if (errno != EINPROGRESS) return errno;
  inProgress = true;
  return 0;
}

int CEpollConnect::cancel() { return m_rkEngine.CancelOwned(this); }

}  // namespace Tesk
