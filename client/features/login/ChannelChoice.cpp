/*
 * Cuts a channel's load to a whole percentage and picks a proposal by keeping a running minimum
 * across Offer calls, so one ChannelProposal serves one pass over a list.
 */
#include "client/features/login/ChannelChoice.h"

#include <algorithm>
#include <random>

namespace {

int32_t DrawChannelIndex() {
  static std::minstd_rand kEngine(std::random_device{}());
  return static_cast<int32_t>(kEngine() % 10);
}

ChannelProposal::Draw& ChannelDraw() {
  static ChannelProposal::Draw pfnDraw = &DrawChannelIndex;
  return pfnDraw;
}

}  // namespace

int32_t ChannelLoadPercent(int32_t iCurrent, int32_t iMaximum) {
  const float fCurrent = static_cast<float>(std::max(0, iCurrent));
  const float fMaximum = static_cast<float>(std::max(1, iMaximum));
  const float fShare = fCurrent / fMaximum;
  const float fPercent = fShare * 100.0f;
  return static_cast<int32_t>(fPercent);
}

void ChannelProposal::SetDraw(Draw pfnDraw) { ChannelDraw() = pfnDraw ? pfnDraw : &DrawChannelIndex; }

bool ChannelProposal::Offer(int32_t iIndex, int32_t iCurrent) {
  // A tie that wins the draw lifts the minimum by one so the next test lets it through: at 5,
  // another channel with 5 users makes it 6, passes, and sets it back to 5.
  if (iCurrent == m_iMinimum && ChannelDraw()() == iIndex) ++m_iMinimum;
  if (iCurrent >= m_iMinimum) return false;
  m_iMinimum = iCurrent;
  return true;
}
