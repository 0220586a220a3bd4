#pragma once
// The emotions of the demo map: a request (19011) for an emotion or a
// balloon is logged and granted, the result (19012) 0, and the notice
// (19013) of the player's own character performing it, so the player's
// actor plays it. A request of another kind is refused with a log line.
#include <cstdint>

#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class Emotions {
 public:
  static constexpr uint16_t kEmotionRequest = 19011;
  static constexpr uint16_t kEmotionResult = 19012;
  static constexpr uint16_t kEmotionNotice = 19013;
  static constexpr uint8_t kEmotionKind = 1;
  static constexpr uint8_t kBalloonKind = 2;
  static constexpr int32_t kGranted = 0;

  void Register(WorldPacketTable& table);

 private:
  static WorldAnswer OnRequest(WorldStep& step, Kt::Stream& body);
};

}  // namespace testserver
