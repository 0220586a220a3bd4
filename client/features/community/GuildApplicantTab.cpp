/*
 * Carries one applicant's GUID through three steps. RefreshGuildApplicantTab stores it on each
 * row's detail button, CallGuildApplicantAcceptReject copies it from the pressed button to a
 * hidden frame of the answer window, and GuildEntranceProcess reads it there and sends the answer.
 * The applicants themselves stay in the guild manager's map, keyed by that GUID. The windows hold
 * only copies, so the list must be refilled to show a change.
 */
#include "client/features/community/GuildApplicantTab.h"

#include "base/text/vstring.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/GuildCommand.h"
#include "client/features/community/GuildWindows.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/DateTimeText.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Edit_MultiLine.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr wchar_t ANSWER_WINDOW[] = L"SFRM_GUILD_APPLICANT_ACCEPT_REJECT";
constexpr int32_t ANSWERED_TEXT = 400501;
constexpr int32_t NOT_MASTER_TEXT = 201506;
constexpr uint8_t STATE_ANSWERED = 1;
constexpr uint8_t COMMAND_ACCEPT = 44;
constexpr uint8_t COMMAND_REJECT = 45;

// The applicant's row; false when one of its controls is missing.
bool FillRow(XUI::CXUI_Wnd& row, const SGuildApplicant& applicant) {
  XUI::CXUI_Wnd* classIcon = row.GetControl(L"IMG_CLASS");
  XUI::CXUI_Wnd* level = row.GetControl(L"FRM_LEVEL");
  XUI::CXUI_Wnd* name = row.GetControl(L"FRM_NAME");
  XUI::CXUI_Wnd* detail = row.GetControl(L"BTN_DETAIL");
  // All four controls are checked before the first is filled, so a row is either filled or left as
  // it was.
  if (classIcon == nullptr || level == nullptr || name == nullptr || detail == nullptr) return false;
  UIHudGlobals::SetMiniClassIconIndex(lwUIWnd(classIcon), applicant.classNo);
  level->VSetText(std::to_wstring(applicant.level));
  name->VSetText(applicant.name);
  // Stored as raw bytes of a Kt::GUID; the readers copy the same size back, so the type must stay
  // the same at each step.
  detail->SetCustomData(&applicant.character, sizeof(applicant.character));
  // An answered application keeps its row, but its button is disabled and shows that it was
  // answered.
  if (applicant.state == STATE_ANSWERED) {
    detail->VSetText(TTW(ANSWERED_TEXT));
    if (auto* button = dynamic_cast<XUI::CXUI_Button*>(detail)) button->VDisable(true);
  }
  return true;
}

}  // namespace

bool GuildApplicantTab::RefreshGuildApplicantTab() {
  XUI::CXUI_Wnd* window = GuildWindows::Active(L"SFRM_GUILD_SETTING");
  XUI::CXUI_Wnd* tab = window != nullptr ? window->GetControl(L"FRM_ENTRANCE_APPLICANT") : nullptr;
  auto* list = tab != nullptr ? dynamic_cast<XUI::CXUI_List*>(tab->GetControl(L"LST_ENTRANCE_APPLICANT")) : nullptr;
  // A missing window or tab has already become null above, so this one test covers the whole
  // chain.
  if (list == nullptr) return false;
  // The old rows go before the new ones are added, so repeated refreshes do not pile up
  // duplicates.
  list->ClearList();
  list->SetScrollValue(0);
  for (const auto& [character, applicant] : QdClientGuildMgr::Instance().GetApplicantMap()) {
    XUI::tagListItem* item = list->AddItem(applicant.name, 0);
    // A row the list could not create is skipped and the rest go on, while a created row lacking a
    // control ends the refill with false.
    if (item == nullptr || item->pWnd == nullptr) continue;
    if (!FillRow(*item->pWnd, applicant)) return false;
  }
  return true;
}

void GuildApplicantTab::CallGuildApplicantAcceptReject(XUI::CXUI_Wnd* button) {
  if (dynamic_cast<XUI::CXUI_Button*>(button) == nullptr) return;
  XUI::CXUI_Wnd* window = GuildWindows::ActiveOrActivated(ANSWER_WINDOW);
  if (window == nullptr) return;
  XUI::CXUI_Wnd* hidden = window->GetControl(L"FRM_HIDDEN_CHARGUID");
  XUI::CXUI_Wnd* name = window->GetControl(L"FRM_NAME");
  XUI::CXUI_Wnd* time = window->GetControl(L"FRM_TIME");
  auto* contents = dynamic_cast<XUI::CXUI_Edit_MultiLine*>(window->GetControl(L"MEDT_CONTENTS"));
  // Tested before anything is written, so an incomplete window is left unchanged.
  if (hidden == nullptr || name == nullptr || time == nullptr || contents == nullptr) return;
  Kt::GUID character;
  // If the button carries no GUID, an empty one is used in place of whatever a failed copy left
  // behind.
  if (!button->CopyCustomDataTo(&character, sizeof(character))) character = Kt::GUID();
  // This is the handover to GuildEntranceProcess, which gets only yes or no and learns the
  // applicant from this frame.
  hidden->SetCustomData(&character, sizeof(character));
  const std::map<Kt::GUID, SGuildApplicant>& applicants = QdClientGuildMgr::Instance().GetApplicantMap();
  const auto found = applicants.find(character);
  if (found == applicants.end()) return;
  name->VSetText(found->second.name);
  time->VSetText(ApplicationDate(found->second.applied));
  contents->SetEditText(found->second.message, false);
}

void GuildApplicantTab::GuildEntranceProcess(bool accept) {
  if (IPilotRegistry::CurrentPlayerUnit() == nullptr) return;
  XUI::CXUI_Wnd* window = GuildWindows::ActiveOrActivated(ANSWER_WINDOW);
  XUI::CXUI_Wnd* hidden = window != nullptr ? window->GetControl(L"FRM_HIDDEN_CHARGUID") : nullptr;
  if (hidden == nullptr) return;
  Kt::GUID character;
  if (!hidden->CopyCustomDataTo(&character, sizeof(character))) character = Kt::GUID();
  // Checked before a command is built, so a player who is not master sends nothing and sees the
  // warning in the chat.
  if (!GuildCommand::PlayerIsMaster()) {
    QdChatMgrClient::Instance().AddWarnData(TTW(NOT_MASTER_TEXT), 1, 0);
    return;
  }
  // Accepting sends command 44 and rejecting 45; the body is the applicant's GUID in both cases,
  // so the command number alone carries the decision.
  GuildCommand command(accept ? COMMAND_ACCEPT : COMMAND_REJECT);
  command.Body().Push(character);
  command.Send();
}

std::wstring GuildApplicantTab::ApplicationDate(const Kt::TimeStamp& date) {
  // The date's parts are narrowed to the 16-bit values DateTimeText takes, in the order year,
  // month, day, hour, minute.
  return DateTimeText(static_cast<uint16_t>(date.year), static_cast<uint16_t>(date.month), static_cast<uint16_t>(date.day),
                      static_cast<uint16_t>(date.hour), static_cast<uint16_t>(date.minute));
}
