/*
 * Decodes the server's emporia packets into one shared object and draws the guild war window from
 * it. ProcessPacket sends each packet type to its reader; a status replaces the board, tree and
 * grades, while the two function packets touch the function list and the world's buildings. The
 * fill methods read nothing from the net, so a redraw shows whatever the last status left. m_iMode
 * ties a request to its answer: it is set before the status is asked for and read when OnStatus
 * runs the mercenary check.
 */
#include "client/features/pvp/QdEmporiaStateUI.h"

#include <algorithm>
#include <set>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "base/text/TextConvert.h"
#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/util/FileTime.h"
#include "base/util/Saturate.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/GuildInventoryScript.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/pvp/EmporiaDefinition.h"
#include "client/features/pvp/GroundOwner.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/script/lwGUID.h"
#include "client/ui/AchievementLookups.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "rules/emporia/QdEmporia.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t PT_N_C_ANS_EMPORIA_STATUS = 30802;
constexpr uint16_t PT_N_C_NFY_EMPORIA_FUNCTIONS = 30808;
constexpr uint16_t PT_N_C_NFY_EMPORIA_FUNCTIONS_REMOVED = 30809;
constexpr uint16_t PT_C_N_REQ_EMPORIA_STATUS = 30801;
constexpr uint32_t kMercenaryCheckKind = 1;
constexpr int32_t kMercenaryMode = 1;
constexpr int32_t kNoticeBoxMode = 2;
// The bytes one function entry takes: its number, then the start, expiry and value. PopCount gets
// it to refuse a count the packet cannot hold, so it must change together with the reads in
// ReadFunctions.
constexpr uint32_t kFunctionEntrySize = sizeof(uint16_t) + SEmporiaFunctionInfo::kWireSize;
constexpr uint32_t kMaxCount = 0x7FFFFFFF;
constexpr int64_t kMoneyUnit = 10000;

XUI::CXUI_Manager& StateWindows() { return XUI::CXUI_Manager::Instance(); }

}  // namespace

// The probe has the same type as a requirement, so a guild's limit can be tested against the
// player with IsIn. The level is narrowed to 16 bits.
SMercenaryLimit PlayerProbe(const CUnit& player) {
  const int32_t classNo = player.GetAbil(2);
  // Class 0 is no class: no requirement admits it.
  return SMercenaryLimit(classNo, static_cast<int16_t>(player.GetAbil(1)));
}

// Two digits are the least width, not the most: 7 gives "07" and 123 gives "123".
std::wstring QdEmporiaStateUI::TwoDigits(uint32_t value) {
  std::wstring text;
  crt::TryFormat(text, L"%02u", value);
  return text;
}

QdEmporiaStateUI& QdEmporiaStateUI::Instance() {
  static QdEmporiaStateUI s_kInstance;
  return s_kInstance;
}

// True says that the type belongs here, not that the body was whole: a function list refused for
// its count still returns true.
bool QdEmporiaStateUI::ProcessPacket(uint16_t type, Kt::Stream& packet) {
  switch (type) {
    case PT_N_C_ANS_EMPORIA_STATUS:
      OnStatus(packet);
      // The guild server answers with the guild's own emporia record.
      GuildInventoryScript::SendGuildInvMoney();
      return true;
    case PT_N_C_NFY_EMPORIA_FUNCTIONS:
      ReadFunctions(packet);
      return true;
    case PT_N_C_NFY_EMPORIA_FUNCTIONS_REMOVED:
      RemoveFunctions(packet);
      return true;
    default:
      return false;
  }
}

// The kind stands ahead of the status and must be taken off first. Kind 1 answers a mercenary
// check and ends there without a redraw; other kinds go on to refresh the open window.
void QdEmporiaStateUI::OnStatus(Kt::Stream& packet) {
  uint32_t kind = 0;
  if (packet.RemainSize() == 0 || !packet.Pop(kind)) return;
  ReadStatus(packet);
  if (kind == kMercenaryCheckKind) {
    CheckMercenaryJoin();
    return;
  }
  if (m_iMode == kNoticeBoxMode) {
    // The notice box mode serves one answer only, so it is cleared before the check. With no
    // battle open to the player, the window is closed and he gets a warning instead.
    m_iMode = 0;
    if (!CheckMercenaryJoin()) {
      StateWindows().Close(L"FRM_GUILDWAR");
      AddWarnDataTT(70089, false);
    }
  }
  UpdateUI(1, nullptr);
  UpdateUI(0, nullptr);
}

