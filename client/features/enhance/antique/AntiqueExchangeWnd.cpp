/*
 * Runs the windows that trade an inventory item for another: the antique window and the three
 * exchange forms of kExchangeForms. The choice lives in the windows themselves: ICN_MATERIAL keeps
 * the material's inventory place and ICN_TARGET the target's item number, and the handlers read
 * them back and look the item up again. A dropped or placed material leads to a target, the arrows
 * step through the alternatives, and the change button first asks and then, once confirmed, sends
 * the request. RecvPacket reports the answer and empties the window after a success. Scripts enter
 * through the names in RegisterScript, C++ code through functions such as PlaceMaterial.
 */
#include "client/features/enhance/antique/AntiqueExchangeWnd.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/enhance/antique/ExchangeTables.h"
#include "client/features/enhance/common/EnhancePlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIIconDrop.h"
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
// The box type of an exchange form's question. The antique window asks with 89, so the two
// questions can be told apart by type.
constexpr int32_t kExchangeBox = 91;
constexpr int32_t kNoTradeText = 403076;
constexpr int32_t kMaterialGoneText = 2851;
constexpr int32_t kTradeText = 750005;
constexpr int32_t kAskText = 750006;
constexpr uint16_t PT_C_M_REQ_CHANGE_ANTIQUE = 17129;
constexpr int32_t kAntiqueBox = 89;
constexpr int32_t kManyTargetsText = 750004;
constexpr int32_t kNoDefinitionText = 460034;
// Also serves as a mark: ShowTargetItem compares a form's count text with this number to decide
// whether to fill in owned and needed amounts, so the socket card row below must hold the same
// value.
constexpr int32_t kSocketCardCountText = 759902;

// ActiveExchangeForm searches the rows from the top, so the first row wins if several forms are
// open. A count text of 0 makes ShowTargetItem add the number of items received instead of a
// counted text.
constexpr SExchangeForm kExchangeForms[] = {
    {L"SFRM_EXCHANGE_SOCKETCARD", 7, 759902, 759900, 759901},
    {L"SFRM_EXCHANGE_ZEDERAZ", 11, 0, 310002, 310007},
    {L"SFRM_EXCHANGE_PURESILVER_KEY", 13, 0, 310012, 310013},
};

// The first text of the store kind that selects it, else the second.
int32_t ByStoreKind(int32_t iFirst, int32_t iSecond) {
  return UIScriptServices().GemStoreType() == kFirstStoreKind ? iFirst : iSecond;
}

// The text sits two levels down, inside a named form of the window. If either level is missing,
// nothing is set.
void SetChildText(XUI::CXUI_Wnd& kWindow, const wchar_t* pcForm, const wchar_t* pcText, int32_t iTextNo) {
  XUI::CXUI_Wnd* pkForm = kWindow.GetControl(pcForm);
  XUI::CXUI_Wnd* pkText = pkForm != nullptr ? pkForm->GetControl(pcText) : nullptr;
  if (pkText != nullptr) pkText->VSetText(TTW(iTextNo));
}

// Both icons forget the material and the target.
bool ClearIcons(XUI::CXUI_Wnd* pkWindow) {
  // Both icons are looked up before either is cleared, so a window that lacks one is left
  // untouched and a window is never half cleared. The false tells the callers not to go on with a
  // null window.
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
  // Both results start empty, so a missing icon or one without data counts as nothing chosen.
  // Without this, old values of the caller could pass the test below.
  kMaterial = SItemPos();
  iTarget = 0;
  if (pkMaterial != nullptr) pkMaterial->CopyCustomDataTo(&kMaterial, sizeof kMaterial);
  if (pkTarget != nullptr) pkTarget->CopyCustomDataTo(&iTarget, sizeof iTarget);
  // Both halves are required: a placed material whose target is still 0 is refused too.
  if (kMaterial != SItemPos() && iTarget != 0) return true;
  Message(kNoTradeText);
  return false;
}

std::wstring TargetName(int32_t iTarget) {
  std::wstring kName;
  // The result is not checked, so a number without a name leaves kName as the lookup left it.
  Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iTarget, kName);
  return kName;
}

