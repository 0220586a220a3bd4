#pragma once
// The accept operation of the epoll engine: accepts wait in the engine's
// set on the listening socket, so a listener takes any descriptor number.
#include <ace/POSIX_Asynch_IO.h>

namespace Tesk {

class CEpollProactor;

class CEpollAccept : public virtual ACE_Asynch_Accept_Impl, public ACE_POSIX_Asynch_Operation {
 public:
  explicit CEpollAccept(CEpollProactor& engine);
  ~CEpollAccept() override;

  // Makes the listening socket non-blocking: one readiness can serve only
  // one of the accepts that wait on it.
  int open(const ACE_Handler::Proxy_Ptr& handlerProxy, ACE_HANDLE handle, const void* completionKey,
           ACE_Proactor* proactor) override;
  // Reads no data with the connection; the accepted socket is made by the
  // accept (acceptHandle must be invalid).
  int accept(ACE_Message_Block& block, size_t bytesToRead, ACE_HANDLE acceptHandle, const void* act, int priority,
             int signalNumber, int addrFamily) override;
  // Reports every accept still waiting as aborted.
  int cancel() override;

 private:
  CEpollProactor& m_rkEngine;
};

}  // namespace Tesk
