#include "xui/widgets/CXUI_Edit.h"

#include <algorithm>
#include <list>
#include <utility>

#include "base/util/Clock.h"
#include "xui/AttributeNumbers.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/WndType.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Renderer_Base.h"
#include "xui/manager/CXUI_TextTable_Base.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/StyleMarkup.h"

namespace XUI {
namespace {

// The edits of one top-level window in tab order: (rank, edit) pairs sorted
// by rank, equal ranks by the edit's address.
struct tagEditGroup {
  std::wstring kName;
  std::list<std::pair<int32_t, CXUI_Edit*>> kEdits;
};

// What all edits share.
struct EditShared {
  ResourceHandle blockImage = 0;
  ResourceHandle caretImage = 0;
  int32_t blockDrawIndex = -2;
  int32_t caretDrawIndex = -1;
  uint32_t lastPress = 0;
  std::list<tagEditGroup> groups;
};

EditShared& SharedEdit() {
  static EditShared shared;
  return shared;
}

void ReloadImage(ResourceHandle& image, int32_t& drawIndex, int32_t initialIndex, const std::wstring& path) {
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  if (resources == nullptr) return;
  if (image != 0) resources->ReleaseResource(image);
  image = resources->GetResource(path);
  drawIndex = initialIndex;
}

std::wstring Masked(const std::wstring& text) { return std::wstring(text.size(), L'*'); }

std::wstring GroupName(const CXUI_Wnd* edit) {
  const CXUI_Wnd* top = edit;
  while (top->Parent() != nullptr) top = top->Parent();
  return top->ID();
}

tagEditGroup* FindGroup(const std::wstring& name) {
  for (tagEditGroup& group : SharedEdit().groups) {
    if (group.kName == name) return &group;
  }
  return nullptr;
}

}  // namespace

CXUI_Edit::CXUI_Edit() { CXUI_Wnd::VRegistAttr(L"NO_WORD_WRAP", L"1"); }

int32_t CXUI_Edit::VType() const { return TYPE_EDIT; }

void CXUI_Edit::VRegistAttr(const std::wstring& name, const std::wstring& value) {
  CXUI_Control::VRegistAttr(name, value);
  EditShared& shared = SharedEdit();
  if (name == L"EDIT_T_X") {
    textOffset_.x = Int(value);
    SetTextPos(textOffset_);
  } else if (name == L"EDIT_T_Y") {
    textOffset_.y = Int(value);
    SetTextPos(textOffset_);
  } else if (name == L"EDIT_FONT") {
    fontName_ = value;
    SetFontName(value);
  } else if (name == L"EDIT_PREVIEW") {
    if (Globals().textTable != nullptr) preview_ = Globals().textTable->VText(Int(value));
  } else if (name == L"EDIT_BLOCK_IMG") {
    blockImagePath_ = value;
    ReloadImage(shared.blockImage, shared.blockDrawIndex, -2, value);
  } else if (name == L"EDIT_CAROT_IMG") {
    caretImagePath_ = value;
    ReloadImage(shared.caretImage, shared.caretDrawIndex, -1, value);
  } else if (name == L"EDIT_IS_SECRET") {
    secret_ = Int(value) != 0;
  } else if (name == L"EDIT_EDITTING_DISABLE") {
    editingDisabled_ = Int(value) != 0;
  } else if (name == L"EDIT_LIMIT_LENGTH") {
    if (Int(value) != 0) limit_ = Int(value);
  } else if (name == L"EDIT_ONLY_NUM") {
    numberMode_ = Int(value);
  } else if (name == L"EDIT_ORDER_LANK") {
    tabRank_ = Int(value);
  }
}

// --- The editing edit --------------------------------------------------------

void CXUI_Edit::SetEditingEdit(CXUI_Edit* edit) {
  CS::CCSIME::SingleLine().SetInputContext(edit != nullptr);
  CS::CCSIME::MultiLine().SetInputContext(edit != nullptr);
  Globals().editingEdit = edit;
}

CXUI_Edit* CXUI_Edit::GetEditingEdit() { return Globals().editingEdit; }

bool CXUI_Edit::IsEditing() const { return Globals().editingEdit == this && Globals().focused == this; }

bool CXUI_Edit::VIsEditFocus() const { return Globals().editingEdit == this; }

bool CXUI_Edit::VCanFocus() const { return VIsVisibleAll(); }

void CXUI_Edit::ReleaseEditImages() {
  EditShared& shared = SharedEdit();
  CXUI_Resource_Manager_Base* resources = Globals().resourceManager;
  if (resources != nullptr) {
    if (shared.blockImage != 0) resources->ReleaseResource(shared.blockImage);
    if (shared.caretImage != 0) resources->ReleaseResource(shared.caretImage);
  }
  shared.blockImage = shared.caretImage = 0;
}

CS::CCSIME& CXUI_Edit::InputWrapper() const { return CS::CCSIME::SingleLine(); }

bool CXUI_Edit::TakeInput(bool keepText) {
  if (editingDisabled_) return false;
  EditShared& shared = SharedEdit();
  if (!blockImagePath_.empty()) ReloadImage(shared.blockImage, shared.blockDrawIndex, -2, blockImagePath_);
  if (!caretImagePath_.empty()) ReloadImage(shared.caretImage, shared.caretDrawIndex, -1, caretImagePath_);
  VFocus(this);
  SetEditingEdit(this);
  if (!keepText) text_.clear();
  return true;
}

void CXUI_Edit::DrawSharedImage(bool block, const SDrawRecord& record) {
  EditShared& shared = SharedEdit();
  CXUI_Renderer_Base* renderer = Globals().renderer;
  ResourceHandle& image = block ? shared.blockImage : shared.caretImage;
  if (renderer == nullptr || image == 0) return;
  renderer->VRenderSprite(image, block ? shared.blockDrawIndex : shared.caretDrawIndex, record, true);
  if (block) shared.blockDrawIndex = -1;
}

uint32_t& CXUI_Edit::LastPressTime() const { return SharedEdit().lastPress; }

void CXUI_Edit::RestartBlockImage() { SharedEdit().blockDrawIndex = -2; }

bool CXUI_Edit::VSetEditFocus(bool keepText) {
  if (!TakeInput(keepText)) return false;
  CS::CCSIME& ime = InputWrapper();
  ime.SetLimit(limit_, false);
  ime.SetNumberMode(numberMode_, false);
  ime.SetText(text_);
  ime.SetSecret(secret_);
  ime.SetRestricted(false);
  ime.SetInputContext(true);
  ime.SetKeyFilterHook(&EditKeyFilter);
  ime.SetCommandHook(&EditCommandFilter);
  if (restoreNative_) ime.SetNativeMode();
  FireEvent(ON_FOCUS);
  return true;
}

void CXUI_Edit::VSyncText() { text_ = InputWrapper().GetText(); }

void CXUI_Edit::SetEditText(const std::wstring& text, bool keepBlocks) {
  text_ = text;
  CS::CCSIME& ime = InputWrapper();
  ime.SetNumberMode(numberMode_, false);
  ime.SetText(text);
  ime.MoveCaret(false);
  ime.SetLimit(limit_, false);
  if (!keepBlocks) blocks_.clear();
}

void CXUI_Edit::VLoseFocus(bool toParent) {
  CXUI_Globals& g = Globals();
  if (g.focused == nullptr || g.focused->VType() != TYPE_EDIT) return;
  CXUI_Control::VLoseFocus(toParent);
  CS::CCSIME& ime = InputWrapper();
  if (g.editingEdit == this) {
    SetEditingEdit(nullptr);
    restoreNative_ = ime.GetConversionStatus() == 1;
    ime.SetRestricted(true);
    ime.SetInputContext(false);
  }
  ime.SetNumberMode(0, false);
}

// --- Calling, closing and tab groups ----------------------------------------------

void CXUI_Edit::VOnCall() {
  CXUI_Control::VOnCall();
  JoinTabGroup(this, tabRank_);
}

void CXUI_Edit::VOnClose() {
  LeaveTabGroup(this);
  CXUI_Control::VOnClose();
  if (Globals().editingEdit == this) SetEditingEdit(nullptr);
  visibleStart_ = visibleEnd_ = 0;
}

void CXUI_Edit::ClearTabGroups() { SharedEdit().groups.clear(); }

void CXUI_Edit::JoinTabGroup(CXUI_Edit* edit, int32_t rank) {
  const std::wstring name = GroupName(edit);
  tagEditGroup* group = FindGroup(name);
  if (group == nullptr) {
    SharedEdit().groups.push_back(tagEditGroup{name, {}});
    group = &SharedEdit().groups.back();
  }
  if (rank == 0) rank = static_cast<int32_t>(group->kEdits.size());
  group->kEdits.remove_if([edit](const std::pair<int32_t, CXUI_Edit*>& e) { return e.second == edit; });
  group->kEdits.emplace_back(rank, edit);
  group->kEdits.sort([](const std::pair<int32_t, CXUI_Edit*>& a, const std::pair<int32_t, CXUI_Edit*>& b) {
    return a.first != b.first ? a.first < b.first : std::less<CXUI_Edit*>()(a.second, b.second);
  });
}

void CXUI_Edit::LeaveTabGroup(CXUI_Edit* edit) {
  const std::wstring name = GroupName(edit);
  auto& groups = SharedEdit().groups;
  for (auto group = groups.begin(); group != groups.end(); ++group) {
    if (group->kName != name) continue;
    for (auto it = group->kEdits.begin(); it != group->kEdits.end(); ++it) {
      if (it->second != edit) continue;
      group->kEdits.erase(it);
      break;
    }
    if (group->kEdits.empty()) groups.erase(group);
    return;
  }
}

void CXUI_Edit::FocusNextEdit(CXUI_Edit* edit) {
  if (edit == nullptr) return;
  tagEditGroup* group = FindGroup(GroupName(edit));
  if (group == nullptr || group->kEdits.size() < 2) return;
  auto at = std::find_if(group->kEdits.begin(), group->kEdits.end(),
                         [edit](const std::pair<int32_t, CXUI_Edit*>& e) { return e.second == edit; });
  if (at == group->kEdits.end()) return;
  auto it = at;
  for (;;) {
    if (++it == group->kEdits.end()) it = group->kEdits.begin();
    if (it == at) return;
    if (it->second->VCanFocus()) break;
  }
  edit->VLoseFocus(false);
  it->second->VSetEditFocus(true);
}

// --- Layout of the visible text ------------------------------------------------

CXUI_Font* CXUI_Edit::Font() const { return CXUI_FontManager::Instance().GetFont(fontName_); }

int32_t CXUI_Edit::TextWidth(const std::wstring& text) const {
  CXUI_Font* font = Font();
  return font != nullptr ? font->TextWidth(text, 0) : 0;
}

POINT2 CXUI_Edit::TextOrigin() {
  return POINT2(TotalLocation().x + textOffset_.x, TotalLocation().y + textOffset_.y);
}

int32_t CXUI_Edit::VBuildVisibleText(std::wstring& out, int32_t caret) {
  if (text_.empty()) {
    lines_.clear();
    visibleText_.clear();
    return 1;
  }
  if (text_ == laidOutText_ && caret == laidOutCaret_ && !visibleText_.empty()) {
    out = secret_ ? Masked(visibleText_) : visibleText_;
    return 1;
  }
  if (Font() == nullptr) return 0;
  caretVisible_ = true;
  caretBlinkTime_ = Kt::TimeGetTime();
  laidOutText_ = text_;
  laidOutCaret_ = caret;
  lines_.clear();
  const int32_t width = Width();
  const int32_t x = textOffset_.x;
  const int32_t length = static_cast<int32_t>(text_.size());
  out.clear();
  if (IsEditing()) {
    if (TextWidth(text_) + x > width) {
      if (caret == length) visibleEnd_ = caret;
      if (visibleEnd_ > caret) {
        if (visibleStart_ > caret) visibleStart_ = caret;
        std::wstring part;
        for (int32_t i = visibleStart_; i < length; ++i) {
          if (TextWidth(part + text_[static_cast<size_t>(i)]) + x > width) {
            visibleEnd_ = visibleStart_ + static_cast<int32_t>(part.size());
            break;
          }
          part += text_[static_cast<size_t>(i)];
        }
        out = text_.substr(static_cast<size_t>(visibleStart_),
                           static_cast<size_t>(std::max(0, visibleEnd_ - visibleStart_)));
      } else {
        visibleEnd_ = caret;
        std::wstring measured;
        int32_t i = caret;
        for (; i > 0; --i) {
          const wchar_t c = i < length ? text_[static_cast<size_t>(i)] : L'\0';
          measured.insert(measured.begin(), c);
          if (TextWidth(measured) + x > width) break;
          if (i < length) out.insert(out.begin(), c);
        }
        visibleStart_ = i + 1;
      }
    } else {
      out = text_;
      visibleEnd_ = length;
      visibleStart_ = 0;
    }
  } else {
    for (const wchar_t c : text_) {
      if (TextWidth(out + c) + x > width) {
        visibleStart_ = visibleEnd_ = 0;
        break;
      }
      out += c;
    }
  }
  if (secret_) out = Masked(out);
  visibleText_ = out;
  lines_.push_back(tagTextLine{out, TextWidth(out), false});
  return 1;
}

POINT2 CXUI_Edit::VCaretPos(const std::wstring& visibleText, int32_t caret, CXUI_Font* font) {
  POINT2 origin = TextOrigin();
  if (!visibleText.empty() && font != nullptr) {
    const int32_t count = std::min(caret - visibleStart_, static_cast<int32_t>(visibleText.size()));
    origin.x += font->TextWidth(visibleText, std::max(0, count));
  }
  return origin;
}

int32_t CXUI_Edit::VCaretIndexAtMouse() {
  if (text_.empty()) return 0;
  CXUI_Font* font = Font();
  if (font == nullptr) return 0;
  const POINT2 origin = TextOrigin();
  const int32_t mouseX = Globals().mousePos.x;
  const int32_t end = std::min(visibleEnd_, static_cast<int32_t>(text_.size()));
  for (int32_t i = visibleStart_; i < end; ++i) {
    const int32_t w = TextWidth(text_.substr(static_cast<size_t>(visibleStart_), static_cast<size_t>(i - visibleStart_ + 1)));
    if (mouseX < origin.x + w) {
      return origin.x + w - font->CharWidth(text_[static_cast<size_t>(i)]) / 2 > mouseX ? i : i + 1;
    }
  }
  return static_cast<int32_t>(text_.size());
}

void CXUI_Edit::VSetSelection(int32_t first, int32_t second) {
  if (text_.empty()) {
    InputWrapper().SetSelection(0, 0);
    return;
  }
  InputWrapper().SetSelection(std::max(first, visibleStart_), std::min(second, visibleEnd_));
}

// --- Drawing -----------------------------------------------------------------------

void CXUI_Edit::VDrawSelection(const std::wstring& visibleText) {
  EditShared& shared = SharedEdit();
  CXUI_Font* font = Font();
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (shared.blockImage == 0 || text_.empty() || font == nullptr || renderer == nullptr) return;
  const CS::CCSIME::SelectionRecord selection = InputWrapper().GetSelection();
  if (selection.start == selection.end) return;
  const int32_t k = std::max(0, selection.start - visibleStart_);
  const int32_t n = std::min(selection.end, visibleEnd_) - std::max(selection.start, visibleStart_);
  if (n <= 0 || static_cast<size_t>(k) > visibleText.size()) return;
  const POINT2 origin = TextOrigin();
  SDrawRecord record;
  record.position = POINT3INT(origin.x + font->TextWidth(visibleText, k) * (k > 0 ? 1 : 0), origin.y, 0);
  record.cellSize = POINT2(TextWidth(visibleText.substr(static_cast<size_t>(k), static_cast<size_t>(n))),
                           font->LineHeight());
  record.imageSize = POINT2(128, 12);
  record.grayscale = GrayScale();
  record.alpha = Alpha();
  record.clip = ClipRect();
  RestartBlockImage();
  DrawSharedImage(true, record);
}

void CXUI_Edit::VDrawCaret(POINT2 pos) {
  EditShared& shared = SharedEdit();
  CXUI_Font* font = Font();
  CXUI_Renderer_Base* renderer = Globals().renderer;
  if (shared.blockImage == 0 || shared.caretImage == 0 || font == nullptr || renderer == nullptr) return;
  const int32_t line = font->LineHeight();
  SDrawRecord record;
  record.imageSize = POINT2(16, 16);
  record.uv = UVInfo();
  record.clip = ClipRect();
  record.alpha = Alpha();
  if (InputWrapper().IsComposing()) {
    record.position = POINT3INT(pos.x - line + 4, pos.y, 0);
    record.cellSize = POINT2(line - 4, line);
    DrawSharedImage(true, record);
  } else {
    record.position = POINT3INT(pos.x, pos.y, 0);
    record.cellSize = POINT2(1, line);
    DrawSharedImage(false, record);
  }
}

bool CXUI_Edit::VDisplay() {
  SetTextPos(textOffset_);
  const uint32_t flags = FontFlags();
  const bool outline = !blocks_.empty() && (flags & FONT_OUTLINE) == 0;
  // Text with blocks is drawn outlined; the flag is put back afterwards.
  if (outline) SetFontFlag(flags | FONT_OUTLINE);
  const bool shown = CXUI_Control::VDisplay();
  if (outline) SetFontFlag(flags);
  if (!shown) return false;
  if (IsEditing()) {
    text_ = InputWrapper().GetText();
    std::wstring visible;
    const int32_t caret = InputWrapper().GetSelection().caret;
    VBuildVisibleText(visible, caret);
    VDrawSelection(visible);
    if (caretVisible_) VDrawCaret(VCaretPos(visible, caret, Font()));
  }
  return true;
}

// --- Tick and input --------------------------------------------------------------

bool CXUI_Edit::VTick(uint32_t now) {
  if (!CXUI_Control::VTick(now)) return false;
  const int32_t caret = InputWrapper().GetSelection().caret;
  std::wstring visible;
  if (IsEditing()) {
    text_ = InputWrapper().GetText();
    VBuildVisibleText(visible, caret);
    std::wstring shown;
    for (size_t i = 0; i < lines_.size(); ++i) shown += (i > 0 ? L"\n" : L"") + lines_[i].text;
    // Typed text is shown as typed: its braces never become markup.
    VSetText(lines_.size() == 1 ? BlockMarkup(shown, visibleStart_, static_cast<int32_t>(shown.size()))
                                : EscapeMarkup(shown));
    if (now - caretBlinkTime_ > 400) {
      caretVisible_ = !caretVisible_;
      caretBlinkTime_ = now;
    }
    SetInvalidate(true);
    return true;
  }
  if (!text_.empty()) {
    VBuildVisibleText(visible, caret);
    SetPlainText(visible);
  } else {
    VSetText(preview_);
  }
  caretVisible_ = false;
  SetInvalidate(true);
  return true;
}

bool CXUI_Edit::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!VIsVisible() || IsClosed() || !IsEnable()) return false;
  SetDoubleClick(false);
  CXUI_Globals& g = Globals();
  const bool inside = IsMouseOver();
  int32_t event = EVENT_NONE;
  bool handled = false;
  if (message == MSG_BUTTON_DOWN && inside) {
    g.mouseOver = this;
    handled = true;
    if (code == BUTTON_LEFT) {
      VSetMouseDown(true);
      VFocus(this);
      uint32_t& lastPress = LastPressTime();
      const uint32_t now = Kt::TimeGetTime();
      const bool doubleClick = g.IsDoubleClick(lastPress, PressPosition(), now);
      SetDoubleClick(doubleClick);
      event = doubleClick ? ON_L_BTN_DBL_DOWN : ON_L_BTN_DOWN;
      lastPress = doubleClick ? 0 : now;
      SetPressPosition(g.mousePos);
      if (g.editingEdit != this) {
        if (!text_.empty()) InputWrapper().SetText(text_);
        VSetEditFocus(!text_.empty());
      } else if (doubleClick) {
        InputWrapper().SetSelection(0, static_cast<int32_t>(text_.size()));
      } else {
        const int32_t i = VCaretIndexAtMouse();
        InputWrapper().SetSelection(i, i);
      }
    } else if (code == BUTTON_RIGHT) {
      event = ON_R_BTN_DOWN;
    }
  } else if (message == MSG_BUTTON_UP && inside) {
    handled = true;
    if (code == BUTTON_LEFT) {
      VSetMouseDown(false);
      event = ON_L_BTN_UP;
    } else if (code == BUTTON_RIGHT) {
      event = ON_R_BTN_UP;
    }
  } else if (message == MSG_MOUSE_MOVE && inside) {
    handled = true;
    if (g.mouseOver != this) {
      if (g.mouseOver != nullptr) {
        g.mouseOver->FireEvent(ON_MOUSE_OUT);
        g.mouseOver->VSetMouseDown(false);
      }
      g.mouseOver = this;
      event = ON_MOUSE_OVER;
    }
    if (IsMouseDown() && CanDrag()) VSetLocation3(Location() + movement, true);
    if (IsMouseDown()) {
      const int32_t i = VCaretIndexAtMouse();
      const CS::CCSIME::SelectionRecord selection = InputWrapper().GetSelection();
      if (i < selection.start) VSetSelection(i, selection.end);
      if (selection.start < i) VSetSelection(selection.start, i);
    }
    if (movement.z != 0) {
      SetCustomData(&movement.z, sizeof movement.z);
      event = movement.z >= 1 ? ON_WHEEL_UP : ON_WHEEL_DOWN;
    }
  } else if (message == MSG_KEY_UP) {
    if (VIsEditFocus()) {
      handled = true;
      if (!InputWrapper().IsComposing()) RunKeyScript(std::to_wstring(static_cast<uint32_t>(code)));
    }
  } else if (message != MSG_BUTTON_DOWN && message != MSG_BUTTON_UP && message != MSG_MOUSE_MOVE) {
    handled = true;
  }
  const bool fired = FireEvent(event);
  return handled || fired;
}

void CXUI_Edit::VRefresh() {
  CXUI_Control::VRefresh();
  DrawIndexSlot() = -1;
  lines_.clear();
}

CXUI_Wnd* CXUI_Edit::VClone() {
  CXUI_Edit* copy = new CXUI_Edit;
  copy->CopyFrom(*this);
  copy->caretBlinkTime_ = caretBlinkTime_;
  copy->caretVisible_ = caretVisible_;
  copy->secret_ = secret_;
  copy->editingDisabled_ = editingDisabled_;
  copy->numberMode_ = numberMode_;
  copy->multiLine_ = multiLine_;
  copy->restoreNative_ = restoreNative_;
  copy->pendingInsert_ = pendingInsert_;
  return copy;
}

}  // namespace XUI
