/*
 * Fills the settings frames from copies of what the guild manager stores, and on confirmation
 * builds a new record from the controls and sends it as a guild command. In between, the window
 * itself holds the edits: the level as custom data on FRM_LEVEL, the classes in the group check
 * buttons, the choice in an OK and NO pair. The entrance and mercenary frames share the helpers
 * for this and differ in their records and defaults. Nothing here writes back to the guild
 * manager.
 */
#include "client/features/community/GuildSettingWindow.h"

#include <string>
#include <vector>

#include "base/text/vstring.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/community/CheckButtonRules.h"
#include "client/features/community/GuildApplicantTab.h"
#include "client/features/community/GuildClassGroups.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildDropList.h"
#include "client/features/community/GuildGoldInput.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/MakeMoneyTexts.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr wchar_t SETTING_WINDOW[] = L"SFRM_GUILD_SETTING";
constexpr wchar_t ENTRANCE_FRAME[] = L"FRM_ENTRANCE_SETTING";
constexpr wchar_t MERCENARY_FRAME[] = L"FRM_MERCENARY_SETTING";
// Indexed by the TAB_ constants, so the order here must follow theirs.
constexpr const wchar_t* TAB_FRAMES[] = {ENTRANCE_FRAME, L"FRM_ENTRANCE_APPLICANT", MERCENARY_FRAME};
constexpr int32_t LEVEL_TEXT = 71554;
constexpr int32_t DROP_LEVEL_TEXT = 401084;
constexpr int32_t NO_CLASS_TEXT = 71563;
constexpr int32_t REFUSED_TEXT = 600037;
constexpr uint16_t MERCENARY_FIRST_LEVEL = 20;
constexpr int32_t LEVEL_STEP = 10;
constexpr int32_t DROP_ROWS = 5;
constexpr uint8_t COMMAND_MERCENARY = 41;
constexpr uint8_t COMMAND_ENTRANCE = 42;

// The OK and NO buttons of a settings frame.
struct SChoice {
  const wchar_t* ok;
  const wchar_t* no;
};
constexpr SChoice ENTRANCE_CHOICE = {L"CBTN_GUILD_ENTRANCE_OK", L"CBTN_GUILD_ENTRANCE_NO"};
constexpr SChoice MERCENARY_CHOICE = {L"CBTN_USE_MER_OK", L"CBTN_USE_MER_NO"};

XUI::CXUI_Wnd* ActiveFrame(const wchar_t* frame) {
  XUI::CXUI_Wnd* window = GuildWindows::Active(SETTING_WINDOW);
  return window != nullptr ? window->GetControl(frame) : nullptr;
}

std::wstring LevelText(int32_t textNo, int32_t level) {
  std::wstring text = TTW(textNo);
  ReplaceAll(text, L"#LEVEL#", Kt::vstring(level));
  return text;
}

// The level is stored twice, as text for the player and as a two-byte value that LevelOf reads
// back. Changing the text alone would send the previous level.
void SetLevel(XUI::CXUI_Wnd& frame, uint16_t level) {
  XUI::CXUI_Wnd* window = frame.GetControl(L"FRM_LEVEL");
  if (window == nullptr) return;
  window->VSetText(LevelText(LEVEL_TEXT, level));
  window->SetCustomData(&level, sizeof(level));
}

uint16_t LevelOf(const XUI::CXUI_Wnd& frame) {
  uint16_t level = 0;
  const XUI::CXUI_Wnd* window = frame.GetControl(L"FRM_LEVEL");
  // 0 stands for no level: either the level window is missing or no value could be copied from it.
  if (window == nullptr || !window->CopyCustomDataTo(&level, sizeof(level))) return 0;
  return level;
}

bool IsChecked(XUI::CXUI_Wnd* window) {
  auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(window);
  return button != nullptr && button->GetCheckState();
}

// A group shows checked only when all its bits are set. The buttons take
// their checks while enabled, so they are enabled first and disabled
// afterwards when the settings are not in use.
void ShowClasses(XUI::CXUI_Wnd& frame, uint64_t mask, bool inUse) {
  EnableJobCheckButtons(&frame, false);
  for (const SGuildClassGroup& group : kGuildClassGroups) {
    // With group bits 0b0110, a mask of 0b0110 or 0b1110 checks the button, while 0b0100 leaves it
    // unchecked.
    SetCheckButtonState(frame.GetControl(group.button), (mask & group.bits) == group.bits, false);
  }
  EnableJobCheckButtons(&frame, !inUse);
}

