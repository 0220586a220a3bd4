#pragma once
// Where a text channel writes: one of the process's standard streams, or a
// file the program (or a test) chose instead. Writes and changes of target
// are serialised, so one write is never split by another.
#include <mutex>
#include <string>
#include <string_view>

namespace win32 {

class OutputTarget {
 public:
  explicit OutputTarget(int standardDescriptor);
  ~OutputTarget();
  OutputTarget(const OutputTarget&) = delete;
  OutputTarget& operator=(const OutputTarget&) = delete;

  // Appends to the file at the OS path from now on; false (target
  // unchanged) when it cannot be opened.
  bool SendToFile(const std::string& path);
  void SendToStandard();

  bool Write(std::string_view bytes);
  // True while the target is open.
  bool IsOpen() const;
  bool IsTerminal() const;

 private:
  int Descriptor() const;

  mutable std::mutex m_mutex;
  const int m_standard;
  int m_file = -1;
};

}  // namespace win32
