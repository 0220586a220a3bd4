#pragma once
// One running effect of the runtime (runtime-internal).
#include <cstdint>
#include <string>

#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"

class FxObject;

namespace FxStudio {

class Manager;

struct EffectRecord {
  Manager* pkManager = nullptr;
  FxObject* pkOwner = nullptr;
  std::string kName;
  float fDuration = 0.0f;
  float fElapsed = 0.0f;
  uint8_t ucKind = 0;
  // Named by the bank's manifest, or the bank has none.
  bool bKnown = true;
  bool bStarted = false;
  bool bFinished = false;
  int32_t iPerInstanceFlag = 0;
  uint32_t uiSound = 0;
  // The part a screen effect draws with (runtime memory).
  void* pvComponent = nullptr;
  NiPointer<NiAVObject> spScreenObject;
};

}  // namespace FxStudio
