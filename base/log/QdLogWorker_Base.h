#pragma once
// What every part of the program logs through.
#include "base/log/tagDebugLogMessage.h"
#include "base/log/tagInitLogDesc.h"
#include "base/util/HResult.h"

class QdLogWorker_Base {
 public:
  virtual ~QdLogWorker_Base() = default;
  // Hands over one record.
  virtual Kt::HRESULT Post(const tagDebugLogMessage& record) = 0;
  // Registers one log.
  virtual Kt::HRESULT Init(const tagInitLogDesc& desc) = 0;
};
