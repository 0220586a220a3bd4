#pragma once
// The property-state snapshots of one render-state table. A snapshot is
// never changed once made, so a clone that would equal one already kept is
// not made again, and states whose slots would hold the same clones share
// one property state: the batches of many states then draw from a few
// properties the cache still holds instead of each from copies of its own.
#include <array>
#include <map>
#include <vector>

#include "engine/scene/NiProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/system/NiPointer.h"

namespace Lumvexa::Renderer::Kernel {

class PropertySnapshots {
 public:
  // How many shareable clones of each slot are compared with a new source.
  static constexpr size_t KEPT_PER_SLOT = 8;

  // The source's copy with each property cloned, its clones replaced by
  // kept ones equal to them, or a kept copy of the same clones.
  NiPointer<NiPropertyState> Take(const NiPropertyState& kSource);
  void Clear();

 private:
  using Slots = std::array<NiProperty*, NiProperty::MAX_TYPES>;

  // A kept clone equal to the source, else its new clone, kept when clones
  // of its kind may be shared.
  NiProperty* Share(const NiProperty& kSource, NiProperty& kClone, uint32_t uiSlot);

  std::array<std::vector<NiPointer<NiProperty>>, NiProperty::MAX_TYPES> m_akKept;
  std::map<Slots, NiPointer<NiPropertyState>> m_kStates;
};

}  // namespace Lumvexa::Renderer::Kernel
