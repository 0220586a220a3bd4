#include "net/core/CEpollProactor.h"

#include <ace/Message_Block.h>
#include <ace/POSIX_Asynch_IO.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>

#include "net/core/CEpollAccept.h"
#include "net/core/CEpollConnect.h"

namespace Tesk {
namespace {

// One ready socket per wait: the other threads waiting in the set take the
// rest, instead of this one attempting them all before it delivers.
constexpr int kMaxEvents = 1;

// How long a thread that has just delivered a completion polls the set
// before it sleeps: the answer to what its handler sent, or the next
// request, usually comes within it, and waking a sleeping thread costs more
// than a round trip's own work. Bounded, so an idle engine sleeps.
constexpr auto kSpin = std::chrono::microseconds(50);

// How far into the completion queue a thread looks for its own completion:
// behind a longer queue the oldest goes first.
constexpr size_t kOwnReach = 8;

// Whether this thread's last call delivered a completion.
thread_local bool t_bDelivered = false;

// The engine whose wake-up descriptor this thread is to poke once it has
// released the engine's lock: waking a thread is a costly system call, and
// under the lock it would hold up every other thread.
thread_local const CEpollProactor* t_pkPokeDue = nullptr;

// The first completion this thread queued in an engine since it last took
// one or looked at the set: it is delivered first, while its bytes are
// fresh in this thread's cache and its session waits on it.
struct CEpollOwnCompletion {
  const CEpollProactor* Engine = nullptr;
  uint64_t Number = 0;
};
thread_local CEpollOwnCompletion t_kOwn;

// The engine this thread is in (attempting operations or running a
// handler), if any: it looks at the queue before it waits.
thread_local const CEpollProactor* t_pkInEngine = nullptr;

// Marks the thread as in the engine for the scope's life.
class CEpollThreadInEngine {
 public:
  explicit CEpollThreadInEngine(const CEpollProactor* engine) : m_pkOuter(t_pkInEngine) { t_pkInEngine = engine; }
  ~CEpollThreadInEngine() { t_pkInEngine = m_pkOuter; }
  CEpollThreadInEngine(const CEpollThreadInEngine&) = delete;
  CEpollThreadInEngine& operator=(const CEpollThreadInEngine&) = delete;

 private:
  const CEpollProactor* m_pkOuter;
};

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
  // Edge-triggered: each poke wakes one waiting thread, not every one.
  epoll_event wake{};
  wake.events = EPOLLIN | EPOLLET;
  wake.data.fd = m_hWake;
  if (epoll_ctl(m_hEpoll, EPOLL_CTL_ADD, m_hWake, &wake) == 0) return;
  ::close(m_hWake);
  m_hWake = ACE_INVALID_HANDLE;
}

CEpollProactor::~CEpollProactor() {
  close();
  // Kept to the end: a poke may still be on its way after the lock.
  if (m_hWake != ACE_INVALID_HANDLE) ::close(m_hWake);
  if (m_hEpoll != ACE_INVALID_HANDLE) ::close(m_hEpoll);
}

int CEpollProactor::close() {
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    DeleteQueued();
    m_bClosed = true;
  }
  return ACE_POSIX_Proactor::close();
}

void CEpollProactor::DeleteQueued() {
  for (auto& entry : m_kSockets) {
    for (Direction& direction : entry.second.Dir) {
      for (Operation& op : direction.Ops) Discard(op.Result);
    }
  }
  m_kSockets.clear();
  for (const Done& done : m_kDone) Discard(done.Result);
  m_kDone.clear();
  m_bQueued.store(false, std::memory_order_relaxed);
}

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
  const CEpollThreadInEngine inEngine(this);
  std::unique_lock<std::mutex> lock(m_kLock);
  for (;;) {
    if (!m_kDone.empty()) {
      ACE_POSIX_Asynch_Result* result = TakeNext();
      // A spinning or waiting thread takes the rest.
      const bool rest = !m_kDone.empty();
      m_bQueued.store(rest, std::memory_order_relaxed);
      if (rest) WakeOne();
      Unlock(lock);
      application_specific_code(result, result->bytes_transferred(), nullptr, result->error());
      t_bDelivered = true;
      return 1;
    }
    if (IsClosed()) {
      errno = ESHUTDOWN;
      return -1;
    }
    const int timeoutMs = waitTime != nullptr ? static_cast<int>(MillisecondsUntil(deadline)) : -1;
    if (!Poll(lock, timeoutMs)) return -1;
    if (waitTime != nullptr && m_kDone.empty() && std::chrono::steady_clock::now() >= deadline) return 0;
  }
}

