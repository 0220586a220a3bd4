/*
 * Parses the gacha list into local maps and swaps them in under the write lock, so readers see
 * either the old list or the new one. Lookups copy their answer out under the read lock, and no
 * reference into the maps escapes.
 */
#include "rules/defs/QdDefIGGacha.h"

#include "base/memory/CAutoLock.h"
#include "base/text/Stream.h"
#include "rules/units/RuleLog.h"

bool QdDefIGGacha::ReadFromPacket(Kt::Stream& kPacket) {
  std::map<uint8_t, CONT_ENTRY> kEntries;
  std::map<uint8_t, int32_t> kPrices;
  uint32_t uiCount = 0;
  bool bWhole = kPacket.PopCount(uiCount, kEntryBytes);
  for (uint32_t i = 0; bWhole && i < uiCount; ++i) {
    uint8_t byType = 0;
    uint8_t byGroup = 0;
    SIGGachaEntry kEntry;
    bWhole = kPacket.Pop(byType) && kPacket.Pop(byGroup) && kPacket.Pop(kEntry.itemNo) &&
             kPacket.Pop(kEntry.displayOrder) && kPacket.Pop(kEntry.useTimeUnit) && kPacket.Pop(kEntry.useTimeValue);
    // The type comes first on the wire, but the class group is the outer key, so that FillEntries
    // can copy a group's map at once.
    if (bWhole) kEntries[byGroup][byType].push_back(kEntry);
  }
  bWhole = bWhole && kPacket.PopCount(uiCount, kPriceBytes);
  for (uint32_t i = 0; bWhole && i < uiCount; ++i) {
    uint8_t byType = 0;
    int32_t iPrice = 0;
    bWhole = kPacket.Pop(byType) && kPacket.Pop(iPrice);
    if (bWhole) kPrices[byType] = iPrice;
  }
  if (!bWhole) {
    rulelog::VerifyInfo(4, "QdDefIGGacha::ReadFromPacket", __LINE__, L"gacha list cut short; the last one stays");
    return false;
  }
  Kt::CAutoLock kGuard(m_kLock, true);
  // The guard is declared after the local maps, so the lock is released before the old content
  // they now hold is freed.
  m_kEntries.swap(kEntries);
  m_kPrices.swap(kPrices);
  return true;
}

void QdDefIGGacha::Clear() {
  Kt::CAutoLock kGuard(m_kLock, true);
  m_kEntries.clear();
  m_kPrices.clear();
}

bool QdDefIGGacha::GetPrice(uint8_t byType, int32_t& iPrice) const {
  Kt::CAutoLock kGuard(m_kLock, false);
  const auto kFound = m_kPrices.find(byType);
  if (kFound == m_kPrices.end()) return false;
  iPrice = kFound->second;
  return true;
}

void QdDefIGGacha::FillEntries(uint8_t byClassGroup, CONT_ENTRY& kOut) const {
  Kt::CAutoLock kGuard(m_kLock, false);
  const auto kFound = m_kEntries.find(byClassGroup);
  // An unknown group leaves kOut as the caller passed it.
  if (kFound != m_kEntries.end()) kOut = kFound->second;
}
