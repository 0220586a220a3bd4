#pragma once
// The test server's log: one line per event of the road, written at once to
// the output it was given (the server's standard output) and kept for the
// tests. Lines never carry a password or a key.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace testserver {

class RoadLog {
 public:
  // Null writes nowhere; the lines are kept either way.
  explicit RoadLog(std::ostream* out) : m_pkOut(out) {}

  void Line(const std::string& line);
  std::vector<std::string> Lines() const;
  // Waits until at least count lines hold the text; false when the wait
  // runs out first.
  bool WaitFor(const std::string& text, size_t count, std::chrono::milliseconds wait) const;

 private:
  std::ostream* m_pkOut;
  mutable std::mutex m_kLock;
  mutable std::condition_variable m_kAdded;
  std::vector<std::string> m_kLines;
};

}  // namespace testserver
