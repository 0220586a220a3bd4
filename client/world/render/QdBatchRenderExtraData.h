#pragma once
// A geometry's membership of a batch group, kept on the geometry so that it
// finds its group again in later frames without comparing render states.
// Neither saved nor copied with its geometry.
#include <cstdint>

#include "engine/scene/NiExtraData.h"

class QdBatchRenderExtraData : public NiExtraData {
  NiDeclareTypeRecord

      public :
      // The name it is attached under.
      static const char* const NAME;
  // Group values besides an index.
  static constexpr int32_t NOT_GROUPED = -1;
  static constexpr int32_t NEVER_BATCHABLE = -100;

  QdBatchRenderExtraData();

  bool IsStreamable() const override { return false; }
  bool IsCloneable() const override { return false; }

  // The grouping stamp the membership was recorded under.
  int32_t m_iStamp = -1;
  int32_t m_iGroup = NOT_GROUPED;
  // The group's generation when it was recorded.
  int32_t m_iGeneration = -1;
};
