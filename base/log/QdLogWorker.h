#pragma once
// Owns every registered log, by log id.
#include <cstdint>
#include <map>
#include <memory>

#include "base/log/QdDebugLog_Wrapper.h"
#include "base/log/QdXLogStream.h"
#include "base/log/tagDebugLogMessage.h"
#include "base/log/tagInitLogDesc.h"
#include "base/util/HResult.h"

class QdLogWorker {
 public:
  // Stream ids of a log's outputs.
  static constexpr uint16_t kFileStream = 1;
  static constexpr uint16_t kTraceStream = 2;
  static constexpr uint16_t kConsoleStream = 4;
  // Lines per file before a new one is started.
  static constexpr int32_t kLineLimit = 100000;

  QdLogWorker() = default;
  virtual ~QdLogWorker() = default;
  QdLogWorker(const QdLogWorker&) = delete;
  QdLogWorker& operator=(const QdLogWorker&) = delete;

  // Registers a log with the outputs its flags ask for; an output that
  // cannot be set up is left out. E_FAIL when the id is registered already
  // (the first registration stays).
  virtual Kt::HRESULT Init(const tagInitLogDesc& desc);
  virtual Kt::HRESULT AddStream(uint32_t logId, uint16_t streamId, std::unique_ptr<Kt::QdXLogStream> stream);
  virtual Kt::HRESULT RemoveStream(uint32_t logId, uint16_t streamId);
  // E_FAIL for an unregistered log or a negative level.
  virtual Kt::HRESULT Log(const tagDebugLogMessage& record);

  Kt::HRESULT SetMaxLevel(uint32_t logId, int32_t level);
  // Enables or disables the file, console and trace outputs by their flags;
  // outputs never attached are left alone.
  Kt::HRESULT SetOutputs(uint32_t logId, uint32_t flags);
  bool IsRegistered(uint32_t logId) const;

 private:
  Kt::QdDebugLog_Wrapper* Find(uint32_t logId) const;

  std::map<uint32_t, std::unique_ptr<Kt::QdDebugLog_Wrapper>> m_kLogs;
};
