#include "base/memory/CAutoLock.h"
#include "platform/win32/Clock.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "rules/tables/TableLog.h"

namespace {

constexpr size_t kPacketReserve = 0xf00000;

}  // namespace

void CTableDataManager::DataToPacket(Kt::Stream& stream) const {
  stream.Reserve(kPacketReserve);
  const uint32_t start = win32::timeGetTime();
  tablelog::Post(tablelog::kInfoLog, 9, "CTableDataManager::DataToPacket", __LINE__, L"Begin ----");
  Kt::CAutoLock lock(m_kLock, false);
  PushPacketTables(m_tables, stream);
  tablelog::Post(tablelog::kInfoLog, 9, "CTableDataManager::DataToPacket", __LINE__,
                 L"End Elapsed[" + std::to_wstring(win32::timeGetTime() - start) + L"]");
}

void CTableDataManager::DataFromPacket(Kt::Stream& stream, bool unused) {
  Kt::CAutoLock lock(m_kLock, true);
  Clear(unused);
  // A table that does not read whole keeps what it read; the packet gives
  // no account of it.
  PopPacketTables(m_tables, stream);
  m_bFilledFromPacket = true;
  m_bLoaded = true;
}
