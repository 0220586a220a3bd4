/*
 * Builds the two cash shop tooltips, one for a package with its prices and one for a gift. Both
 * read the offer's index from the slot's custom data, ask the shop for the offer, gather the text
 * item by item, add description, class limit and set, and then take the price from the chosen
 * period control. The package form is also used as a measuring tool on the way, so its text is
 * provisional until the final VSetText. Neither form is activated when the offer can't be read.
 */
#include "client/features/tooltips/CashShopToolTip.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/QdError.h"
#include "client/features/tooltips/ICashShopOffers.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/SetItemText.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

const wchar_t* const kCashPackageForm = L"TOOLTIP_PACKAGEITEM";
const wchar_t* const kGiftForm = L"TOOLTIP2";
const wchar_t* const kSlotPrefix = L"FRM_ITEM_SLOT";
constexpr int32_t kMeasureWidth = 600;
constexpr int32_t kLeastWidth = 230;
constexpr int32_t kWidthMargin = 25;
constexpr int32_t kSlotAboveBottom = 14;
constexpr uint8_t kGiftOwnCount = 4;
const wchar_t* const kIndent = L"        ";

// The 28 bytes of a period choice; the fields between are not read.
struct SPriceChoice {
  int32_t period = 0;
  uint32_t price = 0;
  uint32_t discountPrice = 0;
  bool discount = false;
  uint8_t priceType = 0;

  // With price 500 and discountPrice 400 this gives 400 when discount is set, otherwise 500.
  uint32_t Value() const { return discount ? discountPrice : price; }
};
constexpr size_t kPriceBytes = 28;