// Both arrows, or false when either is missing.
bool Arrows(XUI::CXUI_Wnd& kWindow, XUI::CXUI_Wnd*& pkUp, XUI::CXUI_Wnd*& pkDown) {
  // The arrows are children of the coloured background, not of the window. Both pointers are
  // written in any case, as null when the part is missing.
  XUI::CXUI_Wnd* pkBack = kWindow.GetControl(L"SFRM_COLOR_BG");
  pkUp = pkBack != nullptr ? pkBack->GetControl(L"BTN_UP") : nullptr;
  pkDown = pkBack != nullptr ? pkBack->GetControl(L"BTN_DOWN") : nullptr;
  return pkUp != nullptr && pkDown != nullptr;
}

void ShowArrows(XUI::CXUI_Wnd& kWindow, bool bShow) {
  XUI::CXUI_Wnd* pkUp = nullptr;
  XUI::CXUI_Wnd* pkDown = nullptr;
  if (!Arrows(kWindow, pkUp, pkDown)) return;
  pkUp->VVisible(bShow);
  pkDown->VVisible(bShow);
}

void HideArrows(XUI::CXUI_Wnd& kWindow) { ShowArrows(kWindow, false); }

XUI::CXUI_Wnd* HelpText(XUI::CXUI_Wnd& kWindow) {
  XUI::CXUI_Wnd* pkBack = kWindow.GetControl(L"SFRM_COLOR_BG");
  return pkBack != nullptr ? pkBack->GetControl(L"FRM_HELP_TEXT") : nullptr;
}

// The target icon shows the target; the material's GUID lets the icon logic
// find the material.
void SetTarget(XUI::CXUI_Wnd& kTargetIcon, int32_t iTarget, const Kt::GUID& kMaterial) {
  // The icon stores the bare 32-bit number, which TargetOf and ChosenTrade read back in the same
  // size.
  kTargetIcon.SetCustomData(&iTarget, sizeof iTarget);
  kTargetIcon.SetOwnerGuid(kMaterial);
}

// The placed material while it is still in the inventory; with it gone the
// window is reset and the player told.
bool PlacedMaterial(lwUIWnd kWindow, void (*pfnReset)(lwUIWnd), const SItemPos& kPosition, QdBase_Item& kItem) {
  // The item can leave its place between the drop and a later click, so it is fetched anew from
  // the inventory. The caller passes the reset that fits its window: InitCollectAntiqueWnd or
  // InitExchangeItemWnd.
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory != nullptr && EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) return true;
  pfnReset(kWindow);
  Message(kMaterialGoneText);
  return false;
}

// Filled by ChosenMaterial and usable only when that returns true; after a false the place and
// target may be set while the item is not.
struct SChosen {
  SItemPos kPosition;
  int32_t iTarget = 0;
  QdBase_Item kItem;
};

// The chosen trade's material place, target and item; false when nothing
// is chosen or the material left.
bool ChosenMaterial(lwUIWnd kWindow, void (*pfnReset)(lwUIWnd), SChosen& kChosen) {
  // The order matters: the null check guards the dereference, and ChosenTrade fills in the place
  // that PlacedMaterial looks up. As the chain stops at the first failure, the player gets at most
  // one message.
  return kWindow.GetWnd() != nullptr && ChosenTrade(*kWindow.GetWnd(), kChosen.kPosition, kChosen.iTarget) &&
         PlacedMaterial(kWindow, pfnReset, kChosen.kPosition, kChosen.kItem);
}

// The material's place, or the empty place when the icon keeps none.
SItemPos MaterialPosition(const XUI::CXUI_Wnd& kMaterialIcon) {
  SItemPos kPosition;
  kMaterialIcon.CopyCustomDataTo(&kPosition, sizeof kPosition);
  return kPosition;
}

int32_t TargetOf(const XUI::CXUI_Wnd& kTargetIcon) {
  // 0 stands for no target.
  int32_t iTarget = 0;
  kTargetIcon.CopyCustomDataTo(&iTarget, sizeof iTarget);
  return iTarget;
}

int32_t StoreKind() { return UIScriptServices().GemStoreType(); }

std::vector<int32_t> ExchangeTargets(int32_t iMaterialNo, int32_t iKind) {
  // Only the map's keys are used. They make the list free of duplicates and ascending, so targets
  // collected as 30, 10, 20 become 10, 20, 30; StepTarget relies on a fixed order like this.
  std::map<int32_t, int32_t> kTargets;
  ExchangeTables::CollectExchangeTargets(Kt::TSingleton<CTableDataManager>::Instance().Table<113>(), iMaterialNo,
                                         iKind, kTargets);
  std::vector<int32_t> kList;
  for (const auto& kTarget : kTargets) kList.push_back(kTarget.first);
  return kList;
}

