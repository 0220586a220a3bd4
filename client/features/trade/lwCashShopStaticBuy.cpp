// A cash item bought or renewed outside the shop: the request, the server's
// answer choosing the goods, and the small purchase window it opens.
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/ICashShopStaticTypes.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/MoneyAbils.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The request and its close counterpart go out as bare packet types, and the open request also
// carries the player's GUID.
constexpr uint16_t kOpenRequest = 16241;
constexpr uint16_t kCloseRequest = 16242;
// The region whose callers ask through the static type table.
constexpr int32_t kTableRegion = 63;
constexpr int32_t kAskBoxType = 27;
constexpr int32_t kBuyWindowKind = 15;
constexpr int32_t kRenewWindowKind = 17;
constexpr int32_t kBuyDayKind = 1;
constexpr int32_t kRenewDayKind = 3;
constexpr int32_t kButtonDownEvent = 8;
constexpr int32_t kWindowIconSize = 70;
constexpr int32_t kUnknownGoodsText = 403108;
constexpr int32_t kNotSoldBox = 1909;
constexpr int32_t kStaticSaleEndedBox = 1908;
constexpr int32_t kUnlimitedItemBox = 1845;
constexpr int32_t kUnknownItemBox = 22020;

// Shows the message whose text-table number is given, through the script's own message box
// function.
void StaticBox(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

bool InTableRegion() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == kTableRegion; }

// The open request; false before the pilot's GUID is known.
bool OpenRequest(Kt::Stream& kPacket) {
  // The stream is replaced only once the GUID is known, so on false the caller's packet stays as
  // it was. The type goes in through the constructor and the GUID follows it.
  Kt::GUID kPilot;
  if (!LocalPlayerPilotGuid(kPilot)) return false;
  kPacket = Kt::Stream(kOpenRequest);
  kPacket.Push(kPilot);
  return true;
}

// Sends nothing, and shows nothing, while the GUID is unknown. The table region's purchase builds
// its packet itself instead, because it may have to hand it to a question box.
void SendOpenRequest() {
  Kt::Stream kPacket;
  if (OpenRequest(kPacket)) g_kNetwork.SendPacket(kPacket);
}

// The key a caller's value stands for in the table region; below 0 none.
int32_t TableKey(int32_t iType, int32_t iIndex) {
  // A missing table gives -1, so the caller's single test for a negative key covers both "no
  // table" and "no such key".
  const ICashShopStaticTypes* pkTypes = QdCashShop::Instance().GetStaticTypes();
  return pkTypes != nullptr ? pkTypes->GetCSTypeKey(iType, iIndex) : -1;
}

// 0 stands for "no question to ask", and a missing table gives the same answer.
int32_t TypeTextNo(int32_t iType) {
  const ICashShopStaticTypes* pkTypes = QdCashShop::Instance().GetStaticTypes();
  return pkTypes != nullptr ? pkTypes->GetCSTypeTextNo(iType) : 0;
}

// The window offers only articles with a renew price, for a buy too: the
// first of them prices it; false when there is none.
bool FirstRenewable(const tagCashShopGoods& kGoods, tagCashShopArticle& kOut) {
  // Articles are tried in the container's own order and the output is written only on a match, so
  // on false it keeps its old value.
  for (const auto& [kKey, kArticle] : kGoods.kArticles) {
    if (!kArticle.HasRenewPrice()) continue;
    kOut = kArticle;
    return true;
  }
  return false;
}

// The whole description is one list row. The list is emptied first so that reopening the window
// does not stack rows. The text is set before the height is taken from its styled size, and the
// row keeps its width.
void ShowDescription(XUI::CXUI_Wnd* pkWindow, const std::wstring& kText) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(FindChild(pkWindow, L"LST_CONTENTS"));
  if (pkList == nullptr) return;
  pkList->ClearList();
  XUI::tagListItem* pkRow = pkList->AddItem(std::wstring(), 0);
  if (pkRow == nullptr || pkRow->pWnd == nullptr) return;
  pkRow->pWnd->VSetText(kText);
  pkRow->pWnd->VSetSize(POINT2(pkRow->pWnd->Width(), pkRow->pWnd->StyleTextSize().y), true);
}

