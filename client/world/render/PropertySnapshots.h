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

  // A property state whose slots hold clones of the source's properties, or
  // kept clones equal to them; empty slots stay empty.
  NiPointer<NiPropertyState> Take(const NiPropertyState& kSource);
  void Clear();

 private:
  using Slots = std::array<NiProperty*, NiProperty::MAX_TYPES>;

  // A kept clone equal to the source, else a new clone, kept when clones
  // of its kind may be shared.
  NiProperty* CloneOf(NiProperty& kSource, uint32_t uiSlot);

  std::array<std::vector<NiPointer<NiProperty>>, NiProperty::MAX_TYPES> m_akKept;
  std::map<Slots, NiPointer<NiPropertyState>> m_kStates;
};

}  // namespace Lumvexa::Renderer::Kernel
