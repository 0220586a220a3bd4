#pragma once
// The drop-down lists of the card input frame and of the match search:
// each item carries its kind and value; a picked item writes its text and
// value into the card's field.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

class CharacterCardDropList {
 public:
  // 0 sex, 1 age (typed, never a list), 2 region, 3 to 6 the attributes of
  // kind 1 to 4 (blood type, constellation, interest, style).
  static void Fill(XUI::CXUI_List& kList, int32_t iKind);
  // Opens the list window under the text control, filled for the kind.
  static void Open(XUI::CXUI_Wnd& kTextControl, const std::wstring& kFormId, int32_t iKind);
  // The text control of the kind in an edit frame: "FRM_TEXT" + kind, or
  // "FRM_TEXT_EX" + kind above 3.
  static std::wstring TextControlId(int32_t iKind);
  // Takes the item's value into the field of the card being entered, or of
  // the match search.
  static void Select(const XUI::CXUI_Wnd& kItem);
};
