#pragma once
// One start-up step for the loader: its number and an id of its own.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct tagLoadMessage {
  explicit tagLoadMessage(uint32_t uiStepNumber = 0) : uiStep(uiStepNumber), kID(Kt::GUID::Create()) {}

  Kt::Stream kBase;
  uint32_t uiStep;
  Kt::GUID kID;
};
