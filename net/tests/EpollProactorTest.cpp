// The epoll completion engine on its own proactor: operations of one socket
// and direction in order, cancel reported as aborted completions, accepts
// and connects, descriptors above 1024, and event loops that always end.
#include <gtest/gtest.h>

#include <ace/Asynch_IO.h>
#include <ace/INET_Addr.h>
#include <ace/Message_Block.h>
#include <ace/Proactor.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/core/CEpollProactor.h"
#include "net/tests/NetTestSupport.h"

namespace nettest {
namespace {

// One delivered completion, copied out of ACE's result.
struct EpollCompletion {
  char Kind;  // 'r'ead, 'w'rite, 'a'ccept, 'c'onnect
  bool Success;
  unsigned long Error;
  size_t Bytes;
  std::string Data;  // what a read put in its block
  int Handle;        // an accepted or connected socket
  const void* Act;
};

// Records every completion; the test thread waits for a count of them.
class EpollRecorder : public ACE_Handler {
 public:
  void handle_read_stream(const ACE_Asynch_Read_Stream::Result& result) override {
    const ACE_Message_Block& block = result.message_block();
    Add({'r', result.success() != 0, result.error(), result.bytes_transferred(),
         std::string(block.rd_ptr(), block.length()), -1, result.act()});
  }
  void handle_write_stream(const ACE_Asynch_Write_Stream::Result& result) override {
    Add({'w', result.success() != 0, result.error(), result.bytes_transferred(), {}, -1, result.act()});
  }
  void handle_accept(const ACE_Asynch_Accept::Result& result) override {
    Add({'a', result.success() != 0, result.error(), 0, {}, result.accept_handle(), result.act()});
  }
  void handle_connect(const ACE_Asynch_Connect::Result& result) override {
    Add({'c', result.success() != 0, result.error(), 0, {}, result.connect_handle(), result.act()});
  }

  bool WaitFor(size_t count) {
    std::unique_lock<std::mutex> guard(m_kLock);
    return m_kChanged.wait_for(guard, kWait, [&] { return m_kSeen.size() >= count; });
  }
  std::vector<EpollCompletion> Seen() {
    std::lock_guard<std::mutex> guard(m_kLock);
    return m_kSeen;
  }
  // The completion whose act is the given one.
  EpollCompletion ByAct(const void* act) {
    for (const EpollCompletion& seen : Seen()) {
      if (seen.Act == act) return seen;
    }
    return EpollCompletion{'-', false, 0, 0, {}, -1, nullptr};
  }

 private:
  void Add(EpollCompletion seen) {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_kSeen.push_back(std::move(seen));
    m_kChanged.notify_all();
  }

  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  std::vector<EpollCompletion> m_kSeen;
};

// A proactor of its own on the engine, its loop run by three threads.
class EpollProactorTest : public testing::Test {
 protected:
  int m_iLoopThreads = 3;

  void SetUp() override {
    m_pkEngine = new Tesk::CEpollProactor();
    ASSERT_TRUE(m_pkEngine->IsOpen());
    m_pkProactor = std::make_unique<ACE_Proactor>(m_pkEngine, true);
    StartLoop();
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_hPair), 0);
  }

  void TearDown() override {
    StopLoop();
    for (int fd : m_hPair) {
      if (fd >= 0) close(fd);
    }
    m_pkProactor.reset();
  }

  void StartLoop() {
    for (int i = 0; i < m_iLoopThreads; ++i) {
      m_kLoop.emplace_back([this] {
        m_pkProactor->proactor_run_event_loop();
        std::lock_guard<std::mutex> guard(m_kLeftLock);
        ++m_iLeft;
        m_kLeftChanged.notify_all();
      });
    }
  }
  // Whether every thread of the loop has left it.
  bool WaitUntilLoopLeft() {
    std::unique_lock<std::mutex> guard(m_kLeftLock);
    return m_kLeftChanged.wait_for(guard, kWait, [&] { return m_iLeft == static_cast<int>(m_kLoop.size()); });
  }
  void StopLoop() {
    if (m_pkProactor != nullptr) m_pkProactor->proactor_end_event_loop();
    for (std::thread& thread : m_kLoop) thread.join();
    m_kLoop.clear();
    m_iLeft = 0;
    if (m_pkProactor != nullptr) m_pkProactor->proactor_reset_event_loop();
  }

