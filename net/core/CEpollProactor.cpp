#include "net/core/CEpollProactor.h"

#include <ace/Message_Block.h>
#include <ace/POSIX_Asynch_IO.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <iterator>
#include <new>

#include "net/core/CEpollAccept.h"
#include "net/core/CEpollConnect.h"

namespace Tesk {
namespace {

constexpr int kMaxEvents = 64;

int64_t MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) return 0;
  // Rounded up, so that a wait never ends before its deadline.
  return std::chrono::duration_cast<std::chrono::milliseconds>(left + std::chrono::microseconds(999)).count();
}

}  // namespace

CEpollProactor::CEpollProactor()
    : m_hEpoll(epoll_create1(EPOLL_CLOEXEC)), m_hWake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!IsOpen()) return;
  epoll_event wake{};
  wake.events = EPOLLIN;
  wake.data.fd = m_hWake;
  if (epoll_ctl(m_hEpoll, EPOLL_CTL_ADD, m_hWake, &wake) == 0) return;
  ::close(m_hWake);
  m_hWake = ACE_INVALID_HANDLE;
}

CEpollProactor::~CEpollProactor() { close(); }

int CEpollProactor::close() {
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    DeleteQueued();
    if (m_hWake != ACE_INVALID_HANDLE) ::close(m_hWake);
    if (m_hEpoll != ACE_INVALID_HANDLE) ::close(m_hEpoll);
    m_hWake = ACE_INVALID_HANDLE;
    m_hEpoll = ACE_INVALID_HANDLE;
  }
  return ACE_POSIX_Proactor::close();
}

void CEpollProactor::DeleteQueued() {
  for (auto& entry : m_kSockets) {
    for (auto& queue : entry.second.Queue) {
      for (Operation& op : queue) Discard(op.Result);
    }
  }
  m_kSockets.clear();
  for (ACE_POSIX_Asynch_Result* result : m_kDone) Discard(result);
  m_kDone.clear();
}

// An accept's block and an accept's or a connect's socket have no other
// owner until the completion is delivered.
void CEpollProactor::Discard(ACE_POSIX_Asynch_Result* result) {
  ACE_HANDLE socket = ACE_INVALID_HANDLE;
  if (auto* accept = dynamic_cast<ACE_POSIX_Asynch_Accept_Result*>(result)) {
    accept->message_block().release();
    socket = accept->accept_handle();
  } else if (auto* connect = dynamic_cast<ACE_POSIX_Asynch_Connect_Result*>(result)) {
    socket = connect->connect_handle();
  }
  if (socket != ACE_INVALID_HANDLE) ::close(socket);
  delete result;
}

ACE_Asynch_Accept_Impl* CEpollProactor::create_asynch_accept() { return new (std::nothrow) CEpollAccept(*this); }

ACE_Asynch_Connect_Impl* CEpollProactor::create_asynch_connect() { return new (std::nothrow) CEpollConnect(*this); }

int CEpollProactor::handle_events(ACE_Time_Value& waitTime) { return Dispatch(&waitTime); }

int CEpollProactor::handle_events() { return Dispatch(nullptr); }

// Delivers exactly one completion: a thread that ends its event loop after
// a wake-up completion must not have taken another thread's as well.
// 1 after a delivery, 0 when the wait ran out, -1 when the engine is closed.
int CEpollProactor::Dispatch(const ACE_Time_Value* waitTime) {
  const auto deadline =
      waitTime != nullptr ? std::chrono::steady_clock::now() + std::chrono::microseconds(waitTime->usec() +
                                                                                          waitTime->sec() * 1000000)
                          : std::chrono::steady_clock::time_point::max();
  std::unique_lock<std::mutex> lock(m_kLock);
  for (;;) {
    if (!m_kDone.empty()) {
      ACE_POSIX_Asynch_Result* result = m_kDone.front();
      m_kDone.pop_front();
      // Someone else takes the rest, or the polling seat this thread leaves.
      if (!m_kDone.empty() || !m_bPolling) WakeOne();
      lock.unlock();
      application_specific_code(result, result->bytes_transferred(), nullptr, result->error());
      return 1;
    }
    if (!IsOpen()) {
      errno = ESHUTDOWN;
      return -1;
    }
    const int timeoutMs = waitTime != nullptr ? static_cast<int>(MillisecondsUntil(deadline)) : -1;
    if (!m_bPolling) {
      if (!Poll(lock, timeoutMs)) return -1;
    } else {
      ++m_iIdleThreads;
      if (waitTime != nullptr) {
        m_kIdle.wait_until(lock, deadline);
      } else {
        m_kIdle.wait(lock);
      }
      --m_iIdleThreads;
    }
    if (waitTime != nullptr && m_kDone.empty() && std::chrono::steady_clock::now() >= deadline) return 0;
  }
}

