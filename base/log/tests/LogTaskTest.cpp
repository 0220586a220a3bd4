/*
 * Tests the queued logger, and the plain one it builds on, by attaching streams that keep their
 * lines in memory and comparing those lines with what was posted. A test registers a log with
 * Init, attaches a capture stream under a stream number and posts records. With the queued logger
 * a separate thread does the writing, so a test ends that thread, by Close or by destroying the
 * logger, before it compares. Records posted before Start wait in the queue, which lets some tests
 * post first and start the thread later.
 */
#include "base/log/QdLogWorker_Wrapper_Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/log/ElapsedTimeLog.h"
#include "base/log/tests/LogTestSupport.h"
#include "testing/TempDir.h"

namespace {

using logtest::Captured;
using logtest::CaptureStream;
using vtest::Wide;

constexpr uint32_t kLogId = 3;

// A log with plain lines and no outputs of its own; the test attaches one
// that keeps the lines.
tagInitLogDesc PlainLog(uint32_t id, uint32_t flags = tagInitLogDesc::kNoHeader) {
  tagInitLogDesc desc;
  desc.m_dwLogID = id;
  desc.m_dwOutputFlags = flags;
  // The maximum is inclusive: a record of level 5 is written and one of level 6 is dropped.
  desc.m_iMaxLevel = 5;
  return desc;
}

// The logger takes ownership of the stream while the caller shares the Captured behind it, so the
// lines can still be read after the stream is gone. A failed AddStream is reported with EXPECT
// because the ASSERT macros cannot be used in a function that returns a value.
std::shared_ptr<Captured> Capture(QdLogWorker_Wrapper& logger, uint32_t id, uint16_t streamId) {
  auto captured = std::make_shared<Captured>();
  EXPECT_EQ(logger.AddStream(id, streamId, std::make_unique<CaptureStream>(captured)), 0);
  return captured;
}

TEST(LogTaskTest, RecordsFromSeveralThreadsAreWrittenOnceInOrderPerThread) {
  QdLogWorker_Wrapper_Task logger;
  ASSERT_EQ(logger.Start(1), 0);
  ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
  const auto captured = Capture(logger, kLogId, 4);

  constexpr int kThreads = 4;
  constexpr int kRecords = 500;
  std::vector<std::thread> posters;
  // Each poster counts in its own slot, so the counting needs no lock. The slots are read only
  // after the threads are joined.
  std::vector<int> refused(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop changes t while earlier threads run.
    // The rest may go by reference, as the threads are joined before those variables end.
    posters.emplace_back([&, t] {
      for (int i = 0; i < kRecords; ++i) {
        const std::wstring text = std::to_wstring(t) + L":" + std::to_wstring(i);
        // The remainder gives levels 0 to 5, all within the maximum, so no record may be missing
        // because of its level.
        if (logger.Post(tagDebugLogMessage(kLogId, i % 6, text)) != 0) ++refused[t];
      }
    });
  }
  for (std::thread& poster : posters) poster.join();
  // Close comes after the joins, so that no post can arrive while the queue is being drained.
  ASSERT_TRUE(logger.Close());
  EXPECT_EQ(refused, std::vector<int>(kThreads, 0));

  // Each thread's records come once and in the order posted.
  std::map<int, int> next;
  const std::vector<std::wstring> lines = captured->Lines();
  ASSERT_EQ(lines.size(), size_t(kThreads * kRecords));
  for (const std::wstring& line : lines) {
    const size_t colon = line.find(L':');
    const int thread = std::stoi(line.substr(0, colon));
    // A thread's counter starts at 0 on first use and rises by one per line, so "2:17" passes only
    // as the eighteenth line of thread 2. Together with the total of 2000 lines, this rules out
    // lost, repeated and swapped records.
    EXPECT_EQ(std::stoi(line.substr(colon + 1)), next[thread]++) << "thread " << thread;
  }
}

TEST(LogTaskTest, RefusesWhatItCannotWrite) {
  QdLogWorker_Wrapper_Task logger;
  ASSERT_EQ(logger.Start(1), 0);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"before registration")), Kt::E_FAIL);
  ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
  const auto captured = Capture(logger, kLogId, 4);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId + 1, 0, L"unregistered")), Kt::E_FAIL);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 6, L"above the maximum")), 0);  // dropped by the writer
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 5, L"at the maximum")), 0);
  // The level is checked only against the maximum, so a negative one is written like any other at
  // or below 5.
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, -1, L"more severe")), 0);
  EXPECT_EQ(logger.SetMaxLevel(kLogId + 1, 1), Kt::E_FAIL);
  EXPECT_EQ(logger.SetOutputs(kLogId + 1, 0), Kt::E_FAIL);
  EXPECT_EQ(logger.AddStream(kLogId + 1, 2, std::make_unique<CaptureStream>(captured)), Kt::E_FAIL);
  // A null stream is refused even though the log exists and stream number 2 is free.
  EXPECT_EQ(logger.AddStream(kLogId, 2, nullptr), Kt::E_FAIL);
  EXPECT_EQ(logger.RemoveStream(kLogId + 1, 4), Kt::E_FAIL);
  ASSERT_TRUE(logger.Close());
  EXPECT_EQ(captured->Lines(), (std::vector<std::wstring>{L"at the maximum", L"more severe"}));
}

