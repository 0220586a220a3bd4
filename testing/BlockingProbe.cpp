#include "testing/BlockingProbe.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace vtest {

BlockingProbe::BlockingProbe(std::function<void()> take, std::function<void()> give)
    : m_take(std::move(take)), m_give(std::move(give)) {}

BlockingProbe::~BlockingProbe() {
  if (m_thread.joinable()) {
    m_thread.join();
  }
}

void BlockingProbe::Start() {
  m_thread = std::thread([this] {
    m_tid = gettid();
    m_take();
    m_takenAfterRelease = m_released;
    m_taken = true;
    m_give();
  });
}

void BlockingProbe::WaitUntilBlocked() {
  while (m_tid == 0) {
    std::this_thread::yield();
  }
  while (!m_taken && !IsSleeping()) {
    std::this_thread::yield();
  }
}

void BlockingProbe::MarkReleased() { m_released = true; }

bool BlockingProbe::Finish() {
  m_thread.join();
  return m_takenAfterRelease;
}

// The state letter follows the command name in parentheses in
// /proc/self/task/<tid>/stat; 'S' is an interruptible wait such as a futex.
// The file vanishes, or fails to read, once the thread has ended.
bool BlockingProbe::IsSleeping() const {
  const std::string path = "/proc/self/task/" + std::to_string(m_tid) + "/stat";
  const int file = open(path.c_str(), O_RDONLY);
  if (file < 0) {
    return false;
  }
  char buffer[512];
  const ssize_t size = read(file, buffer, sizeof(buffer));
  close(file);
  const std::string stat(buffer, size > 0 ? static_cast<size_t>(size) : 0);
  const std::string::size_type paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'S';
}

}  // namespace vtest
