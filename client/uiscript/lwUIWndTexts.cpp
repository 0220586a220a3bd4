// Texts, fonts, edit fields and the chat typing history of the focused
// edit.
#include "client/uiscript/lwUIWnd.h"

#include "base/text/TextConvert.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_StaticForm.h"

namespace {

// The edit that has the keyboard focus when it is this window.
XUI::CXUI_Edit* FocusedEditOf(XUI::CXUI_Wnd* window) {
  XUI::CXUI_Wnd* focused = XUI::CXUI_Manager::Instance().FocusedEdit();
  // The null test comes first because a null window would otherwise compare equal to a null focus.
  // The cast then gives null if the focused window is not a CXUI_Edit.
  return window != nullptr && focused == window ? dynamic_cast<XUI::CXUI_Edit*>(window) : nullptr;
}

// The edit's text is replaced; the scripts' answer is false either way.
bool ReplaceEditText(XUI::CXUI_Edit* edit, const std::wstring& text) {
  if (edit != nullptr) edit->SetEditText(text, false);
  return false;
}

}  // namespace

lwWString lwUIWnd::GetStaticText() const {
  if (window_ == nullptr) {
    LogNoSelf("GetStaticText");
    return lwWString();
  }
  return lwWString(window_->Text());
}

int32_t lwUIWnd::GetStaticNum() const {
  const auto* form = As<XUI::CXUI_StaticForm>();
  // Without a static form the answer is 0, which a caller cannot tell from a stored 0.
  return form != nullptr ? form->StaticNum() : 0;
}

lwPoint2 lwUIWnd::GetTextPos() const { return window_ != nullptr ? lwPoint2(window_->TextPos()) : lwPoint2(); }

lwPoint2 lwUIWnd::GetTextSize() const {
  if (window_ == nullptr) return lwPoint2();
  // Measured from the styled text on each call, not read from a stored size.
  return lwPoint2(Qd2DString::CalcTextSize(window_->StyleText(), -1, false));
}

int32_t lwUIWnd::GetFontFlag() const {
  if (window_ == nullptr) {
    LogNoSelf("GetFontFlag");
    return 0;
  }
  return static_cast<int32_t>(window_->FontFlags());
}

bool lwUIWnd::IsFinishedTextDraw() const {
  if (window_ == nullptr) {
    LogNoSelf("IsFinishedTextDraw");
    return false;
  }
  bool finished = false;
  // IsTypist fills finished through the reference, and && makes sure the call is over before
  // finished is read. A window that is not a typist gives false, even if its whole text is on
  // view.
  return UIScriptServices().IsTypist(window_, finished) && finished;
}

lwWString lwUIWnd::GetEditText() const {
  const auto* edit = As<XUI::CXUI_Edit>();
  return edit != nullptr ? lwWString(edit->EditText()) : lwWString();
}

lwStyleString lwUIWnd::GetEditText_TextBlockApplied() const {
  const auto* edit = As<XUI::CXUI_Edit>();
  XUI::CXUI_Style_String styled;
  // If the build fails, whatever it left in styled is dropped and an empty string is returned.
  if (edit == nullptr || !edit->BuildStyledText(styled)) return lwStyleString();
  return lwStyleString(styled);
}

int32_t lwUIWnd::GetEditLimitLength() const {
  const auto* edit = As<XUI::CXUI_Edit>();
  return edit != nullptr ? edit->Limit() : 0;
}

bool lwUIWnd::IsEditFocus() const {
  // Compares pointers only and does not check the type, unlike FocusedEditOf. The null test keeps
  // a missing window from matching a null focus.
  return window_ != nullptr && XUI::CXUI_Manager::Instance().FocusedEdit() == window_;
}

void lwUIWnd::ExploreTypingHistory(bool older) {
  XUI::CXUI_Edit* edit = FocusedEditOf(window_);
  // The history is asked for an entry only once the focused edit is known, so a call on an
  // unfocused window leaves it alone.
  if (edit != nullptr) edit->SetEditText(UIScriptServices().NextTypingHistory(older), false);
}

