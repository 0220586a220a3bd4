/*
 * Holds back players who send too much and remembers their lines for recall. AddInputLog files a
 * sent line in two stores: m_kInputLog, newest first with times and repeats, for the flood checks,
 * and m_kInputHistory, oldest first without repeats, for GetInputLog. CheckSpamChat judges the
 * newest logged line, so AddInputLog has to run before it.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/memory/CAutoLock.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"

namespace {

constexpr int32_t kFloodBlockedText = 700017;
constexpr int32_t kStillBlockedText = 790630;
constexpr size_t kFloodTextUnits = 260;

}  // namespace

// Penalties add up but stop at m_fMaxBlockTime, which bounds the wait however long the flooding
// lasts.
void QdChatMgrClient::AddBlockTime(float fSeconds) { m_fBlockTime = std::min(m_fBlockTime + fSeconds, m_fMaxBlockTime); }

// The four flood checks on the current line against the lines sent before
// it (newest first); each block adds its penalty.
bool QdChatMgrClient::IsFlooding(const SChatInputLog& kCurrent, float now) {
  // Compares with the single line before this one.
  if ((m_uiSpamChkFlag & CHAININPUT) && !m_kInputLog.empty() && now - m_kInputLog.front().time <= m_kChainInput.seconds) {
    AddBlockTime(m_kChainInput.penalty);
    return true;
  }
  if ((m_uiSpamChkFlag & LOOSECHAININPUT) && m_kLooseChainInput.count > 0 &&
      m_kInputLog.size() >= m_kLooseChainInput.count) {
    // The count-th newest earlier line: with a count of 5 and 10 seconds, the line is blocked if
    // the fifth one back was sent at most 10 seconds ago.
    const SChatInputLog& kOld = *std::next(m_kInputLog.begin(), m_kLooseChainInput.count - 1);
    if (now - kOld.time <= m_kLooseChainInput.seconds) {
      AddBlockTime(m_kLooseChainInput.penalty);
      return true;
    }
  }
  // Looks for one text repeated at a steady beat. With now at 100, equal lines at 95, 90 and 85, a
  // tolerance of 0.5 and a count of 2, the first gap of 5 sets the beat and the next two match it,
  // so the line is blocked. Lines with other text are passed over; a gap off the beat ends the
  // search.
  if (m_uiSpamChkFlag & MACROINPUT) {
    float previous = now;
    float firstGap = 0.0f;
    uint32_t j = 0;
    for (const SChatInputLog& kLine : m_kInputLog) {
      if (kLine.text != kCurrent.text) continue;
      const float gap = previous - kLine.time;
      if (firstGap == 0.0f) {
        firstGap = gap;
      } else if (gap < firstGap - m_kMacroInput.seconds || gap > firstGap + m_kMacroInput.seconds) {
        break;
      } else if (++j >= m_kMacroInput.count) {
        AddBlockTime(m_kMacroInput.penalty);
        return true;
      }
      previous = kLine.time;
    }
  }
  if (m_uiSpamChkFlag & SAMEINPUT) {
    uint32_t k = 0;
    for (const SChatInputLog& kLine : m_kInputLog) {
      // Newest first means that every later line is older still, so the search can stop here.
      if (now - kLine.time > m_kSameInput.seconds) break;
      if (kLine.text == kCurrent.text && ++k >= m_kSameInput.count) {
        AddBlockTime(m_kSameInput.penalty);
        return true;
      }
    }
  }
  return false;
}

bool QdChatMgrClient::CheckSpamChat(const std::wstring&) {
  Kt::CAutoLock kLock(m_kLock);
  if (m_kInputLog.size() < 2) return false;
  const SChatInputLog kCurrent = m_kInputLog.front();
  // Taken out while the checks run, or the line would be compared with itself; it goes back right
  // after.
  m_kInputLog.pop_front();
  const float now = Now();
  const bool bBlocked = IsFlooding(kCurrent, now);
  m_kInputLog.push_front(kCurrent);
  const float elapsed = now - m_fBlockTellTime;
  if (bBlocked) {
    SChatLog kLine(MODE_SYSTEM);
    AddLogMessageTT(kFloodBlockedText, kLine, true, 0, 1, 0);
    m_fBlockTellTime = now;
    return true;
  }
  // The penalty counts from the last flood message. With a block time of 10 and 3 seconds gone the
  // text says 7; m_fBlockTellTime is not renewed here, so trying again does not prolong the wait.
  if (m_fBlockTime >= elapsed) {
    const int32_t seconds = static_cast<int32_t>(m_fBlockTime - elapsed);
    SChatLog kLine(MODE_SYSTEM);
    AddLogMessage(kLine, FormatTTW(kStillBlockedText, kFloodTextUnits, seconds), true, 0, 1, 0, 0);
    return true;
  }
  m_fBlockTime = 0.0f;
  return false;
}

void QdChatMgrClient::AddInputLog(const std::wstring& kText) {
  Kt::CAutoLock kLock(m_kLock);
  auto it = std::find(m_kInputHistory.begin(), m_kInputHistory.end(), kText);
  // An older copy is dropped first, so a repeated line moves to the newest place instead of
  // appearing twice.
  if (it != m_kInputHistory.end()) m_kInputHistory.erase(it);
  if (!m_kInputLog.empty() && m_kInputLog.size() >= m_uiMaxInputLog) m_kInputLog.pop_back();
  m_kInputLog.push_front(SChatInputLog{Now(), kText, 0});
  if (!m_kInputHistory.empty() && m_kInputHistory.size() >= m_uiMaxInputLog) m_kInputHistory.pop_front();
  m_kInputHistory.push_back(kText);
  ResetInputLogCursor();
}

bool QdChatMgrClient::GetInputLog(std::wstring& kText, bool bOlder) {
  Kt::CAutoLock kLock(m_kLock);
  if (m_kInputHistory.empty()) return false;
  // The first recall after a reset yields the newest line in either direction. With history A, B,
  // C it gives C, then older gives B, A and A again, and newer leads back to B.
  if (m_iRecallDirection == -1) {
    m_iRecallDirection = bOlder ? 1 : 0;
  } else if (bOlder) {
    m_uiRecallCursor = std::min(m_uiRecallCursor + 1, m_kInputHistory.size() - 1);
  } else if (m_uiRecallCursor > 0) {
    --m_uiRecallCursor;
  }
  // Keeps the step from rbegin inside the history.
  m_uiRecallCursor = std::min(m_uiRecallCursor, m_kInputHistory.size() - 1);
  kText = *std::next(m_kInputHistory.rbegin(), static_cast<std::ptrdiff_t>(m_uiRecallCursor));
  return true;
}

void QdChatMgrClient::ResetInputLogCursor() {
  Kt::CAutoLock kLock(m_kLock);
  m_uiRecallCursor = 0;
  // -1 marks that no recall has begun.
  m_iRecallDirection = -1;
}
