#pragma once
// The load shown on a channel card and the channel the window proposes: the
// open channel with the fewest current users, never the one the player is
// in. A later channel with the same count replaces an earlier one only when
// a draw from 0 to 9 hits its index, so equal channels share the players.
#include <cstdint>
#include <limits>

// Percentage of a channel's load: the integer part of current / maximum x
// 100 in single precision (29 of 100 is 29), the current count at least 0
// and the maximum at least 1 (a maximum of 0 shows current x 100).
int32_t ChannelLoadPercent(int32_t iCurrent, int32_t iMaximum);

class ChannelProposal {
 public:
  // A number from 0 to 9; the draw of the process unless a test sets one.
  using Draw = int32_t (*)();
  static void SetDraw(Draw pfnDraw);

  // An open channel at index j (channel j + 1) that is not the connected
  // one; true when it becomes the proposal.
  bool Offer(int32_t iIndex, int32_t iCurrent);

 private:
  int32_t m_iMinimum = std::numeric_limits<int32_t>::max();
};