// Waits in the epoll set with the lock released, beside every other idle
// thread, and hands what is ready to its queues: after a delivery it first
// polls for a moment without sleeping. False when the set failed.
bool CEpollProactor::Poll(std::unique_lock<std::mutex>& lock, int timeoutMs) {
  epoll_event events[kMaxEvents];
  const bool spin = timeoutMs != 0 && t_bDelivered;
  t_bDelivered = false;
  int& counted = spin ? m_iSpinning : m_iWaiting;
  ++counted;
  const ACE_HANDLE epoll = m_hEpoll;
  lock.unlock();
  const int count = spin ? SpinWait(epoll, events) : epoll_wait(epoll, events, kMaxEvents, timeoutMs);
  const int error = errno;
  // The poke is taken before the lock, which its system call would hold.
  bool poked = false;
  bool failed = false;
  for (int i = 0; i < count; ++i) {
    if (events[i].data.fd != m_hWake) continue;
    uint64_t pokes = 0;
    poked = true;
    failed = ::read(m_hWake, &pokes, sizeof(pokes)) < 0 && errno != EAGAIN;
  }
  lock.lock();
  --counted;
  if (count < 0) return error == EINTR;
  if (poked) m_bPoked = false;
  if (failed) return false;
  // What this pass queues comes first; an earlier own completion that
  // another thread took is forgotten.
  t_kOwn = CEpollOwnCompletion{};
  for (int i = 0; i < count; ++i) {
    if (events[i].data.fd != m_hWake) Ready(lock, events[i].data.fd, events[i].events);
  }
  return true;
}

// Polls the set without blocking until something is ready or queued, or
// the spin is over (0).
int CEpollProactor::SpinWait(ACE_HANDLE epoll, epoll_event* events) const {
  const auto until = std::chrono::steady_clock::now() + kSpin;
  for (;;) {
    const int count = epoll_wait(epoll, events, kMaxEvents, 0);
    if (count != 0 || m_bQueued.load(std::memory_order_relaxed) || std::chrono::steady_clock::now() >= until) {
      return count;
    }
  }
}

// The set fired for the descriptor once and waits for it no more. A
// direction another thread is attempting is left to that thread.
void CEpollProactor::Ready(std::unique_lock<std::mutex>& lock, int fd, uint32_t events) {
  auto found = m_kSockets.find(fd);
  if (found == m_kSockets.end()) return;
  Socket& socket = found->second;
  socket.Armed = 0;
  Direction& in = socket.Dir[kIn];
  Direction& out = socket.Dir[kOut];
  if ((events & (EPOLLIN | EPOLLERR | EPOLLHUP)) != 0 && !in.Busy) Run(lock, fd, in);
  if ((events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) != 0 && !out.Busy) Run(lock, fd, out);
  Settle(fd);
}

// This thread's own completion, unless an older one of its direction waits
// (their order holds); else the oldest.
ACE_POSIX_Asynch_Result* CEpollProactor::TakeNext() {
  auto next = m_kDone.begin();
  if (t_kOwn.Engine == this) {
    const auto reach = m_kDone.begin() + static_cast<std::ptrdiff_t>(std::min(m_kDone.size(), kOwnReach));
    const auto own =
        std::find_if(m_kDone.begin(), reach, [](const Done& done) { return done.Number == t_kOwn.Number; });
    const auto sameDirection = [own](const Done& done) { return done.From == own->From; };
    if (own != reach && std::none_of(m_kDone.begin(), own, sameDirection)) next = own;
  }
  t_kOwn = CEpollOwnCompletion{};
  ACE_POSIX_Asynch_Result* result = next->Result;
  m_kDone.erase(next);
  return result;
}

