#pragma once
// The demo's cash shop over the catalogue of inventory.xml. The enter
// request (16218) is answered with the player's cash and mileage (12441)
// and the shop's opening (16221, result 0, no gifts, no ranking). A
// purchase (16206) of catalogue goods the cash covers lowers the cash
// (12441), puts each goods' item into the cash inventory (12348) and is
// answered with result 0 (16209); goods the catalogue does not sell, too
// little cash, or a cash inventory without room for them (the slots of an
// unextended cash bag) are refused with their result and nothing changes. A
// gift (16214) of goods the cash covers to another demo character, named
// whatever its case, takes the price (12441) and succeeds (16217): the
// gift lies in the receiver's gift box as received and in the giver's as
// sent, both listed by the enter answer, and the receiver takes it (16222)
// into the cash inventory (12348) with its answer (16225). The gift boxes
// are the characters', kept while the server runs. A renew (16234) of an
// item the cash inventory holds takes the price again for another period
// (12441) and succeeds (16236); the item's end is not moved. Each sold item
// is time-limited for its article's period from the sale and goes into the
// character's bags, kept as they are. A purchase outside the shop (16241)
// is opened (16246, result 0) for the player's own pilot, refused (result
// 1) for another; its window buys (16243) as a purchase and renews (16244)
// as a renew in the shop, with the same answers (16209, 16236); its
// window's end (16242) is logged. The cash and mileage are the account's:
// it starts with kStartCash, and what it spends stays spent while the
// server runs, whichever of its characters plays and however often it logs
// in. Other sellers for cash (the in-game gacha) sell through the same
// account.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoInventoryFile.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class CashShop {
 public:
  static constexpr int64_t kStartCash = 1000;
  static constexpr int32_t kBought = 0;
  static constexpr int32_t kNoSuchGoods = 1;
  static constexpr int32_t kTooLittleCash = 2;
  static constexpr int32_t kCashBagFull = 3;
  static constexpr int32_t kNoSuchReceiver = 4;
  static constexpr int32_t kNoSuchItem = 5;
  // The player's cash inventory.
  static constexpr uint8_t kCashInventory = 4;
  static constexpr uint16_t kCashAbil = 570;
  static constexpr uint16_t kMileageAbil = 600;

  // The gifts' receivers are the characters of the accounts; what is sold
  // goes into the bags.
  CashShop(const DemoInventoryFile& catalogue, const std::vector<DemoAccount>& accounts, PlayerBags& bags)
      : m_kCatalogue(catalogue), m_kCharacters(accounts), m_kBags(bags) {}

  void Register(WorldPacketTable& table);

  // Tells the session's cash and mileage (12441).
  void SendBalances(WorldStep& step);
  // kBought when the account's cash covers the total and the character's
  // cash inventory has room for the items, else the refusal's result;
  // nothing changes.
  int32_t CanSell(const WorldStep& step, int64_t total, size_t items);
  // Takes the total from the cash and puts the items into the first free
  // cash slots, then tells the balances (12441) and the items (12348); what
  // went where, for the log. Only after CanSell answered kBought. Timed
  // items (the shop's) last the catalogue's period from the sale.
  std::string Sell(WorldStep& step, int64_t total, const std::vector<int32_t>& items, bool timed);

 private:
  struct Account {
    int64_t cash = kStartCash;
    int64_t mileage = 0;
  };
  // A gift as a gift box holds it: the other party's name, the goods and
  // the item they deliver.
  struct Gift {
    Kt::GUID guid;
    std::wstring partner;
    Kt::TimeStamp sent;
    int32_t goodsNo = 0;
    int32_t item = 0;
    std::wstring message;
    bool received = false;
  };

  WorldAnswer OnEnter(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnBuy(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnGift(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnRenew(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnTakeGift(WorldStep& step, Kt::Stream& body);
  static void PushGift(Kt::Stream& packet, const Gift& gift);
  // Puts the gift into both boxes.
  void Give(const WorldStep& step, const DemoCharacter& receiver, const DemoArticle& article,
            const std::wstring& message);
  static WorldAnswer OnExit(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnStaticOpen(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnStaticClose(WorldStep& step, Kt::Stream& body);
  const DemoArticle* FindGoods(uint32_t goodsNo, uint8_t timeUnit, int32_t period) const;
  // The account of the character the step's session plays.
  Account& AccountOf(const WorldStep& step);

  const DemoInventoryFile& m_kCatalogue;
  const std::vector<DemoAccount>& m_kCharacters;
  PlayerBags& m_kBags;
  std::map<std::wstring, Account> m_kAccounts;  // by the account's ID, its case folded
  std::map<Kt::GUID, std::vector<Gift>> m_kGiftBoxes;  // by character GUID
};

}  // namespace testserver
