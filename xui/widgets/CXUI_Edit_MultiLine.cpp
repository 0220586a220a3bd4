/*
 * Lays the text out in wrapped lines and places the caret and selection by them. While this edit
 * is being typed into, VTick and VDisplay fetch the text from the input wrapper and pass it to
 * VBuildVisibleText, which fills lines_ and either accepts the text or puts the last accepted one
 * back. LineOf, VCaretPos and VDrawSelection read lines_, so a layout has to run before them. Text
 * indices count two units for a line break, although lines_ holds the breaks only as flags.
 */
#include "xui/widgets/CXUI_Edit_MultiLine.h"

#include <algorithm>

#include "base/util/Clock.h"
#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"

namespace XUI {

CXUI_Edit_MultiLine::CXUI_Edit_MultiLine() {
  multiLine_ = true;
  CXUI_Wnd::VRegistAttr(L"NO_WORD_WRAP", L"0");
}

int32_t CXUI_Edit_MultiLine::VType() const { return TYPE_EDIT_MULTI; }

CS::CCSIME& CXUI_Edit_MultiLine::InputWrapper() const { return CS::CCSIME::MultiLine(); }

// The static is shared by all edits of this class, so the time belongs to the kind of edit and not
// to one window.
uint32_t& CXUI_Edit_MultiLine::LastPressTime() const {
  static uint32_t lastPress = 0;
  return lastPress;
}

void CXUI_Edit_MultiLine::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Edit::VRegistAttr(name, value);
  // Zero or text that is not a number leaves the current line count in place.
  if (name == L"EDIT_MULTI_LINE_COUNT" && crt::_wtoi(value.c_str()) != 0) maxLines_ = crt::_wtoi(value.c_str());
}

void CXUI_Edit_MultiLine::ConfigureWrapper() {
  CS::CCSIME& ime = InputWrapper();
  ime.SetLimit(limit_, false);
  ime.SetNumberMode(numberMode_, false);
  ime.SetMultiLine(multiLine_, limit_, maxLines_, false);
}

void CXUI_Edit_MultiLine::SetEditText(const std::wstring& text, bool) {
  text_ = text;
  ConfigureWrapper();
  InputWrapper().SetText(text);
  InputWrapper().MoveCaret(false);
}

// The wrapper gets this edit's limits before its text and is switched on last. If TakeInput
// refuses, the wrapper is left as it is. Native mode returns only if VLoseFocus noted it the last
// time.
bool CXUI_Edit_MultiLine::VSetEditFocus(bool keepText) {
  if (!TakeInput(keepText)) return false;
  CS::CCSIME& ime = InputWrapper();
  ConfigureWrapper();
  ime.SetText(text_);
  ime.SetAlnumOnly(false);
  ime.SetActive(true);
  if (restoreNative_) ime.SetNativeMode();
  FireEvent(ON_FOCUS);
  return true;
}

void CXUI_Edit_MultiLine::VLoseFocus(bool toParent) {
  CXUI_Globals& g = Globals();
  if (g.focused == nullptr || (g.focused->VType() != TYPE_EDIT && g.focused->VType() != TYPE_EDIT_MULTI)) return;
  CXUI_Wnd::VLoseFocus(toParent);
  CS::CCSIME& ime = InputWrapper();
  if (g.editingEdit == this) {
    SetEditingEdit(nullptr);
    // The mode is read before the wrapper is switched off, and VSetEditFocus uses it when the
    // input comes back.
    restoreNative_ = ime.GetConversionMode() == 1;
    ime.SetActive(false);
  }
  ime.SetNumberMode(0, false);
  unchanged_ = false;
}

void CXUI_Edit_MultiLine::CommitComposition() {
  if (!IsEditing()) return;
  if (InputWrapper().CompleteComposition()) text_ = InputWrapper().GetText();
}

void CXUI_Edit_MultiLine::VOnClose() {
  CXUI_Edit::VOnClose();
  InputWrapper().SetText(L"");
}

