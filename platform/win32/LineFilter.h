#pragma once
// The console's share of a text channel: each whole line goes to the judge,
// which says what the console shows for it (nothing, the line, or words of
// its own); without a judge everything passes as it comes. Text comes in
// pieces; a line waits for its end before it is judged.
#include <functional>
#include <string>
#include <string_view>

namespace win32 {

class LineFilter {
 public:
  // The line with its end; what to show, with its own line ends.
  using Judge = std::function<std::string(std::string_view line)>;

  explicit LineFilter(Judge judge) : m_kJudge(std::move(judge)) {}

  // What of the text, with what came before it, is shown.
  std::string Pass(std::string_view text);

 private:
  Judge m_kJudge;
  std::string m_kPending;
};

}  // namespace win32
