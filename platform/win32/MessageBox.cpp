#include "platform/win32/MessageBox.h"

#include <mutex>

#include "platform/win32/DebugOutput.h"

namespace win32 {
namespace {

std::mutex g_lock;
std::vector<MessageBoxRecord> g_boxes;

}  // namespace

int MessageBoxW(const void* /*owner*/, const std::wstring& text, const std::wstring& caption, uint32_t type) {
  DebugOutput::WriteWide(L"[MessageBox] " + caption + L": " + text + L"\n");
  std::lock_guard<std::mutex> lock(g_lock);
  g_boxes.push_back({text, caption, type});
  return IDOK;
}

std::vector<MessageBoxRecord> TakeMessageBoxes() {
  std::lock_guard<std::mutex> lock(g_lock);
  std::vector<MessageBoxRecord> boxes;
  boxes.swap(g_boxes);
  return boxes;
}

}  // namespace win32
