#pragma once
// A window that types its text out one glyph at a time, showing at most
// four lines; once typing ends, two optional child buttons and the mouse
// wheel scroll the view back through a longer text. Layout element
// "FORM_TEXT_TYPIST_WND"; time is the application's accumulated time.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "xui/base/CXUI_Wnd.h"

class QdTextTypistWnd : public XUI::CXUI_Wnd {
 public:
  static constexpr uint32_t VISIBLE_LINES = 4;

  XUI::CXUI_Wnd* VCreate() override { return new QdTextTypistWnd; }
  XUI::CXUI_Wnd* VClone() override;
  void VRegistAttr(const std::wstring& kName, const std::wstring& kValue) override;
  // An empty text leaves what is shown, and typing, as they are.
  void VSetText(const std::wstring& kText) override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t iMessage, POINT3INT kMovement, int32_t& iCode) override;
  void VUpWheal() override { ScrollOlder(); }
  void VDownWheal() override { ScrollNewer(); }
  virtual void SkipTyping();

  bool IsTypingDone() const { return m_kPending.empty(); }
  // A text of four lines or fewer never scrolls.
  void ScrollOlder();
  void ScrollNewer();
  void ShowScrollButtons(bool bShow);
  // The displayed glyphs of the view: the lines ending `uiScroll` lines
  // before the newest.
  XUI::CXUI_Style_String BuildVisibleText(uint32_t uiLines, uint32_t uiScroll);

  uint32_t GetLineCount() const { return m_uiLineCount; }
  uint32_t GetScroll() const { return m_uiScroll; }
  float GetStepInterval() const { return m_fStepInterval; }

 private:
  using LineTable = std::vector<uint32_t>;

  static float Now();
  // How far back the view can go: none for four lines or fewer.
  uint32_t OldestScroll() const;
  static LineTable BuildLineTable(const XUI::CXUI_Style_String& kGlyphs);
  // 0, shown in a message box, for a line past the table.
  static uint32_t GetLineStart(const LineTable& kLines, uint32_t uiLine);
  void TypeNextGlyph(float fNow);
  void EnableScrollButtons();
  XUI::CXUI_Wnd* FindButton(const std::wstring& kId) const;

  std::deque<XUI::tagStyleChar> m_kPending;
  float m_fStepInterval = 0.0f;
  float m_fLastStepTime = 0.0f;
  uint32_t m_uiLineCount = 0;
  uint32_t m_uiScroll = 0;
  std::wstring m_kUpButtonId;
  std::wstring m_kDownButtonId;
};