// Moves the shown target one step through the ordered targets; the arrow
// that cannot go further is disabled. Nothing with fewer than two targets
// or a target not among them.
void StepTarget(XUI::CXUI_Wnd& kWindow, const std::vector<int32_t>& kTargets, const QdBase_Item& kMaterial,
                bool bUp) {
  XUI::CXUI_Wnd* pkTargetIcon = kWindow.GetControl(L"ICN_TARGET");
  if (kTargets.size() < 2 || pkTargetIcon == nullptr) return;
  auto it = std::find(kTargets.begin(), kTargets.end(), TargetOf(*pkTargetIcon));
  if (it == kTargets.end()) return;
  // The step stops at both ends instead of going round. With 10, 20, 30 and 20 shown, up gives 30
  // and disables the up arrow; another up stays at 30. Adding one to the iterator is valid because
  // the end was ruled out above.
  if (bUp && it + 1 != kTargets.end()) ++it;
  if (!bUp && it != kTargets.begin()) --it;
  XUI::CXUI_Wnd* pkUp = nullptr;
  XUI::CXUI_Wnd* pkDown = nullptr;
  if (Arrows(kWindow, pkUp, pkDown)) {
    pkDown->SetEnable(it != kTargets.begin());
    pkUp->SetEnable(it + 1 != kTargets.end());
  }
  // Also runs when the target did not move, which renews the material's GUID on the icon.
  SetTarget(*pkTargetIcon, *it, kMaterial.Guid());
}

void AskTrade(const QdBase_Item& kMaterial, int32_t iTarget, int32_t iBoxType) {
  // The two texts are joined before the replacement, so the item name is filled in wherever the
  // placeholder stands.
  const std::wstring kText =
      Kt::vstring(TTW(kTradeText) + TTW(kAskText)).Replace(L"#ITEMNAME#", TargetName(iTarget)).str();
  ShowYesNoMsgBox(kText, kMaterial.Guid(), iBoxType, 0, false);
}

// The item a drop placed on the material icon: the drop must succeed and
// place an item that is there and defined; otherwise the icon is cleared
// and the player told why.
bool DroppedMaterial(lwUIWnd& kIcon, QdBase_Item& kItem) {
  XUI::CXUI_Wnd* pkIcon = kIcon.GetWnd();
  if (pkIcon == nullptr || !UIIconDrop::CursorToIcon(kIcon, false)) return false;
  // CursorToIcon leaves the inventory place on the icon as custom data, so the result of the drop
  // is read from there. An empty place ends without a message.
  const SItemPos kPosition = MaterialPosition(*pkIcon);
  if (kPosition == SItemPos()) return false;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr) return false;
  if (!EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) {
    // Only the material icon is cleared here. The target icon is left to the callers, which know
    // whether it has to go too.
    pkIcon->ClearCustomData();
    Message(kMaterialGoneText);
    return false;
  }
  if (EnhancePlayer::ItemDef(kItem.ItemNo()) == nullptr) {
    pkIcon->ClearCustomData();
    Message(kNoDefinitionText);
    return false;
  }
  return true;
}

// Finds the target icon through the parent, because the mouse handlers receive the material icon
// and not the window.
XUI::CXUI_Wnd* SiblingTarget(XUI::CXUI_Wnd& kIcon) {
  XUI::CXUI_Wnd* pkParent = kIcon.Parent();
  return pkParent != nullptr ? pkParent->GetControl(L"ICN_TARGET") : nullptr;
}

// The refusals with a warning; every other code shows nothing.
int32_t RefusalText(uint32_t uiResult) {
  // The codes have their top bit set and would be negative as signed numbers, so RecvPacket
  // converts its result to unsigned first. 0 means that there is no text to show.
  switch (uiResult) {
    case 0x80004406u: return 1261;
    case 0x80004402u: return 671;
    case 0x80004403u: return 1704;
    default: return 0;
  }
}

}  // namespace

// The result points into the constant table, so it stays valid after the window closes; only the
// window itself has to be looked up again.
const SExchangeForm* ActiveExchangeForm() {
  for (const SExchangeForm& kForm : kExchangeForms) {
    if (XUI::CXUI_Manager::Instance().FindActive(kForm.pcFormId) != nullptr) return &kForm;
  }
  return nullptr;
}

