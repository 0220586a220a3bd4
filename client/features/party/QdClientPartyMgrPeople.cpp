// The people-find list: the answer that fills it and the page drawn from it.
#include <algorithm>

#include "client/features/party/CountedRecords.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyLock.h"
#include "client/features/party/PartyRowText.h"
#include "client/features/party/PartyWindows.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwWString.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Caps the pages that can be turned to; at nine entries a page, the 81 first entries in sort order
// can be shown.
constexpr int32_t kMaxPeoplePages = 9;
constexpr size_t kLongNameLength = 40;
constexpr size_t kShortNameLength = 8;
constexpr int32_t kNobodyText = 700126;
constexpr const wchar_t* kPeopleFindWindow = L"SFRM_PARTY_PEOPLE_FIND";

// The descending orders swap the two sides instead of negating the result, so equal entries
// compare false both ways, as std::stable_sort requires. Any method without a case, 2 for example,
// sorts by name ascending.
bool PeopleBefore(int32_t iMethod, const SPartyPeopleInfo& kLeft, const SPartyPeopleInfo& kRight) {
  switch (iMethod) {
    case 1: return kRight.kName < kLeft.kName;
    case 3: return kRight.usLevel < kLeft.usLevel;
    case 4: return kLeft.usLevel < kRight.usLevel;
    case 5: return kRight.iClass < kLeft.iClass;
    case 6: return kLeft.iClass < kRight.iClass;
    default: return kLeft.kName < kRight.kName;
  }
}

// A name of exactly 40 characters stays whole; one of 41 becomes its first 8 and three dots, 11 in
// all.
std::wstring ShownPeopleName(const std::wstring& kName) {
  return kName.size() > kLongNameLength ? kName.substr(0, kShortNameLength) + L"..." : kName;
}

// The row carries the character's GUID as its owner and its number on the page, counted from 1, as
// custom data. A row without the class frame just goes without the icon.
void FillPeopleRow(XUI::CXUI_Wnd& kRow, const SPartyPeopleInfo& kEntry, int32_t iRow) {
  kRow.SetOwnerGuid(kEntry.kCharGuid);
  kRow.SetCustomData(&iRow, sizeof(iRow));
  PartyRows::SetChildText(kRow, L"FRM_WORD", ShownPeopleName(kEntry.kName));
  PartyRows::SetChildText(kRow, L"FRM_LEVEL", std::to_wstring(kEntry.usLevel) + L"LV");
  if (XUI::CXUI_Wnd* pkClass = kRow.GetControl(L"FRM_CLASS")) {
    UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(pkClass->GetControl(L"IMG_CLASS")), kEntry.iClass);
  }
}

}  // namespace

// The result lies between 1 and 9, so page 0 exists even for an empty list. Nine entries give 1
// page, ten give 1 + 1 = 2, and 200 give 22 + 1 = 23, cut to 9.
int32_t QdClientPartyMgr::PageCountOf(size_t uiEntries) {
  // A full last page still adds a page after it, so 18 entries give three
  // pages, the third one empty.
  const size_t uiPages = std::max<size_t>(uiEntries / kPeoplePerPage, 1) + (uiEntries > kPeoplePerPage ? 1 : 0);
  return static_cast<int32_t>(std::min<size_t>(uiPages, kMaxPeoplePages));
}

int32_t QdClientPartyMgr::GetPeopleFindPageCount() const {
  const PartyLock kLock(m_kLock);
  return PageCountOf(m_kPeopleList.size());
}

// Works on copies and takes no lock itself, so the caller must hold it. The stable sort keeps
// entries with equal keys in the list's own order, so they do not change places between two
// redraws of the same list.
std::vector<SPartyPeopleInfo> QdClientPartyMgr::SortedPeople() const {
  std::vector<SPartyPeopleInfo> kSorted;
  for (const auto& kEntry : m_kPeopleList) kSorted.push_back(kEntry.second);
  const int32_t iMethod = m_iPeopleFindSortMethod;
  std::stable_sort(kSorted.begin(), kSorted.end(),
                   [iMethod](const SPartyPeopleInfo& kLeft, const SPartyPeopleInfo& kRight) {
                     return PeopleBefore(iMethod, kLeft, kRight);
                   });
  return kSorted;
}

// A page out of range or a window that is not open changes nothing, not even the remembered page.
// That lets RefreshPartyUI call this after any party change.
void QdClientPartyMgr::RefreshPeopleFindList(int32_t iPage) {
  const PartyLock kLock(m_kLock);
  const int32_t iPageCount = GetPeopleFindPageCount();
  if (iPage < 0 || iPage >= iPageCount) return;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindActive(kPeopleFindWindow) : nullptr;
  XUI::CXUI_Wnd* pkItems = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_ITEM") : nullptr;
  auto* pkList = pkItems != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkItems->GetControl(L"LST_PARTY_PEOPLE_LIST"))
                                    : nullptr;
  XUI::CXUI_Wnd* pkPage = pkItems != nullptr ? pkItems->GetControl(L"FRM_PAGE") : nullptr;
  if (pkList == nullptr || pkPage == nullptr) return;
  const std::vector<SPartyPeopleInfo> kSorted = SortedPeople();
  pkPage->VSetText(std::to_wstring(iPage + 1) + L"/" + std::to_wstring(iPageCount));
  // The list's first own operation: its items go and its thumb is back at the top.
  pkList->VClearAllItem();
  m_iPeopleFindPage = iPage;
  XUI::tagListItem* pkItem = pkList->FirstItem();
  // Page 1 starts at entry 9 and ends before entry 18; its rows are numbered 1 to 9 again.
  const size_t uiFirst = static_cast<size_t>(iPage) * kPeoplePerPage;
  for (size_t i = uiFirst; i < kSorted.size() && i < uiFirst + kPeoplePerPage; ++i) {
    // Items the list already has are filled first and new ones added only when those run out. The
    // loop at the end deletes what is left over on a short page.
    if (pkItem == nullptr) pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr) break;
    if (pkItem->pWnd != nullptr) FillPeopleRow(*pkItem->pWnd, kSorted[i], static_cast<int32_t>(i - uiFirst + 1));
    pkItem = pkList->NextItem(pkItem);
  }
  while (pkItem != nullptr) pkItem = pkList->DeleteItem(pkItem);
}

// An answer replaces the whole list, and only once it has been read completely. Entries are keyed
// by character GUID, so if one character comes twice the later entry stays.
void QdClientPartyMgr::RecvPeopleList(Kt::Stream& kPacket) {
  uint8_t byUnused = 0;
  std::vector<SPartyPeopleInfo> kEntries;
  if (!kPacket.Pop(byUnused) || !PopCountedRecords(kPacket, kEntries)) {
    DispatchDebugLine("party people list cannot be read: dropped");
    return;
  }
  m_kPeopleList.clear();
  if (!kEntries.empty()) {
    // The window is opened before the list is drawn, as RefreshPeopleFindList draws only into an
    // active one.
    if (!PartyWindows::IsActive(kPeopleFindWindow)) PartyWindows::Call(kPeopleFindWindow);
    for (const SPartyPeopleInfo& kEntry : kEntries) m_kPeopleList[kEntry.kCharGuid] = kEntry;
  } else if (!TTW(kNobodyText).empty() && !IsInExpedition()) {
    PartyChat::LineTT(kNobodyText);
    CallScript("CommonMsgBox", lwWString(TTW(kNobodyText)), 1);
  }
  // Set here as well as in the redraw, which returns before storing the page when the window is
  // not active.
  m_iPeopleFindPage = 0;
  RefreshPeopleFindList(0);
}