template <typename T>
T ValueAt(const std::vector<uint8_t>& bytes, size_t at) {
  // Copying the bytes avoids reading through a cast pointer, which alignment and aliasing rules
  // would not allow for every offset and type.
  T value{};
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

bool ReadPriceChoice(const XUI::CXUI_Wnd* control, SPriceChoice& out) {
  std::vector<uint8_t> bytes;
  // The size check covers the fixed offsets below, the last of which is byte 27. On false, out is
  // left untouched.
  if (control == nullptr || !control->GetCustomDataVector(bytes) || bytes.size() < kPriceBytes) return false;
  out.period = ValueAt<int32_t>(bytes, 0);
  out.price = ValueAt<uint32_t>(bytes, 4);
  out.discountPrice = ValueAt<uint32_t>(bytes, 8);
  out.discount = bytes[24] != 0;
  out.priceType = bytes[27];
  return true;
}

const XUI::CXUI_Wnd* DayOfParent(const XUI::CXUI_Wnd& slot) {
  return slot.Parent() != nullptr ? slot.Parent()->GetControl(L"FRM_DAY") : nullptr;
}

// The first checked of the slot's three period buttons.
const XUI::CXUI_Wnd* CheckedDay(const XUI::CXUI_Wnd& slot) {
  for (const wchar_t* id : {L"FRM_DAY0", L"FRM_DAY1", L"FRM_DAY2"}) {
    const auto* button = dynamic_cast<const XUI::CXUI_CheckButton*>(slot.GetControl(id));
    if (button != nullptr && button->GetCheckState()) return button;
  }
  return nullptr;
}

std::wstring UnitText(int32_t shopType) {
  // Only shop types 0 and 1 have a unit; any other one raises a message box and yields an empty
  // text.
  if (shopType == 0) return TTW(403062);
  if (shopType == 1) return TTW(1819);
  _QdMessageBox("lwCashShop::MakeBuyValueStr", "Unknown shop type");
  return std::wstring();
}

bool ReadOffer(const XUI::CXUI_Wnd* slot, const ICashShopOffers& shop, SCashShopItemInfo& info) {
  int32_t index = 0;
  // At least four bytes must be there, and only the first four are taken as the offer index.
  if (slot == nullptr || slot->GetCustomDataSize() < sizeof index || !slot->CopyCustomDataTo(&index, sizeof index)) {
    return false;
  }
  // Offer indexes start at 1, so 0 and negative values are refused before the shop is asked.
  return index >= 1 && shop.GetItemInfo(index, info);
}

int32_t MeasuredWidth(XUI::CXUI_Wnd& form, const std::wstring& text) {
  // This replaces the form's text, because the style text is what gets measured. Callers must set
  // the real text again afterwards.
  form.VSetText(text);
  return Qd2DString::CalcTextSize(form.StyleText(), kMeasureWidth, false).x;
}

void ApplyWidthRule(XUI::CXUI_Wnd& form, const std::wstring& name) {
  // The form is first widened to 600 for measuring, then fitted: a name 190 wide needs 215 and
  // gets the least width of 230, one 300 wide gets 325.
  form.SetSize(kMeasureWidth, form.Height(), true);
  const int32_t width = MeasuredWidth(form, TTW(40002) + name) + kWidthMargin;
  form.SetSize(width > kLeastWidth ? width : kLeastWidth, form.Height(), true);
}

std::wstring ItemName(const CItemDef& def) {
  std::wstring name;
  Kt::TSingleton<CTableDataManager>::Instance().GetDefString(def.GetNameNo(), name);
  return name;
}

// What the package's equipment adds: its extra abilities (not for priced
// packages), its class limit and, once, its set.
struct SEquipTexts {
  std::set<std::wstring> classes;
  std::wstring set;
};

// Adds the extra abilities straight to text, but only collects class limits and the set in equip,
// so that AppendDescriptionAndClasses can place them after the description. Items that can't be
// equipped add nothing.
void AppendEquipTexts(int32_t itemNo, int32_t displayKind, bool setPieces, const CItemDef& def, std::wstring& text,
                      SEquipTexts& equip) {
  if (!def.CanEquip()) return;
  // A temporary item with just a number and a count stands in for a real one, as the text makers
  // below take an item and not only its definition.
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(def.GetMaxAmount());
  if (displayKind != SCashShopItemInfo::kPricedPackage) {
    std::wstring extra;
    MakeExtraAbilText(item, &def, extra);
    if (!extra.empty()) text += L"\n" + TTW(40020) + TTW(40051) + extra;
  }
  std::wstring classes;
  // Either of the bits 0x4 and 0x8 selects the pet level limit; with both clear the class limit is
  // written.
  if ((def.GetAbil(5005) & 0xC) != 0) {
    AppendPetLevelLimitText(def, classes);
  } else {
    MakeClassLimitText(&def, classes);
  }
  if (!classes.empty()) equip.classes.insert(classes);
  // The first item that yields a set text fills it, and later items are not asked again.
  if (equip.set.empty()) AppendSetItemText(item, def, false, equip.set, setPieces);
}

void AppendDescriptionAndClasses(const SCashShopItemInfo& info, const SEquipTexts& equip, std::wstring& text) {
  text += L"\n" + TTW(1892) + TTW(40051) + L"\n" + info.description + L"\n";
  // Only one class text is shown. The set is sorted, so this is the lowest in character order, not
  // necessarily that of the first item.
  if (!equip.classes.empty()) text += L"\n" + TTW(1896) + TTW(40051) + L"\n" + *equip.classes.begin() + L"\n";
  text += equip.set;
}

// The package's prices item by item; all dropped (sum 0) when one item is
// not sold alone.
struct SPackagePrices {
  std::vector<uint32_t> prices;
  // 64 bits wide because the prices are 32-bit: two of 3,000,000,000 already exceed that range.
  uint64_t sum = 0;
};

SPackagePrices PackagePrices(const SCashShopItemInfo& info, const XUI::CXUI_Wnd* day, const ICashShopOffers& shop) {
  SPackagePrices out;
  SPriceChoice choice;
  if (!ReadPriceChoice(day, choice)) return out;
  for (const auto& entry : info.package) {
    const uint32_t price = shop.GetSingleItemPrice(entry.first, choice.priceType, choice.period, choice.discount);
    // Returning a fresh object discards the prices gathered so far, so a non-zero sum guarantees
    // one price for each package entry.
    if (price == 0) return SPackagePrices();
    out.prices.push_back(price);
    out.sum += price;
  }
  return out;
}

void HideItemSlots(XUI::CXUI_Wnd& form, XUI::CXUI_Builder& builder) {
  for (int32_t n = 0; n < builder.CountY(); ++n) {
    if (XUI::CXUI_Wnd* slot = form.GetControl(kSlotPrefix + std::to_wstring(n))) slot->VVisible(false);
  }
}

// The next item slot shows the item's icon just above the form's bottom;
// a sheet that does not load leaves the slot shown without a picture.
bool ShowItemSlot(XUI::CXUI_Wnd& form, int32_t k, int32_t itemNo, const std::wstring& text) {
  XUI::CXUI_Wnd* slot = form.GetControl(kSlotPrefix + std::to_wstring(k));
  std::wstring path;
  XUI::SUVInfo cells;
  // A package with more items than the form has slots ends here with false, and the item is listed
  // without an icon.
  if (slot == nullptr || !UIScriptServices().ItemIconRow(itemNo, path, cells)) return false;
  slot->VVisible(true);
  XUI::SUVInfo uv = slot->UVInfo();
  // Only the index comes from the icon's cells; the slot keeps the rest of its own UV data.
  uv.Index = cells.Index;
  slot->SetUVInfo(uv);
  slot->SetDefaultImgName(path);
  // The form gets the text gathered so far before its height is read, which puts the icon level
  // with the line about to be added.
  form.VSetText(text);
  slot->VSetLocation(POINT2(slot->Location().x, form.Height() - kSlotAboveBottom), true);
  return true;
}

void AppendPriceBlock(const SPriceChoice& choice, const std::wstring& unit, bool priced, uint64_t sum,
                      std::wstring& text) {
  text += L"\n" + TTW(1893) + TTW(40051) + L"\n";
  if (priced) {
    // A priced package with a sum shows that sum first and the package price after it; without a
    // sum only the package price follows the blank.
    if (sum != 0) {
      text += TTW(89999) + TTW(5201) + L" " + std::to_wstring(sum) + L" " + unit + TTW(40021) + L"\n" + TTW(5202);
    }
    text += L" ";
  }
  text += std::to_wstring(choice.Value()) + L" " + unit + L"\n";
}

}  // namespace

