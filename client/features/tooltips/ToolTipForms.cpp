/*
 * Fills, sizes, places and closes the tooltip windows. CallToolTipText picks a form, sets its text
 * (moving what does not fit to a sibling window), fills the sub box and stamps the owner number
 * that CloseToolTip later compares. CallMutableToolTipText instead measures its text and sizes the
 * form around it and an optional picture.
 */
#include "client/features/tooltips/ToolTipForms.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ToolTipImages.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "rules/defs/QdControlDefMgr.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t* const kItemForm = L"TOOLTIP2";
const wchar_t* const kCardForm = L"ToolTipMonsterCard";
const wchar_t* const kMutableForm = L"M_ToolTip";
const wchar_t* const kPackageForm = L"TOOLTIP_PACKAGEITEM";
const wchar_t* const kImageChild = L"ToolTip_Image";
const wchar_t* const kSubBoxChild = L"SFRM_TTEA_BOX";

constexpr int32_t kFormWidth = 230;
constexpr int32_t kTextWidth = 206;

// The forms CloseToolTip goes through when no form id is given; a form missing here closes only
// when it is named.
const wchar_t* const kCloseAll[] = {
    L"TOOLTIP2",           L"ToolTip2_Extend",     L"ToolTip_Equip_Extend", L"ToolTipItemExtend",
    L"ToolTip_Equip",      L"ToolTip_Timer",       L"ToolTip_Skill",        L"ToolTip_SkillDebug",
    L"ToolTip_EffectDebug", L"ToolTip_MiniMap",    L"M_ToolTip",            L"TOOLTIP_SYSTEM_MENU",
    L"ToolTipMonsterCard", L"ToolTipSuperGirl",    L"TOOLTIP_PACKAGEITEM",  L"TOOLTIP_FIX_POS",
    L"ToolTipSkillExtend", L"M_ToolTip2",          L"ToolTip_Premium",
};

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

// Ability 7 of the item definition; 0, also given for an unknown item, means the item is not a
// card.
int32_t CardNoOf(int32_t itemNo) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
  return def != nullptr ? def->GetAbil(7) : 0;
}

// A form exactly as tall as the screen already counts as too tall.
bool IsTallerThanScreen(XUI::CXUI_Wnd& form) { return form.Height() >= XUI::Globals().screenSize.y; }

// Sets the text; when the form outgrows the screen, the tail (and when
// needed the middle too) moves to the "_Extend" sibling.
void SetCutText(XUI::CXUI_Wnd& form, const std::wstring& text) {
  const size_t cut = text.find(kCutToolTipMark);
  if (cut == std::wstring::npos) {
    form.VSetText(text);
    return;
  }
  const std::wstring head = text.substr(0, cut);
  const std::wstring rest = text.substr(cut + std::wcslen(kCutToolTipMark));
  const size_t cut2 = rest.find(kCutToolTipMark2);
  std::wstring middle = rest;
  // Without the second mark the tail stays empty and everything after the first mark is the
  // middle.
  std::wstring tail;
  if (cut2 != std::wstring::npos) {
    middle = rest.substr(0, cut2);
    tail = rest.substr(cut2 + std::wcslen(kCutToolTipMark2));
  }
  // For head A, middle B and tail C, the form first tries ABC. If that is too tall it shows AB and
  // C moves to the sibling; if AB is still too tall it shows A and the sibling gets BC. The height
  // is read after each VSetText because it depends on the text.
  form.VSetText(head + middle + tail);
  if (!IsTallerThanScreen(form)) return;
  form.VSetText(std::wstring());
  form.VSetText(head + middle);
  if (IsTallerThanScreen(form)) {
    form.VSetText(head);
    tail = middle + tail;
  }
  XUI::CXUI_Wnd* extend = Windows().Activate(form.ID() + L"_Extend", false, L"");
  if (extend == nullptr) return;
  extend->VSetText(TTW(40003) + tail);
  extend->SetCustomDataAsStr(form.ID());
}

void FillSubBox(XUI::CXUI_Wnd& form, const char* subBoxText) {
  XUI::CXUI_Wnd* box = form.GetControl(kSubBoxChild);
  if (box == nullptr) return;
  const bool shown = subBoxText != nullptr && *subBoxText != '\0';
  // Visibility is set both ways, so a box shown for an earlier text is hidden again when there is
  // none.
  box->VVisible(shown);
  if (shown) box->VSetText(UNI(subBoxText));
}

