/*
 * Registers trade offers by location and works out how many of each the player's materials allow.
 * The tables live in UIScriptLayer(), while each window slot holds its own copy of an offer in its
 * custom data; stepping and tooltips work from that copy and never look into the tables. A slot
 * must therefore have been filled by the trade form before it can be stepped or show an item. The
 * two kinds of offer share templates and differ in how their maximum is found: from a making
 * definition or from the offer's own material count.
 */
#include "client/uiscript/UITradeOffers.h"

#include <algorithm>
#include <lua.hpp>

#include "base/memory/TSingleton.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemMakingDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"

namespace {

// The start value for taking a minimum; it remains only when no material restricts the count, and
// the caller's limit then decides.
constexpr int32_t kTradeMaxCount = 0x7FFFFFFE;
constexpr int32_t kTradeSlotLimit = 10;

// The player's count of the item over the bags and further containers.
int32_t TradeMaterialCount(CUnit& player, int32_t itemNo) { return player.GetInven()->GetTotalCount(itemNo, false); }

template <typename Offer>
void AddTradeOffer(TradeOfferTable<Offer>& table, int32_t location, const Offer& offer) {
  // The lookup creates the location's list even when the offer is then dropped. Leaving out
  // duplicates lets a script register the same offers again at each refresh without adding rows.
  std::vector<Offer>& offers = table[location];
  if (!offer.IsEmpty() && std::find(offers.begin(), offers.end(), offer) == offers.end()) offers.push_back(offer);
}

// A step past the maximum wraps to 0, one below 0 to the maximum.
template <typename Offer>
void StepTradeSlot(lwUIWnd view, int32_t step, int32_t (*maximumOf)(const Offer&)) {
  XUI::CXUI_Wnd* window = view.GetWnd();
  if (window == nullptr) return;
  UITradeOffers::TradeSlot<Offer> slot = UITradeOffers::ReadTradeSlot<Offer>(*window);
  const int32_t maximum = maximumOf(slot.offer);
  // Added in 64 bits, so no step can overflow. With a maximum of 4, an amount of 3 stepped by 2
  // gives 5 and wraps to 0, while 0 stepped by -1 wraps to 4.
  const int64_t stepped = static_cast<int64_t>(slot.amount) + step;
  if (step > 0) {
    slot.amount = stepped <= maximum ? static_cast<int32_t>(stepped) : 0;
  } else {
    slot.amount = stepped >= 0 ? static_cast<int32_t>(stepped) : maximum;
  }
  // A newly stepped amount is a new choice: with the flag left set, the next form refresh would
  // put it back to 0.
  slot.sent = 0;
  UITradeOffers::WriteTradeSlot(*window, slot);
}

int32_t ConvertSlotMaximum(const SConvertOffer& offer) {
  return UITradeOffers::GetCanMaxTradeMaking(offer.makingNo, kTradeSlotLimit);
}

int32_t SoulStoneSlotMaximum(const SSoulStoneOffer& offer) {
  return UITradeOffers::SoulStoneMaxCount(offer, kTradeSlotLimit);
}

// The tooltip of the item the slot's parent offers.
template <typename Offer>
void ShowOfferToolTip(lwUIWnd view) {
  XUI::CXUI_Wnd* window = view.GetWnd();
  if (window == nullptr || window->Parent() == nullptr) return;
  // The offer is stored on the row, and the window pointed at is a child of it, such as the item
  // icon, so the parent's data is read.
  const Offer offer = UITradeOffers::ReadTradeSlot<Offer>(*window->Parent()).offer;
  if (!offer.IsEmpty()) UITradeOffers::CallSimpleItemToolTip(view, offer.itemNo);
}

}  // namespace

