/*
 * Showing a box writes it to the debugger channel, then appends it to one process-wide record
 * whose lock also guards the answer handed back.
 */
#include "platform/win32/MessageBox.h"

#include <mutex>

#include "platform/win32/DebugOutput.h"

namespace win32 {
namespace {

struct Record {
  std::mutex lock;
  std::vector<ShownMessageBox> boxes;
  int answer = IDOK;
};

Record& Boxes() {
  static Record record;
  return record;
}

}  // namespace

int MessageBox::Show(const std::wstring& text, const std::wstring& caption, uint32_t style) {
  // Written before the lock is taken, so other threads can use the record during the output.
  DebugOutput::WriteWide(L"[MessageBox] " + caption + L": " + text + L"\n");
  Record& record = Boxes();
  std::lock_guard<std::mutex> lock(record.lock);
  record.boxes.push_back({text, caption, style});
  return record.answer;
}

std::vector<ShownMessageBox> MessageBox::Shown() {
  Record& record = Boxes();
  std::lock_guard<std::mutex> lock(record.lock);
  // The copy is made while the lock is held, so the caller can walk it while other threads show
  // boxes.
  return record.boxes;
}

void MessageBox::ClearShown() {
  Record& record = Boxes();
  std::lock_guard<std::mutex> lock(record.lock);
  record.boxes.clear();
}

void MessageBox::SetAnswer(int answer) {
  Record& record = Boxes();
  std::lock_guard<std::mutex> lock(record.lock);
  record.answer = answer;
}

}  // namespace win32
