/*
 * Fills the character page and switches its lines, panels and tabs. FillCharInfo records the GUID
 * on the window, writes the class, level and guild lines and has both ability panels filled;
 * SetCharInfo later only switches which lines are visible, so the page must have been filled
 * before. RefreshMyCharInfo repeats the fill from the GUID in the page's custom data, without
 * saving the panel groups. The tab functions show one page and hide its siblings.
 */
#include "client/features/charinfo/CharInfoWindow.h"

#include "base/text/TextConvert.h"
#include "client/features/charinfo/CharInfoAbilPanel.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/SGuildBrief.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace charinfo {
namespace {

constexpr int32_t kClassCellShift = 22;
constexpr float kGuildIconScale = 0.8125f;

XUI::CXUI_CheckButton* CheckButton(const XUI::CXUI_Wnd* parent, const wchar_t* id) {
  return parent != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(parent->GetControl(id)) : nullptr;
}

// The chosen button is checked and click-locked together; releasing it undoes both, so the two
// states must not be set apart.
void SetSelected(XUI::CXUI_CheckButton& button, bool selected) {
  button.SetCheckState(selected);
  button.SetClickLock(selected);
}

bool FindGuild(const CUnit& unit, SGuildBrief& brief) {
  return QdClientGuildMgr::Instance().FindGuildBrief(unit.GetGuildGuid(), brief);
}

void ShowClass(XUI::CXUI_Wnd* icon, const CUnit& unit) {
  if (icon == nullptr) return;
  const int32_t classNo = unit.GetAbil(2);
  // Class numbers up to 50 are their own cell; higher ones move down by 22, so class 51 uses cell
  // 29.
  icon->SetUVIndex(classNo > 50 ? classNo - kClassCellShift : classNo);
  icon->VVisible(true);
}

void ShowLevelAndName(XUI::CXUI_Wnd* text, const CUnit& unit) {
  if (text == nullptr) return;
  // Level 12 gives a bracket with text 224, a dot and 12, then the name on a second line.
  text->VSetText(L"[" + TTW(224) + L"." + std::to_wstring(unit.GetAbil(1)) + L"]\n" + unit.GetName());
  text->VVisible(true);
}

// Only prepares the guild line and leaves it hidden, since FillCharInfo selects the character
// lines; SetCharInfo with page 1 reveals it.
void FillGuild(XUI::CXUI_Wnd& page, const CUnit& unit) {
  XUI::CXUI_Wnd* icon = page.GetControl(L"FRM_GUILD_ICON");
  XUI::CXUI_Wnd* text = page.GetControl(L"FRM_GUILD_TEXT");
  if (icon == nullptr || text == nullptr) return;
  SGuildBrief brief;
  if (FindGuild(unit, brief)) {
    icon->SetScale(kGuildIconScale);
    // Mark 0 uses cell 1. Without a guild the icon keeps its old cell, which SetCharInfo does not
    // show.
    icon->SetUVIndex(brief.mark + 1);
    text->VSetText(brief.name);
  } else {
    text->VSetText(std::wstring());
  }
  icon->VVisible(false);
  text->VVisible(false);
}

// A stored 0 counts as not set and gives way to the default. The options therefore count from one
// and FillCharInfo subtracts one: a stored 1 is group 0.
int32_t PanelOption(const char* key) {
  const int32_t group = lwConfig_GetValue("CHARINFO", key);
  return group != 0 ? group : lwConfig_GetDefaultValue("CHARINFO", key);
}

// Both arrays must hold count entries; null entries are skipped. An index outside the range
// deselects all tabs and hides all pages.
void SelectPages(XUI::CXUI_Wnd* const* tabs, XUI::CXUI_Wnd* const* pages, int32_t count, int32_t index) {
  for (int32_t pos = 0; pos < count; ++pos) {
    const bool selected = pos == index;
    if (auto* tab = dynamic_cast<XUI::CXUI_CheckButton*>(tabs[pos])) SetSelected(*tab, selected);
    if (pages[pos] != nullptr) pages[pos]->VVisible(selected);
  }
}

}  // namespace

void FillCharInfo(XUI::CXUI_Wnd* window, const Kt::GUID& guid, bool save) {
  if (window == nullptr) return;
  window->SetOwnerGuid(guid);
  window->SetCustomData(&guid, sizeof guid);
  const CUnit* unit = FindUnit(guid);
  // Without a unit the GUID is already recorded, but lines and panels keep what they showed.
  if (unit == nullptr) return;
  ShowClass(window->GetControl(L"FRM_CHAR_ICON"), *unit);
  ShowLevelAndName(window->GetControl(L"FRM_CHAR_TEXT"), *unit);
  FillGuild(*window, *unit);
  XUI::CXUI_CheckButton* mine = CheckButton(window, L"CBTN_MY_INFO");
  XUI::CXUI_CheckButton* guild = CheckButton(window, L"CBTN_GUILD_INFO");
  if (mine == nullptr || guild == nullptr) return;
  SetSelected(*mine, true);
  SetSelected(*guild, false);
  SetCharAbilInfo(window, PanelOption("CHARINFO_LEFT") - 1, "L", save);
  SetCharAbilInfo(window, PanelOption("CHARINFO_RIGHT") - 1, "R", save);
}

