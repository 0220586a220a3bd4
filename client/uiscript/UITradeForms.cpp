/*
 * Runs two trade forms through one set of templates, with a TradeFormKind record holding what
 * differs between them. UpdateTradeForm opens the form if needed, runs its init script, reads the
 * location from the form's custom data, fills one row per offer and shows the total. The rows keep
 * offer, amount and sent flag in their own custom data, which the step functions of UITradeOffers
 * change and the send functions read. Setting a location only writes the form's state; the rows
 * follow at the next update. Unsealing scrolls have their own window but go out through the same
 * SendMaking as conversions.
 */
#include "client/uiscript/UITradeForms.h"

#include <algorithm>
#include <lua.hpp>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptGlobals.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UITradeOffers.h"
#include "platform/crt/Format.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

using UITradeOffers::TradeSlot;

constexpr uint16_t kConvertPacket = 14501;
constexpr uint16_t kSoulStonePacket = 14505;
constexpr int32_t kUnsealingScrollMaking = 9001;
// Used for the displayed price only: the request carries the making number and the count, not the
// price.
constexpr int32_t kUnsealingScrollPrice = 3;
// Has the same value as kTradeSlotLimit in UITradeOffers.cpp. If this one were lower, a refresh
// would cut amounts that stepping had just allowed.
constexpr int32_t kTradeRowLimit = 10;

#pragma pack(push, 1)
// The form's custom data: the location shown and whether it just changed.
struct STradeFormState {
  // 0 stands for a form without a stored state; UpdateTradeForm turns it into location 1 with a
  // reset.
  int32_t location = 0;
  uint8_t reset = 0;
};
#pragma pack(pop)
// The struct is stored and read back as raw bytes, so it must stay packed; with normal alignment
// it would take 8 bytes.
static_assert(sizeof(STradeFormState) == 5);

// What a row pays: the material, its count per trade and the most trades.
struct STradeCost {
  int32_t materialNo = 0;
  int32_t perTrade = 0;
  int32_t maximum = 0;
};

// Prices a conversion by the first material of its making definition, while the maximum takes all
// ten material slots into account. Without a definition it returns false and leaves the cost as it
// was.
bool ConvertCost(const SConvertOffer& offer, STradeCost& cost) {
  SItemMakingInfo info;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(info, offer.makingNo)) {
    return false;
  }
  cost = {info.kMaterials.m0[0], itembag::CountAt(info.kMaterialCounts, 0),
          UITradeOffers::GetCanMaxTradeMaking(offer.makingNo, kTradeRowLimit)};
  return true;
}

// Cannot fail, since the offer itself carries its price; the bool is there to fit the cost pointer
// of TradeFormKind.
bool SoulStoneCost(const SSoulStoneOffer& offer, STradeCost& cost) {
  cost = {offer.materialNo, offer.materialCount, UITradeOffers::SoulStoneMaxCount(offer, kTradeRowLimit)};
  return true;
}

template <typename Offer>
struct TradeFormKind {
  const wchar_t* id;
  bool priority;
  const char* initScript;
  // A pointer to member, so the table is taken from the current UIScriptLayer() at each use and
  // these constants hold no address inside that state.
  TradeOfferTable<Offer> UIScriptLayerState::*table;
  bool (*cost)(const Offer&, STradeCost&);
};

const TradeFormKind<SConvertOffer> kConvertForm{L"FRM_ITEM_CONVERT", false, "InitItem_ConvertTable",
                                                &UIScriptLayerState::convertOffers, &ConvertCost};
const TradeFormKind<SSoulStoneOffer> kSoulStoneForm{L"FRM_TRADE_SOULSTONE", true, "InitSoulStoneTradeTable",
                                                    &UIScriptLayerState::soulStoneOffers, &SoulStoneCost};

STradeFormState ReadFormState(const XUI::CXUI_Wnd& form) {
  STradeFormState state;
  Kt::Stream data;
  form.GetCustomDataAsPacket(data);
  // Read into a separate record, so that data too short for the state yields the defaults,
  // whatever the failed Pop left behind.
  STradeFormState read;
  if (data.Pop(read)) state = read;
  return state;
}

void WriteFormState(XUI::CXUI_Wnd& form, const STradeFormState& state) { form.SetCustomData(&state, sizeof state); }

int32_t PlayerTotalCount(int32_t itemNo) {
  CUnit* player = UIScriptServices().PlayerUnit();
  return player != nullptr ? player->GetInven()->GetTotalCount(itemNo, false) : 0;
}

void SetChildText(XUI::CXUI_Wnd* parent, const wchar_t* id, const std::wstring& text) {
  if (XUI::CXUI_Wnd* child = parent->GetControl(id)) child->VSetText(text);
}

// The row's text names the material and its count; false for a text whose
// conversions do not match them.
bool TradeRowText(const std::wstring& materialName, int32_t perTrade, std::wstring& text) {
  return crt::TryFormat(text, TTW(400459).c_str(), materialName.c_str(), perTrade);
}