// Serves both as a script name and as the reset that PlacedMaterial calls when the material is
// gone. A window without both icons is left as it is.
void InitCollectAntiqueWnd(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (!ClearIcons(pkWindow)) return;
  // Store kind 6 gets the title 750000, any other kind 790542.
  SetChildText(*pkWindow, L"SFRM_ANTIQUE_TITLE", L"IMG_TITLE_TAB", ByStoreKind(750000, 790542));
  SetChildText(*pkWindow, L"SFRM_COLOR_BG", L"FRM_HELP_TEXT", ByStoreKind(750003, 790543));
}

// The counterpart for the exchange forms. The help text comes from whichever form is open; with
// none open the icons are still cleared and the text stays.
void InitExchangeItemWnd(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (!ClearIcons(pkWindow)) return;
  if (const SExchangeForm* pkForm = ActiveExchangeForm()) {
    SetChildText(*pkWindow, L"SFRM_COLOR_BG", L"FRM_HELP_TEXT", pkForm->iHelpText);
  }
}

// Only checks the dropped material; the target is chosen by ShowTargetAntiqueItem. For a wrong
// material both icons are cleared, so that no target of an earlier material remains beside an
// empty slot. GetWnd cannot be null after DroppedMaterial has returned true.
bool OnMouseUpChangeAntiqueIcon(lwUIWnd kIcon) {
  QdBase_Item kItem;
  if (!DroppedMaterial(kIcon, kItem)) return false;
  if (ExchangeTables::IsAntiqueMaterial(StoreKind(), kItem.ItemNo())) return true;
  kIcon.GetWnd()->ClearCustomData();
  if (XUI::CXUI_Wnd* pkTarget = SiblingTarget(*kIcon.GetWnd())) pkTarget->ClearCustomData();
  Message(ByStoreKind(750009, 790544));
  return false;
}

bool ShowTargetAntiqueItem(lwUIWnd kWindow) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  XUI::CXUI_Wnd* pkMaterial = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_MATERIAL") : nullptr;
  XUI::CXUI_Wnd* pkTarget = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_TARGET") : nullptr;
  if (pkMaterial == nullptr || pkTarget == nullptr) return false;
  const SItemPos kPosition = MaterialPosition(*pkMaterial);
  if (kPosition == SItemPos()) return false;
  QdBase_Item kItem;
  const QdInventory* pkInventory = EnhancePlayer::Inventory();
  if (pkInventory == nullptr || !EnhancePlayer::ItemAt(*pkInventory, kPosition, kItem)) {
    pkMaterial->ClearCustomData();
    Message(kMaterialGoneText);
    return false;
  }
  XUI::CXUI_Wnd* pkHelp = HelpText(*pkWindow);
  // The checks for the help text and for the targets come before the first change, so a failure
  // here leaves text, arrows and target as they were.
  if (pkHelp == nullptr) return false;
  const std::vector<int32_t> kTargets = ExchangeTables::AntiqueTargets(StoreKind(), kItem.ItemNo());
  if (kTargets.empty()) return false;
  // One target shows the normal help and hides the arrows. Two or more show text 750004 and the
  // arrows, and in both cases the first target of the list is the one shown.
  pkHelp->VSetText(TTW(kTargets.size() == 1 ? ByStoreKind(750003, 790543) : kManyTargetsText));
  ShowArrows(*pkWindow, kTargets.size() > 1);
  SetTarget(*pkTarget, kTargets.front(), kItem.Guid());
  return true;
}

void ClickAntiqueButtonUpDown(lwUIWnd kWindow, bool bUp) {
  SChosen kChosen;
  // A material that has left the inventory resets the window and ends the click here.
  if (!ChosenMaterial(kWindow, &InitCollectAntiqueWnd, kChosen)) return;
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  StepTarget(*pkWindow, ExchangeTables::AntiqueTargets(StoreKind(), kChosen.kItem.ItemNo()), kChosen.kItem, bUp);
}

