#pragma once
// The connect operation of the epoll engine: a non-blocking connect whose
// outcome the engine reads once the socket turns writable. Every connect
// that starts ends in one completion, failures included, and a failed
// completion still carries its socket for the connector to close.
#include <ace/POSIX_Asynch_IO.h>

namespace Tesk {

class CEpollProactor;

class CEpollConnect : public virtual ACE_Asynch_Connect_Impl, public ACE_POSIX_Asynch_Operation {
 public:
  explicit CEpollConnect(CEpollProactor& engine);
  ~CEpollConnect() override;

  // Needs no descriptor: each connect makes its own.
  int open(const ACE_Handler::Proxy_Ptr& handlerProxy, ACE_HANDLE handle, const void* completionKey,
           ACE_Proactor* proactor) override;
  // Makes the socket when connectHandle is invalid.
  int connect(ACE_HANDLE connectHandle, const ACE_Addr& remoteSap, const ACE_Addr& localSap, int reuseAddr,
              const void* act, int priority, int signalNumber) override;
  // Reports every connect still in progress as aborted.
  int cancel() override;

 private:
  // The errno of a failed step, 0 when the connect is in progress or done.
  static int Begin(ACE_HANDLE& handle, const ACE_Addr& remoteSap, const ACE_Addr& localSap, int reuseAddr,
                   bool& inProgress);

  CEpollProactor& m_rkEngine;
};

}  // namespace Tesk