// Waits in the epoll set with the lock released and hands what is ready to
// its queues. False when the set failed.
bool CEpollProactor::Poll(std::unique_lock<std::mutex>& lock, int timeoutMs) {
  epoll_event events[kMaxEvents];
  m_bPolling = true;
  const ACE_HANDLE epoll = m_hEpoll;
  lock.unlock();
  const int count = epoll_wait(epoll, events, kMaxEvents, timeoutMs);
  const int error = errno;
  lock.lock();
  m_bPolling = false;
  if (count < 0) return error == EINTR;
  for (int i = 0; i < count; ++i) {
    if (events[i].data.fd != m_hWake) {
      Ready(events[i].data.fd, events[i].events);
      continue;
    }
    uint64_t pokes = 0;
    if (::read(m_hWake, &pokes, sizeof(pokes)) < 0 && errno != EAGAIN) return false;
    m_bPoked = false;
  }
  return true;
}

// The set fired for the descriptor once and waits for it no more.
void CEpollProactor::Ready(int fd, uint32_t events) {
  auto found = m_kSockets.find(fd);
  if (found == m_kSockets.end()) return;
  Socket& socket = found->second;
  socket.Armed = 0;
  if (events & (EPOLLIN | EPOLLERR | EPOLLHUP)) Drain(fd, socket, kIn);
  if (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) Drain(fd, socket, kOut);
  Settle(found);
}

int CEpollProactor::post_completion(ACE_POSIX_Asynch_Result* result) {
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kDone.push_back(result);
  WakeOne();
  return 0;
}

void CEpollProactor::WakeOne() {
  if (m_iIdleThreads > 0) {
    m_kIdle.notify_one();
    return;
  }
  if (!m_bPolling || m_bPoked) return;
  const uint64_t poke = 1;
  m_bPoked = ::write(m_hWake, &poke, sizeof(poke)) == sizeof(poke);
}

void CEpollProactor::Finish(ACE_POSIX_Asynch_Result* result, size_t bytes, int error) {
  result->set_bytes_transferred(bytes);
  result->set_error(static_cast<u_long>(error));
  m_kDone.push_back(result);
  WakeOne();
}

int CEpollProactor::start_aio(ACE_POSIX_Asynch_Result* result, Opcode op) {
  return Start(result->aio_fildes, result, op == ACE_OPCODE_READ ? eOp::Read : eOp::Write, nullptr, true);
}

int CEpollProactor::Start(int fd, ACE_POSIX_Asynch_Result* result, eOp op, const void* owner, bool tryNow) {
  std::lock_guard<std::mutex> guard(m_kLock);
  if (!IsOpen()) {
    errno = ESHUTDOWN;
    return -1;
  }
  const eDirection direction = op == eOp::Read || op == eOp::Accept ? kIn : kOut;
  const auto entry = m_kSockets.try_emplace(fd).first;
  std::deque<Operation>& queue = entry->second.Queue[direction];
  queue.push_back(Operation{result, op, owner, 0});
  if (tryNow && queue.size() == 1) Drain(fd, entry->second, direction);
  Settle(entry);
  return 0;
}

// Runs the direction's operations in order until one would block.
void CEpollProactor::Drain(int fd, Socket& socket, eDirection direction) {
  std::deque<Operation>& queue = socket.Queue[direction];
  while (!queue.empty() && Attempt(fd, queue.front()) == eAttempt::Finished) queue.pop_front();
}