  // Writes all bytes to the far end of the pair, blocking.
  bool FarSend(const std::string& bytes) { return send(m_hPair[1], bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()); }

  Tesk::CEpollProactor* m_pkEngine = nullptr;
  std::unique_ptr<ACE_Proactor> m_pkProactor;
  std::vector<std::thread> m_kLoop;
  int m_hPair[2] = {-1, -1};
  EpollRecorder m_kRecorder;
  std::mutex m_kLeftLock;
  std::condition_variable m_kLeftChanged;
  int m_iLeft = 0;  // loop threads that have left
};

std::string EpollPattern(size_t size, char first) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(first + i % 23);
  return bytes;
}

TEST_F(EpollProactorTest, QueuedReadsTakeTheBytesInTheOrderTheyWereIssued) {
  ACE_Asynch_Read_Stream reader;
  ASSERT_EQ(reader.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block blocks[3] = {ACE_Message_Block(4), ACE_Message_Block(4), ACE_Message_Block(4)};
  for (ACE_Message_Block& block : blocks) ASSERT_EQ(reader.read(block, 4, &block), 0);
  ASSERT_TRUE(FarSend("AAAABBBBCCCC"));
  ASSERT_TRUE(m_kRecorder.WaitFor(3));
  const char* expected[] = {"AAAA", "BBBB", "CCCC"};
  for (int i = 0; i < 3; ++i) {
    const EpollCompletion seen = m_kRecorder.ByAct(&blocks[i]);
    EXPECT_TRUE(seen.Success) << i;
    EXPECT_EQ(seen.Bytes, 4u) << i;
    EXPECT_EQ(seen.Data, expected[i]) << i;
  }
}

TEST_F(EpollProactorTest, WritesLargerThanTheSocketBufferGoOutWholeAndInOrder) {
  ACE_Asynch_Write_Stream writer;
  ASSERT_EQ(writer.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  constexpr size_t kEach = 300 * 1024;
  std::vector<std::unique_ptr<ACE_Message_Block>> blocks;
  std::string all;
  for (char first : {'a', 'K', '0'}) {
    const std::string bytes = EpollPattern(kEach, first);
    all += bytes;
    blocks.push_back(std::make_unique<ACE_Message_Block>(kEach));
    blocks.back()->copy(bytes.data(), bytes.size());
    ASSERT_EQ(writer.write(*blocks.back(), kEach, blocks.back().get()), 0);
  }
  std::string got;
  std::vector<char> buffer(64 * 1024);
  while (got.size() < all.size()) {
    const ssize_t count = recv(m_hPair[1], buffer.data(), buffer.size(), 0);
    ASSERT_GT(count, 0);
    got.append(buffer.data(), static_cast<size_t>(count));
  }
  EXPECT_TRUE(got == all);
  ASSERT_TRUE(m_kRecorder.WaitFor(3));
  for (const auto& block : blocks) {
    const EpollCompletion seen = m_kRecorder.ByAct(block.get());
    EXPECT_TRUE(seen.Success);
    EXPECT_EQ(seen.Bytes, kEach);
    EXPECT_EQ(block->length(), 0u);  // the write consumed the block
  }
}

TEST_F(EpollProactorTest, CancelReportsEveryQueuedOperationAsAborted) {
  ACE_Asynch_Read_Stream reader;
  ACE_Asynch_Write_Stream writer;
  ASSERT_EQ(reader.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ASSERT_EQ(writer.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  // Fill the pair so that a write waits too.
  std::string filler(4 * 1024 * 1024, 'f');
  ACE_Message_Block big(filler.size());
  big.copy(filler.data(), filler.size());
  ASSERT_EQ(writer.write(big, filler.size(), &big), 0);
  ACE_Message_Block first(8);
  ACE_Message_Block second(8);
  ASSERT_EQ(reader.read(first, 8, &first), 0);
  ASSERT_EQ(reader.read(second, 8, &second), 0);
  EXPECT_EQ(reader.cancel(), 0);
  ASSERT_TRUE(m_kRecorder.WaitFor(3));
  for (const void* act : {static_cast<const void*>(&first), static_cast<const void*>(&second),
                          static_cast<const void*>(&big)}) {
    const EpollCompletion seen = m_kRecorder.ByAct(act);
    EXPECT_NE(seen.Kind, '-');
    EXPECT_FALSE(seen.Success);
    EXPECT_EQ(seen.Error, static_cast<unsigned long>(ECANCELED));
  }
  EXPECT_EQ(first.length(), 0u);
  EXPECT_EQ(reader.cancel(), 1);  // nothing left

  // The socket still serves operations issued after the cancel.
  ACE_Message_Block third(8);
  ASSERT_EQ(reader.read(third, 8, &third), 0);
  ASSERT_TRUE(FarSend("later"));
  ASSERT_TRUE(m_kRecorder.WaitFor(4));
  EXPECT_EQ(m_kRecorder.ByAct(&third).Data, "later");
}

TEST_F(EpollProactorTest, AnEndOfStreamCompletesAReadWithNoBytes) {
  ACE_Asynch_Read_Stream reader;
  ASSERT_EQ(reader.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block block(8);
  ASSERT_EQ(reader.read(block, 8, &block), 0);
  shutdown(m_hPair[1], SHUT_WR);
  ASSERT_TRUE(m_kRecorder.WaitFor(1));
  const EpollCompletion seen = m_kRecorder.ByAct(&block);
  EXPECT_TRUE(seen.Success);
  EXPECT_EQ(seen.Bytes, 0u);
}

// A socket whose reads were cancelled keeps no registration once it is
// closed: a new socket under the same number must be waited for afresh.
TEST_F(EpollProactorTest, ADescriptorNumberUsedAgainIsWaitedForAfresh) {
  ACE_Asynch_Read_Stream reader;
  ASSERT_EQ(reader.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block cancelled(8);
  ASSERT_EQ(reader.read(cancelled, 8, &cancelled), 0);
  EXPECT_EQ(reader.cancel(), 0);
  ASSERT_TRUE(m_kRecorder.WaitFor(1));

  int fresh[2] = {-1, -1};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fresh), 0);
  ASSERT_EQ(dup2(fresh[0], m_hPair[0]), m_hPair[0]);  // closes the old socket
  close(fresh[0]);
  close(m_hPair[1]);
  m_hPair[1] = fresh[1];
  ACE_Message_Block later(8);
  ASSERT_EQ(reader.read(later, 8, &later), 0);
  ASSERT_TRUE(FarSend("fresh"));
  ASSERT_TRUE(m_kRecorder.WaitFor(2));
  EXPECT_EQ(m_kRecorder.ByAct(&later).Data, "fresh");
}

// A listening socket on 127.0.0.1 moved to a descriptor above 1024, which a
// select-based registration could not take.
int EpollHighListener(ACE_INET_Addr& bound) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(addr);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), size) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
    return -1;
  }
  bound.set(&addr, sizeof(addr));
  const int high = fcntl(fd, F_DUPFD_CLOEXEC, 1500);
  close(fd);
  return high;
}

