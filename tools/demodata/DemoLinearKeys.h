#pragma once
// Linear key arrays of the demo's animations (a model's sequences, a
// bobbing node), made by the key kind's own operations so that the
// transform data can take them over and release them.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiKeyFamilyTables.h"

namespace demodata {

// One key per (time, value), in the given order; field is the key's value.
template <class Key, class Value>
NiAnimationKey* DemoLinearKeys(NiAnimationKey::KeyContent content, const std::vector<std::pair<float, Value>>& values,
                               Value Key::*field) {
  const NiKeyFamilyTables::Kind* kind = NiKeyFamilyTables::GetKind(content, NiAnimationKey::LINKEY);
  NiAnimationKey* keys = kind->pfnNewArray(static_cast<uint32_t>(values.size()));
  for (uint32_t i = 0; i < values.size(); ++i) {
    auto* key = static_cast<Key*>(NiAnimationKey::KeyAt(keys, i, kind->ucKeySize));
    key->m_fTime = values[i].first;
    key->*field = values[i].second;
  }
  if (kind->pfnFillDerivedValues) kind->pfnFillDerivedValues(keys, static_cast<uint32_t>(values.size()), kind->ucKeySize);
  return keys;
}

}  // namespace demodata