// Runs twice for one trade: unconfirmed it opens the question, and confirmed it sends the request.
// All checks are repeated in the second run, since the inventory or the shown target may have
// changed while the question was open.
void ClickChangeAntiqueButton(lwUIWnd kWindow, bool bConfirmed) {
  SChosen kChosen;
  if (!ChosenMaterial(kWindow, &InitCollectAntiqueWnd, kChosen)) return;
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  const int32_t iStoreKind = StoreKind();
  const std::vector<int32_t> kTargets = ExchangeTables::AntiqueTargets(iStoreKind, kChosen.kItem.ItemNo());
  // The target must belong to the material under the current store kind; otherwise the click does
  // nothing, without a message.
  if (std::find(kTargets.begin(), kTargets.end(), kChosen.iTarget) == kTargets.end()) return;
  if (!bConfirmed) {
    AskTrade(kChosen.kItem, kChosen.iTarget, kAntiqueBox);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_CHANGE_ANTIQUE);
  // The order and types of these pushes are the wire format: window GUID, store kind, place,
  // material number, target number. Changing one breaks the reading at the other end.
  kPacket.Push(pkWindow->OwnerGuid());
  kPacket.Push(iStoreKind);
  kPacket.Push(kChosen.kPosition);
  kPacket.Push(kChosen.kItem.ItemNo());
  kPacket.Push(kChosen.iTarget);
  g_kNetwork.SendPacket(kPacket);
  // With the arrows gone the target cannot be stepped by them while the answer is awaited. The
  // icons keep their data until RecvPacket reports a success.
  HideArrows(*pkWindow);
}

// Returns true only when the dropped item has a target of this kind, which is then stored on the
// target icon. The texts are left to ShowTargetItem.
bool OnMouseUpChangeIcon(lwUIWnd kIcon, int32_t iKind) {
  QdBase_Item kItem;
  if (!DroppedMaterial(kIcon, kItem)) return false;
  XUI::CXUI_Wnd* pkTarget = SiblingTarget(*kIcon.GetWnd());
  if (pkTarget == nullptr) return false;
  int32_t iTarget = 0;
  if (ExchangeTables::FindExchangeTarget(kItem.ItemNo(), iTarget, iKind)) {
    pkTarget->SetCustomData(&iTarget, sizeof iTarget);
    return true;
  }
  // A material without a target leaves neither icon filled, and the help goes back to the form's
  // opening text. A wrong-material text of 0 would mean no message.
  kIcon.GetWnd()->ClearCustomData();
  pkTarget->ClearCustomData();
  if (const SExchangeForm* pkForm = ActiveExchangeForm()) {
    if (XUI::CXUI_Wnd* pkParent = kIcon.GetWnd()->Parent()) {
      SetChildText(*pkParent, L"SFRM_COLOR_BG", L"FRM_HELP_TEXT", pkForm->iHelpText);
    }
    if (pkForm->iWrongMaterialText != 0) Message(pkForm->iWrongMaterialText);
  }
  return false;
}

bool ShowTargetItem(lwUIWnd kWindow, int32_t iKind) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  XUI::CXUI_Wnd* pkMaterial = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_MATERIAL") : nullptr;
  XUI::CXUI_Wnd* pkTarget = pkWindow != nullptr ? pkWindow->GetControl(L"ICN_TARGET") : nullptr;
  if (pkMaterial == nullptr || pkTarget == nullptr) return false;
  const SItemPos kPosition = MaterialPosition(*pkMaterial);
  QdBase_Item kItem;
  // A missing material resets the whole window through InitExchangeItemWnd, not just the one icon.
  if (kPosition == SItemPos() || !PlacedMaterial(kWindow, &InitExchangeItemWnd, kPosition, kItem)) return false;
  XUI::CXUI_Wnd* pkHelp = HelpText(*pkWindow);
  const int32_t iTarget = TargetOf(*pkTarget);
  int32_t iNeeded = 0;
  int32_t iResultCount = 0;
  // The table lookup comes last, because it needs a target other than 0, and it fills in both
  // counts used below.
  if (pkHelp == nullptr || iTarget == 0 ||
      !ExchangeTables::GetExchangeEntryInfo(kItem.ItemNo(), iTarget, iNeeded, iResultCount, iKind)) {
    return false;
  }
  // The inventory cannot be null here, as PlacedMaterial has just found the item in it. The count
  // covers the bags and not only the placed stack: owning 3 where 5 are needed disables the
  // button.
  const int32_t iOwned = EnhancePlayer::Inventory()->GetTotalCountInBags(kItem.ItemNo());
  if (XUI::CXUI_Wnd* pkOk = pkWindow->GetControl(L"BTN_OK")) pkOk->SetEnable(iOwned >= iNeeded);
  std::wstring kText;
  if (ExchangeTargets(kItem.ItemNo(), iKind).size() > 1) kText = TTW(kManyTargetsText) + L"\n";
  std::wstring kName;
  Kt::vstring kTrade(TTW(kTradeText));
  // Without a name for the target the placeholder stays in the text.
  if (Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iTarget, kName)) kTrade.Replace(L"#ITEMNAME#", kName);
  kText += kTrade.str();
  if (const SExchangeForm* pkForm = ActiveExchangeForm()) {
    // A count text of 0 adds the result count, such as " X 2". The socket card text gets owned and
    // needed amounts, so 3 of 5 fills #NUM# with 3 and #MAX# with 5. Another count text would add
    // nothing.
    if (pkForm->iCountText == 0) {
      kText += L"{C=0xFFB4100F/} X " + std::to_wstring(iResultCount);
    } else if (pkForm->iCountText == kSocketCardCountText) {
      kText += L" " + Kt::vstring(TTW(kSocketCardCountText))
                          .Replace(L"#NUM#", std::to_wstring(iOwned))
                          .Replace(L"#MAX#", std::to_wstring(iNeeded))
                          .str();
    }
  }
  pkHelp->VSetText(kText);
  return true;
}

