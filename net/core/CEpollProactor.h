#pragma once
// The proactor's completion engine on epoll. Every read, write, accept and
// connect is first tried at once without blocking; one that would block
// waits in a queue of its socket and direction (kept in order) while the
// socket waits in one epoll set. Completions, immediate ones included, go
// to one completion queue that the proactor's threads drain one result per
// handle_events call, through ACE's own result classes, so handlers written
// against ACE's stream, acceptor and connector interfaces see what they
// would with any other proactor. Every idle thread waits in the epoll set
// itself, so a ready socket wakes one of them directly, with no hand-off
// between threads. A thread in the engine (attempting operations or
// running a handler) looks at the queue again before it waits, so a
// completion it queues itself wakes no other thread, and it delivers that
// one first; one queued from elsewhere pokes the wake-up descriptor, which
// wakes one. A thread that has delivered a completion polls the set for a
// moment before it sleeps: the next packet of a conversation usually comes
// within it, and waking a sleeping thread costs more than handling it.
#include <ace/POSIX_Proactor.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>

struct epoll_event;

namespace Tesk {

class CEpollProactor : public ACE_POSIX_Proactor {
 public:
  // What a queued operation does once its socket is ready.
  enum class eOp { Read, Write, Accept, Connect };

  CEpollProactor();
  CEpollProactor(const CEpollProactor&) = delete;
  CEpollProactor& operator=(const CEpollProactor&) = delete;
  ~CEpollProactor() override;

  // False when the epoll set or its wake-up descriptor could not be made.
  bool IsOpen() const { return m_hEpoll != ACE_INVALID_HANDLE && m_hWake != ACE_INVALID_HANDLE; }

  int close() override;
  int handle_events(ACE_Time_Value& waitTime) override;
  int handle_events() override;
  int post_completion(ACE_POSIX_Asynch_Result* result) override;
  int start_aio(ACE_POSIX_Asynch_Result* result, Opcode op) override;
  // Reports every queued operation of the descriptor as aborted (ECANCELED).
  // 0 when some were, 1 when none was left.
  int cancel_aio(ACE_HANDLE handle) override;
  ACE_Asynch_Accept_Impl* create_asynch_accept() override;
  ACE_Asynch_Connect_Impl* create_asynch_connect() override;

  // Queues an operation of the owner on the descriptor (an accept's is the
  // listening one); tryNow attempts it first when nothing is ahead of it.
  int Start(int fd, ACE_POSIX_Asynch_Result* result, eOp op, const void* owner, bool tryNow);
  // Reports every queued operation of the owner as aborted.
  int CancelOwned(const void* owner);
  // Deletes the owner's queued operations unreported, with the block of an
  // accept and the socket of a connect: the owner is going.
  void DropOwned(const void* owner);

 private:
  enum eDirection { kIn = 0, kOut = 1 };
  struct Operation {
    ACE_POSIX_Asynch_Result* Result;
    eOp Kind;
    const void* Owner;
    size_t Done = 0;         // bytes written so far
    bool Cancelled = false;  // while being attempted: abort it if it waits
    bool Dropped = false;    // while being attempted: discard it afterwards
  };
  // The operations of one direction. The first is attempted by one thread
  // at a time (Busy), with the lock released for the system call.
  struct Direction {
    std::deque<Operation> Ops;
    bool Busy = false;
  };
  // One per descriptor number; what it knows of the set is forgotten each
  // time it goes idle.
  struct Socket {
    Direction Dir[2];
    uint32_t Armed = 0;  // the events the set waits for
  };
  using Sockets = std::unordered_map<int, Socket>;
  struct Outcome {
    bool Finished;
    size_t Bytes;
    int Error;
  };

  bool IsClosed() const { return m_bClosed || !IsOpen(); }
  int Dispatch(const ACE_Time_Value* waitTime);
  bool Poll(std::unique_lock<std::mutex>& lock, int timeoutMs);
  int SpinWait(ACE_HANDLE epoll, epoll_event* events) const;
  void Ready(std::unique_lock<std::mutex>& lock, int fd, uint32_t events);
  void Run(std::unique_lock<std::mutex>& lock, int fd, Direction& direction);
  static Outcome Attempt(int fd, Operation& op);
  void Settle(int fd);
  void Arm(int fd, Socket& socket);
  void Finish(ACE_POSIX_Asynch_Result* result, size_t bytes, int error, const Direction& from);
  void Queue(ACE_POSIX_Asynch_Result* result, const Direction* from);
  ACE_POSIX_Asynch_Result* TakeNext();
  void WakeOne();
  void Poke();
  void Unlock(std::unique_lock<std::mutex>& lock);
  void DeleteQueued();
  // Takes the owner's operations (report: as aborted completions, else
  // discarded); true when it had some.
  bool RemoveOwned(const void* owner, bool report);
  bool Remove(Socket& socket, const void* owner, bool report);
  static void ForgetIfIdle(Socket& socket);
  static bool IsIdle(const Socket& socket);
  static void Discard(ACE_POSIX_Asynch_Result* result);

  std::mutex m_kLock;  // everything below
  Sockets m_kSockets;
  // A completion, the direction it came from (none for a posted one) and its
  // number in the order of queuing.
  struct Done {
    ACE_POSIX_Asynch_Result* Result;
    const Direction* From;
    uint64_t Number;
  };
  std::deque<Done> m_kDone;
  uint64_t m_ui64Queued = 0;
  int m_iWaiting = 0;             // threads in (or entering) epoll_wait
  int m_iSpinning = 0;            // threads polling the set without sleeping
  // Completions wait that no thread in the engine is sure to come back for;
  // read unlocked by spinning threads.
  std::atomic<bool> m_bQueued{false};
  bool m_bPoked = false;          // a poke is on its way to a waiting thread
  bool m_bClosed = false;
  ACE_HANDLE m_hEpoll = ACE_INVALID_HANDLE;
  ACE_HANDLE m_hWake = ACE_INVALID_HANDLE;
};

}  // namespace Tesk
