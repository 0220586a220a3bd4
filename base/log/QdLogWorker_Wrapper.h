#pragma once
// The log worker behind a reader/writer lock: registration takes the write
// side; posting, output changes and writing take the read side. This front
// end writes each record on the posting thread.
#include <cstdint>
#include <memory>

#include "base/log/QdLogWorker.h"
#include "base/log/QdLogWorker_Base.h"
#include "base/log/TWrapper.h"

class QdLogWorker_Wrapper : public QdLogWorker_Base, public TWrapper<QdLogWorker, ACE_RW_Thread_Mutex> {
 public:
  Kt::HRESULT Post(const tagDebugLogMessage& record) override;
  Kt::HRESULT Init(const tagInitLogDesc& desc) override;
  virtual Kt::HRESULT AddStream(uint32_t logId, uint16_t streamId, std::unique_ptr<Kt::QdXLogStream> stream);
  virtual Kt::HRESULT RemoveStream(uint32_t logId, uint16_t streamId);
};
