/*
 * Types a text out glyph by glyph and scrolls it afterwards. VSetText lays out the whole text,
 * moves its glyphs into m_kPending and empties the display; VDisplay then moves glyphs back one at
 * a time and draws the lines that m_uiScroll selects. That scroll counts lines back from the
 * newest, so 0 shows the end of the text. Typing advances only while the window is displayed,
 * unless SkipTyping finishes it.
 */
#include "client/ui/QdTextTypistWnd.h"

#include <algorithm>
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/QdUIReport.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Integer.h"

float QdTextTypistWnd::Now() { return RuntimeGlobals::GetAccumTime(); }

XUI::CXUI_Wnd* QdTextTypistWnd::VClone() {
  auto* pkCopy = new QdTextTypistWnd;
  pkCopy->CopyFrom(*this);
  // Only the layout settings are copied here, not the typing state. The buttons are kept as IDs
  // and looked up when needed, so the copy searches its own controls.
  pkCopy->m_fStepInterval = m_fStepInterval;
  pkCopy->m_kUpButtonId = m_kUpButtonId;
  pkCopy->m_kDownButtonId = m_kDownButtonId;
  return pkCopy;
}

void QdTextTypistWnd::VRegistAttr(const std::wstring& kName, const std::wstring& kValue) {
  // The attribute is in hundredths: a value of 25 gives an interval of 0.25 on the clock of Now().
  if (kName == L"STEP_INTERVAL") m_fStepInterval = static_cast<float>(crt::_wtoi(kValue.c_str()) / 100.0);
  else if (kName == L"UP_SCROLL_BTN") m_kUpButtonId = kValue;
  else if (kName == L"DOWN_SCROLL_BTN") m_kDownButtonId = kValue;
  else CXUI_Wnd::VRegistAttr(kName, kValue);
}

void QdTextTypistWnd::VSetText(const std::wstring& kText) {
  SetAlpha(1.0f);
  if (kText.empty()) return;
  m_kPending.clear();
  // The base class lays out the full text first, so that the queued glyphs carry their widths and
  // the line count covers the whole text, not just what has been typed.
  CXUI_Wnd::VSetText(kText);
  const std::vector<XUI::tagStyleChar>& kGlyphs = StyleText().Chars();
  m_kPending.assign(kGlyphs.begin(), kGlyphs.end());
  m_uiLineCount = static_cast<uint32_t>(BuildLineTable(StyleText()).size());
  m_uiScroll = 0;
  // Empties the display. It has to follow the copy and the count above, because both read the
  // string that this call replaces.
  CXUI_Wnd::VSetText(std::wstring());
  MutableStyleText().SetRawText(kText);
  m_fLastStepTime = Now();
  ShowScrollButtons(false);
}

bool QdTextTypistWnd::VDisplay() {
  if (!VIsVisible()) return true;
  const float fNow = Now();
  // At most one glyph is typed per call, however much time has passed: with an interval of 0.05
  // and frames 0.1 apart, one glyph appears per frame, not two.
  if (!m_kPending.empty() && fNow - m_fLastStepTime > m_fStepInterval) TypeNextGlyph(fNow);
  if (m_kPending.empty()) EnableScrollButtons();
  DisplayImage();
  VisitChildren([](CXUI_Wnd* pkChild) {
    pkChild->VDisplay();
    return false;
  });
  const POINT3INT kAt(TotalLocation().x + TextPos().x, TotalLocation().y + TextPos().y, 0);
  DrawStyleText(kAt, BuildVisibleText(VISIBLE_LINES, m_uiScroll), FontFlags(), false);
  return true;
}

void QdTextTypistWnd::TypeNextGlyph(float fNow) {
  m_fLastStepTime = fNow;
  MutableStyleText().AppendChar(m_kPending.front(), m_kPending.front().iWidth);
  m_kPending.pop_front();
  if (m_kPending.empty() && m_uiLineCount > VISIBLE_LINES) ShowScrollButtons(true);
}

bool QdTextTypistWnd::VPeekEvent(int32_t iMessage, POINT3INT kMovement, int32_t& iCode) {
  if (!VIsVisible() || !IsEnable()) return false;
  if (iMessage == XUI::MSG_MOUSE_MOVE && kMovement.z != 0 && IsMouseOver()) {
    // While typing runs the wheel event is consumed without scrolling.
    if (!m_kPending.empty()) return true;
    // z is not zero here, so below 1 means negative: that moves towards the newest line, positive
    // towards the oldest.
    if (kMovement.z < 1) ScrollNewer();
    else ScrollOlder();
    return true;
  }
  return CXUI_Wnd::VPeekEvent(iMessage, kMovement, iCode);
}