int CEpollProactor::post_completion(ACE_POSIX_Asynch_Result* result) {
  std::unique_lock<std::mutex> lock(m_kLock);
  Queue(result, nullptr);
  Unlock(lock);
  return 0;
}

// A completion this thread queued while in the engine waits for it: it
// looks at the queue before it waits again, and takes its own first. One
// queued from elsewhere goes to a spinning thread, else wakes a waiting
// one, as any thread in the engine may be held by a long handler or be
// leaving its loop.
void CEpollProactor::Queue(ACE_POSIX_Asynch_Result* result, const Direction* from) {
  const uint64_t number = ++m_ui64Queued;
  m_kDone.push_back(Done{result, from, number});
  if (t_pkInEngine != this) {
    m_bQueued.store(true, std::memory_order_relaxed);
    WakeOne();
  } else if (t_kOwn.Engine != this) {
    t_kOwn = CEpollOwnCompletion{this, number};
  }
}

// A spinning thread looks at the queue before it sleeps: only without one
// is a sleeping thread woken.
void CEpollProactor::WakeOne() {
  if (m_iSpinning == 0 && m_iWaiting > 0) Poke();
}

void CEpollProactor::Poke() {
  if (m_bPoked) return;
  m_bPoked = true;
  t_pkPokeDue = this;
}

// Releases the lock, then sends the poke this thread was due to send.
void CEpollProactor::Unlock(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  if (t_pkPokeDue != this) return;
  t_pkPokeDue = nullptr;
  const uint64_t poke = 1;
  if (::write(m_hWake, &poke, sizeof(poke)) == sizeof(poke)) return;
  // Not sent (the counter cannot overflow while threads drain it): the next
  // queuing thread tries again.
  lock.lock();
  m_bPoked = false;
  lock.unlock();
}

void CEpollProactor::Finish(ACE_POSIX_Asynch_Result* result, size_t bytes, int error, const Direction& from) {
  result->set_bytes_transferred(bytes);
  result->set_error(static_cast<u_long>(error));
  Queue(result, &from);
}

int CEpollProactor::start_aio(ACE_POSIX_Asynch_Result* result, Opcode op) {
  return Start(result->aio_fildes, result, op == ACE_OPCODE_READ ? eOp::Read : eOp::Write, nullptr, true);
}

int CEpollProactor::Start(int fd, ACE_POSIX_Asynch_Result* result, eOp op, const void* owner, bool tryNow) {
  std::unique_lock<std::mutex> lock(m_kLock);
  if (IsClosed()) {
    errno = ESHUTDOWN;
    return -1;
  }
  Direction& direction = m_kSockets[fd].Dir[op == eOp::Read || op == eOp::Accept ? kIn : kOut];
  direction.Ops.push_back(Operation{result, op, owner});
  if (tryNow && direction.Ops.size() == 1 && !direction.Busy) Run(lock, fd, direction);
  Settle(fd);
  Unlock(lock);
  return 0;
}

// Attempts the direction's operations in order until one would block. The
// socket's entry stays while the direction is busy, so the reference holds
// across the unlocked system calls.
void CEpollProactor::Run(std::unique_lock<std::mutex>& lock, int fd, Direction& direction) {
  direction.Busy = true;
  while (!direction.Ops.empty()) {
    Operation attempt = direction.Ops.front();
    lock.unlock();
    const Outcome outcome = Attempt(fd, attempt);
    lock.lock();
    Operation& head = direction.Ops.front();
    head.Done = attempt.Done;
    if (!outcome.Finished && !head.Cancelled && !head.Dropped) break;
    const Operation done = head;
    direction.Ops.pop_front();
    if (done.Dropped) {
      Discard(done.Result);
    } else if (outcome.Finished) {
      Finish(done.Result, outcome.Bytes, outcome.Error, direction);
    } else {
      Finish(done.Result, done.Done, ECANCELED, direction);
    }
  }
  direction.Busy = false;
}

