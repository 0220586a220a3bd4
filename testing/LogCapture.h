#pragma once
// Keeps the lines posted to some logs of the program's log task, for tests
// that check what was reported. The first capture starts the log thread; a
// log id not yet registered is registered without header; each id gets one
// capturing stream for the rest of the program.
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/QdXLogStream.h"
#include "base/log/tagDebugLogMessage.h"
#include "base/log/tagInitLogDesc.h"
#include "base/memory/TSingleton.h"

namespace vtest {

class LogCapture {
 public:
  // Lines posted to the logs from now on (to every captured log).
  explicit LogCapture(std::initializer_list<uint32_t> logIds) {
    Shared& shared = Instance();
    static const bool started = StartLogThread();
    (void)started;
    // Registered outside the lines' lock: the log thread takes the logger's
    // lock and then that one as it writes.
    std::vector<uint32_t> fresh;
    {
      std::lock_guard<std::mutex> lock(shared.mutex);
      for (uint32_t id : logIds) {
        if (shared.captured.insert(id).second) fresh.push_back(id);
      }
    }
    for (uint32_t id : fresh) Capture(id);
    if (logIds.size() > 0) AwaitEarlierLines(*logIds.begin());
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.lines.clear();
  }

  // Waits for the log thread to write a line holding the text; a bounded
  // wait, since the records are written on the log task's own thread.
  bool Saw(const std::wstring& text) const {
    for (int i = 0; i < 2000; ++i) {
      if (Count(text) > 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Waits until as many lines hold the text; true when exactly that many
  // did by then.
  bool SawTimes(const std::wstring& text, int times) const {
    for (int i = 0; i < 2000 && Count(text) < times; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Count(text) == times;
  }

  int Count(const std::wstring& text) const {
    Shared& shared = Instance();
    std::lock_guard<std::mutex> lock(shared.mutex);
    int count = 0;
    for (const std::wstring& line : shared.lines) count += line.find(text) != std::wstring::npos;
    return count;
  }

  // Every captured line so far that holds the text.
  std::vector<std::wstring> Lines(const std::wstring& text) const {
    Shared& shared = Instance();
    std::lock_guard<std::mutex> lock(shared.mutex);
    std::vector<std::wstring> lines;
    for (const std::wstring& line : shared.lines) {
      if (line.find(text) != std::wstring::npos) lines.push_back(line);
    }
    return lines;
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::set<uint32_t> captured;
    std::vector<std::wstring> lines;
  };

  class Stream : public Kt::QdXLogStream {
   public:
    bool Write(const std::wstring& line, int32_t) override {
      Shared& shared = Instance();
      std::lock_guard<std::mutex> lock(shared.mutex);
      shared.lines.push_back(line);
      return true;
    }
  };

  // Beside a log's own file, trace and console streams (1, 2 and 4).
  static constexpr uint16_t kCaptureStream = 8;

  // Never destroyed: the log thread may still write while the program exits.
  static Shared& Instance() {
    static Shared& shared = *new Shared;
    return shared;
  }

  static bool StartLogThread() {
    Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Start(1);
    return true;
  }

  // Lines an earlier test posted may still be on their way through the log
  // thread; a marker posted now is written after them.
  void AwaitEarlierLines(uint32_t logId) const {
    static int markers = 0;
    const std::wstring marker = L"capture marker " + std::to_wstring(++markers);
    Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(logId, 0, marker));
    Saw(marker);
  }

  static void Capture(uint32_t logId) {
    auto& logger = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
    tagInitLogDesc desc;
    desc.m_dwLogID = logId;
    desc.m_dwOutputFlags = tagInitLogDesc::kNoHeader;
    desc.m_iMaxLevel = 15;
    logger.Init(desc);  // refused for a log registered already
    logger.AddStream(logId, kCaptureStream, std::make_unique<Stream>());
  }
};

}  // namespace vtest
