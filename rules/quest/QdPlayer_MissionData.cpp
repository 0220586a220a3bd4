/*
 * Keeps a byte of stage bits and a byte of clear count for each mission level and answers queries
 * on them. StageOn turns a stage number into a flag for StageOnForFlag, where both bytes are
 * raised. Packets carry this table alone, without dwExtra.
 */
#include "rules/quest/QdPlayer_MissionData.h"

#include <algorithm>
#include <cstring>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr Kt::HRESULT kOk = 0;
constexpr Kt::HRESULT kFalse = 1;

void LogLevel(const char* function, int line, uint32_t level) {
  rulelog::VerifyInfo(0, function, line, Kt::vstring(L" Error Level[") << level << L"]");
}

void LogLevelStage(const char* function, int line, uint32_t level, const wchar_t* what, uint32_t stage) {
  rulelog::VerifyInfo(0, function, line, Kt::vstring(L" Error Level[") << level << L"] " << what << stage << L"]");
}

}  // namespace

bool QdPlayer_MissionData::IsPlayingLevel(uint32_t level) const {
  if (level == 0) return true;
  // Levels 1 to 3 open once the level before is cleared; 4 and 5 are refused without a log line,
  // higher ones with one.
  if (level <= 3) return IsClearLevel(level - 1);
  if (level <= 5) return false;
  LogLevel("QdPlayer_MissionData::IsPlayingLevel", 41, level);
  return false;
}

bool QdPlayer_MissionData::IsClearLevel(uint32_t level) const {
  if (level < kLevelCount) return m_byLevel[level][1] > 0;
  // UINT32_MAX is what level - 1 gives for level 0, so that caller slip is logged.
  if (level == UINT32_MAX) LogLevel("QdPlayer_MissionData::IsClearLevel", 60, level);
  return false;
}

bool QdPlayer_MissionData::IsClearStage(uint32_t level, uint32_t stage) const {
  if (level < kLevelCount && stage < kWholeLevel) return (m_byLevel[level][0] >> stage & 1) != 0;
  if (level < kLevelCount && stage == kWholeLevel) return m_byLevel[level][1] > 0;
  LogLevelStage("QdPlayer_MissionData::IsClearStage", 141, level, L"Stage[", stage);
  return false;
}

int32_t QdPlayer_MissionData::GetClearStageCount(uint32_t level) const {
  if (level >= kLevelCount) {
    LogLevel("QdPlayer_MissionData::GetClearStageCount", 173, level);
    return 0;
  }
  int32_t count = 0;
  for (uint32_t stage = 0; stage < kWholeLevel; ++stage) count += m_byLevel[level][0] >> stage & 1;
  // The whole-level clear adds one however often it happened: stage bits 0x05 with a clear count
  // of 3 give 3, and the most is 9.
  return count + (m_byLevel[level][1] > 0 ? 1 : 0);
}

uint8_t QdPlayer_MissionData::GetLevelClearCount(uint32_t level) const {
  return level < kLevelCount ? m_byLevel[level][1] : 0;
}

Kt::HRESULT QdPlayer_MissionData::StageOn(uint32_t level, uint32_t stage) {
  if (stage > kWholeLevel) {
    LogLevelStage("QdPlayer_MissionData::StageOn", 89, level, L"Stage[", stage);
    return Kt::E_FAIL;
  }
  // Stage 3 gives flag 0x08. Stage 8 gives 256, which the cast cuts to 0, the value that raises
  // the clear count.
  return StageOnForFlag(level, static_cast<uint8_t>(1u << stage));
}

Kt::HRESULT QdPlayer_MissionData::StageOnForFlag(uint32_t level, uint8_t flags) {
  if (level >= kLevelCount) {
    LogLevelStage("QdPlayer_MissionData::StageOnForFlag", 121, level, L"StageFlag[", flags);
    return Kt::E_FAIL;
  }
  uint8_t (&entry)[2] = m_byLevel[level];
  if (flags != 0) {
    // One bit already set refuses the whole call: with 0x01 stored, flags 0x03 leave bit 1 clear.
    if ((entry[0] & flags) != 0) return kFalse;
    entry[0] |= flags;
    return kOk;
  }
  // Holds at 255, since wrapping to 0 would make the level read as not cleared.
  if (entry[1] == UINT8_MAX) return kFalse;
  ++entry[1];
  return kOk;
}

bool QdPlayer_MissionData::IsClearPrevLevels(const std::vector<uint32_t>& levels) const {
  // An empty list passes.
  return std::all_of(levels.begin(), levels.end(), [this](uint32_t level) { return IsClearLevel(level - 1); });
}

void QdPlayer_MissionData::WriteToPacket(Kt::Stream& stream) const { stream.Push(m_byLevel); }

bool QdPlayer_MissionData::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(m_byLevel); }

void QdPlayer_MissionData::Clear() {
  std::memset(m_byLevel, 0, sizeof(m_byLevel));
  dwExtra = 0;
}
