#include "net/core/CEpollAccept.h"

#include <ace/Flag_Manip.h>

#include <cerrno>

#include "net/core/CEpollProactor.h"

namespace Tesk {

CEpollAccept::CEpollAccept(CEpollProactor& engine) : ACE_POSIX_Asynch_Operation(&engine), m_rkEngine(engine) {}

CEpollAccept::~CEpollAccept() { m_rkEngine.DropOwned(this); }

int CEpollAccept::open(const ACE_Handler::Proxy_Ptr& handlerProxy, ACE_HANDLE handle, const void* completionKey,
                       ACE_Proactor* proactor) {
  if (ACE_POSIX_Asynch_Operation::open(handlerProxy, handle, completionKey, proactor) != 0) return -1;
  return ACE::set_flags(handle_, ACE_NONBLOCK);
}

int CEpollAccept::accept(ACE_Message_Block& block, size_t bytesToRead, ACE_HANDLE acceptHandle, const void* act,
                         int priority, int signalNumber, int /*addrFamily*/) {
  if (acceptHandle != ACE_INVALID_HANDLE) {
    errno = ENOTSUP;
    return -1;
  }
  ACE_Asynch_Accept_Result_Impl* made = m_rkEngine.create_asynch_accept_result(
      handler_proxy_, handle_, ACE_INVALID_HANDLE, block, bytesToRead, act, ACE_INVALID_HANDLE, priority, signalNumber);
  auto* result = dynamic_cast<ACE_POSIX_Asynch_Result*>(made);
  if (result == nullptr) {
    delete made;
    return -1;
  }
  if (m_rkEngine.Start(handle_, result, CEpollProactor::eOp::Accept, this, true) == 0) return 0;
  delete result;
  return -1;
}

int CEpollAccept::cancel() { return m_rkEngine.CancelOwned(this); }

}  // namespace Tesk
