/*
 * Runs the client's side of a gacha paid with coins: it sends the requests and turns the five
 * answers it knows into pages, a roulette and notices. m_kPages holds the pages built from the
 * shared QdGambleMachine tables, m_kRoll the state of the current roll. ReqStartRoulette begins a
 * roll with a coin from the bags; on the start answer region 1 asks for the won items at once,
 * while other regions show the wheel when OnRoulette gets its packet. OnReceived then announces
 * the items.
 */
#include "client/features/trade/QdCSGachaMgr.h"

#include <string>
#include <utility>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/GachaLists.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopArticle.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/features/trade/WindowChildren.h"
#include "client/net/DispatchLog.h"
#include "client/script/lwPacket.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "rules/items/QdGambleMachine.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CUnit.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdUISound.h"
#include "client/uiscript/UIGetItemNotices.h"
#include "client/uiscript/UIWarnLines.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"

namespace {

struct SResultText {
  uint32_t uiResult;
  bool bBox;  // a message box, else a warning line
  int32_t iText;
};

constexpr SResultText kResultTexts[] = {
    {0x800044B6u, true, 790735},  {0x800044B7u, true, 790736},  {0x800044B8u, true, 790737},
    {0x800044B9u, true, 790738},  {0x800044BAu, true, 790739},  {0x800044BBu, true, 790785},
    {0x80004519u, false, 22020},  {0x8000451Au, false, 976},    {0x8000451Bu, false, 1974},
    {0x8000451Cu, false, 2851},   {0x8000451Du, false, 403079}, {0x8000451Eu, false, 790625},
    {0x8000451Fu, false, 790626}, {0x80004520u, false, 790627}, {0x80004521u, true, 790786},
    {0x80004522u, true, 790787},  {0x80004BE0u, true, 790743},
};

constexpr uint16_t kCSGachaData = 17505;
constexpr uint16_t kCSStartAnswer = 17511;
constexpr uint16_t kCSRoulette = 17513;
constexpr uint16_t kCSReceived = 17515;
constexpr uint16_t kCSNothingToRoll = 17516;
constexpr uint8_t kCSGachaPart = 4;

int32_t RegionNow() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion(); }

void ShowBox(int32_t iText) { CallScript("CommonMsgBoxByTextTable", iText, 1); }

}  // namespace

QdCSGachaMgr& QdCSGachaMgr::Instance() {
  static QdCSGachaMgr kManager;
  return kManager;
}

SGachaPagesLook QdCSGachaMgr::PagesLook() {
  SGachaPagesLook kLook;
  kLook.containerPath = {L"SFRM_CASH_GACHA"};
  kLook.itemsPerPage = 50;
  kLook.rarePerPageScript = "CSGacha_MaxRareItemCntOnPage";
  kLook.rarePositionScript = "CSGacha_SetRareUIPos";
  kLook.rarePictureSize = 490;
  kLook.rareByOrder = true;
  kLook.rareOnlyWithContainer = true;
  return kLook;
}

// True means that the packet type belongs here, not that its body was complete: a handler that
// stops early still counts as handled.
bool QdCSGachaMgr::ProcessPacket(uint16_t wType, Kt::Stream& kPacket) {
  switch (wType) {
    case kCSGachaData: OnGachaData(kPacket); return true;
    case kCSStartAnswer: OnStartAnswer(kPacket); return true;
    case kCSRoulette: OnRoulette(kPacket); return true;
    case kCSReceived: OnReceived(kPacket); return true;
    case kCSNothingToRoll: ShowBox(790631); return true;
    default: return false;
  }
}

void QdCSGachaMgr::Reset() {
  m_kPages.SetTables({}, {});
  m_kPages.Reset();
  m_kPreview.Clear();
  m_kRoll.Clear();
}