// The reverse of ShowClasses, in whole groups: a checked button adds all the bits of its group.
// With no button checked the result is 0, which the entrance sender treats as no class chosen.
uint64_t CheckedClasses(const XUI::CXUI_Wnd& frame) {
  uint64_t mask = 0;
  for (const SGuildClassGroup& group : kGuildClassGroups) {
    if (IsChecked(frame.GetControl(group.button))) mask |= group.bits;
  }
  return mask;
}

void ShowChoice(XUI::CXUI_Wnd& frame, const SChoice& choice, bool ok) {
  SetCheckButtonState(frame.GetControl(choice.ok), ok, true);
  SetCheckButtonState(frame.GetControl(choice.no), !ok, true);
}

// The buttons both frames share.
void ClickSetButton(XUI::CXUI_Wnd& frame, const SChoice& choice, int32_t button) {
  switch (button) {
    case GuildSettingWindow::BUTTON_ALL_CLASSES:
      for (const SGuildClassGroup& group : kGuildClassGroups) SetCheckButtonState(frame.GetControl(group.button), true, false);
      return;
    case GuildSettingWindow::BUTTON_OK:
    case GuildSettingWindow::BUTTON_NO:
      ShowChoice(frame, choice, button == GuildSettingWindow::BUTTON_OK);
      // OK passes false and NO passes true, the same sense as in ShowClasses, where false enables
      // the class buttons and true disables them.
      EnableJobCheckButtons(&frame, button != GuildSettingWindow::BUTTON_OK);
      return;
    default:
      return;
  }
}

// Both OK and NO must be check buttons for the frame to be sent.
bool ReadChoice(const XUI::CXUI_Wnd& frame, const SChoice& choice, bool& ok, bool& no) {
  auto* okButton = dynamic_cast<XUI::CXUI_CheckButton*>(frame.GetControl(choice.ok));
  auto* noButton = dynamic_cast<XUI::CXUI_CheckButton*>(frame.GetControl(choice.no));
  if (okButton == nullptr || noButton == nullptr) return false;
  ok = okButton->GetCheckState();
  no = noButton->GetCheckState();
  return true;
}

void NoClassBox() { CallScript("CommonMsgBoxByTextTable", NO_CLASS_TEXT, 1); }

// The advertising text and the fee of an open guild; false (nothing to
// send) when either is refused.
bool ReadOpenEntrance(XUI::CXUI_Wnd& frame, SGuildEntranceSetting& setting) {
  if (auto* gold = dynamic_cast<XUI::CXUI_Edit*>(frame.GetControl(L"EDT_SELL_GOLD"))) {
    if (!GuildGoldInput::ToCopper(gold->EditText(), setting.fee)) return false;
  }
  if (auto* pr = dynamic_cast<XUI::CXUI_Edit*>(frame.GetControl(L"EDT_GUILD_PR"))) {
    // The filter gets a string of its own. The setting takes its text from the edit box again, so
    // whatever the filter does to this copy is not sent.
    std::wstring checked = pr->EditText();
    if (QdCilentFilterString::Instance().Filter(checked, false, Kt::QdFilterString::kBadWords)) {
      QdChatMgrClient::Instance().AddWarnData(TTW(REFUSED_TEXT), 0, 0);
      return false;
    }
    setting.prText = pr->EditText();
  }
  return true;
}

void OpenLevelDrop(const wchar_t* form, XUI::CXUI_Wnd* caller, int32_t first, int32_t limit, bool entrance) {
  GuildDropList drop(form, caller);
  // The drops toggle, so a call may end with the list closed; there is then nothing to fill.
  if (!drop.IsOpen()) return;
  // The limit itself is left out: from 20 with a limit of 60 the rows are 20, 30, 40 and 50.
  for (int32_t level = first; level < limit; level += LEVEL_STEP) {
    const uint16_t value = static_cast<uint16_t>(level);
    // The entrance list starts at 0 to stay on the tens, but shows that row as 1. The row still
    // carries 0, and OnClickGuildEntranceSetBtn turns it into 1 when it is chosen.
    const int32_t shown = entrance && level == 0 ? 1 : level;
    drop.Add(LevelText(entrance ? DROP_LEVEL_TEXT : LEVEL_TEXT, shown), &value, sizeof(value));
  }
  drop.Place(DROP_ROWS);
}

}  // namespace

