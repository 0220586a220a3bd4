#pragma once
// The multi-line text box ("EDIT_MULTI"): the edit laid out in word-wrapped
// lines with a line-count limit, typed through the multi-line input wrapper.
// Text that would need more lines than allowed is refused at the next layout.
#include <cstdint>
#include <string>

#include "xui/manager/CCSIME.h"
#include "xui/widgets/CXUI_Edit.h"

namespace XUI {

class CXUI_Edit_MultiLine : public CXUI_Edit {
 public:
  CXUI_Edit_MultiLine();

  CXUI_Wnd* VCreate() override { return new CXUI_Edit_MultiLine; }
  int32_t VType() const override;
  bool VDisplay() override;
  void VRegistAttr(const std::wstring& name, const std::wstring& value) override;
  bool VTick(uint32_t now) override;
  void VOnClose() override;
  void VLoseFocus(bool toParent) override;
  bool VSetEditFocus(bool keepText) override;
  CXUI_Wnd* VClone() override;
  void SetEditText(const std::wstring& text, bool keepBlocks) override;
  int32_t VBuildVisibleText(std::wstring& out, int32_t caret) override;
  void VDrawSelection(const std::wstring& visibleText) override;
  POINT2 VCaretPos(const std::wstring& visibleText, int32_t caret, CXUI_Font* font) override;
  int32_t VCaretIndexAtMouse() override { return 0; }
  void VSetSelection(int32_t first, int32_t second) override;

  // While it is typed into: a composition the input method still holds
  // becomes part of the text, which is kept.
  void CommitComposition();

  // The 1-based line of a text index; each line break counts two units.
  int32_t LineOf(int32_t index) const;
  int32_t MaxLines() const { return maxLines_; }
  const std::vector<tagTextLine>& Lines() const { return lines_; }

 protected:
  CS::CCSIME& InputWrapper() const override;
  uint32_t& LastPressTime() const override;

 private:
  void ConfigureWrapper();

  int32_t maxLines_ = 2;
  bool unchanged_ = false;
  std::wstring lastAccepted_;
  CS::CCSIME::SelectionRecord savedSelection_;
  std::wstring previousText_;
  std::wstring displayed_;
};

}  // namespace XUI
