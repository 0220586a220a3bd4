#pragma once
// What the terminal shows of the client's debug output while the whole of
// it goes to the debug log: the warnings and errors as they are, and the
// milestones of a run in words of their own (the packs mounted, the tables
// read, the window open, the log-in, the realm and channel chosen, the
// character selection, each map entered, a lost connection, the end with
// its object count).
// Every other line stays in the log.
#include <string>
#include <string_view>

class ConsoleMilestones {
 public:
  // The line with its end; what the terminal shows for it, each line with
  // its end.
  std::string Shown(std::string_view line);

 private:
  // Lines of one kind in a row (the packs registered) are told once, as a
  // count, when a line of another kind follows.
  std::string TellPacks();

  int m_iPacks = 0;
};
