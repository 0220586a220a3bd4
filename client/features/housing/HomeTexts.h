#pragma once
// The housing windows' shared texts: the result messages of their replies,
// town names and time texts.
#include <cstdint>
#include <string>

namespace Kt {
class PackedTime;
class Stream;
}  // namespace Kt

namespace HomeTexts {

// Parts of a time text, in the order they are written.
enum ETimePart : int32_t {
  TP_YEAR = 64,
  TP_MONTH = 32,
  TP_DAY = 16,
  TP_HOUR = 8,
  TP_MINUTE = 4,
  TP_SECOND = 2,
};

// The text with "#MARK1#" and "#MARK2#" replaced.
std::wstring WithMarks(int32_t iTextNo, const std::wstring& kMark1, const std::wstring& kMark2 = std::wstring());
// Reads an answer's 32-bit result and judges it; an answer too short for it
// fails without a message.
bool CheckResultOf(Kt::Stream& kPacket);
// True only for success; a failure shows its box or warning line, and a
// code no text stands for is logged.
bool CheckMyHomeResult(uint32_t uiCode);
// Empty for a town without a name.
std::wstring GetTownName(int32_t iTown);
// Seconds from the game clock's now until the time; negative once it has
// passed, 0 for a time that is no date.
int64_t SecondsUntil(const Kt::PackedTime& kTime);
// The time moved on by that many seconds; unchanged when it is no date.
Kt::PackedTime AddSeconds(const Kt::PackedTime& kTime, int64_t i64Seconds);
// A line of the house's chat mode in the chat windows.
void HouseChatLine(const std::wstring& kText, bool bShowNotice);
// The parts of the mask, each its text formatted with its value and a
// blank; leading parts of 0 are left out. Not absolute: the time left from
// the game clock's now until the time, all 0 once it has passed.
std::wstring FormatTimeText(const Kt::PackedTime& kTime, int32_t iMask, bool bAbsolute);

}  // namespace HomeTexts
