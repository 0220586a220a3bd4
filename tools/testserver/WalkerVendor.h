#pragma once
// The personal shop the walker keeps (walker.xml's SHOP): a second after she
// is added beside a player, her shop is told open (16174, her title over her). A
// visit to her (16183) is answered with the shop (16186): her one article,
// a stack sold by the piece for copper; a purchase (16114) of at most what
// is left, paid from the player's purse, adds the pieces to a stack of the
// bag of other items with room under the item's maximum amount, else puts
// them into a free slot (12348), takes the money (12441) and is answered (16117); the
// client asks for the shop again (16179) and gets what is left (16182).
// Leaving the shop (16187) is logged. Each session's shop starts full.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/text/GUID.h"
#include "tools/testserver/DemoAccounts.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/DemoWalker.h"
#include "tools/testserver/PlayerBags.h"
#include "tools/testserver/PlayerPurse.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class WalkerVendor {
 public:
  // The article's GUID, the same in every session.
  static constexpr const char* kArticleGuid = "5E11E700-0000-4000-8000-000000000001";
  // Purchase results: done, the article or count not in the shop, too
  // little money.
  static constexpr uint8_t kBought = 0;
  static constexpr uint8_t kNoSuchArticle = 1;
  static constexpr uint8_t kTooLittleMoney = 2;

  WalkerVendor(WalkerShop shop, DemoCharacter owner, const DemoItemAmounts& amounts, PlayerBags& bags,
               PlayerPurse& purse);
  void Register(WorldPacketTable& table);

 private:
  struct Visit {
    bool told = false;
    uint16_t left = 0;  // pieces of the article
  };

  void OnTick(WorldStep& step);
  WorldAnswer OnVisit(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnRefresh(WorldStep& step, Kt::Stream& body);
  WorldAnswer OnBuy(WorldStep& step, Kt::Stream& body);
  static WorldAnswer OnLeave(WorldStep& step, Kt::Stream& body);
  // Why the purchase is refused, with its result; empty when it is not.
  std::string Refusal(const WorldStep& step, const Kt::GUID& article, uint16_t count, uint8_t& result) const;
  // The article's item with that many pieces.
  QdBase_Item Pieces(uint16_t count) const;
  // Puts the bought pieces into the bag, tells the client and says where.
  SItemPos Deliver(WorldStep& step, uint16_t count);
  void PushShop(Kt::Stream& packet, uint16_t left) const;
  Visit& VisitOf(const WorldStep& step);

  const WalkerShop m_kShop;
  const DemoCharacter m_kOwner;
  const Kt::GUID m_kArticle;
  const DemoItemAmounts& m_kAmounts;
  PlayerBags& m_kBags;
  PlayerPurse& m_kPurse;
  std::map<Kt::GUID, Visit> m_kVisits;  // by session GUID
};

}  // namespace testserver
