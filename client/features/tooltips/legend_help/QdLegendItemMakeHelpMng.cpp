/*
 * Reads the legend items and their steps from XML into a map and shows them in two windows.
 * ParseXml fills the map through ReadItem and ReadStep, and both open methods look the item up
 * there and pass its steps to legendstep::Fill. Steps are kept in a map by id, so rows and the
 * choice of first or last step follow the id and not the document's order. Reading adds to what is
 * already held, so a fresh reading needs ClearItems first, or the old entries win.
 */
#include "client/features/tooltips/legend_help/QdLegendItemMakeHelpMng.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "client/features/tooltips/TooltipLookups.h"
#include "client/features/tooltips/legend_help/LegendStepWindow.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/TextFunctions.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr const char* kRootName = "LEGEND_ITEM_MAKE_HELP";
constexpr const wchar_t* kBigWnd = L"FRM_HELP_SUPER_GROUND_ITEM";
constexpr const wchar_t* kSmallWnd = L"FRM_IN_SUPER_GROUND_ITEM";

bool Named(const TiXmlElement* pkElement, const char* pcName) { return std::strcmp(pkElement->Value(), pcName) == 0; }

int32_t IntOf(const TiXmlElement* pkElement, const char* pcName) { return SafeAtoi(pkElement->Attribute(pcName)); }

// "item/count": exactly one slash between the two numbers.
bool ReadItemCount(const TiXmlElement* pkElement, const char* pcName, SLegendItemCount& kOut) {
  const char* pcText = pkElement->Attribute(pcName);
  if (pcText == nullptr) return false;
  const std::string kText(pcText);
  const size_t uiSlash = kText.find('/');
  // "100/2" is item 100 with a count of 2, while "100" and "1/2/3" are refused and leave kOut
  // untouched.
  if (uiSlash == std::string::npos || kText.find('/', uiSlash + 1) != std::string::npos) return false;
  kOut.iItemNo = SafeAtoi(kText.substr(0, uiSlash).c_str());
  kOut.iCount = SafeAtoi(kText.substr(uiSlash + 1).c_str());
  return true;
}

bool ReadKind(const TiXmlElement* pkElement, int32_t& iKind) {
  const char* pcType = pkElement->Attribute("TYPE");
  if (pcType == nullptr) return false;
  if (std::strcmp(pcType, "TRADE") == 0) {
    iKind = SLegendMakeStep::kTrade;
  } else if (std::strcmp(pcType, "MAKE") == 0) {
    iKind = SLegendMakeStep::kMake;
  } else {
    return false;
  }
  return true;
}

// The attributes in their order; the first bad one ends the reading.
bool ReadStep(const TiXmlElement* pkElement, SLegendMakeStep& kStep) {
  kStep.iID = IntOf(pkElement, "ID");
  // An unknown type ends the reading here, so the step keeps its id while the later fields stay at
  // their defaults.
  if (!ReadKind(pkElement, kStep.iKind)) return false;
  kStep.iExtValue = IntOf(pkElement, "EXT_VAL");
  kStep.iExtValue2 = IntOf(pkElement, "EXT_VAL2");
  return ReadItemCount(pkElement, "SRC1", kStep.kSource1) && ReadItemCount(pkElement, "SRC2", kStep.kSource2) &&
         ReadItemCount(pkElement, "RESULT", kStep.kResult);
}

bool ReadItem(const TiXmlElement* pkElement, SLegendHelpItem& kItem) {
  kItem.iItemNo = IntOf(pkElement, "NO");
  kItem.iDescText = IntOf(pkElement, "DESC_TT");
  kItem.iTitleText = IntOf(pkElement, "TITLE_TT");
  bool bRead = true;
  for (const TiXmlElement* pkChild = pkElement->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (!Named(pkChild, "STEP")) {
      // A foreign element spoils the result but not the reading: the steps after it are still
      // taken in.
      bRead = false;
      continue;
    }
    SLegendMakeStep kStep;
    // ReadStep stands on the left of && so that it runs even after an earlier failure. The other
    // way round, one bad step would leave each later one empty. ReadItem is called the same way in
    // ParseXml.
    bRead = ReadStep(pkChild, kStep) && bRead;
    // A step that failed is stored as well, with what was read up to the bad attribute.
    kItem.kSteps.emplace(kStep.iID, kStep);
  }
  return bRead;
}