void MakeBuyValueStr(XUI::CXUI_Wnd* slot, POINT3INT position, const ICashShopOffers& shop) {
  SCashShopItemInfo info;
  if (!ReadOffer(slot, shop, info)) return;
  // Activated before any text is gathered, since measuring and the item slots both need the form.
  XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().Activate(kCashPackageForm, false, L"");
  if (form == nullptr) return;
  std::wstring text = TTW(40002) + info.name + TTW(40011) + L"\n\n";
  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(form->GetControl(L"BLD_ITEM_SLOT"));
  // All slots start hidden, so only those that ShowItemSlot fills for this offer are seen.
  if (builder != nullptr) HideItemSlots(*form, *builder);
  ApplyWidthRule(*form, info.name);
  const XUI::CXUI_Wnd* day = DayOfParent(*slot);
  std::wstring unit;
  SPackagePrices prices;
  if (day != nullptr) {
    unit = UnitText(shop.GetShopType());
    // Item prices are looked up only through the parent's FRM_DAY control; without it the sum
    // stays 0 and no item prices are written.
    prices = PackagePrices(info, day, shop);
  }
  const bool priced = info.displayKind == SCashShopItemInfo::kPricedPackage;
  SEquipTexts equip;
  int32_t filled = 0;
  for (size_t i = 0; i < info.package.size(); ++i) {
    const auto& [itemNo, count] = info.package[i];
    const CItemDef* def = FindItemDef(itemNo);
    if (def == nullptr) continue;
    // A package of one item gets no icon. The counter moves only on success, so icons fill the
    // slots without gaps: if the first item has none, the second takes slot 0.
    if (builder != nullptr && info.package.size() > 1 && ShowItemSlot(*form, filled, itemNo, text)) ++filled;
    const std::wstring line = ItemName(*def) + L" x " + std::to_wstring(count) + TTW(50413);
    if (priced) {
      const std::wstring indented = kIndent + line;
      text += indented;
      // The form only ever grows here, so the width set for the offer's name remains the minimum.
      // The measured line left in the form is overwritten later.
      const int32_t needed = MeasuredWidth(*form, indented) + kWidthMargin;
      if (form->Width() < needed) form->SetSize(needed, form->Height(), true);
      text += L"\n";
      if (prices.sum != 0) {
        // The index counts package entries, including those skipped for want of a definition,
        // which keeps it in step with the price list.
        text += TTW(89999) + kIndent + std::to_wstring(prices.prices[i]) + L" " + unit + TTW(40021);
      }
      text += L"\n\n";
    } else {
      text += line + L"\n";
    }
    AppendEquipTexts(itemNo, info.displayKind, !priced, *def, text, equip);
  }
  AppendDescriptionAndClasses(info, equip, text);
  if (day == nullptr) day = CheckedDay(*slot);
  SPriceChoice choice;
  // An unreadable period choice drops only the price block; the rest of the tooltip still appears.
  if (ReadPriceChoice(day, choice)) AppendPriceBlock(choice, unit, priced, prices.sum, text);
  form->VSetText(text);
  form->VSetLocation3(position, true);
  form->VVisible(true);
}

// The gift form has no icons or item prices, so its text is finished before the form is activated.
void MakeBuyValueStr(XUI::CXUI_Wnd* slot, POINT3INT position, uint8_t giftKind, int32_t giftCount,
                     const ICashShopOffers& shop) {
  SCashShopItemInfo info;
  if (!ReadOffer(slot, shop, info)) return;
  const bool ownCount = giftKind == kGiftOwnCount;
  std::wstring text = TTW(40002) + info.name + TTW(40011) + L"\n\n";
  SEquipTexts equip;
  for (const auto& [itemNo, count] : info.package) {
    const CItemDef* def = FindItemDef(itemNo);
    if (def == nullptr) continue;
    // Gift kind 4 puts giftCount in place of every entry's count: with giftCount 3, an entry of 10
    // shows 3, while other kinds show 10.
    const int32_t shown = ownCount ? giftCount : count;
    text += ItemName(*def) + L" x " + std::to_wstring(shown) + TTW(50413) + L"\n";
    AppendEquipTexts(itemNo, info.displayKind, true, *def, text, equip);
  }
  AppendDescriptionAndClasses(info, equip, text);
  const XUI::CXUI_Wnd* day = DayOfParent(*slot);
  if (day == nullptr) day = CheckedDay(*slot);
  SPriceChoice choice;
  if (ReadPriceChoice(day, choice)) {
    text += L"\n" + TTW(1893) + TTW(40051) + L"\n" + std::to_wstring(choice.Value()) + L" " +
            UnitText(shop.GetShopType()) + L"\n";
  }
  XUI::CXUI_Wnd* form = XUI::CXUI_Manager::Instance().Activate(kGiftForm, false, L"");
  if (form == nullptr) return;
  // Must come before VSetText, because measuring the name overwrites the form's text.
  ApplyWidthRule(*form, info.name);
  form->VSetText(text);
  form->VSetLocation3(position, true);
  form->VVisible(true);
}