void FillWindow(XUI::CXUI_Wnd* pkWindow, const tagCashShopGoods& kGoods, int64_t i64Price, bool bRenew) {
  if (XUI::CXUI_Wnd* pkTitle = FindChild(pkWindow, L"SFRM_CASH_TITLE")) {
    SetChildText(pkTitle, L"IMG_TITLE_TAB", TTW(bRenew ? 1842 : 1835));
    const int32_t iKind = bRenew ? kRenewWindowKind : kBuyWindowKind;
    // The kind, 15 for a buy and 17 for a renewal, is kept on the title frame, where
    // GetStaticBuyType reads it back.
    pkTitle->SetCustomData(&iKind, sizeof iKind);
  }
  if (XUI::CXUI_Wnd* pkName = FindChild(pkWindow, L"FRM_NAME")) SetFitTextToWnd(pkName, kGoods.kName, L"...", 0);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  // Without the contents list the filling stops here: title and name are already set, but
  // description, balance, day buttons and caption are not.
  if (pkManager == nullptr || pkManager->Activate(L"FRM_CONTENTS_LIST", false, L"") == nullptr) return;
  ShowDescription(pkWindow, kGoods.kDescription);
  const CUnit* pkPlayer = LocalPlayerUnit();
  // Without a player unit the balance is shown as 0.
  SetChildText(pkWindow, L"FRM_CASH", std::to_wstring(pkPlayer != nullptr ? pkPlayer->GetAbil64(kAbilCash) : 0));
  lwCashShop::SetDayButtons(pkWindow, kGoods, i64Price, bRenew ? kRenewDayKind : kBuyDayKind);
  // Fires the button-down event on the first day button as if it were pressed. This has to follow
  // SetDayButtons, which sets the buttons up for these goods and this price.
  if (XUI::CXUI_Wnd* pkFirstDay = FindChild(pkWindow, L"CBTN_DAY0")) pkFirstDay->FireEvent(kButtonDownEvent);
  SetChildText(pkWindow, L"BTN_BUY", TTW(bRenew ? 121 : 400172) + TTW(2200));
}

}  // namespace

// The type and index are stored before the request leaves, because the answer handler looks the
// goods up from them. Outside the table region the caller's index is stored as given; inside it,
// the key found in the type table is stored in its place.
void lwCashShop::OnCallStaticCashItemBuy(int32_t iType, int32_t iIndex) {
  QdCashShop& kShop = QdCashShop::Instance();
  if (!InTableRegion()) {
    kShop.SetStaticType(iType);
    kShop.SetStaticIndex(iIndex);
    SendOpenRequest();
    return;
  }
  const int32_t iKey = TableKey(iType, iIndex);
  // Leaves before anything is stored or sent, so an unknown pair does not disturb the stored
  // values.
  if (iKey < 0) return;
  kShop.SetStaticType(iType);
  kShop.SetStaticIndex(iKey);
  Kt::Stream kPacket;
  if (!OpenRequest(kPacket)) return;
  // A nonzero text number puts the question to the player and gives the finished packet to the
  // OK/cancel box; with 0 the packet is sent at once.
  if (const int32_t iTextNo = TypeTextNo(iType)) {
    CallOkCancelBox(TTW(iTextNo), 403042, 406115, &kPacket, true, kAskBoxType, nullptr, true);
  } else {
    g_kNetwork.SendPacket(kPacket);
  }
}