std::wstring WithoutLineBreaks(std::wstring kText) {
  kText.erase(std::remove_if(kText.begin(), kText.end(), [](wchar_t c) { return c == L'\n' || c == L'\r'; }),
              kText.end());
  return kText;
}

// False when the item has no definition.
bool ItemName(int32_t iItemNo, std::wstring& kOut) {
  const CItemDef* pkDef = FindItemDef(iItemNo);
  if (pkDef == nullptr) return false;
  const wchar_t* pcName = nullptr;
  // A definition whose name text is missing gives an empty name and still true; only a missing
  // definition is a failure.
  kOut = GetDefString(pkDef->GetNameNo(), pcName) && pcName != nullptr ? WithoutLineBreaks(pcName) : std::wstring();
  return true;
}

XUI::CXUI_Wnd* OpenWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  if (pkWindows == nullptr) return nullptr;
  // A window that is already open is reused and refilled, which is why its old contents have to be
  // overwritten or cleared by the callers.
  XUI::CXUI_Wnd* pkWnd = pkWindows->FindOpen(pcId);
  return pkWnd != nullptr ? pkWnd : pkWindows->Activate(pcId, false, std::wstring());
}

bool FillItemInfo(XUI::CXUI_Wnd& kInfo, const SLegendHelpItem& kItem) {
  if (XUI::CXUI_Wnd* pkSlot = kInfo.GetControl(L"SFRM_ITEM")) {
    if (XUI::CXUI_Wnd* pkIcon = pkSlot->GetControl(L"ICON_ITEM")) legendstep::SetItemNo(*pkIcon, kItem.iItemNo);
  }
  if (XUI::CXUI_Wnd* pkName = kInfo.GetControl(L"FRM_ITEM_TEXT")) {
    std::wstring kName;
    // Leaves with the icon already set and the description untouched. OpenBigUI then returns false
    // too, before it fills the list, though the window is open by that time.
    if (!ItemName(kItem.iItemNo, kName)) return false;
    pkName->VSetText(kName);
  }
  if (XUI::CXUI_Wnd* pkDesc = kInfo.GetControl(L"SFRM_ITEM_DESC")) pkDesc->VSetText(TTW(kItem.iDescText));
  if (XUI::CXUI_Wnd* pkDetail = kInfo.GetControl(L"BTN_DETAIL_DESC")) legendstep::SetItemNo(*pkDetail, kItem.iItemNo);
  return true;
}

// kItem must have at least one step, since begin and rbegin are dereferenced; OpenSmallUI checks
// this first. With steps 1 to 3, asking for 4 gives step 1 and asking for 0 gives step 3, so
// stepping past either end wraps around.
const SLegendMakeStep& ChooseStep(const SLegendHelpItem& kItem, int32_t iStepID) {
  const auto kFound = kItem.kSteps.find(iStepID);
  if (kFound != kItem.kSteps.end()) return kFound->second;
  return iStepID > 0 ? kItem.kSteps.begin()->second : kItem.kSteps.rbegin()->second;
}

}  // namespace

QdLegendItemMakeHelpMng& QdLegendItemMakeHelpMng::Instance() {
  static QdLegendItemMakeHelpMng s_kInstance;
  return s_kInstance;
}

bool QdLegendItemMakeHelpMng::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  const TiXmlElement* pkRoot = pkNode != nullptr ? pkNode->ToElement() : nullptr;
  // Another root is refused before anything is stored.
  if (pkRoot == nullptr || !Named(pkRoot, kRootName)) return false;
  bool bRead = true;
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (!Named(pkChild, "ITEM")) {
      bRead = false;
      continue;
    }
    SLegendHelpItem kItem;
    bRead = ReadItem(pkChild, kItem) && bRead;
    m_kItems.emplace(kItem.iItemNo, kItem);
  }
  return bRead;
}