// The picture's width, 0 when it is hidden or missing.
int32_t ShowPicture(XUI::CXUI_Wnd& form, int32_t cellIndex) {
  XUI::CXUI_Wnd* picture = form.GetControl(kImageChild);
  if (picture == nullptr) return 0;
  if (cellIndex == 0) {
    picture->VVisible(false);
    return 0;
  }
  picture->VVisible(true);
  if (picture->UVInfo().Index != cellIndex) picture->SetUVIndex(cellIndex);
  return picture->Width();
}

void CloseOne(const std::wstring& id, int32_t owner) {
  XUI::CXUI_Wnd* window = Windows().FindActive(id);
  if (window == nullptr) return;
  // Owner 0 closes the window whoever opened it. Otherwise its custom data must be exactly one
  // int32_t equal to owner; the size is checked before copying, so data of another size is never
  // read as an owner.
  if (owner != 0) {
    int32_t stamped = 0;
    if (window->GetCustomDataSize() != sizeof(stamped) || !window->CopyCustomDataTo(&stamped, sizeof(stamped)) ||
        stamped != owner) {
      return;
    }
  }
  if (id == kItemForm || id == kPackageForm) window->SetSize(kFormWidth, window->Height(), true);
  window->VClose();
}

}  // namespace

void CallToolTipText(int32_t itemNo, const std::wstring& text, POINT2 point, const char* formId, int32_t owner,
                     const char* subBoxText) {
  // A given form id wins: the card form and its images are chosen only when the id is null and the
  // item has a card number of 1 or more.
  const int32_t cardNo = formId == nullptr ? CardNoOf(itemNo) : 0;
  const std::wstring id = formId != nullptr ? UNI(formId) : (cardNo >= 1 ? kCardForm : kItemForm);
  XUI::CXUI_Wnd* form = Windows().Activate(id, false, L"");
  if (form == nullptr) return;
  if (cardNo >= 1) SetToolTipImages(*form, cardNo);
  std::wstring shown = text;
  if (cardNo >= 1) shown = TTW(40002) + L" \n\n\n" + shown;
  SetCutText(*form, shown);
  FillSubBox(*form, subBoxText);
  form->VSetLocation(point, true);
  form->SetInvalidateFlag(true);
  form->SetCustomData(&owner, sizeof(owner));
}

void CallMutableToolTipText(const std::wstring& text, POINT2 point, int32_t cellIndex, const char* formId,
                            bool centred) {
  XUI::CXUI_Wnd* form = Windows().Activate(formId != nullptr ? UNI(formId) : kMutableForm, false, L"");
  if (form == nullptr) return;
  const int32_t picture = ShowPicture(*form, cellIndex);
  // The last SetSize below fits the width to the text, so the standard width is restored before
  // new text is set.
  form->SetSize(kFormWidth, form->Height(), true);
  form->VSetText(text);
  const POINT2 size = Qd2DString::CalcTextSize(form->StyleText(), kTextWidth - picture, true);
  // With a picture 40 wide, text wraps at 166 and starts at x 52. Text 20 high gets y 14 and a
  // form height of 48; text 60 high gets y 12 and a height of 84.
  POINT2 textPos(picture + 12, size.y > picture ? 12 : (picture - size.y) / 2 + 4);
  uint32_t flags = form->FontFlags() & ~uint32_t(XUI::FONT_CENTER);
  if (centred) {
    // For centred text the position is the middle of the line, so half the measured width is
    // added.
    textPos.x += size.x / 2;
    flags |= XUI::FONT_CENTER;
  }
  form->SetFontFlag(flags);
  form->SetTextPos(textPos);
  const int32_t height = size.y > picture ? size.y + 24 : picture + 8;
  form->SetSize(size.x + picture + 24, height, true);
  form->VSetLocation(POINT2(point.x + 2, point.y + 2), true);
  form->SetInvalidateFlag(true);
}

void CloseToolTip(const char* formId, int32_t owner) {
  if (formId != nullptr) {
    CloseOne(UNI(formId), owner);
    return;
  }
  for (const wchar_t* id : kCloseAll) CloseOne(id, owner);
}
