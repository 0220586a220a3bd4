#pragma once
// The mission and boss result screens and the small result displays of the
// dungeon modes.
#include <cstdint>

namespace Kt {
class GUID;
}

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
};
