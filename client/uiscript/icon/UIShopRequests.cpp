/*
 * Turns buying, selling and splitting into either a packet or a question to the quantity
 * calculator. The item's definition decides: one not counted in huge amounts goes straight to
 * SendShopBuy or SendShopSell with count 1, while the others fill a UICalculatorRequest that goes
 * through the shop port. The two send functions look up the open store again, because it may have
 * changed since a count was asked for.
 */
#include "client/uiscript/icon/UIShopRequests.h"

#include "base/text/Stream.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UICalculatorRequest.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/store/QdStore.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kShopBuyPacket = 14203;
constexpr uint16_t kShopSellPacket = 14207;
constexpr uint16_t kAbilMoney = 513;
constexpr uint16_t kAbilCP = 103;
constexpr int32_t kCPFreeStoreType = 4;
constexpr int32_t kNoSellPriceText = 400195;
constexpr int32_t kSplitCalculatorMode = 4;
constexpr int32_t kNoMoneyText = 700036;
constexpr int32_t kNoCPText = 700127;

// Without a shop port the request is dropped silently.
void OpenCalculator(const UICalculatorRequest& request) {
  if (IUIShopPort* shops = FeaturePorts().shops) shops->OpenCalculator(request);
}

// The sell price raised by the player's store-sell premium.
int64_t WithSellPremium(int64_t amount) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  const QdPremiumService* premium = player != nullptr ? player->GetPremiumService() : nullptr;
  int32_t rate = 0;
  if (premium != nullptr && static_cast<const IStoreSellPremium*>(premium)->GetStoreSellPremiumRate(rate)) {
    // The rate counts in ten-thousandths: 1000 at rate 500 gains 1000 * 500 / 10000 = 50. The
    // division drops fractions, so 15 at the same rate gains nothing.
    amount += amount * rate / 10000;
  }
  return amount;
}

}  // namespace

// A negative index is rejected before the cast to size_t, which would turn it into a huge one.
void BuyShopSlotItem(int32_t index) {
  QdStore* store = UIOpenStore::Find();
  const QdBase_Item* item = store != nullptr && index >= 0 ? store->GetItem(static_cast<size_t>(index)) : nullptr;
  if (item == nullptr || item->IsEmpty()) return;
  const CItemDef* def = UIIconLayers::ItemDefinition(item->ItemNo());
  if (def == nullptr) return;
  // The calculator is skipped as well when the item's largest amount is below 2, as there is no
  // count to choose.
  if (!def->IsHugeMaxAmount() || def->GetMaxAmount() < 2) {
    SendShopBuy(store->GetGuid(), item->ItemNo(), 1);
    return;
  }
  tagTblDefStore goods;
  // The goods entry is needed here for the unit price the calculator gets; the direct path leaves
  // the price check to SendShopBuy.
  if (store->GetGoods(item->ItemNo(), goods) != Kt::S_OK) return;
  UICalculatorRequest request;
  request.mode = 1;
  request.amount = QdStore::GoodsPrice(goods);
  request.guid = store->GetGuid();
  request.itemNo = item->ItemNo();
  OpenCalculator(request);
}

// The item's own price matters for the ordinary shop alone; a stock sale uses the price passed in.
void SellItemToShop(const SItemPos& position, const QdBase_Item& item, bool stock, int32_t stockPrice) {
  const CItemDef* def = item.IsEmpty() ? nullptr : UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr) return;
  if (!stock && def->GetPrice() <= 0) {
    AddWarnDataTT(kNoSellPriceText, 0);
    return;
  }
  if (!def->IsHugeMaxAmount()) {
    SendShopSell(position, item.ItemNo(), 1, stock);
    return;
  }
  UICalculatorRequest request;
  request.mode = stock ? 7 : 2;
  // The premium raises the price handed to the calculator in both modes. The sell packet itself
  // carries no price.
  request.amount = WithSellPremium(stock ? stockPrice : def->GetPrice());
  request.itemNo = item.ItemNo();
  request.position = position;
  request.count = item.Count();
  OpenCalculator(request);
}

void OpenSplitCalculator(const QdBase_Item& item, const SItemPos& position) {
  UICalculatorRequest request;
  request.mode = kSplitCalculatorMode;
  // Here the guid is the item's, whereas a buy request carries the store's.
  request.guid = item.Guid();
  request.itemNo = item.ItemNo();
  request.position = position;
  OpenCalculator(request);
}

// Works on a copy of the item read from the position, and returns false before any calculator
// opens when a test fails.
bool OpenSplitCalculatorForHugeStack(const SItemPos& position) {
  QdBase_Item item;
  if (!UIScriptServices().InventoryItemAt(position, item)) return false;
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (def == nullptr || !def->IsHugeMaxAmount()) return false;
  OpenSplitCalculator(item, position);
  return true;
}

// Looks up the stock price in the open store's goods and passes it on; an ordinary sale needs no
// lookup here.
void SellToShopList(const SItemPos& position, const QdBase_Item& item, bool stock) {
  if (!stock) {
    SellItemToShop(position, item, false, 0);
    return;
  }
  QdStore* store = UIOpenStore::Find();
  tagTblDefStore goods;
  if (store == nullptr || store->GetGoods(item.ItemNo(), goods) != Kt::S_OK) {
    AddWarnDataTT(kNoSellPriceText, 0);
    return;
  }
  SellItemToShop(position, item, true, QdStore::GoodsStockPrice(goods));
}

void SendShopBuy(const Kt::GUID& storeGuid, int32_t itemNo, int32_t count) {
  QdStore* store = UIOpenStore::Find();
  const CUnit* player = UIScriptServices().PlayerUnit();
  tagTblDefStore goods;
  // The goods and prices must come from the store the count was chosen for.
  if (storeGuid == Kt::GUID() || itemNo == 0 || count <= 0 || player == nullptr || store == nullptr ||
      store->GetGuid() != storeGuid || store->GetGoods(itemNo, goods) != Kt::S_OK) {
    return;
  }
  // The product is taken in 64 bits: a price of 2000000000 times 3 is 6000000000, more than 32
  // bits hold.
  if (player->GetAbil64(kAbilMoney) < int64_t{QdStore::GoodsPrice(goods)} * count) {
    AddWarnDataTT(kNoMoneyText, 0);
    return;
  }
  // Checked after the money, so a player short of both is told about the money.
  if (store->GetType() != kCPFreeStoreType && int64_t{QdStore::GoodsCP(goods)} * count > player->GetAbil(kAbilCP)) {
    AddWarnDataTT(kNoCPText, 0);
    return;
  }
  // The order and width of the pushed values form the packet's layout, so they must not be
  // rearranged.
  Kt::Stream packet(kShopBuyPacket);
  packet.Push(storeGuid);
  packet.Push(static_cast<uint8_t>(store->GetType()));
  packet.Push(static_cast<uint8_t>(0));
  packet.Push(itemNo);
  packet.Push(count);
  UIScriptServices().SendPacket(packet);
}

void SendShopSell(const SItemPos& position, int32_t itemNo, int32_t count, bool stock) {
  // Without an open store there is no shop to name.
  QdStore* store = UIOpenStore::Find();
  // The store is needed for its guid and type, which the packet names ahead of the item.
  if (itemNo == 0 || count <= 0 || store == nullptr) return;
  Kt::Stream packet(kShopSellPacket);
  packet.Push(store->GetGuid());
  packet.Push(static_cast<uint8_t>(store->GetType()));
  packet.Push(position);
  packet.Push(itemNo);
  packet.Push(count);
  packet.Push(static_cast<uint8_t>(stock ? 1 : 0));
  UIScriptServices().SendPacket(packet);
}
