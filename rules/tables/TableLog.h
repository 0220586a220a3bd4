#pragma once
// The records the table code posts to the log task: one line naming the
// function and source line, or the ASSERT_LOG group around such a line.
#include <cstdint>
#include <string>

#include "base/log/InfoLogGroups.h"

namespace tablelog {

constexpr uint32_t kInfoLog = Kt::kInfoLogId;
constexpr uint32_t kCautionLog = Kt::kCautionLogId;

// "[function]-[line] message" to one log.
void Post(uint32_t logId, int32_t level, const char* function, int line, const std::wstring& message);
// The ASSERT_LOG group, to the info log and then the caution log.
void PostAssert(int32_t level, const char* function, int line, const std::wstring& message);

}  // namespace tablelog
