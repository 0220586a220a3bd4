#pragma once
// The timing side of a player's anti-macro check: when a question becomes
// due (a counting phase of steps drawn between a minimum and a maximum,
// checked once per interval), which code and answer it asks, and until when
// an answer is accepted. Times are whole seconds of the game clock.
#include <cstdint>

namespace Kt {
class Stream;
}

// The program-wide settings, supplied by the hosting process; until then
// (any of them 0) no question ever becomes due.
struct SMacroCheckSettings {
  int32_t iCheckInterval = 0;
  int32_t iCountWindow = 0;
  int32_t iMinSteps = 0;
  int32_t iMaxSteps = 0;
  int32_t iAnswerTime = 0;

  bool IsValid() const {
    return iCheckInterval != 0 && iCountWindow != 0 && iMinSteps != 0 && iMaxSteps != 0 && iAnswerTime != 0;
  }
};

class QdMacroCheckTiming {
 public:
  QdMacroCheckTiming() { Reset(); }

  // No question, counting off; every time now, every count 0.
  void Reset();
  // Draws the answer (1, 3, 5 or 7) and a code ('2'..'9' or 'A'..'Z'),
  // opens the question and sets its deadline.
  void Start(uint16_t& code, int32_t& answer);
  bool IsDue();
  bool IsAnswerLate() const;
  bool CheckAnswer(int32_t answer);
  void ScheduleDeadline();

  // The own wire record's fields, the deadline excepted; the expected
  // answer is sent as 0, never to the client being tested.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  bool IsAsking() const { return m_byAsking != 0; }
  // The client marks a check the server started as pending.
  void SetAsking(uint8_t byAsking) { m_byAsking = byAsking; }
  bool IsCounting() const { return m_byStreak != 0; }
  int64_t GetDeadline() const { return m_iDeadline; }
  int32_t GetAnswer() const { return m_iAnswer; }
  uint16_t GetWrongAnswers() const { return m_sWrongAnswers; }
  uint16_t GetStreakCount() const { return m_sStreakCount; }
  uint16_t GetStreakTarget() const { return m_sStreakTarget; }

  static int64_t Now();

 private:
  uint8_t m_byAsking = 0;
  uint8_t m_byStreak = 0;
  uint8_t m_byFlag = 0;
  int64_t m_iLastCheck = 0;
  int64_t m_iDeadline = 0;
  int64_t m_iStreakStart = 0;
  int32_t m_iAnswer = 0;
  uint16_t m_sWrongAnswers = 0;
  uint16_t m_sStreakCount = 0;
  uint16_t m_sStreakTarget = 0;
};