void QdCSGachaMgr::OnGachaData(Kt::Stream& kPacket) {
  const CUnit* pkPlayer = LocalPlayerUnit();
  // Without a local player the packet is dropped before Reset, so the present pages stay.
  if (pkPlayer == nullptr) return;
  Reset();
  QdGambleMachine& kMachine = Kt::TSingleton<QdGambleMachine>::Instance();
  // A failed read does not stop the rebuild: Reset has already emptied the pages, so they are
  // built again from what the shared machine holds at this point.
  if (!kMachine.ReadFromPacket(kPacket)) DispatchDebugLine("[QdCSGachaMgr] gacha data cut short; the last stays\n");
  m_kPages.CopyMachineTables(*pkPlayer);
  m_kPages.BuildPart(kCSGachaPart);
}

bool QdCSGachaMgr::ReadResult(Kt::Stream& kPacket, const char* pcAnswer) {
  // Popped as signed but looked up as unsigned, because the table's codes have the top bit set and
  // would be negative as int32_t. When this returns true the stream stands just past the result,
  // ready for the caller's own fields.
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) {
    DispatchDebugLine("[gacha] %s cut short\n", pcAnswer);
    return false;
  }
  if (iResult != 0) ShowResultError(static_cast<uint32_t>(iResult));
  return iResult == 0;
}

void QdCSGachaMgr::NotifyEarnItems(Kt::Stream& kPacket) {
  std::vector<QdBase_Item> kItems;
  // A list that breaks off is logged, and whatever items it did put into kItems are still
  // announced.
  if (!PopGachaList(kPacket, kLeastItemPacketBytes, kItems)) DispatchDebugLine("[gacha] received items cut short\n");
  for (const QdBase_Item& kItem : kItems) NotifyEarnItem(kItem);
}

void QdCSGachaMgr::OnStartAnswer(Kt::Stream& kPacket) {
  if (!ReadResult(kPacket, "start answer")) return;
  int32_t iReloads = 0;
  if (!kPacket.Pop(iReloads)) return DispatchDebugLine("[QdCSGachaMgr] start answer without its reload count\n");
  m_kRoll.SetRemainReloadCnt(iReloads);
  // The reload count is stored for all regions, but only region 1 goes on from here: it skips the
  // wheel and asks for the won items right away.
  if (RegionNow() != 1) return;
  ReqGetResultItem();
  CallScript("Roulette_StartBtnDisable", 0);
}

void QdCSGachaMgr::OnRoulette(Kt::Stream& kPacket) {
  m_kRoll.ClearItems();
  // The order matters: ReadResult and ReadRoulette take their parts from the same stream in turn.
  // In region 1 the roulette is still read into m_kRoll, but no wheel is shown. A refused answer
  // leaves no items of an earlier roll, since they were cleared above.
  if (!ReadResult(kPacket, "roulette") || !m_kRoll.ReadRoulette(kPacket) || RegionNow() == 1) return;
  CallScriptBool("CallRoulette");
  m_kRoll.ShowRoulette(L"FRM_ROULETTE", false);
}

void QdCSGachaMgr::OnReceived(Kt::Stream& kPacket) {
  m_kRoll.ClearResultItems();
  if (ReadResult(kPacket, "received items")) NotifyEarnItems(kPacket);
}

// The first coin in the bags rolls; region 1 asks the player first.
bool QdCSGachaMgr::ReqStartRoulette() const {
  if (m_kPages.PageCount() == 0) {
    ShowBox(1261);
    return false;
  }
  CUnit* pkPlayer = LocalPlayerUnit();
  QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkInventory == nullptr) return false;
  SItemPos kPos;
  // The request names the coin by its position, so a count above zero is not enough; a first
  // position must be found too.
  if (pkInventory->GetTotalCountInBags(kCoinItemNo) <= 0 || pkInventory->GetFirstItem(kCoinItemNo, kPos, true, false) != 0) {
    ShowBox(550005);
    return false;
  }
  Kt::Stream kPacket(kStartRequest);
  kPacket.Push(kPos);
  if (RegionNow() != 1) {
    g_kNetwork.SendPacket(kPacket);
    return true;
  }
  // In region 1 the request is handed to the yes/no box instead of being sent here, so true then
  // means that the question was put, not that a roll has begun.
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(TTW(790788)).c_str(), lwPacket(&kPacket, false), true, 73, nullptr, true);
  return true;
}