void ClickItemButtonUpDown(lwUIWnd kWindow, int32_t iKind, bool bUp) {
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  XUI::CXUI_Wnd* pkUp = nullptr;
  XUI::CXUI_Wnd* pkDown = nullptr;
  if (pkWindow == nullptr || !Arrows(*pkWindow, pkUp, pkDown)) return;
  // The arrows are hidden first and shown again only when there are at least two targets, so the
  // returns in between leave them hidden.
  HideArrows(*pkWindow);
  SChosen kChosen;
  if (!ChosenMaterial(kWindow, &InitExchangeItemWnd, kChosen)) return;
  const std::vector<int32_t> kTargets = ExchangeTargets(kChosen.kItem.ItemNo(), iKind);
  if (kTargets.size() < 2) return;
  ShowArrows(*pkWindow, true);
  // Must follow ShowArrows only for display; the step itself sets which of the two arrows is
  // enabled.
  StepTarget(*pkWindow, kTargets, kChosen.kItem, bUp);
}

void ClickChangeItemButton(lwUIWnd kWindow, bool bConfirmed, int32_t iKind) {
  SChosen kChosen;
  if (!ChosenMaterial(kWindow, &InitExchangeItemWnd, kChosen)) return;
  XUI::CXUI_Wnd* pkWindow = kWindow.GetWnd();
  if (!bConfirmed) {
    AskTrade(kChosen.kItem, kChosen.iTarget, kExchangeBox);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_EXCHANGE_ITEM);
  // This request carries the kind, the place and the target, without the window GUID and the
  // material number that the antique request sends.
  kPacket.Push(iKind);
  kPacket.Push(kChosen.kPosition);
  kPacket.Push(kChosen.iTarget);
  g_kNetwork.SendPacket(kPacket);
  HideArrows(*pkWindow);
}