// Nothing changes unless all four lines and both buttons exist. After that everything is hidden
// and deselected first, so a page other than 0 or 1, or page 1 without a unit, ends with no line
// visible and no button selected.
void SetCharInfo(XUI::CXUI_Wnd* window, int32_t page) {
  if (window == nullptr) return;
  XUI::CXUI_Wnd* lines[] = {window->GetControl(L"FRM_CHAR_ICON"), window->GetControl(L"FRM_CHAR_TEXT"),
                            window->GetControl(L"FRM_GUILD_ICON"), window->GetControl(L"FRM_GUILD_TEXT")};
  XUI::CXUI_CheckButton* mine = CheckButton(window, L"CBTN_MY_INFO");
  XUI::CXUI_CheckButton* guild = CheckButton(window, L"CBTN_GUILD_INFO");
  for (const XUI::CXUI_Wnd* line : lines) {
    if (line == nullptr) return;
  }
  if (mine == nullptr || guild == nullptr) return;
  for (XUI::CXUI_Wnd* line : lines) line->VVisible(false);
  SetSelected(*mine, false);
  SetSelected(*guild, false);
  if (page == 0) {
    lines[0]->VVisible(true);
    lines[1]->VVisible(true);
    SetSelected(*mine, true);
  } else if (page == 1) {
    const CUnit* unit = FindUnit(window->OwnerGuid());
    if (unit == nullptr) return;
    SGuildBrief brief;
    // A character without a guild still gets the guild button selected, just with no lines under
    // it.
    if (FindGuild(*unit, brief)) {
      lines[2]->VVisible(true);
      lines[3]->VVisible(true);
    }
    SetSelected(*guild, true);
  }
}

void CallInfoDrop(XUI::CXUI_Wnd* window, const std::string& type, const std::string& option) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  const std::wstring popupId = L"SFRM_CHARINFO_POPUP";
  // One popup serves all headers, so an open one is closed whatever type is asked for; showing it
  // under another header takes a second call.
  if (XUI::CXUI_Wnd* open = manager.FindOpen(popupId)) {
    open->Close(true);
    return;
  }
  XUI::CXUI_Wnd* popup = manager.Activate(popupId, false, std::wstring());
  if (popup == nullptr || window == nullptr) return;
  XUI::CXUI_Wnd* header = window->GetControl(L"FRM_INFO_TYPE_" + UNI(type));
  if (header == nullptr) return;
  // The popup carries the type as its own custom string, while the option goes to its background,
  // and only when it isn't empty.
  popup->SetCustomDataAsStr(UNI(type));
  const POINT3INT at = header->Location();
  // A header at y 100 with height 24 puts the list at y 124, directly below it.
  popup->VSetLocation(at.x, at.y + header->Height(), true);
  const std::wstring wideOption = UNI(option);
  XUI::CXUI_Wnd* background = popup->GetControl(L"FRM_Option_BG");
  if (background != nullptr && !wideOption.empty()) background->SetCustomDataAsStr(wideOption);
}

void ChangeInfoTab(XUI::CXUI_Wnd* tab, int32_t index) {
  XUI::CXUI_Wnd* top = tab != nullptr ? tab->Parent() : nullptr;
  if (top == nullptr) return;
  XUI::CXUI_Wnd* tabs[] = {top->GetControl(L"CBTN_TAB_0"), top->GetControl(L"CBTN_TAB_1"),
                           top->GetControl(L"CBTN_TAB_2")};
  XUI::CXUI_Wnd* pages[] = {top->GetControl(L"FRM_CHAR_INFO"), top->GetControl(L"FRM_PET_INFO"),
                            top->GetControl(L"FRM_CHAR_CARD")};
  SelectPages(tabs, pages, 3, index);
}

// Here each tab sits in a frame of its own and all share the id CBTN_TAB, so the window is the
// tab's grandparent and the tabs are reached through SFRM_TAB0 and SFRM_TAB1.
void ChangeOtherInfoTab(XUI::CXUI_Wnd* tab, int32_t index) {
  XUI::CXUI_Wnd* holder = tab != nullptr ? tab->Parent() : nullptr;
  XUI::CXUI_Wnd* top = holder != nullptr ? holder->Parent() : nullptr;
  if (top == nullptr) return;
  XUI::CXUI_Wnd* tabs[2] = {};
  for (int32_t pos = 0; pos < 2; ++pos) {
    XUI::CXUI_Wnd* frame = top->GetControl(L"SFRM_TAB" + std::to_wstring(pos));
    tabs[pos] = frame != nullptr ? frame->GetControl(L"CBTN_TAB") : nullptr;
  }
  XUI::CXUI_Wnd* pages[] = {top->GetControl(L"FRM_CHAR_INFO"), top->GetControl(L"FRM_CHAR_CARD")};
  SelectPages(tabs, pages, 2, index);
}

void RefreshMyCharInfo() {
  QdMyActorViewMgr& views = QdMyActorViewMgr::Instance();
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  // The own window is chosen only if its actor view is registered and updates; otherwise the other
  // player's window is refreshed.
  const bool mine = views.IsRegistered("CHARINFO") && views.UpdateMyActorView("CHARINFO");
  XUI::CXUI_Wnd* window = manager.FindActive(mine ? L"CharInfo" : L"SFRM_OTHER_CharInfo");
  if (window == nullptr) return;
  // The lines and their GUID are the character page's, which the window holds.
  if (XUI::CXUI_Wnd* page = window->GetControl(L"FRM_CHAR_INFO")) window = page;
  Kt::GUID guid;
  // The size has to match a GUID exactly, so custom data of another kind is not read as one.
  if (window->GetCustomDataSize() != sizeof guid || !window->CopyCustomDataTo(&guid, sizeof guid)) return;
  FillCharInfo(window, guid, false);
}

}  // namespace charinfo
