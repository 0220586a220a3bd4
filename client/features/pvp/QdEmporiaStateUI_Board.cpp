// The status board page: the grade owners, the tournament and grade
// challenge boxes with their marks and mercenary buttons, the period
// panels and the join and withdraw buttons.
#include <array>
#include <string>

#include "base/text/SYSTEMTIME.h"
#include "base/text/vstring.h"
#include "base/util/FileTime.h"
#include "base/util/Saturate.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/pvp/QdEmporiaStateUI.h"
#include "client/script/DateTimeText.h"
#include "client/script/InterfaceText.h"
#include "client/ui/FitTextToWnd.h"
#include "client/world/objects/IWorld.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Either of the two low bits in a match's state is enough to count it as running.
constexpr uint8_t kBoardRunning = 0x03;
// The ground attribute that rules out mercenaries: while the current world has it, the join
// buttons stay disabled.
constexpr int32_t kNoMercenaryGround = 32;
// The last box of the grade challenges. The grades are indexed by the distance from kDefenceBase,
// so this may not run past the fifth grade.
constexpr uint32_t kLastGradeChallenge = 104;
// Must agree with the array size of 6 written out in the signatures of the fill methods.
constexpr int32_t kPanels = 6;

uint8_t BoardRelation() { return QdClientGuildMgr::Instance().GetEmporiaInfo().state; }

void SetBoardButton(XUI::CXUI_Wnd& button, int32_t textNo, bool enabled) {
  button.VSetText(TTW(textNo));
  button.SetEnable(enabled);
}

// Gives an empty seat a guild to draw, so callers need no null test. The empty guild is static
// because a reference to it is returned.
const SEmporiaGuild& GuildOf(const SEmporiaBattleGuild* seat) {
  static const SEmporiaGuild s_kEmpty;
  return seat != nullptr ? seat->kGuild : s_kEmpty;
}

// Takes a null side, so boxes that lack one need no test by the caller.
void DisableJoin(XUI::CXUI_Wnd* side) {
  XUI::CXUI_Wnd* button = side != nullptr ? side->GetControl(L"BTN_MERCENARY_JOIN") : nullptr;
  if (button == nullptr) return;
  button->VSetText(std::wstring());
  button->SetEnable(false);
}

// The date of a time in 100-nanosecond units; false when it is none.
bool DateOf(int64_t time, win32::SYSTEMTIME& date) {
  // The sign is tested before the cast: a negative time would turn into a huge unsigned one.
  return time != tagEmporiaPeriod::kNone && time >= 0 && Kt::FileTimeToSystemTime(static_cast<uint64_t>(time), date);
}

// The weekday counts from Sunday as 0, so the seven names are texts 11000 to 11006, and a
// Wednesday takes 11003.
std::wstring WeekdayName(const win32::SYSTEMTIME& date) { return TTW(11000 + date.wDayOfWeek); }

std::wstring HourText(const win32::SYSTEMTIME& date) {
  Kt::vstring text(TTW(71057));
  text.Replace(L"#HOUR#", QdEmporiaStateUI::TwoDigits(date.wHour))
      .Replace(L"#MIN#", QdEmporiaStateUI::TwoDigits(date.wMinute));
  return text.str();
}

std::wstring FullDateText(const win32::SYSTEMTIME& date) {
  return DateTimeText(date.wYear, date.wMonth, date.wDay, date.wHour, date.wMinute);
}

// The weekday and hour of the start, or the weekdays of start and end; the
// full dates ride along as the control's custom data.
void SetPeriodTime(XUI::CXUI_Wnd& control, const tagEmporiaPeriod& period) {
  win32::SYSTEMTIME start{};
  if (!DateOf(period.i64Start, start)) {
    control.VSetText(std::wstring());
    return;
  }
  std::wstring shown = WeekdayName(start);
  std::wstring full = FullDateText(start);
  win32::SYSTEMTIME end{};
  // With an end the text is a span of two weekdays. Without one it is a single moment, and the
  // hour is added to the weekday.
  if (DateOf(period.i64End, end)) {
    shown += L" ~ " + WeekdayName(end);
    full += L" ~ " + FullDateText(end);
  } else {
    shown += L" " + HourText(start);
  }
  control.VSetText(shown);
  control.SetCustomDataAsStr(full);
}

// Passes a null parent on as a null child, so lookups can be chained.
XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* parent, const wchar_t* id) {
  return parent != nullptr ? parent->GetControl(id) : nullptr;
}

}  // namespace

void QdEmporiaStateUI::SetGuildName(XUI::CXUI_Wnd* window, const std::wstring& text) {
  SetFitTextToWnd(Child(window, L"FRM_GUILD_NAME"), text, L"..", 0);
}

