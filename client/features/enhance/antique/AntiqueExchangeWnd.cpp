#include "client/features/enhance/antique/AntiqueExchangeWnd.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/manager/CXUI_Manager.h"

namespace AntiqueExchangeWnd {
namespace {

constexpr uint16_t PT_M_C_ANS_CHANGE_ANTIQUE = 17130;
constexpr uint16_t PT_M_C_ANS_EXCHANGE_ITEM = 17132;
const wchar_t* const kAntiqueWindow = L"SFRM_COLLECT_ANTIQUE";
constexpr int32_t kFirstStoreKind = 6;
constexpr int32_t kReceivedText = 750007;
constexpr uint8_t kSystemChat = 11;
constexpr uint16_t PT_C_M_REQ_EXCHANGE_ITEM = 17131;
constexpr int32_t kExchangeBox = 91;
constexpr int32_t kNoTradeText = 403076;
constexpr int32_t kMaterialGoneText = 2851;
constexpr int32_t kTradeText = 750005;
constexpr int32_t kAskText = 750006;

constexpr SExchangeForm kExchangeForms[] = {
    {L"SFRM_EXCHANGE_SOCKETCARD", 7, 759902, 759900, 759901},
    {L"SFRM_EXCHANGE_ZEDERAZ", 11, 0, 310002, 310007},
    {L"SFRM_EXCHANGE_PURESILVER_KEY", 13, 0, 310012, 310013},
};

// The first text of the store kind that selects it, else the second.
int32_t ByStoreKind(int32_t iFirst, int32_t iSecond) {
  return UIScriptServices().GemStoreType() == kFirstStoreKind ? iFirst : iSecond;
}

void SetChildText(XUI::CXUI_Wnd& kWindow, const wchar_t* pcForm, const wchar_t* pcText, int32_t iTextNo) {
  XUI::CXUI_Wnd* pkForm = kWindow.GetControl(pcForm);
  XUI::CXUI_Wnd* pkText = pkForm != nullptr ? pkForm->GetControl(pcText) : nullptr;
  if (pkText != nullptr) pkText->VSetText(TTW(iTextNo));
}

// Both icons forget the material and the target.
bool ClearIcons(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkMaterial = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_MATERIAL") : nullptr;
  XUI::CXUI_Wnd* pkTarget = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_TARGET") : nullptr;
  if (pkMaterial == nullptr || pkTarget == nullptr) return false;
  pkMaterial->ClearCustomData();
  pkTarget->ClearCustomData();
  return true;
}

void Message(int32_t iTextNo) { CallScript("CommonMsgBoxByTextTable", iTextNo, 1); }

// The material's place and the target the window shows; false, with the
// message that nothing is chosen, when either is missing.
bool ChosenTrade(XUI::CXUI_Wnd& kWindow, SItemPos& kMaterial, int32_t& iTarget) {
  XUI::CXUI_Wnd* pkMaterial = kWindow.GetControl(L"ICN_MATERIAL");
  XUI::CXUI_Wnd* pkTarget = kWindow.GetControl(L"ICN_TARGET");
  kMaterial = SItemPos();
  iTarget = 0;
  if (pkMaterial != nullptr) pkMaterial->CopyCustomDataTo(&kMaterial, sizeof kMaterial);
  if (pkTarget != nullptr) pkTarget->CopyCustomDataTo(&iTarget, sizeof iTarget);
  if (kMaterial != SItemPos() && iTarget != 0) return true;
  Message(kNoTradeText);
  return false;
}

std::wstring TargetName(int32_t iTarget) {
  std::wstring kName;
  Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iTarget, kName);
  return kName;
}

void HideArrows(XUI::CXUI_Wnd& kWindow) {
  XUI::CXUI_Wnd* pkBack = kWindow.GetControl(L"SFRM_COLOR_BG");
  XUI::CXUI_Wnd* pkUp = pkBack != nullptr ? pkBack->GetControl(L"BTN_UP") : nullptr;
  XUI::CXUI_Wnd* pkDown = pkBack != nullptr ? pkBack->GetControl(L"BTN_DOWN") : nullptr;
  if (pkUp == nullptr || pkDown == nullptr) return;
  pkUp->VVisible(false);
  pkDown->VVisible(false);
}

// The refusals with a warning; every other code shows nothing.
int32_t RefusalText(uint32_t uiResult) {
  switch (uiResult) {
    case 0x80004406u: return 1261;
    case 0x80004402u: return 671;
    case 0x80004403u: return 1704;
    default: return 0;
  }
}

}  // namespace

