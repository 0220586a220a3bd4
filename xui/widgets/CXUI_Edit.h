#pragma once
// The single-line text edit ("EDIT"). The typing itself happens in the
// input wrapper's hidden control; the edit that has the input copies its text
// and selection every frame, shows the part that fits and draws its caret and
// selection. It can carry text blocks: coloured, underlined runs with a byte
// payload that are edited only as a whole.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/ime/ImeApi.h"
#include "xui/text/CXUI_Font.h"
#include "xui/widgets/CXUI_Control.h"

namespace CS {
class CCSIME;
}

namespace XUI {

class CXUI_Style_String;
struct SDrawRecord;

class CXUI_Edit : public CXUI_Control {
 public:
  struct stTextBlock {
    virtual ~stTextBlock() = default;
    uint32_t iPos = 0;
    uint32_t dwColor = 0;
    std::wstring kText;
    int32_t iDataLen = 0;
    std::vector<uint8_t> pData;
  };

  CXUI_Edit();

  // Read by the game's input-method overlay.
  const std::wstring& EditFontName() const { return fontName_; }
  POINT2 EditTextOffset() const { return textOffset_; }

  CXUI_Wnd* VCreate() override { return new CXUI_Edit; }
  int32_t VType() const override;
  bool VDisplay() override;
  bool VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  void VRefresh() override;
  bool VTick(uint32_t now) override;
  void VOnClose() override;
  void VOnCall() override;
  void VLoseFocus(bool toParent) override;
  bool VIsEditFocus() const override;
  bool VSetEditFocus(bool keepText) override;
  CXUI_Wnd* VClone() override;

  virtual bool VCanFocus() const;
  virtual void VSyncText();
  virtual void SetEditText(const std::wstring& text, bool keepBlocks);
  virtual int32_t VBuildVisibleText(std::wstring& out, int32_t caret);
  virtual void VDrawSelection(const std::wstring& visibleText);
  virtual POINT2 VCaretPos(const std::wstring& visibleText, int32_t caret, CXUI_Font* font);
  virtual void VDrawCaret(POINT2 pos);
  virtual int32_t VCaretIndexAtMouse();
  virtual void VSetSelection(int32_t first, int32_t second);

  static void SetEditingEdit(CXUI_Edit* edit);
  static CXUI_Edit* GetEditingEdit();
  static void ReleaseEditImages();
  static void ClearTabGroups();
  static void JoinTabGroup(CXUI_Edit* edit, int32_t rank);
  static void LeaveTabGroup(CXUI_Edit* edit);
  static void FocusNextEdit(CXUI_Edit* edit);

  const std::wstring& EditText() const { return text_; }
  int32_t Limit() const { return limit_; }
  void SetLimit(int32_t limit) { limit_ = limit; }
  const std::wstring& PreviewText() const { return preview_; }
  // The text an empty edit shows in place of its content.
  void SetGuideText(const std::wstring& text) { preview_ = text; }
  int32_t VisibleStart() const { return visibleStart_; }
  int32_t VisibleEnd() const { return visibleEnd_; }
  bool CaretVisible() const { return caretVisible_; }

  // Text blocks.
  void AddTextBlock(uint32_t pos, const std::wstring& text, int32_t dataLen, const void* data, uint32_t color);
  const std::list<stTextBlock>& TextBlocks() const { return blocks_; }
  // The visible text as markup: the blocks in the window coloured and
  // underlined, every text escaped so that typed braces stay text.
  std::wstring BlockMarkup(const std::wstring& visibleText, int32_t windowStart, int32_t count) const;
  bool BuildStyledText(CXUI_Style_String& styledText) const;

  // Filters installed on the single-line input wrapper: true swallows.
  static bool EditKeyFilter(ime::HWND window, uint32_t& message, uintptr_t& wparam, intptr_t& lparam);
  static bool EditCommandFilter(ime::HWND window, uint32_t& message, uintptr_t& wparam, intptr_t& lparam);
  static uint32_t RemapScanCode(uint32_t scan, uint32_t vk);

 protected:
  // The input wrapper of this kind of edit.
  virtual CS::CCSIME& InputWrapper() const;
  // The last left press on an edit of this kind (double clicks).
  virtual uint32_t& LastPressTime() const;
  bool IsEditing() const;
  CXUI_Font* Font() const;
  int32_t TextWidth(const std::wstring& text) const;
  POINT2 TextOrigin();
  // The first steps of taking the input: false when editing is disabled;
  // otherwise the shared images are reloaded, the edit takes the focus and
  // the input, and its text is emptied unless kept.
  bool TakeInput(bool keepText);
  static void DrawSharedImage(bool block, const SDrawRecord& record);
  // The next block image drawn drops the rectangles the renderer holds for it.
  static void RestartBlockImage();

  uint32_t caretBlinkTime_ = 0;
  bool caretVisible_ = false;
  bool secret_ = false;
  bool editingDisabled_ = false;
  int32_t numberMode_ = 0;
  bool multiLine_ = false;
  bool restoreNative_ = false;
  int32_t pendingInsert_ = -1;
  int32_t tabRank_ = 0;
  std::wstring text_;
  std::wstring laidOutText_;
  std::wstring visibleText_;
  int32_t laidOutCaret_ = 0;
  std::list<stTextBlock> blocks_;
  std::vector<tagTextLine> lines_;
  std::wstring preview_ = L"PreviewText";
  std::wstring fontName_;
  int32_t limit_ = 50;
  POINT2 textOffset_;
  int32_t visibleEnd_ = 0;
  int32_t visibleStart_ = 0;
  std::wstring blockImagePath_;
  std::wstring caretImagePath_;

 private:
  bool KeyDown(uint32_t key, uint32_t repeat);
  bool RemoveBlockAt(bool backspace, int32_t caret, uint32_t repeat);
};

}  // namespace XUI