void QdEmporiaStateUI::SetGuildMark(XUI::CXUI_Wnd* window, const SEmporiaGuild& guild, bool link, bool cross) const {
  if (window == nullptr) return;
  // A seat counts as empty with a null guid and also with the tree's placeholder guid, which is
  // not null but stands for no guild.
  const bool empty = guild.kGuid.IsNull() || guild.kGuid == QdEmporiaBattleBoard::PlaceholderGuid();
  window->SetOwnerGuid(guild.kGuid);
  if (XUI::CXUI_Wnd* image = window->GetControl(L"IMG_LINK")) image->VVisible(link && !empty);
  if (XUI::CXUI_Wnd* mark = window->GetControl(L"IMG_MARK")) {
    mark->VVisible(!empty);
    // The mark's images are shifted by one against the emblem numbers: emblem 0 uses index 1.
    mark->SetUVIndex(guild.byEmblem + 1);
    mark->SetCustomDataAsStr(guild.kName);
  }
  // An empty seat is crossed whatever the caller asked for, so a grade without an owner shows the
  // cross even though its cross argument is false.
  if (XUI::CXUI_Wnd* mark = window->GetControl(L"IMG_MARK_X")) mark->VVisible(empty || cross);
  SetFitTextToWnd(window->GetControl(L"FRM_NAME"), guild.kName, L"..", 0);
}

// Starts at the box's own battle and follows the winner's path to the first undecided one. The
// button then stands for that battle, which may be a later one than the box shows.
void QdEmporiaStateUI::SetMercenaryJoinButton(XUI::CXUI_Wnd* side, const SEmporiaMatch& battle,
                                              const SEmporiaBattleGuild* guild, const SMercenaryLimit& probe,
                                              int32_t sideValue) const {
  const IWorld* world = IWorld::GetCurrent();
  XUI::CXUI_Wnd* button = side != nullptr && world != nullptr ? side->GetControl(L"BTN_MERCENARY_JOIN") : nullptr;
  if (button == nullptr) return;
  if (world->IsGroundAttr(kNoMercenaryGround)) {
    button->SetEnable(false);
    return;
  }
  bool disabled = true;
  uint32_t index = battle.iId;
  if (guild != nullptr && guild->kCond.IsIn(probe)) {
    // A winner's next battle is the one he joins.
    for (const SEmporiaMatch* at = &battle; at != nullptr; at = at->pkNext) {
      index = at->iId;
      if (!at->IsDecided()) {
        const Kt::GUID& own = guild->kGuild.kGuid;
        // The guild must also sit in that battle. A loser's walk goes on to the winner's next
        // match, where his guild has no seat, and so his button stays disabled.
        if ((at->byState & kBoardRunning) != 0 &&
            (own == GuildOf(at->pkAttacker).kGuid || own == GuildOf(at->pkDefender).kGuid)) {
          disabled = false;
        }
        // Only the first undecided battle counts; those after it have no settled sides yet.
        break;
      }
      // Worked out before the step to the next match, as it tells which seat there this match
      // feeds. A guild that won as defender, 0, and goes on to the attacking seat ends with side
      // 1.
      sideValue = at->IsAttackerSideOfNext() ? 1 : 0;
    }
  }
  button->SetEnable(!disabled);
  button->VSetText(disabled ? std::wstring() : TTW(71070));
  // The button carries what a join needs: the battle's id here, then the side as its state and the
  // emporia as its owner.
  button->SetCustomData(&index, sizeof(index));
  button->SetOwnerState(static_cast<uint32_t>(sideValue));
  button->SetOwnerGuid(m_kBoardGuid);
}

