#pragma once
// The console's share of a text channel: whole lines that hold one of the
// marks (warnings, errors, milestones), or everything when there are none.
// Text comes in pieces; a line waits for its end before it is judged.
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

class LineFilter {
 public:
  explicit LineFilter(std::vector<std::string> marks) : m_kMarks(std::move(marks)) {}

  // What of the text, with what came before it, passes: each passing line
  // with its line end.
  std::string Pass(std::string_view text);

 private:
  bool Holds(std::string_view line) const;

  std::vector<std::string> m_kMarks;
  std::string m_kPending;
};

}  // namespace win32
