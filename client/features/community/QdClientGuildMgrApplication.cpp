// The player's own application to a guild of the entrance board, and the
// board's search by name.
#include <iterator>
#include <string>
#include <vector>

#include "base/memory/CAutoLock.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/community/GuildClassGroups.h"
#include "client/features/community/MakeMoneyTexts.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPacket.h"
#include "client/script/lwWString.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint8_t GUILD_LOG_MODE = 6;
constexpr size_t SEARCH_RESERVE = 10;

constexpr uint16_t PT_ENTRANCE_APPLY = 50119;
constexpr uint16_t ABIL_LEVEL = 1;
constexpr uint16_t ABIL_CLASS = 2;
constexpr uint16_t ABIL_MONEY = 513;
constexpr int32_t CLASS_BITS = 64;

// Class n is bit n of the mask; class 0 has none.
bool ClassMayApply(int32_t classNo, uint64_t classMask) {
  // The range test has to come before the shift: a negative count, or one of 64 and up, is
  // undefined on a 64-bit value. A mask of 10 has bits 1 and 3 set, so classes 1 and 3 pass and
  // class 2, testing the value 4, does not.
  return classNo > 0 && classNo < CLASS_BITS && (classMask & (uint64_t{1} << classNo)) != 0;
}

// The warning refusing the application; 0 when it may go.
int32_t EntranceRefusal(const CUnit& unit, const SGuildEntranceOpenInfo& info, const std::wstring& message,
                        bool haveGuild) {
  // The first failing test picks the warning, so the order decides what the player reads: one
  // short of both money and level hears only 403078.
  if (unit.GetAbil64(ABIL_MONEY) < info.fee) return 403078;
  if (unit.GetAbil(ABIL_LEVEL) < info.minLevel) return 400482;
  if (!ClassMayApply(unit.GetAbil(ABIL_CLASS), info.classMask)) return 400483;
  if (message.empty()) return 400485;
  // The filter works on a copy, so the caller's text stays as typed whatever Filter does to its
  // argument.
  std::wstring checked = message;
  if (QdCilentFilterString::Instance().Filter(checked, false, Kt::QdFilterString::kBadWords)) return 600037;
  if (haveGuild) return 400494;
  return 0;
}

// Same number as PT_CANCEL_ENTRANCE in the board's file; the two have to change together.
constexpr uint16_t PT_CANCEL_APPLICATION = 50123;
constexpr uint16_t PT_CONFIRM_APPLICATION = 50126;
constexpr int32_t BOX_CANCEL_APPLICATION = 61;
constexpr int32_t BOX_CONFIRM_APPLICATION = 62;


// The box keeps a copy of the packet and sends it on yes.
void AskWithPacket(const std::wstring& text, Kt::Stream& packet, int32_t box) {
  // The question outlives this call, while the callers' packets are locals that end with their
  // block; hence the copy.
  UIMessageBoxes::CallCommonMsgYesNoBox(MB(text).c_str(), lwPacket(&packet, false), true, box, nullptr, true);
}

void GuildWarn(int32_t textNo) { QdChatMgrClient::Instance().AddWarnData(TTW(textNo), 1, 0); }

void ScriptTextBox(int32_t textNo) { CallScript("CommonMsgBoxByTextTable", textNo, 1); }

// Looks the window up without activating it, unlike GuildWarWindow on the board's side.
bool IsWindowOpen(const wchar_t* id) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  return manager != nullptr && manager->FindActive(id) != nullptr;
}

}  // namespace

// ReqGuildEntrance has stored the application by the time the answer arrives, so acceptance only
// logs a line and refusal has to take the record back. The clearing comes before the redraw, which
// reads the record for the top row and the buttons.
void QdClientGuildMgr::Recv_EntranceApplyResult(bool accepted) {
  if (accepted) {
    SChatLog line(GUILD_LOG_MODE);
    QdChatMgrClient::Instance().AddLogMessage(line, TTW(400486), false, 0, 1, 0, 0);
  } else {
    ClearEntranceApplication();
    ScriptTextBox(400495);
  }
  UpdateEntranceBoard(0);
  if (XUI::CXUI_Manager* manager = XUI::Globals().manager) manager->Close(L"SFRM_GUILD_APPLICANT");
}

// The lock covers just the fields; the message box and the redraw run after its release.
void QdClientGuildMgr::SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) {
  {
    Kt::CAutoLock kLock(m_kLock);
    m_kApplication.guild = guild;
    m_kApplication.state = state;
    // A fee of zero or less leaves the stored one standing: with 500 kept from the request, a call
    // with state 1 and fee 0 still makes AnswerOwnApplication ask about 500.
    if (fee > 0) m_kApplication.fee = fee;
  }
  if (state != 0) ScriptTextBox(401082);
  // The test keeps a change of state from popping up the window, since drawing the board activates
  // FRM_GUILDWAR when it is not open.
  if (IsWindowOpen(L"FRM_GUILDWAR")) UpdateEntranceBoard(0);
}