TEST(LogTaskTest, SecondRegistrationKeepsTheFirst) {
  QdLogWorker_Wrapper_Task logger;
  ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
  const auto captured = Capture(logger, kLogId, 4);
  // This description differs from the first in both its flags and its maximum level. Had it
  // replaced the first, the maximum would be 0 and the level five record below would be dropped.
  tagInitLogDesc other = PlainLog(kLogId, 0);
  other.m_iMaxLevel = 0;
  EXPECT_EQ(logger.Init(other), Kt::E_FAIL);
  ASSERT_EQ(logger.Post(tagDebugLogMessage(kLogId, 5, L"level five")), 0);
  ASSERT_EQ(logger.Start(1), 0);
  ASSERT_TRUE(logger.Close());
  EXPECT_EQ(captured->Lines(), std::vector<std::wstring>{L"level five"});
}

// Waits, up to a few seconds, until the log thread has written count lines.
bool WaitForLines(Captured& captured, size_t count) {
  // Polls at most 5000 times with a sleep of 1 ms between looks, and stops as soon as the count is
  // reached. Reading through Lines takes the capture's mutex, so the log thread may be writing
  // meanwhile.
  for (int i = 0; i < 5000 && captured.Lines().size() < count; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Looks once more, so that a line written during the last sleep still counts.
  return captured.Lines().size() >= count;
}

TEST(LogTaskTest, OutputFlags) {
  vtest::TempDir dir;
  // The file name checked at the end is built from this time: 14 January 2023, 09:05:07 becomes
  // 230114_090507.
  logtest::FixedClock clock(2023, 1, 14, 9, 5, 7);
  QdLogWorker_Wrapper_Task logger;
  ASSERT_EQ(logger.Start(1), 0);
  // The memory-mapped file takes the place of the plain one, as stream 1.
  tagInitLogDesc desc = PlainLog(kLogId, tagInitLogDesc::kNoHeader | tagInitLogDesc::kFile | tagInitLogDesc::kFileMM);
  desc.m_kFolder = Wide(dir / "Log");
  desc.m_kLogName = L"client";
  ASSERT_EQ(logger.Init(desc), 0);
  // Number 1 is already taken by the file that Init opened, so a second stream under it is
  // refused.
  EXPECT_EQ(logger.AddStream(kLogId, 1, std::make_unique<CaptureStream>(std::make_shared<Captured>())), Kt::E_FAIL);
  const auto trace = Capture(logger, kLogId, 2);
  const auto console = Capture(logger, kLogId, 4);
  // The output flags do not reach stream 8: it shows when a record is through.
  const auto through = Capture(logger, kLogId, 8);

  // Posts one record and waits until stream 8 holds count lines in total. Without the wait, the
  // next SetOutputs or SetMaxLevel could take effect before the log thread had written the record,
  // and the record would be judged by the wrong settings.
  const auto post = [&](int32_t level, const wchar_t* text, size_t count) {
    ASSERT_EQ(logger.Post(tagDebugLogMessage(kLogId, level, text)), 0);
    ASSERT_TRUE(WaitForLines(*through, count));
  };
  post(0, L"everywhere", 1);
  ASSERT_EQ(logger.SetOutputs(kLogId, 0), 0);
  post(0, L"nowhere", 2);
  // The mask adds up stream numbers: 0x5 is 1 + 4, the file and the console, and leaves out the
  // trace stream 2. The later 0x7 turns all three on again.
  ASSERT_EQ(logger.SetOutputs(kLogId, 0x5), 0);
  post(0, L"file and console", 3);
  ASSERT_EQ(logger.SetOutputs(kLogId, 0x7), 0);
  ASSERT_EQ(logger.SetMaxLevel(kLogId, 1), 0);
  post(1, L"at the new maximum", 4);
  // Posted without the helper, because a record above the maximum never reaches stream 8 and the
  // wait would run out. Close drains it instead.
  ASSERT_EQ(logger.Post(tagDebugLogMessage(kLogId, 2, L"above it")), 0);
  ASSERT_TRUE(logger.Close());

  EXPECT_EQ(through->Lines().size(), 4u);
  EXPECT_EQ(trace->Lines(), (std::vector<std::wstring>{L"everywhere", L"at the new maximum"}));
  EXPECT_EQ(console->Lines(), (std::vector<std::wstring>{L"everywhere", L"file and console", L"at the new maximum"}));
  const std::string file = vtest::ReadFile(dir / "Log/client_230114_090507.txt");
  // Compares up to and including the first zero, so whatever follows the text in the file does not
  // matter. The expected length is 11 + 17 + 19 characters for the three lines plus the zero, 48
  // in all; it is given because a plain literal would end at the zero. If the file held no zero,
  // npos + 1 would wrap to 0 and the empty result would fail the comparison.
  EXPECT_EQ(file.substr(0, file.find('\0') + 1),
            std::string("everywhere\nfile and console\nat the new maximum\n\0", 48));
}

TEST(LogTaskTest, FullQueueAndDrainedQueueRefusePosts) {
  QdLogWorker_Wrapper_Task logger;
  ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
  const auto captured = Capture(logger, kLogId, 4);
  // With no thread running, records wait; two may.
  logger.SetQueueLimit(2);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"one")), 0);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"two")), 0);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"three")), Kt::E_FAIL);
  // Stopping writes what waits; after that the queue has no room, so a post
  // waits its second for room and fails.
  ASSERT_EQ(logger.Start(1), 0);
  ASSERT_TRUE(logger.Close());
  EXPECT_EQ(captured->Lines(), (std::vector<std::wstring>{L"one", L"two"}));
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"late")), Kt::E_FAIL);
  EXPECT_EQ(captured->Lines(), (std::vector<std::wstring>{L"one", L"two"}));
}

