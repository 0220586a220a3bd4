/*
 * Builds the quest's status text from the QdEventQuestMan singleton and shows it next to a window.
 * The lines follow the collected counts, not the asked items, so the text is empty until a first
 * count has been made.
 */
#include "client/features/eventquest/QdEventQuestToolTip.h"

#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kCompletedText = 450225;
constexpr const wchar_t* kReachedTag = L"{C=0xFF00FF00/}";
constexpr const wchar_t* kOpenTag = L"{C=0xFFFFFFFF/}";
constexpr const wchar_t* kCountTag = L"{C=0xFFFFF200/}";

}  // namespace

// The name takes the colour of its state: the white tag after the green one
// would otherwise paint a reached item's name white as well.
std::wstring QdEventQuestToolTip::ItemLine(const std::wstring& kName, int32_t iCollected, int32_t iRequired) {
  // A colour holds until the next tag. "Jelly" at 2 of 3 gives a white name, the 2 in the count
  // colour and a white "/3"; at 3 only the name's tag changes.
  return std::wstring(iCollected >= iRequired ? kReachedTag : kOpenTag) + kName + L" " + kCountTag +
         std::to_wstring(iCollected) + kOpenTag + L"/" + std::to_wstring(iRequired);
}

std::wstring QdEventQuestToolTip::BuildEventQuestToolTip() {
  const QdEventQuestMan& kQuest = QdEventQuestMan::Instance();
  if (kQuest.IsComplete()) return std::wstring(kReachedTag) + TTW(kCompletedText);
  std::wstring kText;
  const auto& kRequired = kQuest.GetInfo().kRequiredItems;
  for (const auto& [iItemNo, iCollected] : kQuest.GetCollected()) {
    const auto kAsked = kRequired.find(iItemNo);
    const std::wstring kName = QdEventQuestMan::ItemName(iItemNo);
    // Counts can outlast the record they were made for, so an item no longer asked is skipped.
    if (kAsked == kRequired.end() || kName.empty()) continue;
    // The break goes in front of each line but the first one written, so skipped items leave no
    // blank line.
    if (!kText.empty()) kText += L"\n";
    kText += ItemLine(kName, iCollected, kAsked->second);
  }
  return kText;
}

void QdEventQuestToolTip::Show(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  // The anchor is the window's top right corner.
  const POINT3INT kAt = pkWnd->TotalLocation();
  CallMutableToolTipText(BuildEventQuestToolTip(), POINT2(kAt.x + pkWnd->Width(), kAt.y), 0, nullptr, false);
}
