#pragma once
// What the box answers ask of the community windows: couples, sweethearts
// and the emporia.
#include <cstdint>

#include "base/text/GUID.h"

class IUICommunityPort {
 public:
  virtual ~IUICommunityPort() = default;

  virtual void SendAnsCouple(const Kt::GUID& owner, int32_t answer, int32_t kind) = 0;
  virtual void SendBreakCouple() = 0;
  virtual void SendWarpCouple() = 0;
  virtual void SendAnsSweetHeartQuest(const Kt::GUID& owner, int32_t answer, int32_t value) = 0;
  virtual void SendAnsCoupleQuest24(const Kt::GUID& owner, int32_t answer, int32_t value) = 0;
  virtual void EmporiaGiveUp() = 0;
};
