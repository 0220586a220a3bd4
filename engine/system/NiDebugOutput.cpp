/*
 * Sends text to the debugger and then to one process-wide callback, kept in an atomic so threads
 * can replace it.
 */
#include "engine/system/NiDebugOutput.h"

#include <atomic>

#include "platform/win32/DebugOutput.h"

namespace {

std::atomic<NiMessageCallback> g_callback{nullptr};

}  // namespace

void NiSetMessageCallback(NiMessageCallback callback) { g_callback.store(callback); }

NiMessageCallback NiGetMessageCallback() { return g_callback.load(); }

void NiOutputDebugString(const char* text) {
  if (text != nullptr) win32::DebugOutput::WriteNarrow(text);
}

void NiDebugOutput(const char* text) {
  NiOutputDebugString(text);
  // One load serves both test and call.
  if (NiMessageCallback callback = g_callback.load()) callback(text);
}
