/*
 * Keeps one text slot for the whole process, with an open flag and an availability switch beside
 * it. The mutex covers single calls only; the open flag is what spans the sequence of Open,
 * GetText and Close.
 */
#include "platform/win32/Clipboard.h"

#include <mutex>

namespace win32 {

namespace {

struct ClipboardState {
  std::mutex lock;
  std::wstring text;
  bool open = false;
  bool available = true;
};

// Built on first use, so it is ready even for callers running during static start-up.
ClipboardState& TheClipboard() {
  static ClipboardState state;
  return state;
}

}  // namespace

bool Clipboard::Open() {
  ClipboardState& state = TheClipboard();
  std::lock_guard<std::mutex> guard(state.lock);
  if (state.open || !state.available) return false;
  state.open = true;
  return true;
}

void Clipboard::Close() {
  ClipboardState& state = TheClipboard();
  std::lock_guard<std::mutex> guard(state.lock);
  state.open = false;
}

bool Clipboard::GetText(std::wstring& out) {
  ClipboardState& state = TheClipboard();
  std::lock_guard<std::mutex> guard(state.lock);
  // On failure out keeps its old value.
  if (!state.open || state.text.empty()) return false;
  out = state.text;
  return true;
}

void Clipboard::SetText(const std::wstring& text) {
  ClipboardState& state = TheClipboard();
  std::lock_guard<std::mutex> guard(state.lock);
  state.text = text;
}

void Clipboard::SetAvailable(bool available) {
  ClipboardState& state = TheClipboard();
  std::lock_guard<std::mutex> guard(state.lock);
  // Only Open looks at this, so a clipboard already open stays readable.
  state.available = available;
}

}  // namespace win32
