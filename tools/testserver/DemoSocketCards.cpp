/*
 * Joins two tables of the dump into one map by socket and card, then answers lookups in both
 * directions from it. Until a Load has succeeded, Find gives nullptr and CardOf gives 0.
 */
#include "tools/testserver/DemoSocketCards.h"

#include "base/text/TextConvert.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace testserver {

bool DemoSocketCards::Load(const std::string& folder, std::string& error) {
  CTableDataManager tables;
  if (!tables.LoadDump(UTF8ToUNI(folder))) {
    error = folder + ": the table dump cannot be read";
    return false;
  }
  const CONT_DEFITEM& items = tables.Table<11>();
  std::map<std::pair<int32_t, uint32_t>, DemoSocketCard> cards;
  for (const auto& [key, itemNo] : tables.Table<118>()) {
    // The socket in the key's high half, the card in its low half.
    const auto socket = static_cast<int32_t>(static_cast<uint64_t>(key) >> 32);
    // The narrowing drops the socket half: key 0x0000000200000005 gives socket 2 and card 5.
    const auto card = static_cast<uint32_t>(static_cast<uint64_t>(key));
    const auto item = items.find(tagTBL_KEY<int>(itemNo));
    const int32_t nameNo = item != items.end() ? item->second.m0[1] : 0;  // copied: the row is packed
    cards[{socket, card}] = {itemNo, nameNo};
  }
  // Swapped in only after the dump was read; pointers that Find returned earlier are no longer
  // valid after this.
  m_kCards = std::move(cards);
  return true;
}

const DemoSocketCard* DemoSocketCards::Find(int32_t socket, uint32_t card) const {
  const auto found = m_kCards.find({socket, card});
  return found != m_kCards.end() ? &found->second : nullptr;
}

uint32_t DemoSocketCards::CardOf(int32_t socket, int32_t itemNo) const {
  // Walks in key order, so if two cards of a socket share an item, the lower card number is
  // returned.
  for (const auto& [key, card] : m_kCards) {
    if (key.first == socket && card.itemNo == itemNo) return key.second;
  }
  return 0;
}

}  // namespace testserver