int32_t CXUI_Edit_MultiLine::LineOf(int32_t index) const {
  if (index <= 0 || text_.empty()) return 1;
  int32_t remaining = index;
  int32_t line = 1;
  for (const tagTextLine& entry : lines_) {
    const int32_t length = static_cast<int32_t>(entry.text.size());
    if (length >= remaining) return line;
    remaining -= length + (entry.lineBreak ? 2 : 0);
    ++line;
  }
  return line;
}

int32_t CXUI_Edit_MultiLine::VBuildVisibleText(std::wstring& out, int32_t caret) {
  if (text_.empty()) {
    lines_.clear();
    displayed_.clear();
    return 1;
  }
  // Same text and same caret: the earlier layout is reused, and unchanged_ tells VTick not to set
  // the window's text again.
  if (text_ == previousText_ && caret == laidOutCaret_ && !displayed_.empty()) {
    out = displayed_;
    unchanged_ = true;
    return std::min(LineOf(caret), maxLines_);
  }
  // A change of text or caret shows the caret at once and restarts its blink period, so it stays
  // visible during typing.
  caretVisible_ = true;
  caretBlinkTime_ = Kt::TimeGetTime();
  lines_.clear();
  CXUI_Font* font = Font();
  if (font == nullptr) return 1;
  std::wstring wrapped;
  font->WrapText(text_, wrapped, lines_, Width() - textOffset_.x);
  // The display holds the lines as broken here, a line feed after each: the
  // window's own layout would wrap by words, and the caret, the selection
  // and the line limit go by these lines.
  out.clear();
  for (size_t i = 0; i < lines_.size(); ++i) out += (i > 0 ? L"\n" : L"") + lines_[i].text;
  const int32_t result = LineOf(caret);
  // Too many lines: the display, the wrapper's text and caret, and text_ all go back to the last
  // accepted state. The wrapper has to be reset too, or the next fetch would bring the refused
  // text back.
  if (static_cast<int32_t>(lines_.size()) > maxLines_) {
    out = lastAccepted_;
    InputWrapper().SetText(previousText_);
    InputWrapper().SetSelection(savedSelection_.caret, savedSelection_.caret);
    text_ = previousText_;
  } else {
    // These values are stored together, being both what a refusal returns to and what the reuse
    // test above compares with.
    lastAccepted_ = out;
    savedSelection_ = InputWrapper().GetSelection();
    previousText_ = text_;
    laidOutCaret_ = caret;
  }
  displayed_ = out;
  return result;
}

bool CXUI_Edit_MultiLine::VTick(uint32_t now) {
  if (!CXUI_Wnd::VTick(now)) return false;
  const int32_t caret = InputWrapper().GetSelection().caret;
  if (IsEditing()) text_ = InputWrapper().GetText();
  // Cleared before the layout, which only ever sets it.
  unchanged_ = false;
  std::wstring display;
  VBuildVisibleText(display, caret);
  if (!unchanged_) SetPlainText(displayed_);
  if (IsEditing()) {
    // The caret toggles once more than 400 ms have passed; the unsigned difference stays right
    // when the clock wraps.
    if (now - caretBlinkTime_ > 400) {
      caretVisible_ = !caretVisible_;
      caretBlinkTime_ = now;
    }
    SetInvalidate(true);
  }
  return true;
}

POINT2 CXUI_Edit_MultiLine::VCaretPos(const std::wstring& visibleText, int32_t caret, CXUI_Font* font) {
  POINT2 at = TextOrigin();
  if (visibleText.empty() || font == nullptr) return at;
  const int32_t line = std::min(LineOf(caret), maxLines_);
  at.y += font->LineHeight() * (line - 1);
  if (text_.empty() || lines_.empty()) return at;
  // Reduces the caret to an offset within its line. For "abc", a break and "de", caret 6 gives 6 -
  // 5 = 1, behind the "d". Caret 4, between the two units of the break, gives -1, which is raised
  // to 0.
  int32_t n = std::min(static_cast<int32_t>(text_.size()), caret - visibleStart_);
  const size_t last = static_cast<size_t>(std::min(line - 1, static_cast<int32_t>(lines_.size()) - 1));
  for (size_t i = 0; i < last; ++i) n -= static_cast<int32_t>(lines_[i].text.size()) + (lines_[i].lineBreak ? 2 : 0);
  n = std::min(std::max(n, 0), static_cast<int32_t>(lines_[last].text.size()));
  at.x += font->TextWidth(lines_[last].text.substr(0, static_cast<size_t>(n)), 0);
  return at;
}

