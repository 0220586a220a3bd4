#pragma once
// The game rules' failure log: the VERIFY_INFO_LOG group of three records
// (banner, "[function]-[line] message", closing line), posted to the info
// log and then to the caution log at the caller's level. Posting never fails
// the caller.
#include <cstdint>
#include <string>

namespace rulelog {

// One record of the given text.
void PostText(uint32_t logId, int32_t level, const std::wstring& text);
void VerifyInfo(int32_t level, const char* function, int line, const std::wstring& message);
// The same group with the bare message in place of the prefixed line.
void VerifyInfoBare(int32_t level, const std::wstring& message);

}  // namespace rulelog
