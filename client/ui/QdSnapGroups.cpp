/*
 * Keeps, per group number, the ids of the member windows and a saved layout, and orders windows by
 * their quests. Saving asks each open member for its state; restoring or writing hands the layout
 * on and then erases it, so a saved layout serves once. The sort reaches quests through two
 * replaceable functions, one from window id to window and one from quest number to entry.
 */
#include "client/ui/QdSnapGroups.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/util/NeutralRegistry.h"
#include "client/ui/QdFormSnapedWnd.h"
#include "client/ui/SSnapedWndState.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

struct SnapGroupTables {
  std::map<int32_t, std::list<std::wstring>> kMembers;
  std::map<int32_t, SnapGroupLayout> kSaved;
  SnapQuestLookup kQuestLookup;
  SnapWindowFinder kFinder;
};

// Main thread only, as the windows.
SnapGroupTables& Tables() {
  static SnapGroupTables s_kTables;
  return s_kTables;
}

}  // namespace

void GetSnapGroupMembers(int32_t iGroup, std::list<std::wstring>& kOut) {
  // find, not [], so that asking about an unknown group does not create it.
  auto found = Tables().kMembers.find(iGroup);
  kOut = found == Tables().kMembers.end() ? std::list<std::wstring>() : found->second;
}

void RegistSnapGroupMember(int32_t iGroup, const std::wstring& kID) {
  std::list<std::wstring>& kMembers = Tables().kMembers[iGroup];
  if (std::find(kMembers.begin(), kMembers.end(), kID) == kMembers.end()) kMembers.push_back(kID);
}

void UnregistSnapGroupMember(int32_t iGroup, const std::wstring& kID) {
  auto found = Tables().kMembers.find(iGroup);
  if (found != Tables().kMembers.end()) found->second.remove(kID);
}

void SaveSnapGroup(int32_t iGroup) {
  std::list<std::wstring> kMembers;
  GetSnapGroupMembers(iGroup, kMembers);
  for (const std::wstring& kID : kMembers) {
    // A member that is not open is passed over, and a state saved for it earlier stays in the
    // layout.
    if (QdFormSnapedWnd* pkWindow = FindOpenSnapedWnd(kID)) pkWindow->SaveSnapState(Tables().kSaved[iGroup][kID]);
  }
}

void RestoreSnapGroup(int32_t iGroup) {
  auto found = Tables().kSaved.find(iGroup);
  if (found == Tables().kSaved.end()) return;
  // The loop walks the stored layout itself, so RestoreSnapState must not clear or erase this
  // group's layout. States of windows not open now are lost with the erase below.
  for (const auto& [kID, kState] : found->second) {
    if (QdFormSnapedWnd* pkWindow = FindOpenSnapedWnd(kID)) pkWindow->RestoreSnapState(kState);
  }
  Tables().kSaved.erase(iGroup);
}

void WriteSnapGroup(int32_t iGroup, Kt::Stream& kStream) {
  SaveSnapGroup(iGroup);
  auto found = Tables().kSaved.find(iGroup);
  WriteSnapGroupLayout(kStream, found == Tables().kSaved.end() ? SnapGroupLayout() : found->second);
  Tables().kSaved.erase(iGroup);
}

void ReadSnapGroup(int32_t iGroup, Kt::Stream& kStream) {
  SnapGroupLayout kLayout;
  if (ReadSnapGroupLayout(kStream, kLayout)) Tables().kSaved.emplace(iGroup, std::move(kLayout));
  RestoreSnapGroup(iGroup);
}

void ClearSnapGroups() {
  // The quest lookup and the window finder stay set.
  Tables().kMembers.clear();
  Tables().kSaved.clear();
}

void SetSnapQuestLookup(SnapQuestLookup kLookup) { Tables().kQuestLookup = std::move(kLookup); }

namespace {

bool EntryOf(const XUI::CXUI_Wnd* pkWindow, SnapQuestEntry& kOut) {
  int32_t iQuestNo = 0;
  // The size is checked before the copy, so a window with less than 4 bytes of data has no entry.
  if (!pkWindow || pkWindow->GetCustomDataSize() < sizeof(iQuestNo)) return false;
  if (!pkWindow->CopyCustomDataTo(&iQuestNo, sizeof(iQuestNo))) return false;
  return Tables().kQuestLookup && Tables().kQuestLookup(iQuestNo, kOut);
}

}  // namespace

bool SnapQuestBefore(const XUI::CXUI_Wnd* pkFirst, const XUI::CXUI_Wnd* pkSecond) {
  constexpr uint8_t kFinishedState = 0xF0;
  constexpr int32_t kFirstType = 2;
  SnapQuestEntry kFirst;
  SnapQuestEntry kSecond;
  const bool bFirst = EntryOf(pkFirst, kFirst);
  const bool bSecond = EntryOf(pkSecond, kSecond);
  // Two windows without an entry must compare equal, false both ways, or the sort would have no
  // valid order.
  if (!bFirst || !bSecond) return !bFirst && bSecond;
  const bool bFirstFinished = kFirst.uiState == kFinishedState;
  // Each rule decides only when the two differ in it: a finished quest of type 5 and order 90
  // comes before an unfinished one of type 2 and order 1, which comes before an unfinished one of
  // type 3 and order 0.
  if (bFirstFinished != (kSecond.uiState == kFinishedState)) return bFirstFinished;
  const bool bFirstTyped = kFirst.iType == kFirstType;
  if (bFirstTyped != (kSecond.iType == kFirstType)) return bFirstTyped;
  return kFirst.iOrder < kSecond.iOrder;
}

void SortBySnapQuestOrder(std::list<std::wstring>& kIDs) {
  // Windows are looked up anew for each comparison, so the finder and the quest states must not
  // change during the sort.
  kIDs.sort([](const std::wstring& kFirst, const std::wstring& kSecond) {
    return SnapQuestBefore(FindSnapOpenWnd(kFirst), FindSnapOpenWnd(kSecond));
  });
}

void SetSnapWindowFinder(SnapWindowFinder kFinder) { Tables().kFinder = std::move(kFinder); }

XUI::CXUI_Wnd* FindSnapOpenWnd(const std::wstring& kID) {
  if (Tables().kFinder) return Tables().kFinder(kID);
  return XUI::CXUI_Manager::Instance().FindActive(kID);
}

NEUTRAL_HOOK(QdSnapGroups, SetSnapQuestLookup, [] { return static_cast<bool>(Tables().kQuestLookup); });
