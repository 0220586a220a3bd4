#pragma once
// The test server's log: one line per event of the road, written at once to
// the output it was given (the server's standard output) and kept for the
// tests. Lines never carry a password or a key.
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

 private:
  std::ostream* m_pkOut;
  mutable std::mutex m_kLock;
  std::vector<std::string> m_kLines;
};

}  // namespace testserver
