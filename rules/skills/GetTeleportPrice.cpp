#include "rules/skills/GetTeleportPrice.h"

#include "rules/skills/TableValue16.h"

// The price table is the table of one value per 16-bit key: level to copper.
int64_t GetTeleportPrice(int16_t sLevel) { return int64_t{GetTableValue16(static_cast<uint16_t>(sLevel))}; }