// The first article with a period and a renew price, else the last one.
void QdCSGachaMgr::CallBuyCoinUI() {
  tagCashShopGoods kGoods;
  if (ItemDefOf(kCoinItemNo) == nullptr) return ShowBox(22020);
  if (!QdCashShop::Instance().FindGoodsByItemNo(kCoinItemNo, kGoods)) return ShowBox(2851);
  if (kGoods.kArticles.empty() || LocalPlayerUnit() == nullptr) return;
  tagCashShopArticle kChosen;
  // kChosen is overwritten at each step until a match stops the loop. Of articles A without a
  // period, B with a period and a renew price, and C, B is taken; if B had no renew price, C would
  // be. The test for an empty list above ensures that kChosen gets set.
  for (const auto& [kKey, kArticle] : kGoods.kArticles) {
    kChosen = kArticle;
    if (kArticle.iPeriod != 0 && kArticle.HasRenewPrice()) break;
  }
  lwCashShop::OpenCoinBuyDialog(kGoods, kChosen);
}

bool QdCSGachaMgr::ReqReloadRoulette() {
  // The remaining reload count is neither checked nor lowered here; DecRemainReloadCnt is a
  // separate call.
  g_kNetwork.SendPacket(Kt::Stream(kReloadRequest));
  return true;
}

bool QdCSGachaMgr::ReqGetResultItem() {
  g_kNetwork.SendPacket(Kt::Stream(kTakeRequest));
  return true;
}

bool QdCSGachaMgr::DecRemainReloadCnt() { return m_kRoll.DecRemainReloadCnt(L"FRM_ROULETTE"); }

void QdCSGachaMgr::UpdateCoinCount(XUI::CXUI_Wnd* pkWindow) {
  CUnit* pkPlayer = LocalPlayerUnit();
  // Without a player or inventory the window keeps its former text instead of showing 0.
  if (pkWindow == nullptr || pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return;
  pkWindow->VSetText(std::to_wstring(pkPlayer->GetInven()->GetTotalCountInBags(kCoinItemNo)));
}

void QdCSGachaMgr::RequestItemList() {
  Kt::Stream kPacket(kItemListRequest);
  kPacket.Push(uint8_t{1});
  g_kNetwork.SendPacket(kPacket);
}

void QdCSGachaMgr::ShowResultError(uint32_t uiResult) {
  for (const SResultText& kEntry : kResultTexts) {
    if (kEntry.uiResult != uiResult) continue;
    if (kEntry.bBox) {
      ShowBox(kEntry.iText);
    } else {
      AddWarnDataTT(kEntry.iText, 0);
    }
    return;
  }
}

// The name is put in literally: a "%" of an item's name is no conversion.
void QdCSGachaMgr::NotifyEarnItem(const QdBase_Item& kItem) {
  if (kItem.IsEmpty()) return;
  const wchar_t* pcName = nullptr;
  // An item without a name puts an empty string in place of "%s"; the notice still appears.
  const std::wstring kName = GetItemName(kItem.ItemNo(), pcName) && pcName != nullptr ? pcName : L"";
  std::wstring kText = TTW(790126);
  ReplaceAll(kText, L"%s", Kt::vstring(kName));
  UIGetItemNotices::CallGetItemWnd2(kText, kItem.ItemNo());
  XUI::CXUI_Wnd* pkNotice = FindActiveWindow(L"FRM_NOTIFY_EARN_INGACHA_ITEM");
  if (pkNotice != nullptr && !pkNotice->IsClosed()) QdUISound::StopSoundByIDScript("Event_Firework");
  if (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == 7) return;
  // Stopped before it is played again, so that several items in one answer restart the fanfare
  // instead of overlapping it. Region 7 has already left and gets the notice without it.
  QdUISound::StopSoundByIDScript("roulette_fanfare");
  if (XUI::CXUI_MediaPlayer_Base* pkPlayer = XUI::Globals().mediaPlayer) pkPlayer->VPlayByID(L"roulette_fanfare");
}
