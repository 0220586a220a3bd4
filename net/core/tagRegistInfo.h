#pragma once
// One registration waiting in the register task's queue: the descriptor
// travels written into a stream, never as an object.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct tagRegistInfo {
  Kt::GUID RegistGuid;
  uint32_t Kind = 0;  // Tesk::eRegistKind
  Kt::Stream Data;
};