void QdEmporiaStateUI::FillStatusBoard(XUI::CXUI_Wnd& page) const {
  page.SetOwnerGuid(m_kBoardGuid);
  SMercenaryLimit probe;
  bool master = false;
  const uint8_t relation = BoardRelation();
  if (const CUnit* me = QdPilotMan::Get().GetPlayerUnit()) {
    master = QdClientGuildMgr::Instance().IsGuildOwner(me->GetID());
    // Only a player whose guild has no part in the cycle may be a mercenary.
    if (relation == kRelationNone) probe = PlayerProbe(*me);
  }
  // Collected over several steps: the first panel is set here, the others are merged in while the
  // tournament and grade boxes are drawn. FillPeriods must therefore come after both.
  std::array<tagEmporiaPeriod, kPanels> panels{};
  if (HasData(m_iState)) {
    // The cycle's state is turned into the panel's own: 1 gives 2, 2 gives 1, and 3 to 5 give 3.
    // The panel's state later picks its image, colours and text.
    panels[0].iState = m_iState == 1 ? 2 : m_iState == 2 ? 1 : 3;
    // Held to the range: a battle time from the packet cannot wrap them.
    panels[0].i64Start = Kt::SaturatingSub(m_i64BattleTime, kThreeDayTicks);
    // The panel spans from three days to one day before the battle. For a battle on Saturday at
    // 20:00 it runs from Wednesday 20:00 to Friday 20:00.
    panels[0].i64End = Kt::SaturatingSub(m_i64BattleTime, kDayTicks);
  }
  // The controls are numbered from 1 and the array from 0. A grade that is not open is greyed, has
  // a null owner and shows text 71061 for a name.
  for (size_t n = 1; n <= kGrades; ++n) {
    XUI::CXUI_Wnd* grade = page.GetControl(L"FRM_OWNER_GRADE_" + std::to_wstring(n));
    if (grade == nullptr) continue;
    SEmporiaGuild owner;
    const bool owned = m_kGrades[n - 1].IsOpen();
    if (owned) m_kGrades[n - 1].GetOwner(owner);
    grade->SetGrayScale(!owned);
    grade->SetOwnerGuid(owner.kGuid);
    SetGuildName(grade, owned ? owner.kName : TTW(71061));
  }
  FillTournament(page, probe, panels);
  // Must follow the loop over the grades, because it sets the grey scale and name of the same
  // owner controls again where a challenge is on the board.
  FillGradeChallenges(page, probe, panels);
  FillPeriods(page, panels);
  if (XUI::CXUI_Wnd* join = page.GetControl(L"BTN_JOIN")) {
    // Cleared first, so the button carries the emporia only in state 2.
    join->SetOwnerGuid(Kt::GUID());
    if (m_iState == 2) {
      SetBoardButton(*join, 71015, master && relation == kRelationNone);
      join->SetOwnerGuid(m_kBoardGuid);
    } else if (m_iState == 4 || m_iState == 5) {
      // In these states the same button takes another text and depends on the guild's relation
      // alone; the player need not be the guild's owner.
      SetBoardButton(*join, 74000, relation == 4 || relation == 5);
    } else {
      SetBoardButton(*join, 71015, false);
    }
  }
  if (XUI::CXUI_Wnd* cancel = page.GetControl(L"BTN_CHALLENGE_CANCEL")) {
    // Hidden rather than disabled, and shown only to the owner of a guild that has applied, while
    // the state is still 2.
    cancel->VVisible(master && m_iState == 2 && relation == kRelationApplied);
  }
}

void QdEmporiaStateUI::FillTournament(XUI::CXUI_Wnd& page, const SMercenaryLimit& probe,
                                      std::array<tagEmporiaPeriod, 6>& panels) const {
  // The window's layout sets the number of boxes: the loop ends at the first number without a
  // control, so the boxes must be numbered from 0 without a gap.
  for (uint32_t p = 0;; ++p) {
    XUI::CXUI_Wnd* box = page.GetControl(L"FRM_BOX_" + std::to_wstring(p));
    if (box == nullptr) return;
    XUI::CXUI_Wnd* attack = box->GetControl(L"FRM_ATTACK");
    XUI::CXUI_Wnd* defence = box->GetControl(L"FRM_DEFENCE");
    // Box numbers are positions in the attack matches. A box beyond the last match is drawn with
    // two empty, crossed sides and no joining.
    const SEmporiaMatch* battle = p < m_kTree.GetAttackMatches().size() ? &m_kTree.GetAttackMatches()[p] : nullptr;
    if (battle == nullptr) {
      SetGuildMark(attack, SEmporiaGuild(), false, true);
      SetGuildMark(defence, SEmporiaGuild(), false, true);
      DisableJoin(attack);
      DisableJoin(defence);
      continue;
    }
    const bool attackerWon = (battle->byState & SEmporiaMatch::kAttackerWon) != 0;
    const bool defenderWon = (battle->byState & SEmporiaMatch::kDefenderWon) != 0;
    SetGuildMark(attack, GuildOf(battle->pkAttacker), attackerWon, defenderWon);
    SetMercenaryJoinButton(attack, *battle, battle->pkAttacker, probe, 1);
    SetGuildMark(defence, GuildOf(battle->pkDefender), defenderWon, attackerWon);
    SetMercenaryJoinButton(defence, *battle, battle->pkDefender, probe, 0);
    // Several battles may share one period panel, each merged into it in turn; a negative number
    // means the battle belongs to none.
    const int32_t panel = EmporiaPeriodOfBattle(p);
    if (panel >= 0) panels[static_cast<size_t>(panel)].Merge(*battle, m_iState);
  }
}