void GuildSettingWindow::CallGuildSettingUI() {
  // An open window is left as it is, since a refresh would overwrite choices the player has not
  // sent yet.
  if (!GuildCommand::PlayerHasGuild() || GuildWindows::Active(SETTING_WINDOW) != nullptr) return;
  if (GuildWindows::ActiveOrActivated(SETTING_WINDOW) != nullptr) RefreshGuildEntranceSettingTab();
}

void GuildSettingWindow::OnClickChangeGuildSettingTab(XUI::CXUI_Wnd* button, int32_t tab) {
  XUI::CXUI_Wnd* window = GuildWindows::Active(SETTING_WINDOW);
  if (dynamic_cast<XUI::CXUI_CheckButton*>(button) == nullptr || button->Parent() == nullptr || window == nullptr) return;
  for (int32_t i = TAB_ENTRANCE; i <= TAB_MERCENARY; ++i) {
    auto* tabButton =
        dynamic_cast<XUI::CXUI_CheckButton*>(button->Parent()->GetControl(L"CBTN_GUILD_SETTING" + std::to_wstring(i)));
    XUI::CXUI_Wnd* frame = window->GetControl(TAB_FRAMES[i]);
    if (tabButton == nullptr || frame == nullptr) continue;
    // A click on the tab already selected ends here, before its frame is touched or refreshed, so
    // unsent input on it survives. Tabs with lower numbers have been through the loop by then, but
    // they were already hidden and unchecked.
    if (i == tab && (tabButton->GetCheckState() || tabButton->IsClickLock())) return;
    frame->VVisible(i == tab);
    // The lock comes off before the check changes and goes back on the selected tab alone, where
    // the test above finds it on the next click.
    tabButton->SetClickLock(false);
    tabButton->SetCheckState(i == tab);
    tabButton->SetClickLock(i == tab);
  }
  // The two settings tabs are reloaded from the guild manager here, so edits left unsent on one of
  // them are gone when the player switches away and returns.
  switch (tab) {
    case TAB_ENTRANCE: RefreshGuildEntranceSettingTab(); break;
    case TAB_APPLICANTS: GuildApplicantTab::RefreshGuildApplicantTab(); break;
    case TAB_MERCENARY: RefreshGuildMercenarySettingTab(); break;
    default: break;
  }
}

void GuildSettingWindow::RefreshGuildEntranceSettingTab() {
  XUI::CXUI_Wnd* frame = ActiveFrame(ENTRANCE_FRAME);
  if (frame == nullptr) return;
  frame->VVisible(true);
  const SGuildEntranceSetting setting = QdClientGuildMgr::Instance().GetEntranceSetting();
  // A stored 0 becomes 1 in the window, so the record built on confirmation holds 1 and differs
  // from the stored one.
  SetLevel(*frame, setting.level == 0 ? 1 : setting.level);
  ShowChoice(*frame, ENTRANCE_CHOICE, setting.open != 0);
  ShowClasses(*frame, setting.classMask, setting.open != 0);
  std::vector<std::wstring> money;
  if (MakeMoneyTexts(setting.fee, money)) {
    auto* gold = dynamic_cast<XUI::CXUI_Edit*>(frame->GetControl(L"EDT_SELL_GOLD"));
    if (gold == nullptr) return;
    gold->SetEditText(money[0], false);
  }
  if (auto* pr = dynamic_cast<XUI::CXUI_Edit*>(frame->GetControl(L"EDT_GUILD_PR"))) pr->SetEditText(setting.prText, false);
}

void GuildSettingWindow::RefreshGuildMercenarySettingTab() {
  if (!GuildCommand::PlayerHasGuild()) return;
  // Unlike the entrance refresh, this one may open the window itself, so the guild is checked
  // first.
  XUI::CXUI_Wnd* window = GuildWindows::ActiveOrActivated(SETTING_WINDOW);
  XUI::CXUI_Wnd* frame = window != nullptr ? window->GetControl(MERCENARY_FRAME) : nullptr;
  if (frame == nullptr) return;
  const SMercenaryLimit setting = QdClientGuildMgr::Instance().GetMercenarySetting();
  SetLevel(*frame, setting.sLevel == 0 ? MERCENARY_FIRST_LEVEL : static_cast<uint16_t>(setting.sLevel));
  // No separate flag is read for hiring: OK is shown exactly when the stored record is valid, and
  // NO is later sent as a class mask of 0.
  ShowChoice(*frame, MERCENARY_CHOICE, setting.IsValid());
  ShowClasses(*frame, setting.i64ClassMask, setting.IsValid());
}