// Draws one rectangle per selected line. Selecting 1 to 6 in "abc", a break and "de" starts with
// skip 1 and left 5: "bc" and the break use up 4, then "d" uses the last one.
void CXUI_Edit_MultiLine::VDrawSelection(const std::wstring&) {
  CXUI_Font* font = Font();
  if (text_.empty() || font == nullptr) return;
  const CS::CCSIME::SelectionRecord selection = InputWrapper().GetSelection();
  if (selection.start == selection.end) return;
  const POINT2 base = TextOrigin();
  SDrawRecord record;
  record.grayscale = GrayScale();
  record.alpha = Alpha();
  record.imageSize = POINT2(128, 12);
  record.clip = ClipRect();
  const int32_t height = font->LineHeight();
  int32_t line = LineOf(selection.start);
  int32_t skip = selection.start;
  for (int32_t i = 0; i < line - 1 && static_cast<size_t>(i) < lines_.size(); ++i) {
    skip -= static_cast<int32_t>(lines_[static_cast<size_t>(i)].text.size()) + (lines_[static_cast<size_t>(i)].lineBreak ? 2 : 0);
  }
  skip = std::max(skip, 0);
  int32_t left = selection.end - selection.start;
  // Called once before the loop; inside it, each line would drop the rectangle of the line before.
  RestartBlockImage();
  while (left > 0 && line <= static_cast<int32_t>(lines_.size())) {
    const tagTextLine& entry = lines_[static_cast<size_t>(line - 1)];
    const int32_t length = static_cast<int32_t>(entry.text.size());
    const int32_t from = std::min(skip, length);
    const int32_t to = std::min(length, skip + left);
    const std::wstring piece = entry.text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    const int32_t width = font->TextWidth(piece, 0);
    if (width > 0 && height > 0) {
      record.position = POINT3INT(base.x + font->TextWidth(entry.text.substr(0, static_cast<size_t>(from)), 0),
                                  base.y + (line - 1) * height, 0);
      record.cellSize = POINT2(width, height);
      DrawSharedImage(true, record);
    }
    left -= static_cast<int32_t>(piece.size()) + (entry.lineBreak ? 2 : 0);
    skip = 0;
    ++line;
  }
}

void CXUI_Edit_MultiLine::VSetSelection(int32_t first, int32_t second) {
  if (text_.empty()) {
    InputWrapper().SetSelection(0, 0);
    return;
  }
  InputWrapper().SetSelection(std::max(first, visibleStart_), second);
}

bool CXUI_Edit_MultiLine::VDisplay() {
  // The layout is run again here, so the caret and selection drawn below match the text just
  // fetched. An edit that is not being typed into draws neither.
  SetTextPos(textOffset_);
  if (!CXUI_Wnd::VDisplay()) return false;
  const int32_t caret = InputWrapper().GetSelection().caret;
  const bool editing = IsEditing();
  if (editing) text_ = InputWrapper().GetText();
  std::wstring display;
  VBuildVisibleText(display, caret);
  if (!editing) return true;
  VDrawSelection(display);
  if (caretVisible_) VDrawCaret(VCaretPos(display, caret, Font()));
  return true;
}

CXUI_Wnd* CXUI_Edit_MultiLine::VClone() {
  CXUI_Edit_MultiLine* copy = new CXUI_Edit_MultiLine;
  copy->CopyFrom(*this);
  // The layout fields are not copied, so the clone wraps its text afresh at its first layout.
  copy->maxLines_ = maxLines_;
  return copy;
}

}  // namespace XUI
