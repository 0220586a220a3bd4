#pragma once
// Clonable actor managers build the sequences they load on demand from the
// program's cache of KF files: this source hands their requests to the
// cache. Registered at start-up, withdrawn at shut-down.
#include "client/actor/IControllerSequenceSource.h"

class QdClientSequenceSource : public IControllerSequenceSource {
 public:
  NiPointer<NiControllerSequence> GetSequence(NiKFMTool& kTool, uint32_t uiSequenceID) override;

  static void Install();
  static void Withdraw();
};