void GuildSettingWindow::OnClickGuildEntranceSetBtn(XUI::CXUI_Wnd* caller, int32_t button) {
  XUI::CXUI_Wnd* parent = caller != nullptr ? caller->Parent() : nullptr;
  // A button on the frame finds it through its parent; a caller from elsewhere falls back to the
  // frame of the open window.
  XUI::CXUI_Wnd* frame = parent != nullptr && parent->ID() == ENTRANCE_FRAME ? parent : ActiveFrame(ENTRANCE_FRAME);
  if (frame == nullptr) return;
  if (button == BUTTON_LEVEL) {
    // The chosen level comes as custom data on the caller, in the two-byte form OpenLevelDrop
    // gives its rows. Without it the level stays 0 and becomes 1 below.
    uint16_t level = 0;
    if (caller != nullptr) caller->CopyCustomDataTo(&level, sizeof(level));
    SetLevel(*frame, level == 0 ? 1 : level);
    return;
  }
  ClickSetButton(*frame, ENTRANCE_CHOICE, button);
}

void GuildSettingWindow::OnClickMercenarySetBtn(XUI::CXUI_Wnd* caller, int32_t button) {
  XUI::CXUI_Wnd* parent = caller != nullptr ? caller->Parent() : nullptr;
  XUI::CXUI_Wnd* window = parent != nullptr && parent->ID() == SETTING_WINDOW ? parent : GuildWindows::Active(SETTING_WINDOW);
  XUI::CXUI_Wnd* frame = window != nullptr ? window->GetControl(MERCENARY_FRAME) : nullptr;
  if (frame == nullptr) return;
  if (button == BUTTON_LEVEL) {
    uint16_t level = 0;
    if (caller != nullptr) caller->CopyCustomDataTo(&level, sizeof(level));
    SetLevel(*frame, level);
    return;
  }
  ClickSetButton(*frame, MERCENARY_CHOICE, button);
}

void GuildSettingWindow::OnClickGuildEntranceSetOK(XUI::CXUI_Wnd* frame) {
  if (frame == nullptr) return;
  const SGuildEntranceSetting old = QdClientGuildMgr::Instance().GetEntranceSetting();
  // Built from scratch, not from the old record: with NO checked the fee and the text keep their
  // defaults, and only the level and classes come from the window.
  SGuildEntranceSetting setting;
  setting.level = LevelOf(*frame);
  setting.classMask = CheckedClasses(*frame);
  bool ok = false;
  bool no = false;
  if (!ReadChoice(*frame, ENTRANCE_CHOICE, ok, no)) return;
  if (ok) {
    setting.open = 1;
    if (!ReadOpenEntrance(*frame, setting)) return;
    if (setting.classMask == 0) {
      NoClassBox();
      return;
    }
  } else if (!no) {
    // With neither button checked nothing is sent and the window stays open, whereas the mercenary
    // frame closes in that case.
    return;
  }
  if (setting != old) {
    GuildCommand command(COMMAND_ENTRANCE);
    setting.WriteToPacket(command.Body());
    command.Send();
  }
  GuildWindows::Close(SETTING_WINDOW);
}

void GuildSettingWindow::OnClickMercenartSetOK(XUI::CXUI_Wnd* frame) {
  if (frame == nullptr) return;
  SMercenaryLimit setting;
  setting.sLevel = static_cast<int16_t>(LevelOf(*frame));
  setting.i64ClassMask = CheckedClasses(*frame);
  bool ok = false;
  bool no = false;
  if (!ReadChoice(*frame, MERCENARY_CHOICE, ok, no)) return;
  if (ok && !setting.IsValid()) {
    NoClassBox();
    return;
  }
  if (ok || no) {
    // The mask is cleared but the level is not, so a NO still carries the level shown.
    if (!ok) setting.i64ClassMask = 0;
    GuildCommand command(COMMAND_MERCENARY);
    setting.WriteToPacket(command.Body());
    command.Send();
  }
  GuildWindows::Close(SETTING_WINDOW);
}

void GuildSettingWindow::OnCallGuildEntranceLevelDrop(XUI::CXUI_Wnd* caller, int32_t limit) {
  OpenLevelDrop(L"SFRM_GUILD_JOIN_LEVEL_DROP", caller, 0, limit, true);
}

void GuildSettingWindow::OnCallMercenaryJoinLevelDrop(XUI::CXUI_Wnd* caller, int32_t limit) {
  OpenLevelDrop(L"SFRM_MERCENARY_JOIN_LEVEL_DROP", caller, MERCENARY_FIRST_LEVEL, limit, false);
}
