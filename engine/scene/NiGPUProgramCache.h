#pragma once
// Keeps the programs that materials generate for one program type and one
// shader profile. Each graphics platform answers with its own platform text.
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiGPUProgramCache : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  // The platform the cached programs run on ("DX9").
  virtual NiFixedString GetPlatform() const = 0;
};

using NiGPUProgramCachePtr = NiPointer<NiGPUProgramCache>;
