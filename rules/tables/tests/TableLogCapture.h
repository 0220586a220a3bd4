#pragma once
// Keeps the lines the table code posts to the info and caution logs of the
// program's log task, for tests that check what was reported.
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/QdXLogStream.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/TableLog.h"

namespace tabletest {

class TableLogCapture {
 public:
  // Lines posted from now on.
  TableLogCapture() {
    static const bool started = Start();
    (void)started;
    Shared& shared = Instance();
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

  int Count(const std::wstring& text) const {
    Shared& shared = Instance();
    std::lock_guard<std::mutex> lock(shared.mutex);
    int count = 0;
    for (const std::wstring& line : shared.lines) count += line.find(text) != std::wstring::npos;
    return count;
  }

 private:
  struct Shared {
    std::mutex mutex;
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

  // Never destroyed: the log thread may still write while the program exits.
  static Shared& Instance() {
    static Shared& shared = *new Shared;
    return shared;
  }

  static bool Start() {
    auto& logger = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
    logger.Start(1);
    for (uint32_t id : {tablelog::kInfoLog, tablelog::kCautionLog}) {
      tagInitLogDesc desc;
      desc.m_dwLogID = id;
      desc.m_dwOutputFlags = tagInitLogDesc::kNoHeader;
      desc.m_iMaxLevel = 9;
      logger.Init(desc);
      logger.AddStream(id, 4, std::make_unique<Stream>());
    }
    return true;
  }
};

}  // namespace tabletest
