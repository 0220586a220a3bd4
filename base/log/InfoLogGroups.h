#pragma once
// Report records of the game rules and the server framework, posted to the
// program's log task: one "[function]-[line] message" line, or a group of
// three records (banner, that line, closing line) written to the info log
// and then to the caution log. Posting never fails the caller.
#include <cstdint>
#include <string>

namespace Kt {

constexpr uint32_t kInfoLogId = 4;
constexpr uint32_t kCautionLogId = 3;

// "[" + function + "]-[" + line + "] " + message.
std::wstring FunctionLine(const char* function, int line, const std::wstring& message);
void PostLogText(uint32_t logId, int32_t level, const std::wstring& text);
// The VERIFY_INFO_LOG group around the text.
void PostVerifyInfoGroup(int32_t level, const std::wstring& text);
// The ASSERT_LOG group around the text.
void PostAssertGroup(int32_t level, const std::wstring& text);

}  // namespace Kt