// The fields are read in wire order, and the state decides which follow: applicants and money come
// only in state 2, the battle time, tree and grades only in states 1 to 5. The counters are zeroed
// first so that a state without them does not show the last board's numbers.
void QdEmporiaStateUI::ReadStatus(Kt::Stream& packet) {
  m_uiApplicants = 0;
  m_i64Money = 0;
  m_i64BattleTime = 0;
  // A status cut short keeps what it read; a board or state not there is
  // the null board in state 0.
  Kt::InOrderRead read(packet);
  m_kBoardGuid = Kt::GUID();
  m_iState = 0;
  read.Pop(m_kBoardGuid);
  read.Pop(m_iState);
  if (m_iState == 2) {
    read.Pop(m_uiApplicants);
    read.Pop(m_i64Money);
  }
  if (!HasData(m_iState)) {
    m_kTree.Clear();
    m_kGrades.fill(QdEmporia());
    return;
  }
  read.Pop(m_i64BattleTime);
  read.Then([this](Kt::Stream& body) { return m_kTree.ReadFromPacket(body); });
  for (QdEmporia& grade : m_kGrades) {
    // Emptied before its read, so a packet that ends early leaves the remaining grades empty
    // rather than with their former owners.
    grade = QdEmporia();
    read.Then([&grade](Kt::Stream& body) { return grade.ReadFromPacket(body); });
  }
}

void QdEmporiaStateUI::ReadFunctions(Kt::Stream& packet) {
  uint32_t count = 0;
  if (!packet.PopCount(count, kFunctionEntrySize, kMaxCount)) {
    NiLogger(8, "[QdEmporiaStateUI] function list longer than its packet\n");
    return;
  }
  // The list is built aside and swapped in only when every entry was read; a failed read leaves
  // the current functions as they were.
  QdEmporiaFunction read;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t number = 0;
    SEmporiaFunctionInfo info;
    if (!packet.Pop(number) || !packet.Pop(info.i64Start) || !packet.Pop(info.i64Expiry) ||
        !packet.Pop(info.i64Value)) {
      return;
    }
    read.AddFunction(number, info);
  }
  m_kFunctions.Swap(read);
  // The new list is already stored here, so it is kept even when there is no world to show its
  // buildings in.
  QdWorld* world = QdWorld::GetWorld();
  if (world == nullptr) return;
  // The map's buildings of the emporia's functions: only its owner sees them.
  const bool shown = IsIamGroundOwner();
  // After the swap "read" holds the former list. Numbers also in the new list are struck out, and
  // what remains has lapsed and is switched off: from 1, 2, 3 to 2, 3, 4, only 1 is left in
  // "gone".
  QdEmporiaFunction::CONT_FUNCTION gone = read.GetFunctions();
  for (const auto& [number, info] : m_kFunctions.GetFunctions()) {
    const QdBuildingObject::BuildingState state{info.i64Expiry};
    world->SetBuildingActive(number, &state, shown);
    gone.erase(number);
  }
  for (const auto& entry : gone) world->SetBuildingActive(entry.first, nullptr, false);
}

void QdEmporiaStateUI::RemoveFunctions(Kt::Stream& packet) {
  uint32_t count = 0;
  // A count beyond the bytes drops the notice whole.
  if (!packet.PopCount(count, sizeof(uint16_t), kMaxCount)) {
    NiLogger(8, "[QdEmporiaStateUI] removal list longer than its packet\n");
    return;
  }
  // A set, so a number sent twice counts once. Nothing is changed until all numbers are read.
  std::set<uint16_t> removed;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t number = 0;
    if (!packet.Pop(number)) return;
    removed.insert(number);
  }
  QdEmporiaFunction kept;
  for (const auto& [number, info] : m_kFunctions.GetFunctions()) {
    if (removed.count(number) == 0) kept.AddFunction(number, info);
  }
  m_kFunctions.Swap(kept);
  if (QdWorld* world = QdWorld::GetWorld()) {
    // Every number named is switched off, also one that was not in the list.
    for (uint16_t number : removed) world->SetBuildingActive(number, nullptr, false);
  }
}