void QdClientGuildMgr::SearchGuild(const std::wstring& text) {
  // An empty text is turned away here because find would match it in every name.
  if (text.empty()) {
    std::wstring message = TTW(400498);
    ReplaceAll(message, L"#COUNT#", Kt::vstring(1));
    CallScript("CommonMsgBoxByText", lwWString(message), 1);
    return;
  }
  bool found = false;
  {
    Kt::CAutoLock kLock(m_kLock);
    // Earlier hits go first, so a search that finds nothing leaves the results empty and the next
    // draw falls back to the full list.
    m_kSearchResults.clear();
    m_kSearchResults.reserve(SEARCH_RESERVE);
    for (const SGuildEntranceOpenInfo& info : m_kOpenList) {
      // Matches any part of the name and minds the case: "ab" finds "Cabal", "Ab" does not. The
      // hits are copies, independent of later changes to the open list.
      if (info.name.find(text) != std::wstring::npos) m_kSearchResults.push_back(info);
    }
    found = !m_kSearchResults.empty();
  }
  // Without a hit the board is not redrawn here; the rows on screen stay until something else
  // draws it.
  if (!found) {
    ScriptTextBox(400499);
    return;
  }
  UpdateEntranceBoard(0);
}

bool QdClientGuildMgr::HasEntranceOpenList() const {
  Kt::CAutoLock kLock(m_kLock);
  return !m_kOpenList.empty();
}

// Brings the full list back only at the next draw; the caller has to ask for that.
void QdClientGuildMgr::ClearEntranceSearch() {
  Kt::CAutoLock kLock(m_kLock);
  m_kSearchResults.clear();
}

// Sends what the player typed into the form that OpenApplicationForm filled. True means the packet
// went out and the application is recorded; the answer comes later through
// Recv_EntranceApplyResult.
bool QdClientGuildMgr::ReqGuildEntrance() {
  const CUnit* unit = IPilotRegistry::CurrentPlayerUnit();
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  XUI::CXUI_Wnd* form = manager != nullptr ? manager->FindActive(L"SFRM_GUILD_APPLICANT") : nullptr;
  XUI::CXUI_Wnd* index = form != nullptr ? form->GetControl(L"FRM_HIDDEN_CUSTOMDATA") : nullptr;
  auto* contents = form != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(form->GetControl(L"MEDT_CONTENTS")) : nullptr;
  int32_t at = -1;
  // A missing manager or form needs no test of its own, as it leaves index and contents null.
  if (unit == nullptr || index == nullptr || contents == nullptr || !index->CopyCustomDataTo(&at, sizeof(at))) {
    return false;
  }
  SGuildEntranceOpenInfo info;
  if (!OpenGuildAt(at, info)) return false;
  const int32_t refusal = EntranceRefusal(*unit, info, contents->EditText(), HaveGuild());
  if (refusal != 0) {
    GuildWarn(refusal);
    return false;
  }
  // The order of the pushes and the casts to 16 and 8 bits make up the message layout; changing
  // either changes what the receiver reads.
  Kt::Stream packet(PT_ENTRANCE_APPLY);
  packet.Push(info.guild);
  packet.Push(unit->GetName());
  packet.Push(static_cast<int16_t>(unit->GetAbil(ABIL_LEVEL)));
  packet.Push(static_cast<uint8_t>(unit->GetAbil(ABIL_CLASS)));
  packet.Push(contents->EditText());
  packet.Push(info.fee);
  if (!g_kNetwork.SendPacket(packet)) return false;
  // Recorded only once the send has succeeded, so a failed one leaves the former application in
  // place. State 0 is the one in which a click on the guild offers to cancel.
  Kt::CAutoLock kLock(m_kLock);
  m_kApplication.guild = info.guild;
  m_kApplication.state = 0;
  m_kApplication.fee = info.fee;
  return true;
}

// Hands out a copy made under the lock, so callers can go on using it after the list is swapped.
// In a list of 3 the indices 0 to 2 are good; otherwise out is left untouched.
bool QdClientGuildMgr::OpenGuildAt(int32_t index, SGuildEntranceOpenInfo& out) const {
  Kt::CAutoLock kLock(m_kLock);
  if (index < 0 || static_cast<size_t>(index) >= m_kOpenList.size()) return false;
  out = m_kOpenList[static_cast<size_t>(index)];
  return true;
}

// The index counts in the full open list, also while search results are shown.
void QdClientGuildMgr::CallGuildApplicationUI(int32_t index) {
  if (HaveGuild()) {
    GuildWarn(400494);
    return;
  }
  SGuildEntranceOpenInfo info;
  if (!OpenGuildAt(index, info)) {
    // The index no longer fits the list, so the board is drawn afresh instead of opening a form.
    UpdateEntranceBoard(0);
    return;
  }
  // Has to precede the next test: the other way round, a click on the guild already applied to
  // would be refused with 400489 and never reach AnswerOwnApplication.
  if (HaveEntranceApplication() && m_kApplication.guild == info.guild) {
    AnswerOwnApplication(info);
    return;
  }
  if (HaveEntranceApplication()) {
    ScriptTextBox(400489);
    return;
  }
  OpenApplicationForm(index, info);
}