// Fills a row from its offer; the row's price, 0 for an offer that cannot
// be priced or named (the row then stays as it was).
template <typename Offer>
int64_t FillTradeRow(const TradeFormKind<Offer>& kind, XUI::CXUI_Wnd& row, const Offer& offer, bool reset) {
  STradeCost cost;
  if (!kind.cost(offer, cost)) return 0;
  const std::wstring materialName = UIScriptServices().ItemName(cost.materialNo);
  std::wstring rowText;
  if (materialName.empty() || !TradeRowText(materialName, cost.perTrade, rowText)) return 0;
  row.VSetText(rowText);
  TradeSlot<Offer> slot = UITradeOffers::ReadTradeSlot<Offer>(row);
  // The amount belongs to the row's position, not to its offer, so without the reset a new
  // location's rows would take over the amounts chosen in the old one. Otherwise it is cut to what
  // is affordable now: 7 chosen with materials left for 4 becomes 4. A row marked as sent starts
  // again at 0.
  slot.amount = reset || slot.sent != 0 ? 0 : std::min(slot.amount, cost.maximum);
  if (XUI::CXUI_Wnd* icon = row.GetControl(L"ICON_Item")) UIScriptGlobals::SetSimpleItemIcon(lwUIWnd(icon), offer.itemNo);
  SetFitTextToWnd(row.GetControl(L"SFRM_RESULT_ITEM"), UIScriptServices().ItemName(offer.itemNo), L"...", 0);
  SetChildText(&row, L"SFRM_COUNT", std::to_wstring(slot.amount));
  UITradeOffers::WriteTradeSlot(row, TradeSlot<Offer>{offer, slot.amount, 0});
  // Widened before multiplying, as the price of a row may pass the 32-bit range.
  return static_cast<int64_t>(slot.amount) * cost.perTrade;
}

// The location's offers, one row each: rows are reused from the first, added
// where too few, and the rest deleted. The total price.
template <typename Offer>
int64_t FillTradeRows(const TradeFormKind<Offer>& kind, XUI::CXUI_List& list, const std::vector<Offer>& offers,
                      bool reset) {
  int64_t total = 0;
  XUI::tagListItem* row = list.FirstItem();
  for (const Offer& offer : offers) {
    if (row == nullptr) row = list.AddItem(std::wstring(), 0);
    // Stops at the first row that cannot be had, so the total covers filled rows only. A row
    // without a window is then deleted by the loop below, together with those after it.
    if (row == nullptr || row->pWnd == nullptr) break;
    total += FillTradeRow(kind, *row->pWnd, offer, reset);
    row = list.NextItem(row);
  }
  while (row != nullptr) row = list.DeleteItem(row);
  return total;
}

// Refreshes the whole form and opens it when it is not active. Nothing is opened or changed
// without the player's unit, the inventory and the definition of the payment item.
template <typename Offer>
void UpdateTradeForm(const TradeFormKind<Offer>& kind) {
  QdUIScriptServices& services = UIScriptServices();
  if (services.PlayerUnit() == nullptr || !services.HasInventory() ||
      services.ItemDef(UITradeForms::kPaymentItemNo) == nullptr) {
    return;
  }
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* form = manager.FindActive(kind.id);
  if (form == nullptr) form = manager.Activate(kind.id, kind.priority, std::wstring());
  if (form == nullptr) return;
  // Must come before the table lookup below, so that offers the script registers are already found
  // in this same refresh.
  CallScript(kind.initScript);
  STradeFormState state = ReadFormState(*form);
  if (state.location == 0) state = {1, 1};
  const TradeOfferTable<Offer>& table = UIScriptLayer().*kind.table;
  const auto offers = table.find(state.location);
  auto* list = dynamic_cast<XUI::CXUI_List*>(form->GetControl(L"LIST_TRADE_LIST"));
  // A location without offers, or a form without the list, gives a total of 0 and leaves the
  // list's rows untouched.
  const int64_t total =
      list != nullptr && offers != table.end() ? FillTradeRows(kind, *list, offers->second, state.reset != 0) : 0;
  const int32_t locationText = CallScriptInt("GetSoulTradeLocationText", state.location);
  if (locationText != 0) SetChildText(form, L"SFRM_LOCATION", TTW(locationText));
  SetChildText(form, L"SFRM_RESULT_ITEM", services.ItemName(UITradeForms::kPaymentItemNo));
  const int32_t have = PlayerTotalCount(UITradeForms::kPaymentItemNo);
  if (XUI::CXUI_Wnd* pay = form->GetControl(L"SFRM_COUNT_PAY")) {
    // Shown as a deduction: a total of 12 reads -12, and holding 10 payment items then switches
    // the color. The total adds up the rows' material counts whatever the material, so offers have
    // to be priced in kPaymentItemNo for the comparison to hold.
    pay->VSetText(std::to_wstring(-total));
    pay->SetFontColor(have < total ? 0xFFFF3413u : 0xFF4D3413u);
  }
  SetChildText(form, L"SFRM_COUNT", std::to_wstring(have));
  // The reset flag is cleared once the rows are filled, so the next refresh at this location keeps
  // the chosen amounts.
  WriteFormState(*form, {state.location, 0});
}

