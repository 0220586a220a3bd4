#pragma once
// The text of the quick-info window "SFRM_QUEST_QUICK_INFO" being built: a
// quest's objectives, open ones white and finished ones green, each with its
// counter in yellow. Shown beside the hovered item for four seconds.
#include <cstdint>
#include <string>

class QdQuestInfo;
namespace XUI {
class CXUI_Wnd;
}

class QdQuestQuickInfo {
 public:
  void AddText(const std::wstring& kText);
  void AddObjectiveLine(const std::wstring& kText, int32_t iCount, int32_t iTarget);
  // False for a quest with nothing to tell and without the window.
  bool Show(XUI::CXUI_Wnd* pkItem, const QdQuestInfo* pkQuest) const;
  const std::wstring& Text() const { return m_kText; }
  int32_t LineCount() const { return m_iLines; }

 private:
  std::wstring m_kText;
  int32_t m_iLines = 0;
};
