/*
 * Holds the chat filters and the notice level colours in two maps that live for the whole program,
 * and finds chat windows through the window manager. ChatFilterAdd and ChatFilterDel share
 * FilterToChange, which checks the mode and finds or makes the filter, so they differ only in the
 * bit operation. ClearFilterLists uses the list ids stored in the filters to reach the list
 * controls.
 */
#include "client/features/chat/QdChatMgrUtil.h"

#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace QdChatMgrUtil {

namespace {

constexpr uint8_t kMaxFilterMode = 64;

// Built on the first call, so a use during another file's static set-up still finds a ready map.
FilterMap& FilterStore() {
  static FilterMap kFilters;
  return kFilters;
}

NoticeLevelMap& NoticeLevelStore() {
  static NoticeLevelMap kLevels;
  return kLevels;
}

// The filter of the id, made empty when missing; null for a mode out of range.
SChatFilter* FilterToChange(int32_t filterId, uint8_t mode, const std::wstring& listId, const char* pcFunction) {
  // 64 itself is accepted and 65 is the first mode refused; a refused call creates no filter.
  if (mode > kMaxFilterMode) {
    NiLogger(8, "Out of range chat filter mode");
    NiLogger(16, "[ASSERT](%s-%d) 0 && _T(__FUNCTION__)\n", pcFunction, __LINE__);
    return nullptr;
  }
  SChatFilter& kFilter = FilterStore()[filterId];
  if (!listId.empty()) kFilter.listId = listId;
  return &kFilter;
}

}  // namespace

XUI::CXUI_Wnd* FindActiveWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->FindActive(pcId) : nullptr;
}

XUI::CXUI_Wnd* FindOpenWindow(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  return pkManager != nullptr ? pkManager->FindOpen(pcId) : nullptr;
}

void ChatFilterAdd(int32_t filterId, uint8_t mode, const std::wstring& listId) {
  // The remainder keeps the shift below the width of the value being shifted: mode 35 sets bit 3.
  if (SChatFilter* pkFilter = FilterToChange(filterId, mode, listId, "QdChatMgrUtil::ChatFilterAdd"))
    pkFilter->bits |= 1u << (mode % 32);
}

void ChatFilterDel(int32_t filterId, uint8_t mode, const std::wstring& listId) {
  if (SChatFilter* pkFilter = FilterToChange(filterId, mode, listId, "QdChatMgrUtil::ChatFilterDel"))
    pkFilter->bits &= ~(1u << (mode % 32));
}

void ChatFilterClear() { FilterStore().clear(); }

const FilterMap& ChatFilters() { return FilterStore(); }

void ClearFilterLists() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  // The system output shows the same filters' lines, and a closed output
  // kept for its next call would bring the last session's lines back.
  for (const wchar_t* pcId : {L"CHATOUT", L"SYSCHATOUT"}) {
    XUI::CXUI_Wnd* pkOutput = pkManager->FindActive(pcId);
    if (pkOutput == nullptr) {
      const auto kKept = pkManager->BufferedHash().find(pcId);
      if (kKept != pkManager->BufferedHash().end()) pkOutput = kKept->second;
    }
    if (pkOutput == nullptr) continue;
    for (const auto& kEntry : FilterStore()) {
      // The cast gives null for a missing control as well as for one of another kind, so a window
      // without this filter's list is passed over.
      if (auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkOutput->GetControl(kEntry.second.listId))) pkList->ClearList();
    }
  }
}

void NoticeLevelColor_Add(int32_t level, uint32_t firstColor, uint32_t secondColor, uint8_t flag) {
  if (!NoticeLevelStore().emplace(level, SNoticeLevelColor{firstColor, secondColor, flag}).second)
    NiLogger(16, "[ASSERT](%s-%d) 0 && \"Duplicated Level Color\"\n", "QdChatMgrUtil::NoticeLevelColor_Add", __LINE__);
}

void NoticeLevelColor_Clear() { NoticeLevelStore().clear(); }

// The pointer leads straight into the map: later additions leave it valid, NoticeLevelColor_Clear
// does not. With levels 0 and 3 registered, level 5 gets the colours of 0.
const SNoticeLevelColor* FindNoticeLevelColor(int32_t level) {
  const NoticeLevelMap& kLevels = NoticeLevelStore();
  auto it = kLevels.find(level);
  if (it == kLevels.end()) it = kLevels.find(0);
  return it != kLevels.end() ? &it->second : nullptr;
}

}  // namespace QdChatMgrUtil
