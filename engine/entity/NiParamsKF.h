#pragma once
// A request for one animation sequence of a KF file, chosen by its position
// in the file.
#include <cstdint>

#include "engine/animation/NiControllerSequence.h"
#include "engine/entity/NiExternalAssetParams.h"
#include "engine/system/NiPointer.h"

class NiParamsKF : public NiExternalAssetParams {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  uint32_t GetSequenceIndex() const { return m_sequenceIndex; }
  void SetSequenceIndex(uint32_t index) { m_sequenceIndex = index; }
  // Always true; the sequence may be null.
  bool GetSequence(NiControllerSequence*& sequence) const;
  bool SetSequence(NiControllerSequence* sequence);

 private:
  // Every retrieval sets it first; 0 until then.
  uint32_t m_sequenceIndex = 0;
  NiPointer<NiControllerSequence> m_sequence;
};
