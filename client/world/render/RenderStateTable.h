#pragma once
// Numbers the distinct render states a group accumulator meets (0, 1, 2 ...
// in order of discovery). Geometry is matched against the states of its
// geometry key (skin, vertex colours, normals, texture-set count) by effect
// state, alpha property, stencil draw mode and texturing maps; material,
// depth, fog and the other properties take no part, the batch drawing every
// member with the snapshot of the geometry that made the state. A program-
// wide generation counter lets every cached number go at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/world/render/PropertySnapshots.h"
#include "client/world/render/RenderState.h"

class NiGeometry;

namespace Lumvexa::Renderer::Kernel {

class RenderStateTable {
 public:
  static constexpr int32_t NO_STATE = -1;

  // The table grows for the life of its accumulator; only Clear empties it.
  RenderStateTable();

  // The number of a matching state, or of a new one; NO_STATE when the
  // geometry has no property state to copy. The geometry's texture key
  // comes back with it.
  int32_t GetStateNumber(NiGeometry& kGeometry, uintptr_t& uiTextureKey);
  // No range check: numbers the table gave out.
  const RenderState& GetState(int32_t iNumber) const { return *m_kStates[static_cast<size_t>(iNumber)]; }
  // The states a batch of the number draws with, kept side by side for every
  // number so that a frame's batches do not each read a state's record.
  struct BatchStates {
    NiPropertyState* pkPropertyState = nullptr;
    NiEffectState* pkEffectState = nullptr;
  };
  // No range check: numbers the table gave out.
  const BatchStates& GetBatchStates(int32_t iNumber) const { return m_kBatchStates[static_cast<size_t>(iNumber)]; }
  uint32_t GetStateCount() const { return static_cast<uint32_t>(m_kStates.size()); }
  // Numbering starts again at 0.
  void Clear();

  static uint32_t GeometryKeyOf(const NiGeometry& kGeometry);
  // The address of the base map's interned file name; 0 without one.
  static uintptr_t TextureKeyOf(const NiGeometry& kGeometry);

  static int32_t GetGeneration();
  static void NextGeneration();

 private:
  struct Bucket {
    uint32_t uiGeometryKey = 0;
    std::vector<int32_t> kNumbers;
  };

  int32_t FindState(NiGeometry& kGeometry, uint32_t uiGeometryKey) const;
  // bNeedEffects: a state without an effect state matches nothing new.
  static bool Matches(const RenderState& kState, NiGeometry& kGeometry, bool bNeedEffects);

  std::vector<std::unique_ptr<RenderState>> m_kStates;
  std::vector<BatchStates> m_kBatchStates;
  std::vector<Bucket> m_kBuckets;
  PropertySnapshots m_kSnapshots;
};

}  // namespace Lumvexa::Renderer::Kernel
