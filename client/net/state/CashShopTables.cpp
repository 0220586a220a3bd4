#include "client/net/state/CashShopTables.h"

#include <utility>
#include <vector>

#include "base/files/EncodedFile.h"
#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/DispatchLog.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IItemWindowPort.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// What came over the network: the channel of the packets' own lines.
constexpr int kCatalogueLogChannel = 10;

uint32_t& CashShopBlockLimit() {
  static uint32_t limit = 64u << 20;
  return limit;
}

// The block as it stands after the header: inflated to exactly the stated
// size, or taken as it is; false when it cannot be had. A size more than
// the bytes left can inflate to is refused before it is allocated.
bool CashShopBlockOf(Kt::Stream& packet, bool compressed, uint32_t size, std::vector<uint8_t>& out) {
  const uint8_t* rest = packet.Data().data() + packet.RdPos();
  out.assign(rest, rest + packet.RemainSize());
  return !compressed || (size != 0 && Kt::InflateToSize(out, size));
}

}  // namespace

uint32_t GetCashShopBlockLimit() { return CashShopBlockLimit(); }

void SetCashShopBlockLimit(uint32_t bytes) { CashShopBlockLimit() = bytes; }

void Recv_CashShopTables(Kt::Stream& packet) {
  Kt::GUID shop;
  uint8_t compressed = 0;
  uint32_t size = 0;
  packet.Pop(shop);
  packet.Pop(compressed);
  packet.Pop(size);
  if (size > CashShopBlockLimit()) {
    DispatchDebugLine("[Recv_CashShopTables] block of %u bytes refused (limit %u)\n", size, CashShopBlockLimit());
    return;
  }
  std::vector<uint8_t> bytes;
  if (!CashShopBlockOf(packet, compressed != 0, size, bytes)) {
    DispatchDebugLine("[Recv_CashShopTables] block does not inflate to %u bytes\n", size);
    return;
  }
  Kt::Stream block;
  if (!bytes.empty()) block.Push(bytes.data(), bytes.size());
  SCashShopTables tables;
  if (!tables.ReadFromPacket(block)) DispatchDebugLine("[Recv_CashShopTables] block cut short; the rows read are kept\n");
  NiLogger(kCatalogueLogChannel, "[Recv_CashShopTables] catalogue of %zu categories and %zu articles\n",
           tables.kTable1.size(), tables.kTable2.size());
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  manager.SetCashShopTable1(std::move(tables.kTable1));
  manager.SetCashShopTable2(std::move(tables.kTable2));
  manager.SetCashShopTable3(std::move(tables.kTable3));
  if (IItemWindowPort* items = Ports().itemWindow) items->BuildCashShop(shop);
}
