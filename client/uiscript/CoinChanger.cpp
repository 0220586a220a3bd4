/*
 * Fills the slots of the coin changer window and sends the player's purchase to the server. There
 * are two ways through it: FillFromStore shows the goods of the open store and SendBuyCoinItem
 * buys one, while GetCoinChangerResNo shows making recipes and SendCoinMaking requests one.
 * Filling stores an item number as custom data on each slot's button, SelectCoinItem copies it to
 * the window, and SendBuyCoinItem reads it from there. SendCoinMaking is handed its item number
 * and looks it up in the recipe table, so the table has to be filled first. Register makes four of
 * these functions callable from Lua.
 */
#include "client/uiscript/CoinChanger.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemBagRows.h"
#include "client/uiscript/UIOpenStore.h"
#include "rules/items/SItemPos.h"
#include "rules/store/QdStore.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

// The object is created on the first call and shared by all callers, so a warn handler set through
// one reference is seen by WarnTooFewCoins.
CoinChangerSeams& CoinChangerSeams::Get() {
  static CoinChangerSeams seams;
  return seams;
}

UIOpenStore& UIOpenStore::Get() {
  static UIOpenStore open;
  return open;
}

namespace coinchanger {

namespace {

constexpr uint16_t kStoreBuyPacket = 14203;
constexpr uint16_t kItemMakingPacket = 14501;
constexpr uint8_t kPayWithCoins = 1;
constexpr int32_t kCoinMakingTypeMask = 4;
// The slot text's buffer, its terminator included.
constexpr size_t kSlotTextUnits = 255;
constexpr const wchar_t* kWindowID = L"SFRM_COIN_CHANGER";
// The slots a selection unticks, whatever the builder's count.
constexpr int32_t kSelectableSlots = 8;

// The slot frame i and the three controls of one slot.
struct SSlot {
  XUI::CXUI_Wnd* frame = nullptr;
  XUI::CXUI_Wnd* text = nullptr;
  XUI::CXUI_Wnd* icon = nullptr;
  XUI::CXUI_Wnd* button = nullptr;
};

std::wstring SlotID(int32_t i) { return L"FRM_ITEM_VAL" + std::to_wstring(i); }

// A null frame gives a slot with every pointer null, so callers have to check the controls before
// using them.
SSlot SlotOf(XUI::CXUI_Wnd* frame) {
  SSlot slot;
  slot.frame = frame;
  if (frame == nullptr) return slot;
  slot.text = frame->GetControl(L"SFRM_TEXT");
  slot.icon = frame->GetControl(L"ICN_ITEM_ICON");
  slot.button = frame->GetControl(L"CBTN_SELECT_ITEM");
  return slot;
}

// Null covers three cases at once: no window, no such control, or a control of another type.
// Callers need just one check.
XUI::CXUI_Builder* BuilderOf(XUI::CXUI_Wnd* window) {
  return window != nullptr ? dynamic_cast<XUI::CXUI_Builder*>(window->GetControl(L"BLD_ITEM_VAL")) : nullptr;
}

void SetItemNo(XUI::CXUI_Wnd* window, int32_t itemNo) {
  if (window != nullptr) window->SetCustomData(&itemNo, sizeof itemNo);
}

// Reads back the same four bytes that SetItemNo stores. 0 stands for a null window and for data
// that cannot be copied, so 0 must never be a real item number.
int32_t ItemNoOf(const XUI::CXUI_Wnd* window) {
  int32_t itemNo = 0;
  if (window == nullptr || !window->CopyCustomDataTo(&itemNo, sizeof itemNo)) return 0;
  return itemNo;
}

// True when the slot's button was ticked (and is now unticked).
bool Untick(XUI::CXUI_Wnd* frame) {
  auto* button = frame != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(frame->GetControl(L"CBTN_SELECT_ITEM"))
                                  : nullptr;
  if (button == nullptr || !button->GetCheckState()) return false;
  button->SetCheckState(false);
  return true;
}

const CItemDef* ItemDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

// The price and its label, cut to the slot text's buffer on a character
// boundary.
std::wstring PriceText(int32_t price) {
  std::wstring text = std::to_wstring(price) + L"\n" + TTW(kPriceLabelText);
  // At most 254 units are kept, leaving one for the terminator. Where wchar_t has two bytes, a cut
  // may fall inside a surrogate pair; if the last kept unit is the first half of one, it is
  // dropped too and 253 remain.
  if (text.size() >= kSlotTextUnits) {
    size_t keep = kSlotTextUnits - 1;
    if (sizeof(wchar_t) == 2 && keep > 0 && text[keep - 1] >= 0xD800 && text[keep - 1] <= 0xDBFF) --keep;
    text.resize(keep);
  }
  return text;
}

// The coins over the bag containers; -1 without a unit or inventory.
int32_t PlayerCoins() {
  CUnit* unit = UIScriptServices().PlayerUnit();
  if (unit == nullptr || unit->GetInven() == nullptr) return -1;
  return unit->GetInven()->GetTotalCountInBags(kCoinItemNo);
}

void WarnTooFewCoins() {
  if (CoinChangerSeams::Get().warn) CoinChangerSeams::Get().warn(kTooFewCoinsText);
}

bool EnoughCoins(int32_t price) {
  const int32_t coins = PlayerCoins();
  // A missing unit or inventory fails without a warning, as the coins are unknown rather than too
  // few. A count of 0 is refused with a warning even when the price is 0.
  if (coins < 0) return false;
  if (coins == 0 || coins < price) {
    WarnTooFewCoins();
    return false;
  }
  return true;
}

// Uses all three controls unchecked, so the caller must pass a complete slot.
void FillGoodsSlot(const SSlot& slot, const tagTblDefStore* goods) {
  if (goods == nullptr) {
    slot.text->SetPlainText(std::wstring());
    // Clearing the button's data matters as much as clearing the text: a press on the empty slot
    // then finds no item number and selects nothing.
    slot.icon->ClearCustomData();
    slot.button->ClearCustomData();
    return;
  }
  slot.text->SetPlainText(PriceText(QdStore::GoodsCoin(*goods)));
  const int32_t itemNo = QdStore::GoodsItemNo(*goods);
  const CItemDef* def = ItemDefOf(itemNo);
  if (def == nullptr) return;
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(static_cast<uint16_t>(def->GetAbil(5014)));
  // A period of 0 means the item has no time limit, and its use time is left unset.
  const int32_t period = goods->m45[0];
  if (period != 0) item.SetUseTime(goods->m44, static_cast<uint32_t>(period));
  lwUIWnd(slot.icon).SetCustomDataAsSItem(item);
  SetItemNo(slot.button, itemNo);
}

// One recipe's slot; the recipe is all zero when none was left.
void FillRecipeSlot(const SSlot& slot, const SCoinRecipe& recipe, bool hasRecipe) {
  if (slot.text != nullptr) slot.text->SetPlainText(hasRecipe ? PriceText(recipe.needCount) : std::wstring());
  if (slot.icon != nullptr) {
    QdBase_Item item;
    if (const CItemDef* def = ItemDefOf(recipe.resultItemNo)) {
      item.SetItemNo(recipe.resultItemNo);
      // Equipment shows the number the recipe yields; other items take their count from the
      // definition. Without a definition the icon is given a default item in place of the one it
      // held.
      item.SetCount(static_cast<uint16_t>(def->CanEquip() ? recipe.resultCount : def->GetAbil(5014)));
    }
    lwUIWnd(slot.icon).SetCustomDataAsSItem(item);
    if (recipe.resultCount != 0) slot.icon->SetPlainText(std::to_wstring(recipe.resultCount));
  }
  SetItemNo(slot.button, recipe.resultItemNo);
}

// Only the first material and the first result are read; further ones in the making info play no
// part in this window.
SCoinRecipe RecipeOf(int32_t makingNo, const SItemMakingInfo& info) {
  SCoinRecipe recipe;
  recipe.needItemNo = info.kMaterials.m0[0];
  recipe.needCount = itembag::CountAt(info.kMaterialCounts, 0);
  recipe.resultItemNo = info.kResults[0].m0[0];
  recipe.resultCount = itembag::CountAt(info.kResultCounts[0], 0);
  recipe.makingNo = makingNo;
  return recipe;
}

void Send(const Kt::Stream& packet) { UIScriptServices().SendPacket(packet); }

}  // namespace

// Keyed by the result's item number, which is what SendCoinMaking searches for. The table lasts as
// long as the program and holds the recipes of the latest fill.
std::map<int32_t, SCoinRecipe>& RecipeTable() {
  static std::map<int32_t, SCoinRecipe> recipes;
  return recipes;
}

void FillFromStore() {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(kWindowID, false, std::wstring());
  XUI::CXUI_Builder* builder = BuilderOf(window);
  if (builder == nullptr) return;
  const QdStore* store = UIOpenStore::Find();
  const int32_t slots = builder->CopyCount();
  for (int32_t i = 0; i < slots; ++i) {
    const SSlot slot = SlotOf(window->GetControl(SlotID(i)));
    if (slot.text == nullptr || slot.icon == nullptr || slot.button == nullptr) continue;
    tagTblDefStore goods;
    // GetGoodsAt returns 0 on success. With no open store, or fewer goods than slots, the
    // remaining slots are emptied instead of keeping old goods.
    const bool has = store != nullptr && store->GetGoodsAt(static_cast<size_t>(i), goods) == 0;
    FillGoodsSlot(slot, has ? &goods : nullptr);
  }
}

// Removes the ticks only; the item number held by the window is left as it is.
void ClearSelection(XUI::CXUI_Wnd* window) {
  XUI::CXUI_Builder* builder = BuilderOf(window);
  if (builder == nullptr) return;
  const int32_t slots = builder->CopyCount();
  for (int32_t i = 0; i < slots; ++i) Untick(window->GetControl(SlotID(i)));
}

// The result is 0 on every path, so it says nothing about success; the work lies in filling the
// slots and the recipe table.
int32_t GetCoinChangerResNo(lwUIWnd window) {
  if (window.GetWnd() == nullptr) return 0;
  CItemMakingDefMgr::CONT_MAKING_INFO makings;
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfoList(kCoinMakingTypeMask,
                                                                                          makings)) {
    return 0;
  }
  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(window.GetControl("BLD_ITEM_VAL").GetWnd());
  if (builder == nullptr) return 0;
  std::map<int32_t, SCoinRecipe>& table = RecipeTable();
  // Cleared only after all the checks have passed, so a call that returns early leaves the earlier
  // recipes in place.
  table.clear();
  auto cursor = makings.begin();
  const int32_t slots = builder->CopyCount();
  for (int32_t i = 0; i < slots; ++i) {
    const std::string id = "FRM_ITEM_VAL" + std::to_string(i);
    XUI::CXUI_Wnd* frame = window.GetControl(id.c_str()).GetWnd();
    // The cursor moves only for slots that have a frame, so a missing one does not lose a recipe:
    // with frames 0 and 2 present, they show the first and second recipes.
    if (frame == nullptr) continue;
    SCoinRecipe recipe;
    const bool hasRecipe = cursor != makings.end();
    if (hasRecipe) {
      recipe = RecipeOf(cursor->first, cursor->second);
      // emplace does not overwrite: if two recipes yield the same item, the table keeps the first.
      // Recipes beyond the last slot are not entered at all.
      table.emplace(recipe.resultItemNo, recipe);
      ++cursor;
    }
    FillRecipeSlot(SlotOf(frame), recipe, hasRecipe);
  }
  return 0;
}

