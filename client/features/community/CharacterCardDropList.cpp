/*
 * Offers the choices for a character card in a drop-down list and carries the picked one back into
 * the card. The kind number ties the steps together: Fill chooses the source of the items by it,
 * and Select uses it to find the field to write. Fill attaches kind and value to the item windows
 * as custom data, so the class itself keeps no state between opening and picking. Open has to fill
 * the list before it sizes the windows around it.
 */
#include "client/features/community/CharacterCardDropList.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "client/features/community/CharacterCardTexts.h"
#include "client/features/community/GuildWindows.h"
#include "client/script/InterfaceText.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t KIND_SEX = 0;
constexpr int32_t KIND_REGION = 2;
constexpr int32_t FIRST_ATTR_KIND = 3;
constexpr int32_t LAST_ATTR_KIND = 6;
constexpr int32_t ROW_HEIGHT = 24;
constexpr int32_t ROWS_SHOWN = 7;
constexpr int32_t BORDER_EXTRA = 4;

// Copied as raw bytes into an item's window by AddItem and out again by Select, so it must stay a
// plain structure of the same layout for both.
struct SDropValue {
  int32_t iKind = 0;
  int32_t iValue = 0;
};

// An item that could not be made, or that has no window, is passed over: without the attached data
// Select could do nothing with it.
void AddItem(XUI::CXUI_List& kList, const std::wstring& kText, int32_t iKind, int32_t iValue) {
  XUI::tagListItem* pkItem = kList.AddItem(kText, 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  const SDropValue kData{iKind, iValue};
  pkItem->pWnd->VSetText(kText);
  pkItem->pWnd->SetCustomData(&kData, sizeof(kData));
}

void FillRegions(XUI::CXUI_List& kList) {
  const CONT_DEF_CHARACTER_CARD_1& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<109>();
  // The region number is narrowed to an unsigned byte, so items carry 0 to 255.
  for (const auto& kEntry : kTable) AddItem(kList, kEntry.second.f2, KIND_REGION, static_cast<uint8_t>(kEntry.second.f1));
}

// An attribute kind's entries from value 1 on, while the kind lasts.
void FillAttributes(XUI::CXUI_List& kList, int32_t iKind) {
  const CONT_DEF_CHARACTER_CARD_2& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<110>();
  // List kinds 3 to 6 stand for attribute kinds 1 to 4 in the table.
  const uint8_t byAttrKind = static_cast<uint8_t>(iKind - 2);
  tagTblDefTable110Key kFirst;
  kFirst.value[0] = byAttrKind;
  kFirst.value[1] = 1;
  // The walk relies on the table being ordered by attribute kind, then value. For list kind 5 it
  // starts at key (3, 1) and ends at the first key of another kind. If (3, 1) itself is absent the
  // list stays empty, even when higher values exist.
  for (auto it = kTable.find(kFirst); it != kTable.end() && it->first.value[0] == byAttrKind; ++it) {
    const std::wstring kText = GetCardAttrText(byAttrKind, it->first.value[1]);
    if (!kText.empty()) AddItem(kList, kText, iKind, it->first.value[1]);
  }
}

// Passes null through, so lookups can be chained and tested once at the end.
XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* pkWnd, const std::wstring& kId) {
  return pkWnd != nullptr ? pkWnd->GetControl(kId) : nullptr;
}

// Anything but sex and region is taken as an attribute. Select calls this after FieldId has turned
// away the kinds without a list.
std::wstring ValueText(int32_t iKind, int32_t iValue) {
  if (iKind == KIND_SEX) return GetCardSexText(iValue);
  if (iKind == KIND_REGION) return GetCardRegionText(iValue);
  return GetCardAttrText(iKind - 2, static_cast<uint8_t>(iValue));
}

// Sex and region have their own field names in the match search, the attributes do not. Null means
// a kind that cannot be picked, such as 1.
const wchar_t* FieldId(int32_t iKind, bool bSearch) {
  switch (iKind) {
    case 0: return bSearch ? L"SFRM_SEX" : L"FRM_SEX";
    case 2: return bSearch ? L"SFRM_REGION" : L"FRM_REGION";
    case 3: return L"FRM_BLOOD";
    case 4: return L"FRM_CONSTELLATION";
    case 5: return L"FRM_INTEREST";
    case 6: return L"FRM_STYLE";
    default: return nullptr;
  }
}

}  // namespace