// False is kept for a notice too short to read. A player who is missing, whose guild has a part in
// the cycle, or who does not meet the requirement gets true with no request sent.
bool QdEmporiaStateUI::RequestMercenaryJoin(Kt::Stream& notice) {
  Kt::GUID emporia;
  SMercenaryLimit requirement;
  if (!notice.Pop(emporia) || !requirement.ReadFromPacket(notice)) return false;
  const CUnit* me = QdPilotMan::Get().GetPlayerUnit();
  if (me == nullptr || QdClientGuildMgr::Instance().GetEmporiaInfo().state != kRelationNone) return true;
  if (!requirement.IsIn(PlayerProbe(*me))) return true;
  // Set before the request goes out, because the check made on the answer invites only in this
  // mode.
  m_iMode = kMercenaryMode;
  RequestStatus(emporia, kMercenaryCheckKind);
  return true;
}

void QdEmporiaStateUI::RequestStatus(const Kt::GUID& emporia, uint32_t kind) {
  Kt::Stream request(PT_C_N_REQ_EMPORIA_STATUS);
  // The emporia first, then the kind: this is the order on the wire.
  request.Push(emporia);
  request.Push(kind);
  client::SendPacket(request);
}

// Looks in the tree of the last status, so it is only as fresh as that packet. The search also
// fills in the delay until the battle starts.
bool QdEmporiaStateUI::CheckMercenaryJoin() {
  const CUnit* me = QdPilotMan::Get().GetPlayerUnit();
  if (me == nullptr) return false;
  float delay = 0.0f;
  if (!m_kTree.FindMercenaryMatch(me->GetID(), QdClientGuildMgr::Instance().GetGuildGuid(), PlayerProbe(*me), delay)) {
    return false;
  }
  // Outside the mercenary mode the caller wants only the answer, so no invitation is made.
  if (m_iMode != kMercenaryMode) return true;
  // Run as script text, so a script that redefines the notice is asked.
  std::string invite = "CallMercenaryJoinNotice(GUID('" + MB(m_kBoardGuid.str()) + "'))";
  invite.resize(std::min<size_t>(invite.size(), 259));
  // A battle under way invites at once: the timer takes no zero delay.
  if (delay <= 0.0f) {
    QdScripting::DoBuffer(invite.c_str(), invite.size(), EScriptSource::Literal);
  } else {
    tagTimerEvent timer;
    timer.Set(delay, invite, 1);
    QdEventTimer::Instance().AddTimer("EVENT_EMPORIA_AD_MERCENARY", timer, false);
  }
  return true;
}

// Without activate the window is only looked up, and the result is null while it is not open;
// callers must test for that.
XUI::CXUI_Wnd* QdEmporiaStateUI::GetWnd(bool activate) const {
  return activate ? StateWindows().Activate(L"FRM_GUILDWAR", false, L"") : StateWindows().FindOpen(L"FRM_GUILDWAR");
}

void QdEmporiaStateUI::SetThrowButton(uint8_t relation) const {
  XUI::CXUI_Wnd* board = GetWnd(false);
  if (XUI::CXUI_Wnd* button = board != nullptr ? board->GetControl(L"BTN_THROW") : nullptr) {
    button->SetEnable(relation == kRelationApplied);
  }
}

// A window handed in is filled directly, without the tab test that the open window's board page
// goes through.
void QdEmporiaStateUI::UpdateUI(int32_t page, XUI::CXUI_Wnd* window) {
  if (window != nullptr) {
    FillUI(page, *window);
    return;
  }
  XUI::CXUI_Wnd* board = GetWnd(false);
  if (board == nullptr) return;
  if (page == 1) {
    // The help page's rewards depend on the board's emporia, so they are renewed together with the
    // information lines.
    if (XUI::CXUI_Wnd* help = board->GetControl(L"FRM_EMPORIA_HELP")) {
      if (XUI::CXUI_Wnd* contents = help->GetControl(L"FRM_HELP_CONTENTS_4")) FillRewardIcons(*contents);
    }
    FillUI(1, *board);
    return;
  }
  // The board page shows only while its tab is chosen.
  int32_t tab = 0;
  // The window keeps its chosen tab as a 32-bit number in its custom data. The size is tested
  // before the copy, so data of another size counts as no tab. Tab 1 is the status board, although
  // its page number is 0.
  if (board->GetCustomDataSize() != sizeof(tab) || !board->CopyCustomDataTo(&tab, sizeof(tab)) || tab != 1) return;
  if (XUI::CXUI_Wnd* status = board->GetControl(L"FRM_STATUSBOARD")) FillUI(0, *status);
}

