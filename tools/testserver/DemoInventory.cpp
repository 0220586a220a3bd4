/*
 * Builds the cash shop's catalogue packet from the demo file and runs each character's system
 * inventory, a list of items waiting to be moved into the bag. HandOver fills that list the first
 * time a character needs it and sends it once per session. OnGet then checks a whole request
 * before it moves anything, takes the items out of the list, puts them into the bags and reports
 * both the result and the item changes.
 */
#include "tools/testserver/DemoInventory.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "base/text/TextConvert.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CashShopRecords.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// A GUID, the target's kind and slot, the auto-place flag.
constexpr uint64_t kGetRecordBytes = 16 + 2 + 1;
constexpr int32_t kTaken = 0;
constexpr int32_t kNotTaken = 1;

struct GetRecord {
  Kt::GUID item;
  SItemPos target;
  uint8_t autoPlace = 0;
};

// A record naming an item a record before it named is refused with the body.
bool ReadGetRecords(Kt::Stream& body, std::vector<GetRecord>& records) {
  uint32_t count = 0;
  if (!body.PopCount(count, kGetRecordBytes)) return false;
  records.resize(count);
  std::set<Kt::GUID> named;
  for (GetRecord& record : records) {
    // A repeated GUID makes insert report false. This matters to OnGet, which erases each item as
    // it takes it: a second record for the same item would find nothing and dereference the end.
    if (!ReadClientValue(body, record.item) || !ReadClientValue(body, record.target) ||
        !ReadClientValue(body, record.autoPlace) || record.autoPlace > 1 || !named.insert(record.item).second) {
      return false;
    }
  }
  return AtBodyEnd(body);
}

// Sends back every record of the request. In a refusal they are as the client sent them; in a
// success OnGet has already written the real slots into them.
Kt::Stream MakeGetAnswer(int32_t result, const std::vector<GetRecord>& records) {
  Kt::Stream packet(kSystemInventoryGot);
  packet.Push(result);
  packet.Push(static_cast<uint32_t>(records.size()));
  for (const GetRecord& record : records) {
    packet.Push(record.item);
    packet.Push(record.target);
    packet.Push(record.autoPlace);
  }
  return packet;
}

// The article's block: its days for the price in cash, renewed for its
// renew price.
SCashShopBlockMap::Block ArticleBlock(int32_t price, int32_t renew) {
  SCashShopBlockMap::Block block{};
  block[0] = static_cast<uint8_t>(kArticleDays);
  // Splits each amount into four bytes, lowest first, with the price from byte 4 and the renew
  // price from byte 12. A price of 300 gives 44 in byte 4, 1 in byte 5 and 0 in the next two.
  for (size_t i = 0; i < 4; ++i) {
    block[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(price) >> (8 * i));
    block[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(renew) >> (8 * i));
  }
  block[27] = kArticleTimeUnit;
  return block;
}

SCashShopTables CatalogueTables(const DemoInventoryFile& file) {
  SCashShopTables tables;
  uint8_t order = 0;
  for (const DemoCategory& category : file.categories) {
    SCashShopRecord1& row = tables.kTable1[category.key];
    row.byValue2 = order++;
    row.byValue3 = 1;  // its tab can be chosen
    row.kText = category.name;
  }
  uint16_t place = 0;
  for (const DemoArticle& article : file.articles) {
    SCashShopRecord2& row = tables.kTable2[article.key];
    // A category lists its goods in the file's order.
    row.wValue = place++;
    row.iValue1 = article.key;
    row.iValue2 = article.category;
    row.kText2 = article.name;
    // An article without an item keeps its row and name but gets neither a value nor a price
    // block.
    if (article.item != 0) {
      // The item number fills the low 32 bits and a 1 stands above them: item 7 becomes
      // 4294967303. The cast to uint32_t keeps a sign from spreading into the upper half.
      row.kValues.push_back(static_cast<uint32_t>(article.item) | uint64_t{1} << 32);
      row.kBlocks.kBlocks[{kArticleTimeUnit, static_cast<uint8_t>(kArticleDays), 0, 0, 0}] = ArticleBlock(article.price, article.renew);
    }
  }
  return tables;
}

}  // namespace

