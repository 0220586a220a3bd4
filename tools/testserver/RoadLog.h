#pragma once
// The test server's log: one line per event of the road, written at once to
// the output it was given (the server's standard output) and kept for the
// tests, which read it back. What is kept is bounded: past kKeptBytes the
// oldest lines go, so a server that runs for hours holds no more than the
// newest of them (the output has every line). Lines never carry a password
// or a key.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace testserver {

class RoadLog {
 public:
  // What the kept lines may take, their text and each line's own record
  // counted (the newest line stays, however long): far more than any test
  // reads back, far less than a day's traffic.
  static constexpr size_t kKeptBytes = size_t{4} << 20;

  // Null writes nowhere; the newest lines are kept either way.
  explicit RoadLog(std::ostream* out, size_t keptBytes = kKeptBytes) : m_pkOut(out), m_uiKeptBytes(keptBytes) {}

  void Line(const std::string& line);
  // The kept lines, oldest first.
  std::vector<std::string> Lines() const;
  // Waits until at least count kept lines hold the text; false when the
  // wait runs out first.
  bool WaitFor(const std::string& text, size_t count, std::chrono::milliseconds wait) const;
  // What the kept lines take now, counted as the bound counts them.
  size_t KeptBytes() const;
  // How many lines were written in all, kept or gone.
  size_t Written() const;

 private:
  static size_t Cost(const std::string& line) { return sizeof(std::string) + line.size(); }

  std::ostream* m_pkOut;
  const size_t m_uiKeptBytes;
  mutable std::mutex m_kLock;
  mutable std::condition_variable m_kAdded;
  std::deque<std::string> m_kLines;
  size_t m_uiKept = 0;
  size_t m_uiWritten = 0;
};

}  // namespace testserver
