#pragma once
// The guild level rows of the table manager. A row holds the level, the
// level's intro and result text numbers and then the experience the level
// takes, 64 bits over the next two 32-bit values.
#include <cstdint>

// The experience a guild of the level is measured against: the next
// level's, or at the highest level the level's own; 0 when the level has
// no row.
int64_t GuildLevelNeededExp(uint16_t level);
// The level's intro and result text numbers; both 0 when the level has no
// row.
int32_t GuildLevelIntroText(uint16_t level);
int32_t GuildLevelResultText(uint16_t level);
