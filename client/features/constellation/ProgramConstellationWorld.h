#pragma once
// The loaded world as the constellation manager sees it.
#include "client/features/constellation/IConstellationWorld.h"

class ProgramConstellationWorld : public IConstellationWorld {
 public:
  bool HasWorld() const override;
  int32_t GetMapNo() const override;
  bool IsGroundAttr(uint32_t mask) const override;
  int32_t GetNowGroundNo() const override;
  bool IsWorldModeEight() const override;
};
