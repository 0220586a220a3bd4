/*
 * Copies the found record's bytes over kBytes, replacing its contents; when the kind is not found,
 * kBytes keeps what it held.
 */
#include "client/features/housing/HomeItemInfo.h"

#include "rules/items/QdBase_Item.h"

bool ReadItemInfoBytes(const QdBase_Item& kItem, int16_t sKind, std::vector<uint8_t>& kBytes) {
  const QdItemExtendDataMgr::CONT_EXTEND_DATA& kRecords = kItem.GetContExtendData();
  const auto kFound = kRecords.find(static_cast<uint16_t>(sKind));
  if (kFound == kRecords.end()) return false;
  kBytes = kFound->second.Data();
  return true;
}