void QdEmporiaStateUI::FillGradeChallenges(XUI::CXUI_Wnd& page, const SMercenaryLimit& probe,
                                           std::array<tagEmporiaPeriod, 6>& panels) const {
  // Here the box number is the match's id, looked up in the tree, not a position in a list as in
  // the tournament.
  for (uint32_t p = SEmporiaMatch::kDefenceBase; p <= kLastGradeChallenge; ++p) {
    XUI::CXUI_Wnd* box = page.GetControl(L"FRM_BOX_" + std::to_wstring(p));
    if (box == nullptr) return;
    // Box 100 belongs to grade 1 and box 104 to grade 5.
    const std::wstring gradeId = L"FRM_OWNER_GRADE_" + std::to_wstring(p - 99);
    XUI::CXUI_Wnd* grade = page.GetControl(gradeId);
    XUI::CXUI_Wnd* right = page.GetControl(gradeId + L"_RIGHT");
    XUI::CXUI_Wnd* attack = box->GetControl(L"FRM_ATTACK");
    XUI::CXUI_Wnd* defence = box->GetControl(L"FRM_DEFENCE");
    const SEmporiaMatch* battle = m_kTree.FindMatch(p);
    // Without a challenge the grade's present owner is drawn as defender against an empty
    // attacker, and the second owner control is hidden.
    if (battle == nullptr) {
      SEmporiaGuild owner;
      m_kGrades[p - SEmporiaMatch::kDefenceBase].GetOwner(owner);
      SetGuildMark(attack, SEmporiaGuild(), false, true);
      SetGuildMark(defence, owner, false, false);
      DisableJoin(defence);
      if (grade != nullptr) grade->SetGrayScale(false);
      if (right != nullptr) right->VVisible(false);
      continue;
    }
    const bool attackerWon = (battle->byState & SEmporiaMatch::kAttackerWon) != 0;
    const bool defenderWon = (battle->byState & SEmporiaMatch::kDefenderWon) != 0;
    const SEmporiaMatch* next = battle->pkNext;
    // The link to the next battle is drawn only while that battle has both guilds and is
    // undecided. In the tournament a win alone is enough.
    const bool nextReady =
        next != nullptr && next->pkAttacker != nullptr && next->pkDefender != nullptr && !next->IsDecided();
    SetGuildMark(attack, GuildOf(battle->pkAttacker), attackerWon && nextReady, defenderWon);
    SetGuildMark(defence, GuildOf(battle->pkDefender), defenderWon && nextReady, attackerWon);
    SetMercenaryJoinButton(defence, *battle, battle->pkDefender, probe, 0);
    const int32_t panel = EmporiaPeriodOfBattle(p);
    if (panel >= 0) panels[static_cast<size_t>(panel)].Merge(*battle, m_iState);
    if (grade != nullptr) {
      // When the attacker has won, the defender's control goes grey and the one to its right
      // appears with the attacker's name. Until then only the defender is shown.
      grade->SetGrayScale(attackerWon);
      SetGuildName(grade, GuildOf(battle->pkDefender).kName);
    }
    if (right != nullptr) {
      right->VVisible(attackerWon);
      SetGuildName(right, GuildOf(battle->pkAttacker).kName);
    }
  }
}

void QdEmporiaStateUI::FillPeriods(XUI::CXUI_Wnd& page, const std::array<tagEmporiaPeriod, 6>& panels) {
  for (int32_t p = 0; p < kPanels; ++p) {
    XUI::CXUI_Wnd* panel = page.GetControl(L"FRM_PAN_BOX_" + std::to_wstring(p));
    if (panel == nullptr) break;
    const tagEmporiaPeriod& period = panels[static_cast<size_t>(p)];
    panel->SetUVIndex(period.iState);
    if (XUI::CXUI_Wnd* title = panel->GetControl(L"FRM_TITLE")) title->SetFontColor(period.GetTitleColor());
    if (XUI::CXUI_Wnd* state = panel->GetControl(L"FRM_STATE")) {
      state->SetFontColor(period.GetStateColor());
      // The state is added to the text number, so state 3 shows text 71069. It is also the image
      // index above.
      state->VSetText(TTW(71066 + period.iState));
    }
    if (XUI::CXUI_Wnd* time = panel->GetControl(L"FRM_TIME")) {
      time->SetFontColor(period.GetStateColor());
      SetPeriodTime(*time, period);
    }
  }
  // Arrows begin at 1, as the first panel has none leading to it. Arrow p follows the state of
  // panel p: index 2 for state 3, otherwise 1.
  for (int32_t p = 1; p < kPanels; ++p) {
    XUI::CXUI_Wnd* arrow = page.GetControl(L"FRM_PAN_ARROW_" + std::to_wstring(p));
    if (arrow == nullptr) break;
    arrow->SetUVIndex(panels[static_cast<size_t>(p)].iState == 3 ? 2 : 1);
  }
}
