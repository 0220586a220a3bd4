#pragma once
// One target of an action: the unit, the shape of it that was hit, the hit
// points it has left (-1 when the result carries none) and the outcome.
#include <cstdint>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"
#include "rules/skills/QdActionResult.h"

struct QdActionTargetInfo {
  QdActionTargetInfo() = default;
  QdActionTargetInfo(const Kt::GUID& target, uint8_t abvIndex) : kTarget(target), byABVIndex(abvIndex) {}

  // Takes the outcome of another entry: its remaining hit points and the
  // result without its critical flag.
  void CopyOutcomeFrom(const QdActionTargetInfo& other);

  Kt::GUID kTarget;
  uint8_t byABVIndex = 0;
  NiPoint3 kPoint = NiPoint3(0.0f, 0.0f, 0.0f);
  int32_t iRemainHP = -1;
  QdActionResult kResult;
};