namespace UITradeOffers {

void Register(lua_State* L) {
  lua_tinker::def(L, "AddItem_ConvertItem", &AddItem_ConvertItem);
  lua_tinker::def(L, "AddSoulStoneTradeItem", &AddSoulStoneTradeItem);
  lua_tinker::def(L, "GetCanMaxTradeMaking", &GetCanMaxTradeMaking);
  lua_tinker::def(L, "IncItem_ConvertItemWnd", &IncItem_ConvertItemWnd);
  lua_tinker::def(L, "IncSoulStoneTradeItemWnd", &IncSoulStoneTradeItemWnd);
  lua_tinker::def(L, "CallItem_ConvertToolTip", &CallItem_ConvertToolTip);
  lua_tinker::def(L, "CallSoulStoneTradeToolTip", &CallSoulStoneTradeToolTip);
  lua_tinker::def(L, "CallSimpleItemToolTip", &CallSimpleItemToolTip);
}

bool AddItem_ConvertItem(int32_t location, int32_t itemNo, int32_t makingNo) {
  std::vector<SConvertOffer>& offers = UIScriptLayer().convertOffers[location];
  const SConvertOffer offer{itemNo, makingNo};
  // Tested before the empty check, though an empty offer never matches, as none is ever stored; it
  // is dropped and still returns true.
  if (std::find(offers.begin(), offers.end(), offer) != offers.end()) return false;
  if (!offer.IsEmpty()) offers.push_back(offer);
  return true;
}

void AddSoulStoneTradeItem(const char* guid, int32_t location, int32_t itemNo, int32_t materialNo,
                           int32_t materialCount) {
  SSoulStoneOffer offer;
  // A text that does not read as a GUID leaves the null GUID: the offer is empty.
  if (guid == nullptr || !offer.guid.Set(std::string(guid))) offer.guid = Kt::GUID();
  offer.itemNo = itemNo;
  offer.materialNo = materialNo;
  offer.materialCount = materialCount;
  AddTradeOffer(UIScriptLayer().soulStoneOffers, location, offer);
}

int32_t GetCanMaxTradeMaking(int32_t makingNo, int32_t limit) {
  SItemMakingInfo info;
  CUnit* player = UIScriptServices().PlayerUnit();
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(info, makingNo) ||
      player == nullptr) {
    // The maximum falls back to 1 and not 0, and the limit is not applied to it.
    return 1;
  }
  int32_t most = kTradeMaxCount;
  std::map<int32_t, int32_t> remaining;
  for (int i = 0; i < 10; ++i) {
    const int32_t itemNo = info.kMaterials.m0[i];
    const int32_t needed = itembag::CountAt(info.kMaterialCounts, i);
    // A slot that needs nothing does not limit the making.
    if (itemNo == 0 || needed <= 0) continue;
    auto found = remaining.find(itemNo);
    if (found == remaining.end()) found = remaining.emplace(itemNo, TradeMaterialCount(*player, itemNo)).first;
    // Whole makings only: 25 held with 4 needed allow 6, and a second material with 9 held and 3
    // needed allows 3, so the result is 3 under a limit of 10.
    const int32_t possible = found->second / needed;
    most = std::min(most, possible);
    found->second -= possible * needed;
  }
  return std::min(limit, most);
}

int32_t SoulStoneMaxCount(const SSoulStoneOffer& offer, int32_t limit) {
  CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return 1;
  int32_t most = kTradeMaxCount;
  // Also keeps the division from a count of 0. With 17 held and 5 per trade the result is 3; an
  // offer that names no material is bounded by the limit alone.
  if (offer.materialNo != 0 && offer.materialCount > 0) {
    most = std::min(most, TradeMaterialCount(*player, offer.materialNo) / offer.materialCount);
  }
  return std::min(limit, most);
}

void IncItem_ConvertItemWnd(lwUIWnd slot, int32_t step) { StepTradeSlot<SConvertOffer>(slot, step, &ConvertSlotMaximum); }

void IncSoulStoneTradeItemWnd(lwUIWnd slot, int32_t step) {
  StepTradeSlot<SSoulStoneOffer>(slot, step, &SoulStoneSlotMaximum);
}

void CallItem_ConvertToolTip(lwUIWnd slot) { ShowOfferToolTip<SConvertOffer>(slot); }
void CallSoulStoneTradeToolTip(lwUIWnd slot) { ShowOfferToolTip<SSoulStoneOffer>(slot); }

bool BuildConvertRequest(const SItemMakingInfo& making, SMakingRequest& request, int32_t count) {
  // Cleared first, so a refused request holds no values from an earlier use, and the two fixed
  // fields stay 0 in an accepted one.
  request = SMakingRequest();
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return false;
  request.makingNo = making.MakingNo();
  request.count = count;
  return true;
}

bool BuildSoulStoneRequest(const SSoulStoneOffer& offer, SSoulStoneRequest& request, int32_t count) {
  request = SSoulStoneRequest();
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return false;
  request.offer = offer;
  request.count = count;
  return true;
}

void CallSimpleItemToolTip(lwUIWnd window, int32_t itemNo) {
  if (window.IsNil()) NiLogger(8, "kControl is NULL");
  const lwPoint2 at = window.GetLocation();
  // The tooltip is placed at the window's own location, which is why ShowOfferToolTip passes the
  // child on and not the row that holds the offer.
  UIScriptServices().ShowSimpleItemToolTip(itemNo, POINT2(at.GetX(), at.GetY()));
}

}  // namespace UITradeOffers
