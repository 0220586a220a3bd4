/*
 * Output goes to the chosen file if one is open, else to the standard descriptor, and the choice
 * is made afresh under the lock for each call. Only the file is owned and closed; the standard
 * descriptor is borrowed.
 */
#include "platform/win32/OutputTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace win32 {

OutputTarget::OutputTarget(int standardDescriptor) : m_standard(standardDescriptor) {}

OutputTarget::~OutputTarget() { SendToStandard(); }

bool OutputTarget::SendToFile(const std::string& path) {
  // Opened before the old file is closed, so a failure leaves the current target in use.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (file < 0) return false;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_file >= 0) ::close(m_file);
  m_file = file;
  return true;
}

void OutputTarget::SendToStandard() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Resetting to -1 keeps a second call, or the destructor, from closing the descriptor again.
  if (m_file >= 0) ::close(std::exchange(m_file, -1));
}

bool OutputTarget::Write(std::string_view bytes) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const int descriptor = Descriptor();
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    // The system may accept only part: if 4 of 10 bytes went out, the next round writes 6 from
    // offset 4.
    done += static_cast<size_t>(put);
  }
  return true;
}

bool OutputTarget::IsOpen() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return ::fcntl(Descriptor(), F_GETFD) != -1;
}

bool OutputTarget::IsTerminal() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return ::isatty(Descriptor()) == 1;
}

// Call with m_mutex held, since m_file may change otherwise.
int OutputTarget::Descriptor() const { return m_file >= 0 ? m_file : m_standard; }

}  // namespace win32