void DemoInventory::Register(WorldPacketTable& table) {
  table.Add(kSystemInventoryGet, [this](WorldStep& step, Kt::Stream& body) { return OnGet(step, body); });
  // Forgetting the session lets the list be sent again on the next visit, while m_kWaiting, kept
  // by character, still holds what was not taken.
  table.AddLeave([this](const Kt::GUID& session) { m_kTold.erase(session); });
}

Kt::Stream DemoInventory::Catalogue() const {
  // Written to a stream of its own first, because its length in bytes goes into the packet ahead
  // of it.
  Kt::Stream block;
  CatalogueTables(m_kFile).WriteToPacket(block);
  Kt::Stream packet(kCashShopCatalogue);
  packet.Push(Kt::GUID());
  packet.Push(uint8_t{0});
  packet.Push(static_cast<uint32_t>(block.Data().size()));
  packet.Push(block.Data().data(), block.Data().size());
  return packet;
}

void DemoInventory::HandOver(WorldStep& step) {
  if (!m_kTold.insert(step.key.SessionGuid).second) return;
  // The entry is new only the first time for a character. One who has taken everything keeps an
  // empty list and is not given the file's items again.
  const auto [found, first] = m_kWaiting.try_emplace(step.character.guid);
  std::vector<QdBase_Item>& waiting = found->second;
  if (first) {
    for (const int32_t itemNo : m_kFile.items) waiting.push_back(NewItem(itemNo));
  }
  Kt::Stream packet(kSystemInventoryList);
  packet.Push(static_cast<uint32_t>(waiting.size()));
  std::string numbers;
  for (const QdBase_Item& item : waiting) {
    item.WriteToPacket(packet);
    numbers += " " + std::to_string(item.ItemNo());
  }
  step.Send(std::move(packet));
  step.Log("the system inventory holds items" + numbers + " (202)");
}

WorldAnswer DemoInventory::OnGet(WorldStep& step, Kt::Stream& body) {
  std::vector<GetRecord> records;
  if (!ReadGetRecords(body, records)) return WorldAnswer::Malformed;
  // Creates an empty list if there is none, which HandOver would later take for one already
  // filled, so HandOver has to come first for a character.
  std::vector<QdBase_Item>& waiting = m_kWaiting[step.character.guid];
  const auto waitingAs = [&waiting](const Kt::GUID& guid) {
    return std::find_if(waiting.begin(), waiting.end(), [&guid](const QdBase_Item& item) { return item.Guid() == guid; });
  };
  // Every record is checked before the first item moves, so a request with one unknown item
  // changes nothing.
  for (const GetRecord& record : records) {
    if (waitingAs(record.item) != waiting.end()) continue;
    step.Send(MakeGetAnswer(kNotTaken, records));
    step.Log("system inventory get refused: no item " + MB(record.item.str()) + " waits (204)");
    return WorldAnswer::Taken;
  }
  // With a free slot for each record made sure here, the result of Put can be dereferenced in the
  // loop below.
  if (m_kBags.FreeSlots(step.key.SessionGuid, kFirstTakenSlot) < records.size()) {
    step.Send(MakeGetAnswer(kNotTaken, records));
    step.Log("system inventory get refused: the bag of other items has no room for " + std::to_string(records.size()) +
             " items (204)");
    return WorldAnswer::Taken;
  }
  std::vector<QdItemChangeEvent> events;
  for (GetRecord& record : records) {
    const auto taken = waitingAs(record.item);
    // Copied before the erase, which ends the iterator and destroys or moves the element it points
    // to.
    const QdBase_Item item = *taken;
    waiting.erase(taken);
    // The slot the client asked for is replaced by the one Put chose, so the answer and the change
    // event name the same place.
    record.target = *m_kBags.Put(step.key.SessionGuid, item, kFirstTakenSlot);
    record.autoPlace = 0;
    events.emplace_back(QdItemChangeEvent::kInserted, kCountChange, Kt::GUID(), Kt::GUID(), QdItemWrapper(),
                        QdItemWrapper(item, record.target));
    step.Log("the player takes item " + std::to_string(item.ItemNo()) + " from the system inventory into " +
             PosText(record.target) + " (204, 12348)");
  }
  step.Send(MakeGetAnswer(kTaken, records));
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

}  // namespace testserver