const SExchangeForm* ActiveExchangeForm() {
  for (const SExchangeForm& kForm : kExchangeForms) {
    if (XUI::CXUI_Manager::Instance().FindActive(kForm.pcFormId) != nullptr) return &kForm;
  }
  return nullptr;
}

void InitCollectAntiqueWnd(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (!ClearIcons(pkWindow)) return;
  SetChildText(*pkWindow, L"SFRM_ANTIQUE_TITLE", L"IMG_TITLE_TAB", ByStoreKind(750000, 790542));
  SetChildText(*pkWindow, L"SFRM_COLOR_BG", L"FRM_HELP_TEXT", ByStoreKind(750003, 790543));
}

void InitExchangeItemWnd(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (!ClearIcons(pkWindow)) return;
  if (const SExchangeForm* pkForm = ActiveExchangeForm()) {
    SetChildText(*pkWindow, L"SFRM_COLOR_BG", L"FRM_HELP_TEXT", pkForm->iHelpText);
  }
}

void ClickChangeItemButton(lwUIWnd kWindow, bool bConfirmed, int32_t iKind) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  SItemPos kMaterial;
  int32_t iTarget = 0;
  if (pkWindow == nullptr || !ChosenTrade(*pkWindow, kMaterial, iTarget)) return;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  QdBase_Item kItem;
  if (pkInventory == nullptr || !EnhancePlayer::ItemAt(*pkInventory, kMaterial, kItem)) {
    InitExchangeItemWnd(kWindow);
    Message(kMaterialGoneText);
    return;
  }
  if (!bConfirmed) {
    const std::wstring kText =
        Kt::vstring(TTW(kTradeText) + TTW(kAskText)).Replace(L"#ITEMNAME#", TargetName(iTarget)).str();
    ShowYesNoMsgBox(kText, kItem.Guid(), kExchangeBox, 0, false);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_EXCHANGE_ITEM);
  kPacket.Push(iKind);
  kPacket.Push(kMaterial);
  kPacket.Push(iTarget);
  g_kNetwork.SendPacket(kPacket);
  HideArrows(*pkWindow);
}

bool RecvPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != PT_M_C_ANS_CHANGE_ANTIQUE && usType != PT_M_C_ANS_EXCHANGE_ITEM) return false;
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) return false;
  if (iResult != 0) {
    if (const int32_t iTextNo = RefusalText(static_cast<uint32_t>(iResult))) AddWarnDataTT(iTextNo, false);
    return true;
  }
  int32_t iReceived = 0;
  if (!kPacket.Pop(iReceived)) return false;
  std::wstring kName;
  if (Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iReceived, kName)) {
    AddChatLine(kSystemChat, L"[" + kName + L"]" + TTW(kReceivedText));
  }
  if (usType == PT_M_C_ANS_CHANGE_ANTIQUE) {
    if (XUI::CXUI_Wnd* pkAntique = XUI::CXUI_Manager::Instance().FindActive(kAntiqueWindow)) {
      InitCollectAntiqueWnd(lwUIWnd(pkAntique));
    }
  } else if (const SExchangeForm* pkForm = ActiveExchangeForm()) {
    InitExchangeItemWnd(lwUIWnd(XUI::CXUI_Manager::Instance().FindActive(pkForm->pcFormId)));
  }
  return true;
}

void RegisterScript(lua_State* L) {
  lua_tinker::def(L, "InitCollectAntiqueWnd", &InitCollectAntiqueWnd);
  lua_tinker::def(L, "InitExchangeItemWnd", &InitExchangeItemWnd);
  lua_tinker::def(L, "ClickChangeItemButton", &ClickChangeItemButton);
}

}  // namespace AntiqueExchangeWnd