TEST_F(EpollProactorTest, AcceptAndConnectOnDescriptorsAbove1024) {
  ACE_INET_Addr bound;
  const int listener = EpollHighListener(bound);
  ASSERT_GT(listener, 1024);
  ACE_Asynch_Accept acceptor;
  ASSERT_EQ(acceptor.open(m_kRecorder, listener, nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block acceptBlock(64);
  int acceptAct = 0;
  ASSERT_EQ(acceptor.accept(acceptBlock, 0, ACE_INVALID_HANDLE, &acceptAct), 0);

  ACE_Asynch_Connect connector;
  ASSERT_EQ(connector.open(m_kRecorder, ACE_INVALID_HANDLE, nullptr, m_pkProactor.get()), 0);
  int connectAct = 0;
  ASSERT_EQ(connector.connect(ACE_INVALID_HANDLE, bound, ACE_Addr::sap_any, 1, &connectAct), 0);
  ASSERT_TRUE(m_kRecorder.WaitFor(2));
  const EpollCompletion accepted = m_kRecorder.ByAct(&acceptAct);
  const EpollCompletion connected = m_kRecorder.ByAct(&connectAct);
  EXPECT_TRUE(accepted.Success);
  EXPECT_TRUE(connected.Success);
  ASSERT_GE(accepted.Handle, 0);
  ASSERT_GE(connected.Handle, 0);

  // The two ends are one connection.
  ASSERT_EQ(send(connected.Handle, "hi", 2, 0), 2);
  char got[2] = {};
  EXPECT_EQ(recv(accepted.Handle, got, 2, MSG_WAITALL), 2);
  EXPECT_EQ(std::string(got, 2), "hi");
  close(accepted.Handle);
  close(connected.Handle);

  // An accept still waiting is cancelled with the operation.
  int waitingAct = 0;
  ACE_Message_Block waitingBlock(64);
  ASSERT_EQ(acceptor.accept(waitingBlock, 0, ACE_INVALID_HANDLE, &waitingAct), 0);
  EXPECT_EQ(acceptor.cancel(), 0);
  ASSERT_TRUE(m_kRecorder.WaitFor(3));
  EXPECT_EQ(m_kRecorder.ByAct(&waitingAct).Error, static_cast<unsigned long>(ECANCELED));
  close(listener);
}

// An acceptor that goes with an accept still waiting takes it along: its
// block is released once (the sanitizers see a leak or a double release)
// and nothing is delivered for it afterwards.
TEST_F(EpollProactorTest, AWaitingAcceptGoesWithItsOperation) {
  ACE_INET_Addr bound;
  const int listener = EpollHighListener(bound);
  ASSERT_GE(listener, 0);
  int act = 0;
  {
    ACE_Asynch_Accept acceptor;
    ASSERT_EQ(acceptor.open(m_kRecorder, listener, nullptr, m_pkProactor.get()), 0);
    ASSERT_EQ(acceptor.accept(*new ACE_Message_Block(64), 0, ACE_INVALID_HANDLE, &act), 0);
  }
  // A read issued after it is delivered, the accept never.
  ACE_Asynch_Read_Stream reader;
  ASSERT_EQ(reader.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block block(8);
  ASSERT_EQ(reader.read(block, 8, &block), 0);
  ASSERT_TRUE(FarSend("after"));
  ASSERT_TRUE(m_kRecorder.WaitFor(1));
  EXPECT_EQ(m_kRecorder.ByAct(&act).Kind, '-');
  close(listener);
}

TEST_F(EpollProactorTest, ARefusedConnectCompletesWithItsError) {
  ACE_Asynch_Connect connector;
  ASSERT_EQ(connector.open(m_kRecorder, ACE_INVALID_HANDLE, nullptr, m_pkProactor.get()), 0);
  const ACE_INET_Addr nobody(UnusedPort(), "127.0.0.1");
  int act = 0;
  ASSERT_EQ(connector.connect(ACE_INVALID_HANDLE, nobody, ACE_Addr::sap_any, 1, &act), 0);
  ASSERT_TRUE(m_kRecorder.WaitFor(1));
  const EpollCompletion seen = m_kRecorder.ByAct(&act);
  EXPECT_FALSE(seen.Success);
  EXPECT_EQ(seen.Error, static_cast<unsigned long>(ECONNREFUSED));
  if (seen.Handle >= 0) close(seen.Handle);
}

// Every thread of a loop leaves it when the loop ends, whether it waited
// in the epoll set, for a completion, or was busy with one.
TEST_F(EpollProactorTest, EndingTheLoopReachesEveryThread) {
  ACE_Asynch_Read_Stream reader;
  ASSERT_EQ(reader.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block block(1);
  for (int round = 0; round < 200; ++round) {
    StopLoop();
    StartLoop();
    block.reset();
    ASSERT_EQ(reader.read(block, 1, &block), 0);
    ASSERT_TRUE(FarSend("x"));
    ASSERT_TRUE(m_kRecorder.WaitFor(static_cast<size_t>(round) + 1)) << round;
  }
}

// Ends the loop from its handler, on a loop thread.
class EpollLoopEnder : public ACE_Handler {
 public:
  explicit EpollLoopEnder(ACE_Proactor& proactor) : m_rkProactor(proactor) {}
  void handle_read_stream(const ACE_Asynch_Read_Stream::Result&) override { m_rkProactor.proactor_end_event_loop(); }

 private:
  ACE_Proactor& m_rkProactor;
};

// The thread whose handler ends the loop leaves it at once, without coming
// back for the wake-ups it queued: they still reach every other thread.
TEST_F(EpollProactorTest, ALoopEndedByAHandlerReachesEveryThread) {
  EpollLoopEnder ender(*m_pkProactor);
  ACE_Asynch_Read_Stream reader;
  ASSERT_EQ(reader.open(ender, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block block(1);
  // Rounds, so that the other threads are waiting in most of them.
  for (int round = 0; round < 20; ++round) {
    block.reset();
    ASSERT_EQ(reader.read(block, 1), 0);
    ASSERT_TRUE(FarSend("x"));
    ASSERT_TRUE(WaitUntilLoopLeft()) << round;
    StopLoop();
    StartLoop();
  }
}

// A read whose handler holds its thread until a second read is delivered.
class EpollHoldingReader : public ACE_Handler {
 public:
  void handle_read_stream(const ACE_Asynch_Read_Stream::Result&) override {
    std::unique_lock<std::mutex> guard(m_kLock);
    m_bHolding = true;
    m_kChanged.notify_all();
    m_bOtherSeenWhileHeld = m_kChanged.wait_for(guard, kWait, [&] { return m_bOtherSeen; });
    m_bHeld = true;
    m_kChanged.notify_all();
  }
  void OtherSeen() {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_bOtherSeen = true;
    m_kChanged.notify_all();
  }
  bool WaitUntilHolding() {
    std::unique_lock<std::mutex> guard(m_kLock);
    return m_kChanged.wait_for(guard, kWait, [&] { return m_bHolding; });
  }
  bool WaitUntilHeld() {
    std::unique_lock<std::mutex> guard(m_kLock);
    return m_kChanged.wait_for(guard, 2 * kWait, [&] { return m_bHeld; });
  }
  bool OtherSeenWhileHeld() {
    std::lock_guard<std::mutex> guard(m_kLock);
    return m_bOtherSeenWhileHeld;
  }

 private:
  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  bool m_bHolding = false;
  bool m_bOtherSeen = false;
  bool m_bOtherSeenWhileHeld = false;
  bool m_bHeld = false;
};

// Tells the holding reader when its own read is delivered.
class EpollReleasingReader : public ACE_Handler {
 public:
  explicit EpollReleasingReader(EpollHoldingReader& holder) : m_kHolder(holder) {}
  void handle_read_stream(const ACE_Asynch_Read_Stream::Result&) override { m_kHolder.OtherSeen(); }

 private:
  EpollHoldingReader& m_kHolder;
};

// A completion queued from outside the loop while one thread runs a long
// handler goes to a thread that waits, not to the busy one.
TEST_F(EpollProactorTest, ACompletionQueuedFromOutsideWakesAWaitingThread) {
  EpollHoldingReader holder;
  EpollReleasingReader releaser(holder);
  int other[2] = {-1, -1};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, other), 0);
  ACE_Asynch_Read_Stream held, released;
  ASSERT_EQ(held.open(holder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ASSERT_EQ(released.open(releaser, other[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block heldBlock(1), releasedBlock(1);
  ASSERT_EQ(held.read(heldBlock, 1), 0);
  ASSERT_TRUE(FarSend("x"));
  ASSERT_TRUE(holder.WaitUntilHolding());
  // The bytes are there already: the read completes on this thread.
  ASSERT_EQ(send(other[1], "y", 1, 0), 1);
  ASSERT_EQ(released.read(releasedBlock, 1), 0);
  // Ending the loop now would send threads still starting away.
  ASSERT_TRUE(holder.WaitUntilHeld());
  EXPECT_TRUE(holder.OtherSeenWhileHeld());
  close(other[0]);
  close(other[1]);
}

// After a delivery its thread polls for a moment before it sleeps: a
// completion queued from outside at any point of that moment, or after it,
// reaches a thread.
TEST_F(EpollProactorTest, ACompletionQueuedFromOutsideAfterADeliveryIsNeverLost) {
  ACE_Asynch_Read_Stream reader;
  ASSERT_EQ(reader.open(m_kRecorder, m_hPair[0], nullptr, m_pkProactor.get()), 0);
  ACE_Message_Block block(1);
  size_t seen = 0;
  for (int round = 0; round < 400; ++round) {
    block.reset();
    ASSERT_EQ(reader.read(block, 1), 0);
    ASSERT_TRUE(FarSend("x"));
    ASSERT_TRUE(m_kRecorder.WaitFor(++seen)) << round;
    // 0 to 150 us after the delivery; the bytes are there, so the read
    // completes on this thread.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(round % 16 * 10);
    while (std::chrono::steady_clock::now() < until) {
    }
    block.reset();
    ASSERT_TRUE(FarSend("y"));
    ASSERT_EQ(reader.read(block, 1), 0);
    ASSERT_TRUE(m_kRecorder.WaitFor(++seen)) << round;
  }
}

// Records the order of its reads' completions; the trigger's handler holds
// its thread until released, then issues a follow-up read whose byte is
// there already, so that it completes on the loop thread.
class EpollFollowUpReader : public ACE_Handler {
 public:
  void handle_read_stream(const ACE_Asynch_Read_Stream::Result& result) override {
    std::unique_lock<std::mutex> guard(m_kLock);
    m_kOrder.push_back(result.act());
    m_kChanged.notify_all();
    if (result.act() != &Trigger) return;
    m_kChanged.wait_for(guard, kWait, [&] { return m_bReleased; });
    FollowUp->read(FollowUpBlock, 1, &FollowUpBlock);
  }
  void Release() {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_bReleased = true;
    m_kChanged.notify_all();
  }
  bool WaitFor(size_t count) {
    std::unique_lock<std::mutex> guard(m_kLock);
    return m_kChanged.wait_for(guard, kWait, [&] { return m_kOrder.size() >= count; });
  }
  std::vector<const void*> Order() {
    std::lock_guard<std::mutex> guard(m_kLock);
    return m_kOrder;
  }

  ACE_Message_Block Trigger{1};
  ACE_Message_Block FollowUpBlock{1};
  ACE_Asynch_Read_Stream* FollowUp = nullptr;

 private:
  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  bool m_bReleased = false;
  std::vector<const void*> m_kOrder;
};

class EpollOneThreadTest : public EpollProactorTest {
 protected:
  EpollOneThreadTest() { m_iLoopThreads = 1; }
};

// A thread delivers the completion it queued itself before older ones of
// other sockets, never before an older one of the same socket and
// direction.
TEST_F(EpollOneThreadTest, AThreadsOwnCompletionGoesFirstUnlessItsDirectionHasAnOlderOne) {
  struct Case {
    const char* Name;
    bool OlderOnSameSocket;
  };
  for (const Case& c : {Case{"older on another socket", false}, Case{"older on the same socket", true}}) {
    SCOPED_TRACE(c.Name);
    int trigger[2] = {-1, -1};
    int other[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, trigger), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, other), 0);
    const int older = c.OlderOnSameSocket ? m_hPair[0] : other[0];
    EpollFollowUpReader reader;
    ACE_Asynch_Read_Stream triggerStream, ownStream, olderStream;
    ASSERT_EQ(triggerStream.open(reader, trigger[0], nullptr, m_pkProactor.get()), 0);
    ASSERT_EQ(ownStream.open(reader, m_hPair[0], nullptr, m_pkProactor.get()), 0);
    ASSERT_EQ(olderStream.open(reader, older, nullptr, m_pkProactor.get()), 0);
    reader.FollowUp = &ownStream;
    ASSERT_EQ(triggerStream.read(reader.Trigger, 1, &reader.Trigger), 0);
    ASSERT_EQ(send(trigger[1], "t", 1, 0), 1);
    ASSERT_TRUE(reader.WaitFor(1));
    // The loop's one thread is held: this completion waits in the queue.
    if (c.OlderOnSameSocket) {
      ASSERT_TRUE(FarSend("xy"));
    } else {
      ASSERT_TRUE(FarSend("y"));
      ASSERT_EQ(send(other[1], "x", 1, 0), 1);
    }
    ACE_Message_Block olderBlock(1);
    ASSERT_EQ(olderStream.read(olderBlock, 1, &olderBlock), 0);
    reader.Release();
    ASSERT_TRUE(reader.WaitFor(3));
    const std::vector<const void*> own{&reader.Trigger, &reader.FollowUpBlock, &olderBlock};
    const std::vector<const void*> inOrder{&reader.Trigger, &olderBlock, &reader.FollowUpBlock};
    EXPECT_EQ(reader.Order(), c.OlderOnSameSocket ? inOrder : own);
    for (int fd : {trigger[0], trigger[1], other[0], other[1]}) close(fd);
  }
}

}  // namespace
}  // namespace nettest