CEpollProactor::Outcome CEpollProactor::Attempt(int fd, Operation& op) {
  ACE_POSIX_Asynch_Result* result = op.Result;
  char* buffer = static_cast<char*>(const_cast<void*>(result->aio_buf));
  for (;;) {
    ssize_t got = 0;
    switch (op.Kind) {
      case eOp::Read:
        got = ::recv(fd, buffer, result->aio_nbytes, MSG_DONTWAIT);
        break;
      case eOp::Write:
        if (op.Done == result->aio_nbytes) return Outcome{true, op.Done, 0};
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
        // Only attempted once the socket reports writable: the connect is over.
        int error = 0;
        socklen_t size = sizeof(error);
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        return Outcome{true, 0, error};
      }
    }
    if (got >= 0) return Outcome{true, static_cast<size_t>(got), 0};
    if (errno == EINTR || (op.Kind == eOp::Accept && errno == ECONNABORTED)) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return Outcome{false, 0, 0};
    return Outcome{true, op.Done, errno};
  }
}

void CEpollProactor::Settle(int fd) {
  auto found = m_kSockets.find(fd);
  if (found == m_kSockets.end()) return;
  Arm(fd, found->second);
  ForgetIfIdle(found->second);
}

// Makes the set wait for what the queues still need. One-shot: a firing
// disarms the descriptor until it is armed again here, so one thread alone
// handles a descriptor's readiness. An idle descriptor stays in the set,
// disarmed, until it is closed; a firing left over from before finds no
// operation, or tries one that then waits again.
void CEpollProactor::Arm(int fd, Socket& socket) {
  const Direction& in = socket.Dir[kIn];
  const Direction& out = socket.Dir[kOut];
  uint32_t wanted = 0;
  if (!in.Busy && !in.Ops.empty()) wanted |= EPOLLIN;
  if (!out.Busy && !out.Ops.empty()) wanted |= EPOLLOUT;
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
  for (Direction& direction : socket.Dir) {
    if (direction.Busy) continue;
    for (Operation& op : direction.Ops) Finish(op.Result, op.Done, error, direction);
    direction.Ops.clear();
  }
}

int CEpollProactor::cancel_aio(ACE_HANDLE handle) {
  std::unique_lock<std::mutex> lock(m_kLock);
  auto found = m_kSockets.find(handle);
  if (found == m_kSockets.end()) return 1;
  const bool removed = Remove(found->second, nullptr, true);
  ForgetIfIdle(found->second);
  Unlock(lock);
  return removed ? 0 : 1;
}

int CEpollProactor::CancelOwned(const void* owner) {
  std::unique_lock<std::mutex> lock(m_kLock);
  const bool removed = RemoveOwned(owner, true);
  Unlock(lock);
  return removed ? 0 : 1;
}

void CEpollProactor::DropOwned(const void* owner) {
  std::lock_guard<std::mutex> guard(m_kLock);
  RemoveOwned(owner, false);
}

bool CEpollProactor::RemoveOwned(const void* owner, bool report) {
  bool removed = false;
  for (auto& entry : m_kSockets) {
    removed = Remove(entry.second, owner, report) || removed;
    ForgetIfIdle(entry.second);
  }
  return removed;
}

// Takes the socket's operations, or only the owner's when one is given. An
// operation being attempted is only marked: its thread finishes it.
bool CEpollProactor::Remove(Socket& socket, const void* owner, bool report) {
  bool removed = false;
  for (Direction& direction : socket.Dir) {
    for (auto it = direction.Ops.begin(); it != direction.Ops.end();) {
      if (owner != nullptr && it->Owner != owner) {
        ++it;
        continue;
      }
      removed = true;
      if (direction.Busy && it == direction.Ops.begin()) {
        (report ? it->Cancelled : it->Dropped) = true;
        ++it;
        continue;
      }
      if (report) {
        Finish(it->Result, it->Done, ECANCELED, direction);
      } else {
        Discard(it->Result);
      }
      it = direction.Ops.erase(it);
    }
  }
  return removed;
}

// An idle socket keeps its entry, and with it its queues' memory, but
// forgets how the set is armed for it: its descriptor number may come back
// as a new socket, which is then armed from nothing.
void CEpollProactor::ForgetIfIdle(Socket& socket) {
  if (IsIdle(socket)) socket.Armed = 0;
}

bool CEpollProactor::IsIdle(const Socket& socket) {
  for (const Direction& direction : socket.Dir) {
    if (direction.Busy || !direction.Ops.empty()) return false;
  }
  return true;
}

}  // namespace Tesk
