// The market's list lines: icons, texts, names, prices and the exchange
// rate of a currency article.
#include <cmath>
#include <cstdio>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/VendorWindows.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwMarket.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/MoneyParts.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

// Counts the whole text of a name line, with the colour tag and the grade label in front.
constexpr size_t kMaxNameText = 259;

// Rarity grade -2 and -1 have texts of their own; grade g the g-th.
std::pair<int32_t, int32_t> GradeTexts(int32_t iGrade) {
  // The first number is the colour text and the second the label. Grade 2 gives 4111 and 50302.
  // For -2 and -1 the colour numbers still follow the row of 4109, but the labels 50401 and 50400
  // lie outside the row of 50300, hence the two cases.
  if (iGrade == -2) return {4107, 50401};
  if (iGrade == -1) return {4108, 50400};
  return {4109 + iGrade, 50300 + iGrade};
}

}  // namespace

void lwMarket::SetLineItemIcon(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, const QdBase_Item& kItem) {
  SetItemIconWithCount(pkLine, kChild, kItem);
  XUI::CXUI_Wnd* pkIcon = FindChild(pkLine, kChild);
  // Sets the image by item number in addition to the icon and count set above; a child that is not
  // an image skips this step.
  if (auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(pkIcon)) UIItemUseGlobals::SetItemIconImage(*pkImage, kItem.ItemNo(), 1.0f);
}

// For lines that know only an item number: a temporary item with a count of 1 takes the same path
// as a real one.
void lwMarket::SetLineItemIconByNo(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, int32_t iItemNo) {
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(1);
  SetLineItemIcon(pkLine, kChild, kItem);
}

void lwMarket::SetLineText(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, const std::wstring& kText, bool bFit) {
  XUI::CXUI_Wnd* pkWnd = FindChild(pkLine, kChild);
  if (pkWnd == nullptr) return;
  if (!bFit) {
    pkWnd->VSetText(kText);
    return;
  }
  // Leaves 10 units of the width free, so a field 200 wide fits its text to 190 and ends a
  // shortened one with dots.
  SetFitTextToWnd(pkWnd, kText, L"...", pkWnd->Width() - 10);
}

// Shows the value in the frame of its kind of money and hides the other, as a line may be filled
// again with the other kind. If the matching frame is missing or the kind is neither 0 nor 1, both
// frames stay as they are.
void lwMarket::SetLineMoney(XUI::CXUI_Wnd* pkLine, const std::wstring& kMoneyFrame, const std::wstring& kCashFrame,
                            uint8_t byMoneyKind, int64_t i64Value) {
  XUI::CXUI_Wnd* pkMoney = FindChild(pkLine, kMoneyFrame);
  XUI::CXUI_Wnd* pkCash = FindChild(pkLine, kCashFrame);
  if (byMoneyKind == 0 && pkMoney != nullptr) {
    const MoneyParts kParts = MoneyParts::Split(i64Value);
    SetChildText(pkMoney, L"FRM_GOLD", std::to_wstring(kParts.gold));
    SetChildText(pkMoney, L"FRM_SILVER", std::to_wstring(kParts.silver));
    SetChildText(pkMoney, L"FRM_COPPER", std::to_wstring(kParts.copper));
    pkMoney->VVisible(true);
    if (pkCash != nullptr) pkCash->VVisible(false);
  }
  if (byMoneyKind == 1 && pkCash != nullptr) {
    pkCash->VSetText(std::to_wstring(i64Value));
    pkCash->VVisible(true);
    if (pkMoney != nullptr) pkMoney->VVisible(false);
  }
}

void lwMarket::SetLineItemName(XUI::CXUI_Wnd* pkLine, const std::wstring& kChild, const QdBase_Item& kItem,
                               bool bFit, bool bLineBreak) {
  const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
  // The text from before stays in place for an item without a definition.
  if (pkDef == nullptr) return;
  const int32_t iGrade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(kItem);
  const auto [iColourText, iLabelText] = GradeTexts(iGrade);
  std::wstring kName;
  MakeItemName(kItem.ItemNo(), kItem.EnchantInfo(), kName);
  std::wstring kText = L"{C=" + TTW(iColourText) + L"/}";
  // Items of type 4 show their name without a grade label, though still in the grade's colour.
  if (!pkDef->IsType(4)) kText += L"[" + TTW(iLabelText) + L"]" + (bLineBreak ? L"\n" : L" ");
  kText += kName;
  // Cuts from the end, so the colour tag and the label in front stay and the name loses its last
  // characters.
  if (kText.size() > kMaxNameText) kText.resize(kMaxNameText);
  SetLineText(pkLine, kChild, kText, bFit);
}

void lwMarket::HideLineBgTypes(XUI::CXUI_Wnd* pkLine) {
  ShowChild(pkLine, L"FRM_ITEM_BGTYPE1", false);
  ShowChild(pkLine, L"FRM_ITEM_BGTYPE2", false);
}

// Scales the pair so that the smaller side becomes 1: count 100 at price 250 gives 1 to 2.5, count
// 300 at price 100 gives 3 to 1. Equal values are answered first, so two zeros give 1 to 1, while
// a single zero gives no rate and is never divided by.
std::optional<std::pair<float, float>> lwMarket::CalcExchangeRate(int64_t i64Count, int64_t i64Price) {
  if (i64Count == i64Price) return std::make_pair(1.0f, 1.0f);
  if (i64Count == 0 || i64Price == 0) return std::nullopt;
  if (i64Count < i64Price) return std::make_pair(1.0f, static_cast<float>(i64Price) / static_cast<float>(i64Count));
  return std::make_pair(static_cast<float>(i64Count) / static_cast<float>(i64Price), 1.0f);
}

std::wstring lwMarket::FormatRate(float fValue, int32_t iDecimals) {
  wchar_t acText[64];
  std::swprintf(acText, 64, L"%.*f", iDecimals, static_cast<double>(fValue));
  std::wstring kText = acText;
  // A text without a point must leave here, or the loop below would take zeros from a whole number
  // and turn 10 into 1.
  if (kText.find(L'.') == std::wstring::npos) return kText;
  while (!kText.empty() && kText.back() == L'0') kText.pop_back();
  // With two decimals 2.50 has become 2.5 by now and is done; 3.00 has become "3." and loses its
  // point here.
  if (!kText.empty() && kText.back() == L'.') kText.pop_back();
  return kText;
}