CEpollProactor::eAttempt CEpollProactor::Attempt(int fd, Operation& op) {
  ACE_POSIX_Asynch_Result* result = op.Result;
  char* buffer = static_cast<char*>(const_cast<void*>(result->aio_buf));
  for (;;) {
    ssize_t got = 0;
    switch (op.Kind) {
      case eOp::Read:
        got = ::recv(fd, buffer, result->aio_nbytes, MSG_DONTWAIT);
        break;
      case eOp::Write:
        if (op.Done == result->aio_nbytes) {
          Finish(result, op.Done, 0);
          return eAttempt::Finished;
        }
        got = ::send(fd, buffer + op.Done, result->aio_nbytes - op.Done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (got > 0) {
          op.Done += static_cast<size_t>(got);
          continue;
        }
        break;
      case eOp::Accept:
        got = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (got >= 0) {
          result->aio_fildes = static_cast<int>(got);
          got = 0;
        }
        break;
      case eOp::Connect: {
        // Only asked once the socket reports writable: the connect is over.
        int error = 0;
        socklen_t size = sizeof(error);
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        Finish(result, 0, error);
        return eAttempt::Finished;
      }
    }
    if (got >= 0) {
      Finish(result, static_cast<size_t>(got), 0);
      return eAttempt::Finished;
    }
    if (errno == EINTR || (op.Kind == eOp::Accept && errno == ECONNABORTED)) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return eAttempt::WouldBlock;
    Finish(result, op.Done, errno);
    return eAttempt::Finished;
  }
}

void CEpollProactor::Settle(Sockets::iterator entry) {
  Arm(entry->first, entry->second);
  if (entry->second.Queue[kIn].empty() && entry->second.Queue[kOut].empty()) m_kSockets.erase(entry);
}

// Makes the set wait for what the queues still need. One-shot: a firing
// disarms the descriptor until it is armed again here, so one thread alone
// handles a descriptor's readiness. An idle descriptor stays in the set,
// disarmed, until it is closed; a firing left over from before finds no
// operation, or tries one that then waits again.
void CEpollProactor::Arm(int fd, Socket& socket) {
  uint32_t wanted = 0;
  if (!socket.Queue[kIn].empty()) wanted |= EPOLLIN;
  if (!socket.Queue[kOut].empty()) wanted |= EPOLLOUT;
  if (wanted == 0 || wanted == socket.Armed) return;
  epoll_event event{};
  event.events = wanted | EPOLLONESHOT;
  event.data.fd = fd;
  int done = epoll_ctl(m_hEpoll, EPOLL_CTL_MOD, fd, &event);
  if (done != 0 && errno == ENOENT) done = epoll_ctl(m_hEpoll, EPOLL_CTL_ADD, fd, &event);
  if (done == 0) {
    socket.Armed = wanted;
    return;
  }
  // A descriptor the set refuses can never become ready: fail what waits.
  const int error = errno;
  for (auto& queue : socket.Queue) {
    for (Operation& op : queue) Finish(op.Result, op.Done, error);
    queue.clear();
  }
}

int CEpollProactor::cancel_aio(ACE_HANDLE handle) {
  std::lock_guard<std::mutex> guard(m_kLock);
  auto found = m_kSockets.find(handle);
  if (found == m_kSockets.end()) return 1;
  bool cancelled = false;
  for (auto& queue : found->second.Queue) {
    for (Operation& op : queue) Finish(op.Result, op.Done, ECANCELED);
    cancelled = cancelled || !queue.empty();
    queue.clear();
  }
  m_kSockets.erase(found);
  return cancelled ? 0 : 1;
}

int CEpollProactor::CancelOwned(const void* owner) {
  std::lock_guard<std::mutex> guard(m_kLock);
  return RemoveOwned(owner, true) ? 0 : 1;
}

void CEpollProactor::DropOwned(const void* owner) {
  std::lock_guard<std::mutex> guard(m_kLock);
  RemoveOwned(owner, false);
}

bool CEpollProactor::RemoveOwned(const void* owner, bool report) {
  bool removed = false;
  for (auto entry = m_kSockets.begin(); entry != m_kSockets.end();) {
    for (auto& queue : entry->second.Queue) {
      for (auto it = queue.begin(); it != queue.end();) {
        if (it->Owner != owner) {
          ++it;
          continue;
        }
        if (report) {
          Finish(it->Result, it->Done, ECANCELED);
        } else {
          Discard(it->Result);
        }
        it = queue.erase(it);
        removed = true;
      }
    }
    const bool idle = entry->second.Queue[kIn].empty() && entry->second.Queue[kOut].empty();
    entry = idle ? m_kSockets.erase(entry) : std::next(entry);
  }
  return removed;
}

}  // namespace Tesk
