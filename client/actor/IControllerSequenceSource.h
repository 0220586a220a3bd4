#pragma once
// Where clonable actor managers get the sequences they load on demand: the
// program-wide cache of KF files builds a new controller sequence for a
// sequence id of a KFM tool. The cache registers itself while it exists;
// without one no sequence is loaded on demand.
#include <cstdint>

#include "engine/system/NiPointer.h"

class NiControllerSequence;
class NiKFMTool;

class IControllerSequenceSource {
 public:
  virtual ~IControllerSequenceSource() = default;

  static IControllerSequenceSource* GetCurrent();
  static void SetCurrent(IControllerSequenceSource* source);

  // A new sequence, or null when the tool has no such sequence or its KF
  // file cannot be read.
  virtual NiPointer<NiControllerSequence> GetSequence(NiKFMTool& tool, uint32_t sequenceID) = 0;
};
