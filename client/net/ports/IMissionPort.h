#pragma once
// The mission and boss result screens and the small result displays of the
// dungeon modes.
#include <cstdint>

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class IMissionPort {
 public:
  virtual ~IMissionPort() = default;

  virtual void SetMissionResultFlag(uint8_t flag) = 0;
  virtual void BeginResult() = 0;
  virtual void AddMemberGuid(const Kt::GUID& member) = 0;
  virtual void ShowRetry() = 0;
  virtual void SetResultScreenDelay(int32_t delay) = 0;
  // A message box for a small result code (codes it does not know: none).
  virtual void ShowResultMsgByCode(uint8_t code) = 0;
  // The item the mission result screen shows (when both are above 0).
  virtual void SetResultItemNo(int32_t itemNo) = 0;
  virtual void SetResultItemCount(int32_t count) = 0;
  // The boss result screen reads its record and takes its result flag.
  virtual void ReadBossResult(Kt::Stream& packet) = 0;
  virtual void SetBossResultFlag(uint8_t flag) = 0;
  // Sends the mission-result close request unless the ground or the
  // world's state says the screen closes itself.
  virtual void RequestMissionResultClose() = 0;
};