// State 0 offers to cancel, 1 goes on to join, 2 drops the application without asking; other
// values do nothing.
void QdClientGuildMgr::AnswerOwnApplication(const SGuildEntranceOpenInfo& info) {
  const SGuildEntranceApply application = m_kApplication;
  if (application.state == 0) {
    Kt::Stream cancel(PT_CANCEL_APPLICATION);
    AskWithPacket(TTW(400487), cancel, BOX_CANCEL_APPLICATION);
  } else if (application.state == 1 && application.fee <= 0) {
    // Nothing to pay, so the answer goes without a question box.
    ReqAnswerInvite(info.guild, true);
  } else if (application.state == 1) {
    Kt::Stream confirm(PT_CONFIRM_APPLICATION);
    confirm.Push(info.guild);
    confirm.Push(application.fee);
    std::vector<std::wstring> coins;
    // The three texts are read by fixed index below, so a failure has to end here, before any box
    // is shown.
    if (!MakeMoneyTexts(application.fee, coins)) return;
    std::wstring text = TTW(401087);
    ReplaceAll(text, L"#GOLD#", Kt::vstring(coins[0]));
    ReplaceAll(text, L"#SILVER#", Kt::vstring(coins[1]));
    ReplaceAll(text, L"#COOPER#", Kt::vstring(coins[2]));
    AskWithPacket(text, confirm, BOX_CONFIRM_APPLICATION);
  } else if (application.state == 2) {
    g_kNetwork.SendPacket(Kt::Stream(PT_CANCEL_APPLICATION));
    ClearEntranceApplication();
    UpdateEntranceBoard(0);
    GuildWarn(400475);
  }
}

// Takes the form already open or activates it, and gives up quietly if a needed control is
// missing. All lookups come before the first text is set, so the form is not left half labelled.
void QdClientGuildMgr::OpenApplicationForm(int32_t index, const SGuildEntranceOpenInfo& info) const {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  XUI::CXUI_Wnd* form = manager != nullptr ? manager->FindActive(L"SFRM_GUILD_APPLICANT") : nullptr;
  if (form == nullptr && manager != nullptr) form = manager->Activate(L"SFRM_GUILD_APPLICANT", false, L"");
  if (form == nullptr) return;
  XUI::CXUI_Wnd* hidden = form->GetControl(L"FRM_HIDDEN_CUSTOMDATA");
  XUI::CXUI_Wnd* nameTitle = form->GetControl(L"FRM_NAME_TITLE");
  XUI::CXUI_Wnd* levelTitle = form->GetControl(L"FRM_LEVEL_TITLE");
  XUI::CXUI_Wnd* classTitle = form->GetControl(L"FRM_CLASS_TITLE");
  XUI::CXUI_Wnd* feeTitle = form->GetControl(L"FRM_FEE_TITLE");
  if (hidden == nullptr || nameTitle == nullptr || levelTitle == nullptr || classTitle == nullptr ||
      feeTitle == nullptr) {
    return;
  }
  // ReqGuildEntrance reads this back as an int32_t to learn which guild the form is for; type and
  // size must match there.
  hidden->SetCustomData(&index, sizeof(index));
  XUI::CXUI_Wnd* name = nameTitle->GetControl(L"FRM_NAME");
  XUI::CXUI_Wnd* level = levelTitle->GetControl(L"FRM_LEVEL");
  XUI::CXUI_Wnd* gold = feeTitle->GetControl(L"FRM_GOLD_TEXT");
  if (name == nullptr || level == nullptr || gold == nullptr || form->GetControl(L"MEDT_CONTENTS") == nullptr) return;
  // The double fighter's line, the last, may be missing.
  for (size_t i = 0; i + 1 < std::size(kGuildClassGroups); ++i) {
    if (classTitle->GetControl(kGuildClassGroups[i].image) == nullptr) return;
  }
  name->VSetText(info.name);
  std::wstring levelText = TTW(400469);
  ReplaceAll(levelText, L"#LEVEL#", Kt::vstring(static_cast<int>(info.minLevel)));
  level->VSetText(levelText);
  for (const SGuildClassGroup& line : kGuildClassGroups) {
    // A line stays coloured only if the guild takes all its classes. With bits 6, a mask of 2
    // gives 2 and turns it gray, while a mask of 6 leaves it lit.
    if (XUI::CXUI_Wnd* image = classTitle->GetControl(line.image))
      image->SetGrayScale((info.classMask & line.bits) != line.bits);
  }
  std::vector<std::wstring> coins;
  // Only the first of the coin texts is shown, the one that stands for #GOLD# in the confirm
  // question; it is blank if the fee cannot be put into texts.
  gold->VSetText(MakeMoneyTexts(info.fee, coins) ? coins[0] : std::wstring());
}