const SLegendHelpItem* QdLegendItemMakeHelpMng::Find(int32_t iItemNo) const {
  const auto kFound = m_kItems.find(iItemNo);
  // The pointer leads into the map and holds until ClearItems; adding further items does not move
  // it.
  return kFound != m_kItems.end() ? &kFound->second : nullptr;
}

int32_t QdLegendItemMakeHelpMng::GetStepCount(int32_t iItemNo) const {
  const SLegendHelpItem* pkItem = Find(iItemNo);
  return pkItem != nullptr ? static_cast<int32_t>(pkItem->kSteps.size()) : 0;
}

bool QdLegendItemMakeHelpMng::OpenBigUI(int32_t iItemNo) const {
  const SLegendHelpItem* pkItem = Find(iItemNo);
  if (pkItem == nullptr) {
    // Closes a window that may still show another item's help.
    if (XUI::CXUI_Manager* pkWindows = XUI::Globals().manager) pkWindows->Close(kBigWnd);
    return false;
  }
  XUI::CXUI_Wnd* pkWnd = OpenWindow(kBigWnd);
  if (pkWnd == nullptr) return false;
  if (XUI::CXUI_Wnd* pkInfo = pkWnd->GetControl(L"SFRM_ITEM_INFO")) {
    if (!FillItemInfo(*pkInfo, *pkItem)) return false;
  }
  // The cast gives null both for a missing control and for one that is not a list.
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(L"LIST_SUPER_ITEM"));
  if (pkList == nullptr) return false;
  // A reused window still has the rows of the item shown before.
  pkList->ClearList();
  for (const auto& kEntry : pkItem->kSteps) {
    XUI::tagListItem* pkRow = pkList->AddItem(std::wstring(), 0);
    // A row without a window is passed over, and the remaining steps still get theirs.
    if (pkRow == nullptr || pkRow->pWnd == nullptr) continue;
    legendstep::Fill(*pkRow->pWnd, kEntry.second);
    legendstep::SetHowToData(*pkRow->pWnd, kEntry.second);
  }
  return true;
}

bool QdLegendItemMakeHelpMng::OpenSmallUI(int32_t iItemNo, int32_t iStepID) const {
  const SLegendHelpItem* pkItem = Find(iItemNo);
  // The check for steps comes before the window opens and is what ChooseStep relies on.
  if (pkItem == nullptr || pkItem->kSteps.empty()) return false;
  XUI::CXUI_Wnd* pkWnd = OpenWindow(kSmallWnd);
  if (pkWnd == nullptr) return false;
  if (XUI::CXUI_Wnd* pkTitle = pkWnd->GetControl(L"FRM_ITEM_TEXT")) {
    std::wstring kTitle;
    // A title text of 1 or more goes before the item's name. An item with neither a title nor a
    // definition fails here, with the window already open.
    if (pkItem->iTitleText >= 1) {
      kTitle = WithoutLineBreaks(TTW(pkItem->iTitleText));
    } else if (!ItemName(iItemNo, kTitle)) {
      return false;
    }
    SetFitTextToWnd(pkTitle, kTitle, L"...", 0);
    legendstep::SetItemNo(*pkTitle, iItemNo);
  }
  const SLegendMakeStep& kStep = ChooseStep(*pkItem, iStepID);
  legendstep::Fill(*pkWnd, kStep);
  // The step shown, so that a script stepping from it moves from where the
  // window is.
  const int32_t aiData[2] = {iItemNo, kStep.iID};
  // Holds the id of the step chosen, not the one asked for: with steps 1 to 3, a request for 4
  // stores 1. It is 8 bytes, item number first, and a reader has to keep that layout.
  pkWnd->SetCustomData(aiData, sizeof aiData);
  return true;
}

void QdLegendItemMakeHelpMng::UpdateItemCount(XUI::CXUI_Wnd* pkWnd, int32_t iItemNo) {
  if (pkWnd == nullptr) return;
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  const QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  // Without a player or an inventory the window keeps its text; a count of 0 is written only when
  // the bags could be asked.
  if (pkInventory == nullptr) return;
  pkWnd->VSetText(std::to_wstring(pkInventory->GetTotalCountInBags(iItemNo)));
}
