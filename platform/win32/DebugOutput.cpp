#include "platform/win32/DebugOutput.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/win32/LineFilter.h"
#include "platform/win32/OutputTarget.h"
#include "platform/win32/Utf8.h"

namespace win32 {
namespace {

// The target, and once a file keeps the whole text, that file and the
// target's share of it.
struct DebugChannel {
  OutputTarget target{STDERR_FILENO};
  std::mutex lock;
  std::unique_ptr<OutputTarget> whole;
  std::unique_ptr<LineFilter> shown;

  void Write(std::string_view text) {
    std::lock_guard<std::mutex> guard(lock);
    if (!whole) {
      target.Write(text);
      return;
    }
    whole->Write(text);
    const std::string passed = shown->Pass(text);
    if (!passed.empty()) target.Write(passed);
  }
};

// Never destroyed: objects torn down at exit may still report through it.
DebugChannel& Channel() {
  static DebugChannel* const channel = new DebugChannel;
  return *channel;
}

}  // namespace

void DebugOutput::WriteWide(std::wstring_view text) { Channel().Write(ToUtf8(text)); }

void DebugOutput::WriteNarrow(std::string_view text) { Channel().Write(text); }

bool DebugOutput::SendToFile(const std::string& path) { return Channel().target.SendToFile(path); }

void DebugOutput::SendToStandardError() { Channel().target.SendToStandard(); }

bool DebugOutput::KeepInFile(const std::string& path, LineFilter::Judge judge) {
  auto whole = std::make_unique<OutputTarget>(-1);
  std::remove(path.c_str());
  if (!whole->SendToFile(path)) return false;
  DebugChannel& channel = Channel();
  std::lock_guard<std::mutex> guard(channel.lock);
  channel.whole = std::move(whole);
  channel.shown = std::make_unique<LineFilter>(std::move(judge));
  return true;
}

void DebugOutput::StopKeeping() {
  DebugChannel& channel = Channel();
  std::lock_guard<std::mutex> guard(channel.lock);
  channel.whole.reset();
  channel.shown.reset();
}

}  // namespace win32