template <typename Offer>
void SetTradeFormLocation(const TradeFormKind<Offer>& kind, int32_t location) {
  XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().FindActive(kind.id);
  if (form == nullptr || (UIScriptLayer().*kind.table).count(location) == 0) return;
  // Compared with the stored location before it is overwritten. A form that still holds location 0
  // counts as changed by any other location.
  const uint8_t changed = ReadFormState(*form).location != location ? 1 : 0;
  WriteFormState(*form, {location, changed});
}

// The row's trade once: its sent flag set before the request goes out.
template <typename Offer>
bool TakeRowTrade(lwUIWnd view, TradeSlot<Offer>& slot) {
  XUI::CXUI_Wnd* row = view.GetWnd();
  if (row == nullptr) return false;
  slot = UITradeOffers::ReadTradeSlot<Offer>(*row);
  if (slot.amount == 0 || slot.offer.IsEmpty()) return false;
  // Read by FillTradeRow, which then starts the row at 0 again; stepping the amount clears the
  // flag.
  slot.sent = 1;
  UITradeOffers::WriteTradeSlot(*row, slot);
  return true;
}

// Sends a making request for conversion rows and scrolls alike. Without the definition, the
// player's unit or the inventory it returns without sending anything.
void SendMaking(int32_t makingNo, int32_t count) {
  SItemMakingInfo info;
  SMakingRequest request;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(info, makingNo) ||
      !UITradeOffers::BuildConvertRequest(info, request, count)) {
    return;
  }
  Kt::Stream packet(kConvertPacket, 1);
  // The push order is the packet's layout: the 13-byte request first, then two default positions.
  packet.Push(request);
  packet.Push(SItemPos());
  packet.Push(SItemPos());
  UIScriptServices().SendPacket(packet);
}

}  // namespace

namespace UITradeForms {

void Register(lua_State* L) {
  lua_tinker::def(L, "UpdateItem_Convert", &UpdateItem_Convert);
  lua_tinker::def(L, "UpdateSoulStoneTrade", &UpdateSoulStoneTrade);
  lua_tinker::def(L, "SetItem_ConvertLocation", &SetItem_ConvertLocation);
  lua_tinker::def(L, "SetSoulStoneTradeLocation", &SetSoulStoneTradeLocation);
  lua_tinker::def(L, "SendItem_Convert", &SendItem_Convert);
  lua_tinker::def(L, "SendSoulStoneTrade", &SendSoulStoneTrade);
  lua_tinker::def(L, "UpdateTradeUnselingScroll", &UpdateTradeUnselingScroll);
  lua_tinker::def(L, "SendTradeUnsealingScroll", &SendTradeUnsealingScroll);
}

void UpdateItem_Convert() { UpdateTradeForm(kConvertForm); }
void UpdateSoulStoneTrade() { UpdateTradeForm(kSoulStoneForm); }
void SetItem_ConvertLocation(int32_t location) { SetTradeFormLocation(kConvertForm, location); }
void SetSoulStoneTradeLocation(int32_t location) { SetTradeFormLocation(kSoulStoneForm, location); }

void SendItem_Convert(lwUIWnd row) {
  TradeSlot<SConvertOffer> slot;
  if (TakeRowTrade(row, slot)) SendMaking(slot.offer.makingNo, slot.amount);
}

void SendSoulStoneTrade(lwUIWnd row) {
  TradeSlot<SSoulStoneOffer> slot;
  SSoulStoneRequest request;
  // TakeRowTrade has to stay on the left: it fills the slot from which the request is built.
  if (!TakeRowTrade(row, slot) || !UITradeOffers::BuildSoulStoneRequest(slot.offer, request, slot.amount)) return;
  Kt::Stream packet(kSoulStonePacket, 1);
  packet.Push(request);
  packet.Push(SItemPos());
  packet.Push(SItemPos());
  UIScriptServices().SendPacket(packet);
}

void UpdateTradeUnselingScroll(lwUIWnd view, int32_t count) {
  XUI::CXUI_Wnd* window = view.GetWnd();
  if (window == nullptr) return;
  // Widened so that a large count cannot overflow: 4 scrolls show 12, and 1000000000 show
  // 3000000000, which no longer fits 32 bits.
  SetChildText(window, L"SFRM_COUL_COUNT", std::to_wstring(static_cast<int64_t>(count) * kUnsealingScrollPrice));
  SetChildText(window, L"SFRM_SCROLL_COUNT", std::to_wstring(count));
  for (const wchar_t* id : {L"BTN_INC_COUNT", L"BTN_DEC_COUNT", L"BTN_OK"}) {
    // Each button carries the count as 4 bytes of custom data, so all three have to be rewritten
    // whenever the count changes.
    if (XUI::CXUI_Wnd* button = window->GetControl(id)) button->SetCustomData(&count, sizeof count);
  }
}

void SendTradeUnsealingScroll(int32_t count) {
  if (count > 0) SendMaking(kUnsealingScrollMaking, count);
}

}  // namespace UITradeForms