void SelectCoinItem(lwUIWnd button) {
  XUI::CXUI_Wnd* pressed = button.GetWnd();
  if (pressed == nullptr) return;
  const int32_t itemNo = ItemNoOf(pressed);
  if (itemNo == 0) return;
  // The button sits in a slot frame and the frame in the window, hence two steps up.
  XUI::CXUI_Wnd* window = pressed->Parent() != nullptr ? pressed->Parent()->Parent() : nullptr;
  // Only the first ticked button of the first eight slots, builder or not.
  for (int32_t i = 0; window != nullptr && i < kSelectableSlots; ++i) {
    if (Untick(window->GetControl(SlotID(i)))) break;
  }
  // Ticked after the loop, because the pressed button may be the one the loop has just unticked.
  // SetItemNo below accepts a null window.
  if (auto* check = dynamic_cast<XUI::CXUI_CheckButton*>(pressed)) check->SetCheckState(true);
  SetItemNo(window, itemNo);
}

void SendBuyCoinItem(lwUIWnd window) {
  XUI::CXUI_Wnd* wnd = window.GetWnd();
  // ItemNoOf accepts null, so reading the number before the window is checked does no harm.
  const int32_t itemNo = ItemNoOf(wnd);
  if (wnd == nullptr || itemNo <= 0) return;
  const QdStore* store = UIOpenStore::Find();
  tagTblDefStore goods;
  // The goods are looked up again at the moment of buying, so the price checked is that of the
  // store open now, not the one shown in the slot. GetGoods returns 0 on success.
  if (store == nullptr || store->GetGoods(itemNo, goods) != 0) return;
  if (!EnoughCoins(QdStore::GoodsCoin(goods))) return;
  ClearSelection(wnd);
  // The types pushed decide how many bytes each field takes, so the casts and the order are part
  // of the packet's layout.
  Kt::Stream packet;
  packet.Push(kStoreBuyPacket);
  packet.Push(store->GetGuid());
  packet.Push(static_cast<uint8_t>(store->GetType()));
  packet.Push(kPayWithCoins);
  packet.Push(itemNo);
  packet.Push(static_cast<int32_t>(1));
  Send(packet);
}

