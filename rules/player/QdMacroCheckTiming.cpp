/*
 * Runs the cycle of one question: IsDue is polled until it answers true, Start draws and opens the
 * question, and CheckAnswer closes it on the right answer while IsAnswerLate tells when time is
 * up. The asking flag ties them together, as IsDue stays false while a question is open. Settings
 * are fetched at each use, so new ones apply from the next call.
 */
#include "rules/player/QdMacroCheckTiming.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "rules/player/TSharedSettings.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint64_t kSecondUnit = 10000000;

SMacroCheckSettings MacroSettings() { return TSharedSettings<SMacroCheckSettings>::Get(); }

}  // namespace

int64_t QdMacroCheckTiming::Now() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kSecondUnit); }

void QdMacroCheckTiming::Reset() {
  const int64_t now = Now();
  m_byAsking = 0;
  m_byStreak = 0;
  m_byFlag = 0;
  m_iLastCheck = now;
  m_iDeadline = now;
  m_iStreakStart = now;
  m_iAnswer = 0;
  m_sWrongAnswers = 0;
  m_sStreakCount = 0;
  m_sStreakTarget = 0;
}

void QdMacroCheckTiming::Start(uint16_t& code, int32_t& answer) {
  answer = Kt::RandomBelow(4) * 2 + 1;
  // The group is drawn before the character, so with even draws a given digit comes up 1 time in
  // 16 and a given letter 1 time in 52.
  code = Kt::RandomBelow(2) == 0 ? static_cast<uint16_t>(Kt::RandomInRange('2', '9'))
                                 : static_cast<uint16_t>(Kt::RandomInRange('A', 'Z'));
  m_byAsking = 1;
  m_iAnswer = answer;
  ScheduleDeadline();
}

// This is more than a query: a call that passes the interval test moves m_iLastCheck and can count
// a step. With an interval of 60, a second call 10 seconds later returns false and counts nothing.
bool QdMacroCheckTiming::IsDue() {
  const SMacroCheckSettings settings = MacroSettings();
  if (m_byAsking != 0 || !settings.IsValid()) return false;
  const int64_t now = Now();
  if (now - m_iLastCheck < settings.iCheckInterval) return false;
  m_iLastCheck = now;
  if (m_byStreak != 0) {
    if (now - m_iStreakStart > settings.iCountWindow) {
      m_byStreak = 0;
      return false;
    }
    ++m_sStreakCount;
    if (m_sStreakCount < settings.iMinSteps) return false;
    // 0 means no target has been drawn yet. The draw is kept for the following steps: with limits
    // 3 and 6 and a draw of 5, steps 3 and 4 answer false and step 5 answers true.
    if (m_sStreakTarget == 0) {
      m_sStreakTarget = static_cast<uint16_t>(Kt::RandomInRange(settings.iMinSteps, settings.iMaxSteps));
    }
    return m_sStreakCount >= m_sStreakTarget;
  }
  if (now - m_iStreakStart >= settings.iCheckInterval) {
    if (m_sStreakCount != 0) --m_sStreakCount;
  } else {
    m_byStreak = 1;
  }
  return false;
}

// The deadline second itself already counts as late.
bool QdMacroCheckTiming::IsAnswerLate() const { return m_byAsking != 0 && Now() >= m_iDeadline; }

// A wrong answer leaves the question open with its deadline unchanged. The deadline is not looked
// at here; that is the part of IsAnswerLate.
bool QdMacroCheckTiming::CheckAnswer(int32_t answer) {
  if (answer != m_iAnswer) {
    ++m_sWrongAnswers;
    return false;
  }
  m_byAsking = 0;
  return true;
}

void QdMacroCheckTiming::ScheduleDeadline() { m_iDeadline = Now() + MacroSettings().iAnswerTime; }

void QdMacroCheckTiming::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_byAsking);
  stream.Push(m_byStreak);
  stream.Push(m_byFlag);
  stream.Push(m_iLastCheck);
  stream.Push(m_iStreakStart);
  // Holds the place that ReadFromPacket pops into m_iAnswer, so the reading side ends up with 0
  // there. Without it the three counts behind it would be read shifted.
  stream.Push(int32_t{0});
  stream.Push(m_sWrongAnswers);
  stream.Push(m_sStreakCount);
  stream.Push(m_sStreakTarget);
}

// Stops at the first field that fails; those before it keep their new values, and m_iDeadline is
// not touched.
bool QdMacroCheckTiming::ReadFromPacket(Kt::Stream& stream) {
  return stream.Pop(m_byAsking) && stream.Pop(m_byStreak) && stream.Pop(m_byFlag) && stream.Pop(m_iLastCheck) &&
         stream.Pop(m_iStreakStart) && stream.Pop(m_iAnswer) && stream.Pop(m_sWrongAnswers) &&
         stream.Pop(m_sStreakCount) && stream.Pop(m_sStreakTarget);
}
