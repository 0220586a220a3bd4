/*
 * Rebuilds the rows of the event list control from scratch. SetEventList clears the list, has
 * BuildCommunityEventGroups sort the events for the current player, and adds a line for each
 * definition Listed lets through; FillLine then ties the event number to the line and dresses it
 * by group. The groups sit in a std::map, so lines come in key order: 0, then 1, then 2.
 */
#include "client/features/events/CommunityEventList.h"

#include <algorithm>
#include <string>

#include "base/text/TextConvert.h"
#include "client/features/events/CommunityEvents.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/WindowTextStyle.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/text/tagTextStyle.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kRefusedGroup = 2;
constexpr uint32_t kTitleColor = 0xFF4D3413;
constexpr uint32_t kRefusedTitleColor = 0xFF7F7F7F;

bool Listed(const std::wstring& kCategory, const wchar_t* pcFilter, const SCommunityEventDef& kDef) {
  return (kCategory == L"COMMUNITYEVENT" || kCategory == L"BATTLESQUARE") &&
         (pcFilter == nullptr || kDef.kContentKind == pcFilter);
}

// Cut by two characters at a time while too wide (never below one), then
// "..." behind; a box without a font takes the title as it is.
std::wstring FittedTitle(const XUI::CXUI_Wnd& kBox, std::wstring kTitle, int32_t iRoom) {
  XUI::tagTextStyle kStyle;
  if (!WindowTextStyle(kBox, kStyle)) return kTitle;
  const auto Width = [&kStyle](const std::wstring& kText) { return StyledTextWidth(kStyle, kText); };
  if (Width(kTitle) <= iRoom) return kTitle;
  // A title that never fits shrinks 8, 6, 4, 2 or 7, 5, 3, 1; the size test keeps the subtraction
  // from running below zero.
  while (kTitle.size() >= 3) {
    kTitle.resize(kTitle.size() - 2);
    if (Width(kTitle) <= iRoom) break;
  }
  return kTitle + L"...";
}

void FillLine(XUI::CXUI_Wnd& kLine, int32_t iGroup, const SCommunityEventDef& kDef) {
  // Set before the controls are looked up, so a line without one of them still carries its event
  // number.
  kLine.SetCustomData(&kDef.iEventNo, sizeof kDef.iEventNo);
  XUI::CXUI_Wnd* pkMark = kLine.GetControl(L"IMG_OX");
  XUI::CXUI_Wnd* pkBox = kLine.GetControl(L"SFRM_COLOR_BOX2");
  XUI::CXUI_Wnd* pkCondition = kLine.GetControl(L"FRM_CONDITION_CHECK_TEXT");
  if (pkMark == nullptr || pkBox == nullptr || pkCondition == nullptr) return;
  // With a box 200 wide the title gets 180; a refused line with a condition text 60 wide gets 200
  // - 60 - 10 = 130.
  int32_t iRoom = pkBox->Width() - 20;
  pkBox->SetFontColor(kTitleColor);
  pkCondition->VVisible(false);
  XUI::SUVInfo kCells = pkMark->UVInfo();
  if (iGroup == kRefusedGroup) {
    kCells.Index = 2;
    pkMark->VVisible(true);
    pkBox->SetFontColor(kRefusedTitleColor);
    pkCondition->VVisible(true);
    iRoom = pkBox->Width() - pkCondition->Width() - 10;
  } else {
    const bool bOpen = std::find(g_kOpenCommunityEvents.begin(), g_kOpenCommunityEvents.end(), kDef.iEventNo) !=
                       g_kOpenCommunityEvents.end();
    kCells.Index = bOpen ? 1 : 2;
    pkMark->VVisible(false);
  }
  // kCells is a copy, so the new cell index reaches the mark only through this call.
  pkMark->SetUVInfo(kCells);
  pkMark->SetInvalidate(true);
  pkBox->VSetText(FittedTitle(*pkBox, kDef.kTitle, iRoom));
}

}  // namespace

void SetEventList(lwUIWnd kWnd, const char* pcCategory, const char* pcFilter) {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  if (pkWnd == nullptr || pcCategory == nullptr) return;
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(L"LST_SEARCH_EVENT_LIST"));
  if (pkList == nullptr) return;
  pkList->ClearList();
  communityevent::EventGroups kGroups;
  BuildCommunityEventGroups(kGroups);
  const std::wstring kCategory = UNI(pcCategory);
  // Kept outside the loop because Listed gets a pointer into it; null is passed on as null, since
  // an empty filter would match only an empty kind.
  const std::wstring kFilter = pcFilter != nullptr ? UNI(pcFilter) : std::wstring();
  for (const auto& [iGroup, kDefs] : kGroups) {
    for (const SCommunityEventDef& kDef : kDefs) {
      if (!Listed(kCategory, pcFilter != nullptr ? kFilter.c_str() : nullptr, kDef)) continue;
      XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
      if (pkItem != nullptr && pkItem->pWnd != nullptr) FillLine(*pkItem->pWnd, iGroup, kDef);
    }
  }
}