int32_t QdEmporiaStateUI::GetChallengeLimitCost() const {
  EmporiaDefinition definition;
  return EmporiaDefinition::Find(m_kBoardGuid, definition) ? definition.iChallengeLimitCost : 0;
}

void QdEmporiaStateUI::FillRewardIcons(XUI::CXUI_Wnd& window) const {
  EmporiaDefinition rewards;
  // For an emporia without a definition the icons are left as they are.
  if (!EmporiaDefinition::Find(m_kBoardGuid, rewards)) return;
  for (size_t i = 0; i < rewards.aiTournament.size(); ++i) SetRewardIcon(window, i, rewards.aiTournament[i], true);
  for (size_t j = 0; j < rewards.aiGrade.size(); ++j) SetRewardIcon(window, j, rewards.aiGrade[j], false);
}

// The index becomes part of the control names: index 2 of the tournament fills "ICN_REWARD2" and
// "ICN_ACHIEVE2", and of the grades "ICN_EM_REWARD2" and "ICN_EM_ACHIEVE2". Either control may be
// absent without holding up the other.
void QdEmporiaStateUI::SetRewardIcon(XUI::CXUI_Wnd& window, size_t index, int32_t itemNo, bool tournament) {
  const std::wstring id = (tournament ? L"ICN_REWARD" : L"ICN_EM_REWARD") + std::to_wstring(index);
  if (XUI::CXUI_Wnd* icon = window.GetControl(id)) icon->SetCustomData(&itemNo, sizeof(itemNo));
  // Beside the reward, the medal of the achievement the place or grade earns.
  const std::wstring achieveId = (tournament ? L"ICN_ACHIEVE" : L"ICN_EM_ACHIEVE") + std::to_wstring(index);
  if (XUI::CXUI_Wnd* icon = window.GetControl(achieveId)) {
    const int32_t medal = FindAchievementIcon(QdEmporia::GetAchievementNo(static_cast<int32_t>(index), tournament));
    icon->SetCustomData(&medal, sizeof(medal));
  }
}

// Any page other than 1 is drawn as the status board.
void QdEmporiaStateUI::FillUI(int32_t page, XUI::CXUI_Wnd& window) {
  if (page == 1) {
    FillInfoLines(window);
  } else {
    FillStatusBoard(window);
  }
}

void QdEmporiaStateUI::FillInfoLines(XUI::CXUI_Wnd& window) const {
  if (XUI::CXUI_Wnd* line = window.GetControl(L"FRM_INFO_1")) {
    uint32_t days = 0;
    uint32_t hours = 0;
    uint32_t minutes = 0;
    const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
    // The countdown runs to one day before the battle, the same end the first period panel shows.
    // Both subtractions saturate, since the battle time comes from the packet and could otherwise
    // wrap.
    const int64_t remaining = Kt::SaturatingSub(Kt::SaturatingSub(m_i64BattleTime, kDayTicks), now);
    win32::SYSTEMTIME left{};
    // The span is converted as if it were a date counted from January 1, 1601. Two days and five
    // hours become January 3, 05:00, so the day is lowered by one to give 2. Outside state 2, or
    // once the time is up, all three numbers stay 0.
    if (m_iState == 2 && remaining > 0 && Kt::FileTimeToSystemTime(static_cast<uint64_t>(remaining), left)) {
      hours = left.wHour;
      minutes = left.wMinute;
      // The count reads as a date of the first month: under a day is day 1.
      days = left.wDay > 1 ? left.wDay - 1u : left.wDay;
    }
    Kt::vstring text(TTW(71055));
    text.Replace(L"#DAY#", TwoDigits(days)).Replace(L"#TIME#", TwoDigits(hours)).Replace(L"#MIN#", TwoDigits(minutes));
    line->VSetText(text.str());
  }
  if (XUI::CXUI_Wnd* line = window.GetControl(L"FRM_INFO_2")) {
    line->VSetText(Kt::vstring(TTW(71060)).Replace(L"#NUM#", std::to_wstring(m_uiApplicants)).str());
  }
  XUI::CXUI_Wnd* money = window.GetControl(L"FRM_INFO_3");
  if (money == nullptr) return;
  const int64_t shown =
      m_uiApplicants == 0 ? m_i64Money : std::max<int64_t>(m_i64Money / m_uiApplicants, 1) / kMoneyUnit;
  money->VSetText(std::to_wstring(shown));
}