void QdTextTypistWnd::SkipTyping() {
  // The glyphs keep their queue order. The buttons' enabled state follows at the next VDisplay,
  // which sees an empty queue.
  for (const XUI::tagStyleChar& kGlyph : m_kPending) MutableStyleText().AppendChar(kGlyph, kGlyph.iWidth);
  m_kPending.clear();
  if (m_uiLineCount > VISIBLE_LINES) ShowScrollButtons(true);
}

uint32_t QdTextTypistWnd::OldestScroll() const {
  // The comparison keeps the unsigned subtraction from wrapping for short texts. Six lines give 2,
  // four or fewer give 0.
  return m_uiLineCount > VISIBLE_LINES ? m_uiLineCount - VISIBLE_LINES : 0;
}

void QdTextTypistWnd::ScrollOlder() { m_uiScroll = std::min(m_uiScroll + 1, OldestScroll()); }

void QdTextTypistWnd::ScrollNewer() {
  if (m_uiScroll > 0) --m_uiScroll;
}

XUI::CXUI_Wnd* QdTextTypistWnd::FindButton(const std::wstring& kId) const {
  XUI::CXUI_Wnd* pkButton = GetControl(kId);
  if (!pkButton) NiLogger(9, "[TypistWnd] Can't find child button ID = %s\n", MB(kId).c_str());
  return pkButton;
}

void QdTextTypistWnd::ShowScrollButtons(bool bShow) {
  for (const std::wstring* pkId : {&m_kUpButtonId, &m_kDownButtonId}) {
    if (pkId->empty()) continue;
    if (XUI::CXUI_Wnd* pkButton = FindButton(*pkId)) pkButton->VVisible(bShow);
  }
}

void QdTextTypistWnd::EnableScrollButtons() {
  if (!m_kUpButtonId.empty()) {
    if (XUI::CXUI_Wnd* pkUp = FindButton(m_kUpButtonId)) pkUp->SetEnable(m_uiScroll != OldestScroll());
  }
  if (!m_kDownButtonId.empty()) {
    if (XUI::CXUI_Wnd* pkDown = FindButton(m_kDownButtonId)) pkDown->SetEnable(m_uiScroll != 0);
  }
}

QdTextTypistWnd::LineTable QdTextTypistWnd::BuildLineTable(const XUI::CXUI_Style_String& kGlyphs) {
  // The first line starts at glyph 0, and each later line starts at its own line feed. The text
  // ab, line feed, cd gives {0, 2}, and an empty text still counts as one line.
  LineTable kLines{0};
  const std::vector<XUI::tagStyleChar>& kChars = kGlyphs.Chars();
  for (size_t i = 0; i < kChars.size(); ++i) {
    if (kChars[i].wChar == L'\n') kLines.push_back(static_cast<uint32_t>(i));
  }
  return kLines;
}

uint32_t QdTextTypistWnd::GetLineStart(const LineTable& kLines, uint32_t uiLine) {
  if (uiLine >= kLines.size()) {
    QdUIReport::MessageBox("Error", "Invalidate line number " + std::to_string(uiLine) + "/" +
                                        std::to_string(kLines.size()));
    return 0;
  }
  return kLines[uiLine];
}

XUI::CXUI_Style_String QdTextTypistWnd::BuildVisibleText(uint32_t uiLines, uint32_t uiScroll) {
  const XUI::CXUI_Style_String& kShown = StyleText();
  const LineTable kLines = BuildLineTable(kShown);
  const auto uiCount = static_cast<uint32_t>(kLines.size());
  if (uiCount <= uiLines) return kShown;
  const uint32_t uiOldest = uiCount - uiLines;
  const uint32_t uiFirst = std::min(uiOldest - uiScroll, uiOldest);
  const uint32_t uiBegin = GetLineStart(kLines, uiFirst);
  // At scroll 0 the last visible line has no successor in the table, so the run ends at the glyph
  // count instead.
  const auto uiEnd = uiScroll == 0 ? static_cast<uint32_t>(kShown.CharCount()) : GetLineStart(kLines, uiFirst + uiLines);
  XUI::CXUI_Style_String kRun;
  std::wstring kCodes;
  for (uint32_t i = uiBegin; i < uiEnd; ++i) {
    const XUI::tagStyleChar& kGlyph = kShown.Chars()[i];
    kRun.AppendChar(kGlyph, kGlyph.iWidth);
    kCodes += kGlyph.wChar;
  }
  kRun.SetRawText(kCodes);
  return kRun;
}
