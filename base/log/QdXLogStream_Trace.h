#pragma once
// Log lines on the debugger channel.
#include "base/log/QdXLogStream.h"

namespace Kt {

class QdXLogStream_Trace : public QdXLogStream {
 public:
  bool Write(const std::wstring& line, int32_t level) override;
};

}  // namespace Kt