void lwCashShop::OnCallStaticCashItemRenew(int32_t iKind, int32_t iSlot) {
  CUnit* pkPlayer = LocalPlayerUnit();
  // Both values are narrowed to bytes for the item position, so the range is tested first: 256
  // would otherwise turn into slot 0.
  if (pkPlayer == nullptr || iKind < 0 || iKind > 0xFF || iSlot < 0 || iSlot > 0xFF) return;
  const SItemPos kPos(static_cast<uint8_t>(iKind), static_cast<uint8_t>(iSlot));
  QdBase_Item kItem;
  // GetItem answers 0 when it succeeds, and an empty item ends the request as well, without a
  // message.
  if (pkPlayer->GetInven()->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) return;
  if (!kItem.EnchantInfo().IsTimeLimit()) {
    StaticBox(kUnlimitedItemBox);
    return;
  }
  if (ItemDefOf(kItem.ItemNo()) == nullptr) {
    StaticBox(kUnknownItemBox);
    return;
  }
  // The stored item number, being nonzero, is what later makes the answer open the renewal window
  // rather than the buying one, so it is set before sending.
  QdCashShop::Instance().SetRenewItemPos(kPos);
  QdCashShop::Instance().SetRenewItemNo(kItem.ItemNo());
  SendOpenRequest();
}

void lwCashShop::OnCloseStaticCashItemBuy() { g_kNetwork.SendPacket(Kt::Stream(kCloseRequest)); }

int32_t lwCashShop::GetStaticBuyType(lwUIWnd kWnd) { return CustomInt(FindChild(kWnd.GetWnd(), L"SFRM_CASH_TITLE")); }

// Each check must pass before the window is activated: a player, known goods, articles and items
// in them, a running sale, and an article with a renew price.
void lwCashShop::CallStaticBuyUI(int32_t iGoodsNo, bool bRenew) {
  if (LocalPlayerUnit() == nullptr) {
    OnCloseStaticCashItemBuy();
    return;
  }
  tagCashShopGoods kGoods;
  if (!QdCashShop::Instance().FindGoods(iGoodsNo, kGoods)) {
    CallScript("CommonMsgBox", MB(TTW(kUnknownGoodsText)).c_str(), 1);
    OnCloseStaticCashItemBuy();
    return;
  }
  if (kGoods.kArticles.empty() || kGoods.kItems.empty()) {
    StaticBox(kNotSoldBox);
    OnCloseStaticCashItemBuy();
    return;
  }
  if (IsSaleEnded(kGoods)) {
    StaticBox(kStaticSaleEndedBox);
    return;
  }
  tagCashShopArticle kFirst;
  if (!FirstRenewable(kGoods, kFirst)) {
    StaticBox(kNotSoldBox);
    return;
  }
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Activate(kStaticBuyWindow, false, L"") : nullptr;
  if (pkWindow == nullptr) return;
  // The window carries its goods number as custom data, apart from the kind that FillWindow puts
  // on the title frame.
  pkWindow->SetCustomData(&iGoodsNo, sizeof iGoodsNo);
  DrawGoodsIconAndGold(pkWindow, kGoods, 1.0f, kWindowIconSize);
  // Both prices come from the same article; the mode only decides which of the two is passed on.
  FillWindow(pkWindow, kGoods, bRenew ? kFirst.RenewPrice() : kFirst.BuyPrice(), bRenew);
}

void lwCashShop::OnStaticBuyAnswer(Kt::Stream& kPacket) {
  QdCashShop& kShop = QdCashShop::Instance();
  uint32_t dwResult = 0;
  // A packet too short for the result code is treated like a refused one: no window opens.
  if (kPacket.Pop(dwResult) && CheckResult(dwResult, 0)) {
    // A stored renewal item takes precedence over the stored type and index. Goods number 0 means
    // no goods for that item, and nothing opens.
    if (kShop.GetRenewItemNo() != 0) {
      if (const int32_t iGoodsNo = kShop.GetGoodsNoByItemNo(kShop.GetRenewItemNo())) CallStaticBuyUI(iGoodsNo, true);
    } else {
      CallStaticBuyUI(kShop.GetStaticGoodsNo(kShop.GetStaticType(), kShop.GetStaticIndex()), false);
    }
  }
  // Reached on every path, refusals included, and only after the stored values have been read, so
  // that one purchase's choice is not taken for the next one's.
  kShop.ResetStaticPurchase();
}
