/*
 * Opens the binding and unbinding windows and gives scripts their functions, passing each call to
 * one of two program-wide managers. Both windows share OpenWindow, which takes its ids and texts
 * from a constant record and refuses while the opposite window is open. Using an item opens the
 * window first and hands the position to the manager only if that succeeded. From then on the
 * scripts drive the manager through the small forwarding functions registered at the end.
 */
#include "client/features/item_processing/bind/lwUIItemBind.h"

#include "base/memory/TSingleton.h"
#include "client/app/QdError.h"
#include "client/features/item_processing/bind/QdItemUnbindMgr.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace lwUIItemBind {
namespace {

constexpr size_t kTextBuffer = 260;

QdItemBindMgr& BindMgr() { return Kt::TSingleton<QdItemBindMgr>::Instance(); }
// Returned as the base type, yet its virtual calls still reach the unbinding manager. It is a
// separate object from the one above, with its own two items.
QdItemBindMgr& UnbindMgr() { return Kt::TSingleton<QdItemUnbindMgr>::Instance(); }

// All that differs between the two openings; the refusal text is shown when the window named by
// pwcOtherId is open.
struct SBindWindow {
  const wchar_t* pwcId;
  const wchar_t* pwcOtherId;
  int32_t iRefusalText;
  int32_t iTitleText;
  const char* pcCaption;
};

constexpr SBindWindow kBindWindow{L"SFRM_ITEM_BINDING", L"SFRM_ITEM_UNBINDING", 790317, 790299,
                                  "lwUIItemBind::CallBindItemUI"};
constexpr SBindWindow kUnbindWindow{L"SFRM_ITEM_UNBINDING", L"SFRM_ITEM_BINDING", 790316, 790300,
                                    "lwUIItemBind::CallUnbindItemUI"};

// The list's one row shows the text, sized to it.
bool FillListText(XUI::CXUI_Wnd& kWindow, const std::wstring& kText) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kWindow.GetControl(L"LIST_TEXT"));
  if (pkList == nullptr) return false;
  XUI::tagListItem* pkRow = pkList->FirstItem();
  // An existing row is reused, so opening again replaces the text instead of adding a second row.
  if (pkRow == nullptr) pkRow = pkList->AddItem(std::wstring(), 0);
  if (pkRow == nullptr || pkRow->pWnd == nullptr) return false;
  XUI::CXUI_Wnd& kRow = *pkRow->pWnd;
  // The row gets the list's size less a margin, then shrinks to its measured text: a list of 225
  // by 68 gives 200 by 60 first.
  kRow.SetSize(pkList->Width() - 25, pkList->Height() - 8, true);
  kRow.VSetText(kText);
  const POINT2 kSize = Qd2DString::CalcTextSize(kRow.StyleText(), -1, false);
  kRow.SetSize(kSize.x, kSize.y, true);
  kRow.SetInvalidate(true);
  return true;
}

bool OpenWindow(const SBindWindow& kKind, const std::wstring& kListText) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  const XUI::CXUI_Wnd* pkOther = kManager.FindOpen(kKind.pwcOtherId);
  if (pkOther != nullptr) {
    AddWarnDataTT(kKind.iRefusalText, false);
    return false;
  }
  XUI::CXUI_Wnd* pkWindow = kManager.FindOpen(kKind.pwcId);
  // A window that is already open is kept, and its texts and bar are set again below.
  if (pkWindow == nullptr) pkWindow = kManager.Activate(kKind.pwcId, false, L"");
  if (pkWindow == nullptr) return false;
  XUI::CXUI_Wnd* pkTitleBg = pkWindow->GetControl(L"SFRM_TITLE_BG");
  // A missing title is passed over, while a missing list or bar makes the opening fail.
  if (XUI::CXUI_Wnd* pkTitle = pkTitleBg != nullptr ? pkTitleBg->GetControl(L"TITLE") : nullptr) {
    pkTitle->VSetText(TTW(kKind.iTitleText));
  }
  if (!FillListText(*pkWindow, kListText)) return false;
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(pkWindow->GetControl(L"BAR_TIMER"));
  // Failing here leaves the window open with its texts set, but the caller takes no use item.
  if (pkBar == nullptr) {
    _QdMessageBox(kKind.pcCaption, "Can't find \"BAR_TIMER\"");
    return false;
  }
  pkBar->SetNow(0);
  pkBar->SetCurrent(0);
  return true;
}

// A null window is caught in DisplayItem, which shows a box for it.
void BindDisplaySrcIcon(lwUIWnd kWnd) { BindMgr().DisplayItem(kWnd.GetWnd()); }
bool BindSendReq() { return BindMgr().SendReq(); }
bool BindCheckOK() { return BindMgr().CheckOK(); }
void BindClearAll() { BindMgr().ClearAll(); }
void BindClearTargetItemInfo() { BindMgr().ClearTargetItemInfo(); }
void UnbindDisplaySrcIcon(lwUIWnd kWnd) { UnbindMgr().DisplayItem(kWnd.GetWnd()); }
bool UnbindSendReq() { return UnbindMgr().SendReq(); }
bool UnbindCheckOK() { return UnbindMgr().CheckOK(); }
void UnbindClearAll() { UnbindMgr().ClearAll(); }
void UnbindClearTargetItemInfo() { UnbindMgr().ClearTargetItemInfo(); }

}  // namespace

bool CallBindItemUI() { return OpenWindow(kBindWindow, TTW(790302)); }

// The count goes into the format of text 790306, so 3 with "Unbind %d" shows "Unbind 3".
bool CallUnbindItemUI(int32_t iCount) { return OpenWindow(kUnbindWindow, FormatTTW(790306, kTextBuffer, iCount)); }

void UseBindItem(const SItemPos& kPos) {
  // The window has to open first: if the item can't be read, SetUseItemFromInv closes it again.
  if (CallBindItemUI()) BindMgr().SetUseItemFromInv(kPos);
}

void UseUnbindItem(const SItemPos& kPos, int32_t iCount) {
  if (CallUnbindItemUI(iCount)) UnbindMgr().SetUseItemFromInv(kPos);
}

void RegisterWrapper(lua_State* L) {
  // Scripts call these by the quoted names, which have to stay even if the C++ functions are
  // renamed.
  lua_tinker::def(L, "CallBindItemUI", &CallBindItemUI);
  lua_tinker::def(L, "ItemBindDisplaySrcIcon", &BindDisplaySrcIcon);
  lua_tinker::def(L, "ItemBindSendReq", &BindSendReq);
  lua_tinker::def(L, "ItemBindCheckOK", &BindCheckOK);
  lua_tinker::def(L, "ItemBindClearAll", &BindClearAll);
  lua_tinker::def(L, "ItemBindClearTargetItemInfo", &BindClearTargetItemInfo);
  lua_tinker::def(L, "CallUnbindItemUI", &CallUnbindItemUI);
  lua_tinker::def(L, "ItemUnbindDisplaySrcIcon", &UnbindDisplaySrcIcon);
  lua_tinker::def(L, "ItemUnbindSendReq", &UnbindSendReq);
  lua_tinker::def(L, "ItemUnbindCheckOK", &UnbindCheckOK);
  lua_tinker::def(L, "ItemUnbindClearAll", &UnbindClearAll);
  lua_tinker::def(L, "ItemUnbindClearTargetItemInfo", &UnbindClearTargetItemInfo);
}

}  // namespace lwUIItemBind
