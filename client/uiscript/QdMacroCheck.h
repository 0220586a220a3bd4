#pragma once
// The anti-macro question now shown or last shown: the key character to
// count, how often the code shows it, the failures so far, the seconds
// allowed and the seconds left. Whether a question is still pending is the
// player's own flag, which IsComplete reads.
#include <cstdint>

class QdMacroCheck {
 public:
  static QdMacroCheck& Instance();

  QdMacroCheck() { Clear(); }
  virtual ~QdMacroCheck() { Clear(); }
  QdMacroCheck(const QdMacroCheck&) = delete;
  QdMacroCheck& operator=(const QdMacroCheck&) = delete;

  void Clear();
  // A new question; the time left starts at the limit.
  void Set(int32_t iKey, int32_t iAnswerCount, int32_t iFailCount, int32_t iTimeLimit);
  // No question is pending: the player's macro-check flag is 0. True
  // without a player, after a message box "Can't find Player" (also logged)
  // on every such call.
  static bool IsComplete();

  int32_t GetKey() const { return m_iKey; }
  int32_t GetAnswerCount() const { return m_iAnswerCount; }
  int32_t GetFailCount() const { return m_iFailCount; }
  int32_t GetTimeLimit() const { return m_iTimeLimit; }
  int32_t GetRemainTime() const { return m_iRemainTime; }
  void SetRemainTime(int32_t iSeconds) { m_iRemainTime = iSeconds; }

 private:
  int32_t m_iKey = 0;
  int32_t m_iAnswerCount = 0;
  int32_t m_iFailCount = 0;
  int32_t m_iTimeLimit = 0;
  int32_t m_iRemainTime = 0;
};
