#include "base/log/QdLogWorker.h"

#include <utility>
#include <vector>

#include "base/log/QdXLogStream_Console.h"
#include "base/log/QdXLogStream_File.h"
#include "base/log/QdXLogStream_FileMM.h"
#include "base/log/QdXLogStream_Trace.h"

namespace {

// Console background colour of each level, 0 to 9: red, yellow, magenta,
// cyan, blue, green, grey, then black.
const std::vector<uint16_t> kLevelColours = {4, 6, 5, 3, 1, 2, 8, 0, 0, 0};

void Attach(Kt::QdDebugLog_Wrapper& log, uint16_t id, std::unique_ptr<Kt::QdXLogStream> stream, Kt::HRESULT setup) {
  if (setup == 0) log.AddStream(id, std::move(stream));
}

}  // namespace

Kt::HRESULT QdLogWorker::Init(const tagInitLogDesc& desc) {
  if (IsRegistered(desc.m_dwLogID)) return Kt::E_FAIL;
  auto log = std::make_unique<Kt::QdDebugLog_Wrapper>();
  log->SetMaxLevel(desc.m_iMaxLevel);
  log->SetHeader((desc.m_dwOutputFlags & tagInitLogDesc::kNoHeader) == 0);
  const uint32_t flags = desc.m_dwOutputFlags;
  if ((flags & tagInitLogDesc::kFile) && !(flags & tagInitLogDesc::kFileMM)) {
    auto file = std::make_unique<Kt::QdXLogStream_File>();
    const Kt::HRESULT setup = file->Setup(desc.m_kLogName, desc.m_kFolder, desc.m_kLocaleName, kLineLimit);
    Attach(*log, kFileStream, std::move(file), setup);
  }
  if (flags & tagInitLogDesc::kTrace) Attach(*log, kTraceStream, std::make_unique<Kt::QdXLogStream_Trace>(), 0);
  if (flags & tagInitLogDesc::kConsole) {
    auto console = std::make_unique<Kt::QdXLogStream_Console>();
    const Kt::HRESULT setup = console->Setup(static_cast<int32_t>(desc.m_dwConsoleAttribute), kLevelColours);
    Attach(*log, kConsoleStream, std::move(console), setup);
  }
  if (flags & tagInitLogDesc::kFileMM) {
    auto file = std::make_unique<Kt::QdXLogStream_FileMM>();
    const Kt::HRESULT setup = file->Setup(desc.m_kLogName, desc.m_kFolder, kLineLimit);
    Attach(*log, kFileStream, std::move(file), setup);
  }
  m_kLogs.emplace(desc.m_dwLogID, std::move(log));
  return 0;
}

Kt::HRESULT QdLogWorker::AddStream(uint32_t logId, uint16_t streamId, std::unique_ptr<Kt::QdXLogStream> stream) {
  Kt::QdDebugLog_Wrapper* log = Find(logId);
  if (log == nullptr || !stream) return Kt::E_FAIL;
  return log->AddStream(streamId, std::move(stream));
}

Kt::HRESULT QdLogWorker::RemoveStream(uint32_t logId, uint16_t streamId) {
  Kt::QdDebugLog_Wrapper* log = Find(logId);
  return log == nullptr ? Kt::E_FAIL : log->RemoveStream(streamId);
}

Kt::HRESULT QdLogWorker::Log(const tagDebugLogMessage& record) {
  Kt::QdDebugLog_Wrapper* log = Find(record.m_dwLogID);
  if (log == nullptr) return Kt::E_FAIL;
  log->Log(record.m_iLevel, record.m_kText);
  return 0;
}

Kt::HRESULT QdLogWorker::SetMaxLevel(uint32_t logId, int32_t level) {
  Kt::QdDebugLog_Wrapper* log = Find(logId);
  if (log == nullptr) return Kt::E_FAIL;
  log->SetMaxLevel(level);
  return 0;
}

Kt::HRESULT QdLogWorker::SetOutputs(uint32_t logId, uint32_t flags) {
  Kt::QdDebugLog_Wrapper* log = Find(logId);
  if (log == nullptr) return Kt::E_FAIL;
  log->EnableStream(kFileStream, (flags & tagInitLogDesc::kFile) != 0);
  log->EnableStream(kConsoleStream, (flags & tagInitLogDesc::kConsole) != 0);
  log->EnableStream(kTraceStream, (flags & tagInitLogDesc::kTrace) != 0);
  return 0;
}

bool QdLogWorker::IsRegistered(uint32_t logId) const { return Find(logId) != nullptr; }

Kt::QdDebugLog_Wrapper* QdLogWorker::Find(uint32_t logId) const {
  const auto found = m_kLogs.find(logId);
  return found == m_kLogs.end() ? nullptr : found->second.get();
}
