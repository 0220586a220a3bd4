/*
 * Looks up guild level rows in the table manager and reads experience or text numbers out of them.
 * Each answer is 0 when the level has no row.
 */
#include "client/features/community/GuildLevelDefs.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr size_t EXPERIENCE_OFFSET = 10;

const tagTblDefTable084* FindLevel(const CONT_DEF_GUILD_LEVEL& levels, int32_t level) {
  // The key has 16 bits: 40000 would be cast to -25536 and looked up as another level.
  if (level > INT16_MAX) return nullptr;
  tagTblShortKey key;
  key.key = static_cast<int16_t>(level);
  const auto found = levels.find(key);
  return found != levels.end() ? &found->second : nullptr;
}

int64_t ExperienceOf(const tagTblDefTable084& row) {
  int64_t experience = 0;
  // Copied byte by byte because offset 10 is not aligned for a 64-bit read.
  std::memcpy(&experience, reinterpret_cast<const uint8_t*>(&row) + EXPERIENCE_OFFSET, sizeof(experience));
  return experience;
}

int32_t LevelText(uint16_t level, size_t index) {
  const tagTblDefTable084* row = FindLevel(Kt::TSingleton<CTableDataManager>::Instance().GetGuildLevelDefs(), level);
  if (row == nullptr) return 0;
  const int32_t text = row->m2[index];  // the row is packed: no reference into it
  return text;
}

}  // namespace

int64_t GuildLevelNeededExp(uint16_t level) {
  const CONT_DEF_GUILD_LEVEL& levels = Kt::TSingleton<CTableDataManager>::Instance().GetGuildLevelDefs();
  if (FindLevel(levels, level) == nullptr) return 0;
  // With rows 1 to 10, level 9 reads row 10, level 10 falls back to its own row, and level 11 has
  // already returned 0.
  const tagTblDefTable084* next = FindLevel(levels, level + 1);
  return ExperienceOf(next != nullptr ? *next : *FindLevel(levels, level));
}

int32_t GuildLevelIntroText(uint16_t level) { return LevelText(level, 0); }

int32_t GuildLevelResultText(uint16_t level) { return LevelText(level, 1); }