void lwUIWnd::ResetTypingHistory() {
  if (FocusedEditOf(window_) != nullptr) UIScriptServices().ResetTypingHistory();
}

bool lwUIWnd::SetStaticText(const char* text) {
  if (window_ == nullptr) {
    // A null text is replaced before logging, since passing null for %s is undefined. A missing
    // window is logged, while a null text on a present window just gives false and leaves the old
    // text.
    NiLogger(9, "[SetStaticText] Can't find self text = %s\n", text != nullptr ? text : "(null)");
    return false;
  }
  if (text == nullptr) return false;
  window_->VSetText(UNI(text));
  return true;
}

bool lwUIWnd::SetStaticTextW(lwWString text) {
  if (window_ == nullptr) {
    // The converted string is a temporary that lives until the end of this statement, so its c_str
    // stays valid during the log call.
    NiLogger(9, "[SetStaticTextW] Can't find self text = %s\n", MB(text.GetWString()).c_str());
    return false;
  }
  window_->VSetText(text.GetWString());
  return true;
}

void lwUIWnd::SetStaticNum(int32_t number) {
  auto* form = As<XUI::CXUI_StaticForm>();
  if (form == nullptr) return;
  form->SetStaticNum(number);
  // The rebuild follows the store so that it works from the new number.
  form->VRebuildText();
}

void lwUIWnd::SetTextPos(lwPoint2 position) {
  if (window_ != nullptr) window_->SetTextPos(position());
}

void lwUIWnd::SetFontColor(uint32_t argb) {
  if (window_ == nullptr) {
    LogNoSelf("SetFontColor");
    return;
  }
  window_->SetFontColor(argb);
}

void lwUIWnd::SetFontColorRGBA(int32_t r, int32_t g, int32_t b, int32_t a) {
  if (window_ == nullptr) {
    LogNoSelf("SetFontColorRGBA");
    return;
  }
  // Packs the channels as 0xAARRGGBB: r 255, g 128, b 0, a 255 gives 0xFFFF8000. The mask keeps
  // the low eight bits, so values outside 0 to 255 wrap and are not clamped: 256 becomes 0 and -1
  // becomes 255. The casts come before the shifts so that an alpha of 128 or more does not shift
  // into a sign bit.
  const uint32_t argb = (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
                        (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
  window_->SetFontColor(argb);
}

void lwUIWnd::SetFontFlag(int32_t flags) {
  if (window_ == nullptr) {
    LogNoSelf("SetFontFlag");
    return;
  }
  window_->SetFontFlag(static_cast<uint32_t>(flags));
}

bool lwUIWnd::SetEditFocus(bool keepText) {
  if (window_ == nullptr) {
    LogNoSelf("SetEditFocus");
    // A missing window answers true here, while the text setters answer false for it.
    return true;
  }
  return window_->VSetEditFocus(keepText);
}

bool lwUIWnd::SetEditLimitLength(int32_t limit) {
  auto* edit = As<XUI::CXUI_Edit>();
  // A negative limit is refused and the old one stays; 0 is passed on to the edit.
  if (edit == nullptr || limit < 0) return false;
  edit->SetLimit(limit);
  return true;
}

bool lwUIWnd::SetEditText(const char* text) {
  if (window_ == nullptr) {
    NiLogger(9, "[SetEditFocus] Can't find self Text = %s\n", text != nullptr ? text : "(null)");
    return false;
  }
  // The null test stops the conversion from running on a null text, and the edit then keeps what
  // it had. Since ReplaceEditText returns false, a script cannot read success or failure from the
  // result.
  return text != nullptr && ReplaceEditText(As<XUI::CXUI_Edit>(), UNI(text));
}

bool lwUIWnd::SetEditTextW(lwWString text) { return ReplaceEditText(As<XUI::CXUI_Edit>(), text.GetWString()); }

void lwUIWnd::SkipTDrawInterval() {
  if (window_ == nullptr) {
    LogNoSelf("SkipTDrawInterval");
    return;
  }
  // The window itself identifies the typing text to the services, as in IsFinishedTextDraw.
  UIScriptServices().SkipTyping(window_);
}
