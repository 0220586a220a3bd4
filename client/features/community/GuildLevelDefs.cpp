#include "client/features/community/GuildLevelDefs.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr size_t EXPERIENCE_OFFSET = 10;

const tagTblDefTable084* FindLevel(const CONT_DEF_GUILD_LEVEL& levels, int32_t level) {
  if (level > INT16_MAX) return nullptr;
  tagTblShortKey key;
  key.key = static_cast<int16_t>(level);
  const auto found = levels.find(key);
  return found != levels.end() ? &found->second : nullptr;
}

int64_t ExperienceOf(const tagTblDefTable084& row) {
  int64_t experience = 0;
  std::memcpy(&experience, reinterpret_cast<const uint8_t*>(&row) + EXPERIENCE_OFFSET, sizeof(experience));
  return experience;
}

}  // namespace

int64_t GuildLevelNeededExp(uint16_t level) {
  const CONT_DEF_GUILD_LEVEL& levels = Kt::TSingleton<CTableDataManager>::Instance().GetGuildLevelDefs();
  if (FindLevel(levels, level) == nullptr) return 0;
  const tagTblDefTable084* next = FindLevel(levels, level + 1);
  return ExperienceOf(next != nullptr ? *next : *FindLevel(levels, level));
}