// A program started again in the same process starts its closed log task
// again: records are taken and written once more.
TEST(LogTaskTest, AClosedTaskStartedAgainWritesAgain) {
  QdLogWorker_Wrapper_Task logger;
  ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
  const auto captured = Capture(logger, kLogId, 4);
  ASSERT_EQ(logger.Start(1), 0);
  ASSERT_TRUE(logger.Close());
  // The log and its stream are not registered again: both must survive the Close above.
  ASSERT_EQ(logger.Start(1), 0);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"second run")), 0);
  ASSERT_TRUE(logger.Close());
  EXPECT_EQ(captured->Lines(), std::vector<std::wstring>{L"second run"});
}

TEST(LogTaskTest, DestructionWritesWhatWaits) {
  // Declared outside the block so that the lines outlive the logger. Close is never called, so the
  // destructor alone has to write both the record queued before Start and the one posted after it.
  std::shared_ptr<Captured> captured;
  {
    QdLogWorker_Wrapper_Task logger;
    ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
    captured = Capture(logger, kLogId, 4);
    ASSERT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"queued")), 0);
    ASSERT_EQ(logger.Start(1), 0);
    ASSERT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"while running")), 0);
  }
  EXPECT_EQ(captured->Lines(), (std::vector<std::wstring>{L"queued", L"while running"}));
}

TEST(LogTaskTest, PlainFrontEndWritesOnThePostingThread) {
  QdLogWorker_Wrapper logger;
  ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
  const auto captured = Capture(logger, kLogId, 4);
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId, 0, L"at once")), 0);
  // There is no Start, Close or wait here: the line must be in the stream by the time Post
  // returns.
  EXPECT_EQ(captured->Lines(), std::vector<std::wstring>{L"at once"});
  EXPECT_EQ(logger.Post(tagDebugLogMessage(kLogId + 1, 0, L"unregistered")), Kt::E_FAIL);
  EXPECT_EQ(logger.RemoveStream(kLogId, 4), 0);
  // The first removal freed the number, so a second one finds nothing to remove.
  EXPECT_EQ(logger.RemoveStream(kLogId, 4), Kt::E_FAIL);
}

// head, one or more digits, tail.
bool IsElapsedLine(const std::wstring& line, const std::wstring& head, const std::wstring& tail) {
  // The size test comes first. It demands at least one character between head and tail, and it
  // keeps the unsigned subtractions below from wrapping on a short line.
  if (line.size() <= head.size() + tail.size() || line.compare(0, head.size(), head) != 0 ||
      line.compare(line.size() - tail.size(), tail.size(), tail) != 0) {
    return false;
  }
  // For "Load-42 Time:15" with an empty tail, the head is 13 of 15 characters, which leaves "15".
  const std::wstring digits = line.substr(head.size(), line.size() - head.size() - tail.size());
  return digits.find_first_not_of(L"0123456789") == std::wstring::npos;
}

TEST(LogTaskTest, ElapsedTimeLog) {
  QdLogWorker_Wrapper_Task logger;
  ASSERT_EQ(logger.Init(PlainLog(kLogId)), 0);
  const auto captured = Capture(logger, kLogId, 4);
  { Kt::ElapsedTimeLog timer(&logger, kLogId, L"Load", 42, 0); }
  { Kt::ElapsedTimeLog timer(&logger, kLogId, L"Init", 7, 0, L"packs"); }
  { Kt::ElapsedTimeLog timer(&logger, kLogId, L"Never", 1, 0xFFFFFFFF); }
  { Kt::ElapsedTimeLog timer(nullptr, kLogId, L"Nobody", 1, 0); }
  ASSERT_EQ(logger.Start(1), 0);
  ASSERT_TRUE(logger.Close());
  const std::vector<std::wstring> lines = captured->Lines();
  // Four timers ran, but the one given 0xFFFFFFFF and the one without a logger leave no line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(IsElapsedLine(lines[0], L"Load-42 Time:", L"")) << lines[0];
  // The optional last argument of the timer follows the time on a line of its own.
  EXPECT_TRUE(IsElapsedLine(lines[1], L"Init-7 Time:", L"\npacks")) << lines[1];
}

}  // namespace
