#pragma once
// Message boxes (MessageBoxW). Headless: nothing is shown; every box is
// recorded, written to the debugger channel and answered OK, so the calling
// thread never blocks.
#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

constexpr uint32_t MB_OK = 0x0;
constexpr int IDOK = 1;

struct MessageBoxRecord {
  std::wstring text;
  std::wstring caption;
  uint32_t type = 0;
};

int MessageBoxW(const void* owner, const std::wstring& text, const std::wstring& caption, uint32_t type);

// The boxes shown since the last take, oldest first; the record is emptied.
std::vector<MessageBoxRecord> TakeMessageBoxes();

}  // namespace win32
