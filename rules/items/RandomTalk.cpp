/*
 * Picks one random text number from a group; empty groups are rejected before the draw because
 * they have no valid index.
 */
#include "rules/items/RandomTalk.h"

#include <cstddef>

#include "base/util/Random.h"

bool GetRandomTalkNo(const CONT_DEF_RANDOM_TALK* table, int32_t group, int32_t& textNo) {
  if (table == nullptr) return false;
  const auto found = table->find(group);
  if (found == table->end() || found->second.empty()) return false;
  textNo = found->second[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(found->second.size())))];
  return true;
}