void SendCoinMaking(int32_t itemNo) {
  if (itemNo <= 0) return;
  const int32_t coins = PlayerCoins();
  if (coins < 0) return;
  if (coins == 0) {
    WarnTooFewCoins();
    return;
  }
  // Without a recipe both are 0: the server answers the request.
  const auto found = RecipeTable().find(itemNo);
  const SCoinRecipe recipe = found != RecipeTable().end() ? found->second : SCoinRecipe{};
  // Without a recipe the needed count is 0, so one coin is enough to pass and the packet goes out
  // with making number 0.
  if (coins < recipe.needCount) {
    WarnTooFewCoins();
    return;
  }
  Kt::Stream packet;
  packet.Push(kItemMakingPacket);
  packet.Push(static_cast<int32_t>(1));
  packet.Push(static_cast<uint32_t>(0));
  packet.Push(static_cast<uint32_t>(recipe.makingNo));
  packet.Push(static_cast<int32_t>(1));
  packet.Push(static_cast<uint8_t>(0));
  // Both item positions are sent as null data; the fields must still be there to keep the packet's
  // length.
  packet.Push(SItemPos::NullData());
  packet.Push(SItemPos::NullData());
  Send(packet);
}

// Scripts call these functions by the quoted names, so renaming one here breaks the scripts that
// use it.
void Register(lua_State* L) {
  lua_tinker::def(L, "GetCoinChangerResNo", &GetCoinChangerResNo);
  lua_tinker::def(L, "SelectCoinItem", &SelectCoinItem);
  lua_tinker::def(L, "SendBuyCoinItem", &SendBuyCoinItem);
  lua_tinker::def(L, "SendCoinMaking", &SendCoinMaking);
}

}  // namespace coinchanger

std::vector<std::string> CoinChangerSeams::NeutralEntries() const { return NEUTRAL_ENTRIES_OF(CoinChangerSeams, warn); }

NEUTRAL_TABLE(CoinChangerSeams, "CoinChangerSeams", [] { return CoinChangerSeams::Get().NeutralEntries(); });

std::vector<std::string> UIOpenStore::NeutralEntries() const { return NEUTRAL_ENTRIES_OF(UIOpenStore, store); }

NEUTRAL_TABLE(UIOpenStore, "UIOpenStore", [] { return UIOpenStore::Get().NeutralEntries(); });
