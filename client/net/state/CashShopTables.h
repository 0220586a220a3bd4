#pragma once
// The cash shop's tables: packet 4002 carries the shop GUID, a compressed
// flag, the block's size and the block (zlib when the flag is set).
#include <cstdint>

namespace Kt {
class Stream;
}

// The tables are replaced by what the block holds, read as far as its bytes
// go, and the shop rebuilt; a block larger than the limit is refused before
// anything is allocated, and one that does not inflate keeps the tables and
// the shop.
void Recv_CashShopTables(Kt::Stream& packet);

// The largest block taken (a setting); 64 MiB unless set.
uint32_t GetCashShopBlockLimit();
void SetCashShopBlockLimit(uint32_t bytes);
