#include "client/features/trade/QdCSGachaMgr.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/WindowChildren.h"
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

}  // namespace

void QdCSGachaMgr::RequestItemList() {
  Kt::Stream kPacket(kItemListRequest);
  kPacket.Push(uint8_t{1});
  g_kNetwork.SendPacket(kPacket);
}

void QdCSGachaMgr::ShowResultError(uint32_t uiResult) {
  for (const SResultText& kEntry : kResultTexts) {
    if (kEntry.uiResult != uiResult) continue;
    if (kEntry.bBox) {
      CallScript("CommonMsgBoxByTextTable", kEntry.iText, 1);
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
  const std::wstring kName = GetItemName(kItem.ItemNo(), pcName) && pcName != nullptr ? pcName : L"";
  std::wstring kText = TTW(790126);
  for (size_t uiAt = kText.find(L"%s"); uiAt != std::wstring::npos; uiAt = kText.find(L"%s", uiAt + kName.size())) {
    kText.replace(uiAt, 2, kName);
  }
  UIGetItemNotices::CallGetItemWnd2(kText, kItem.ItemNo());
  XUI::CXUI_Wnd* pkNotice = FindActiveWindow(L"FRM_NOTIFY_EARN_INGACHA_ITEM");
  if (pkNotice != nullptr && !pkNotice->IsClosed()) QdUISound::StopSoundByIDScript("Event_Firework");
  if (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == 7) return;
  QdUISound::StopSoundByIDScript("roulette_fanfare");
  if (XUI::CXUI_MediaPlayer_Base* pkPlayer = XUI::Globals().mediaPlayer) pkPlayer->VPlayByID(L"roulette_fanfare");
}