std::optional<bool> PlaceMaterial(const SItemPos& kPosition, const QdBase_Item& kItem) {
  // The antique window is asked first, so it takes the item even when an exchange form is open
  // too. If it lacks an icon, the answer is the same as with no window open.
  if (XUI::CXUI_Wnd* pkAntique = XUI::CXUI_Manager::Instance().FindActive(kAntiqueWindow)) {
    XUI::CXUI_Wnd* pkMaterial = pkAntique->GetControl(L"ICN_MATERIAL");
    if (pkMaterial == nullptr || pkAntique->GetControl(L"ICN_TARGET") == nullptr) return std::nullopt;
    if (!ExchangeTables::IsAntiqueMaterial(kFirstStoreKind, kItem.ItemNo())) {
      ClearIcons(pkAntique);
      Message(ByStoreKind(750009, 790544));
      return false;
    }
    pkMaterial->SetCustomData(&kPosition, sizeof kPosition);
    // This call sets the first target, which the step below needs to find. Stepping down from the
    // first target does not move it, but disables the down arrow and enables the up arrow when
    // there are several targets.
    ShowTargetAntiqueItem(lwUIWnd(pkAntique));
    ClickAntiqueButtonUpDown(lwUIWnd(pkAntique), false);
    CallScript("InitTargetIcnAniTime");
    return true;
  }
  const SExchangeForm* pkForm = ActiveExchangeForm();
  if (pkForm == nullptr) return std::nullopt;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pkForm->pcFormId);
  // pkWindow cannot be null, since ActiveExchangeForm found the same form active just before.
  XUI::CXUI_Wnd* pkMaterial = pkWindow->GetControl(L"ICN_MATERIAL");
  XUI::CXUI_Wnd* pkTarget = pkWindow->GetControl(L"ICN_TARGET");
  if (pkMaterial == nullptr || pkTarget == nullptr) return std::nullopt;
  int32_t iTarget = 0;
  if (!ExchangeTables::FindExchangeTarget(kItem.ItemNo(), iTarget, pkForm->iKind)) {
    InitExchangeItemWnd(lwUIWnd(pkWindow));
    if (pkForm->iWrongMaterialText != 0) Message(pkForm->iWrongMaterialText);
    return false;
  }
  // Both icons are filled before the step, which reads them back. The step down can change the
  // target: with targets 10 and 20 and 20 found, it ends at 10. ShowTargetItem therefore comes
  // last, so that the text and the needed count match the target finally shown.
  pkMaterial->SetCustomData(&kPosition, sizeof kPosition);
  pkTarget->SetCustomData(&iTarget, sizeof iTarget);
  ClickItemButtonUpDown(lwUIWnd(pkWindow), pkForm->iKind, false);
  ShowTargetItem(lwUIWnd(pkWindow), pkForm->iKind);
  CallScript("InitTargetIcnAniTime");
  return true;
}

// False means another packet type or a body that ended early. A refusal by the server is a handled
// packet and gives true.
bool RecvPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != PT_M_C_ANS_CHANGE_ANTIQUE && usType != PT_M_C_ANS_EXCHANGE_ITEM) return false;
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) return false;
  if (iResult != 0) {
    // A refusal leaves the window as it is, with the material and target still chosen. Codes
    // without a text pass silently.
    if (const int32_t iTextNo = RefusalText(static_cast<uint32_t>(iResult))) AddWarnDataTT(iTextNo, false);
    return true;
  }
  int32_t iReceived = 0;
  // The received item number is read only after a result of 0.
  if (!kPacket.Pop(iReceived)) return false;
  std::wstring kName;
  // An item without a name gives no chat line, but the window is still reset below.
  if (Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iReceived, kName)) {
    AddChatLine(kSystemChat, L"[" + kName + L"]" + TTW(kReceivedText));
  }
  if (usType == PT_M_C_ANS_CHANGE_ANTIQUE) {
    if (XUI::CXUI_Wnd* pkAntique = XUI::CXUI_Manager::Instance().FindActive(kAntiqueWindow)) {
      InitCollectAntiqueWnd(lwUIWnd(pkAntique));
    }
  } else if (const SExchangeForm* pkForm = ActiveExchangeForm()) {
    // The form may have been closed while the answer was on its way; the reset then does not run.
    InitExchangeItemWnd(lwUIWnd(XUI::CXUI_Manager::Instance().FindActive(pkForm->pcFormId)));
  }
  return true;
}

void RegisterScript(lua_State* L) {
  // Scripts depend on these names and on the parameter order, which differs between similar
  // functions: ClickChangeItemButton takes the confirmation before the kind, while
  // ClickItemButtonUpDown takes the kind before the direction.
  lua_tinker::def(L, "InitCollectAntiqueWnd", &InitCollectAntiqueWnd);
  lua_tinker::def(L, "InitExchangeItemWnd", &InitExchangeItemWnd);
  lua_tinker::def(L, "ClickChangeItemButton", &ClickChangeItemButton);
  lua_tinker::def(L, "OnMouseUpChangeAntiqueIcon", &OnMouseUpChangeAntiqueIcon);
  lua_tinker::def(L, "ShowTargetAntiqueItem", &ShowTargetAntiqueItem);
  lua_tinker::def(L, "ClickAntiqueButtonUpDown", &ClickAntiqueButtonUpDown);
  lua_tinker::def(L, "ClickChangeAntiqueButton", &ClickChangeAntiqueButton);
  lua_tinker::def(L, "OnMouseUpChangeIcon", &OnMouseUpChangeIcon);
  lua_tinker::def(L, "ShowTargetItem", &ShowTargetItem);
  lua_tinker::def(L, "ClickItemButtonUpDown", &ClickItemButtonUpDown);
}

}  // namespace AntiqueExchangeWnd