void CharacterCardDropList::Fill(XUI::CXUI_List& kList, int32_t iKind) {
  // The list is emptied before the kind is looked at, so an unknown kind leaves it empty too.
  kList.ClearList();
  if (iKind == KIND_SEX) {
    for (int32_t iSex : {1, 2}) AddItem(kList, GetCardSexText(iSex), KIND_SEX, iSex);
  } else if (iKind == KIND_REGION) {
    FillRegions(kList);
  } else if (iKind >= FIRST_ATTR_KIND && iKind <= LAST_ATTR_KIND) {
    FillAttributes(kList, iKind);
  } else {
    return;  // the list keeps its size
  }
  // Three items make a list 72 high; ten are held to seven rows, 168.
  const int32_t iRows = std::min(kList.VGetItemCount(), ROWS_SHOWN);
  kList.VSetSize(POINT2(kList.Width(), ROW_HEIGHT * iRows), true);
}

void CharacterCardDropList::Open(XUI::CXUI_Wnd& kTextControl, const std::wstring& kFormId, int32_t iKind) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkDrop = pkManager != nullptr ? pkManager->Call(kFormId, false, std::wstring()) : nullptr;
  // The manager may return a window that is closed; there is nothing to fill then.
  if (pkDrop == nullptr || pkDrop->IsClosed()) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkDrop->GetControl(L"LST_DROP"));
  XUI::CXUI_Wnd* pkBorder = pkDrop->GetControl(L"SFRM_BORDER");
  if (pkList == nullptr || pkBorder == nullptr) return;
  const POINT3INT kAt = kTextControl.Location();
  pkDrop->VSetLocation(kAt.x, kAt.y + kTextControl.Height(), true);
  // Both sizes below take the height Fill has just set: with seven rows the window becomes 168
  // high and the border 172.
  Fill(*pkList, iKind);
  pkDrop->VSetSize(POINT2(pkDrop->Width(), pkList->Height()), true);
  pkBorder->VSetSize(POINT2(pkBorder->Width(), pkList->Height() + BORDER_EXTRA), true);
}

std::wstring CharacterCardDropList::TextControlId(int32_t iKind) {
  // The split is not where the attributes begin: kind 3 is an attribute but still gives
  // "FRM_TEXT3", while kind 4 gives "FRM_TEXT_EX4".
  return (iKind > 3 ? L"FRM_TEXT_EX" : L"FRM_TEXT") + std::to_wstring(iKind);
}

void CharacterCardDropList::Select(const XUI::CXUI_Wnd& kItem) {
  SDropValue kData;
  if (!kItem.CopyCustomDataTo(&kData, sizeof(kData))) return;
  // An active card window goes first and must hold its edit frame. Otherwise the card inside
  // CharInfo is the target, and pkEdit staying null marks the match search from here on.
  XUI::CXUI_Wnd* pkTarget = GuildWindows::Active(L"FRM_CHAR_CARD");
  XUI::CXUI_Wnd* pkEdit = nullptr;
  if (pkTarget != nullptr) {
    pkEdit = pkTarget->GetControl(L"FRM_CHAR_CARD_EDIT");
    if (pkEdit == nullptr) return;
  } else {
    pkTarget = Child(GuildWindows::Active(L"CharInfo"), L"FRM_CHAR_CARD");
    if (pkTarget == nullptr) return;
  }
  const wchar_t* pcField = FieldId(kData.iKind, pkEdit == nullptr);
  if (pcField == nullptr) return;
  XUI::CXUI_Wnd* pkField = pkTarget->GetControl(pcField);
  XUI::CXUI_Wnd* pkEditText = Child(pkEdit, TextControlId(kData.iKind));
  // The attributes are offered only while a card is entered.
  const bool bAttribute = kData.iKind >= FIRST_ATTR_KIND;
  // An attribute needs both controls, so in the match search it ends here. Sex and region write to
  // whichever of the two exists.
  if (bAttribute && (pkField == nullptr || pkEditText == nullptr)) return;
  const std::wstring kText = ValueText(kData.iKind, kData.iValue);
  if (pkField != nullptr) {
    pkField->VSetText(kText);
    // The value alone is stored, without the kind. CharacterCardInput reads it back as an int32_t
    // and takes its presence as the sign that the field is filled in.
    pkField->SetCustomData(&kData.iValue, sizeof(kData.iValue));
  }
  if (pkEditText != nullptr) pkEditText->VSetText(kText);
}
