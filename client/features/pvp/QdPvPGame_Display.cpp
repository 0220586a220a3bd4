// The match display: its clock, the rounds and hearts, the team point
// counters that count up to the points the team gained, the match slots
// kept in the order of their players' points with their bars, and the
// kill list of the stronghold type.
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/util/Saturate.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/QdEmporiaBattleClient.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// SetDigit puts the digits 0 to 9 on cells 1 to 10, so this is the first cell past them.
// UpdatePvPPoint sets it at the thousands place of the increment row.
constexpr int32_t kPlusCell = 11;
// Four places cover values up to 9999. A higher value loses its leading digits: 12345 is drawn as
// 2345.
constexpr uint32_t kPlaces[] = {1000, 100, 10, 1};

// Cells count from 1, so digit 0 takes cell 1 and digit 9 takes cell 10. The digit must already be
// reduced to 0 to 9, and a window without the control is skipped.
void SetDigit(XUI::CXUI_Wnd* parent, const std::wstring& id, uint32_t digit) {
  if (XUI::CXUI_Wnd* image = parent->GetControl(id)) image->SetUVIndex(static_cast<int32_t>(digit) + 1);
}

// "IMG_POINT_1000", "IMG_POINT_PLUS_0100" ...
std::wstring PlaceId(const wchar_t* prefix, uint32_t place) {
  // The buffer has room for a prefix of at most 27 characters, the four digits and the terminator.
  wchar_t id[32];
  std::swprintf(id, 32, L"%ls%04u", prefix, place);
  return id;
}

// Cuts off the higher places, then divides away the lower ones: for 1234 at place 100, 1234 % 1000
// is 234 and 234 / 100 is 2.
uint32_t DigitAt(int32_t value, uint32_t place) { return static_cast<uint32_t>(value) % (place * 10) / place; }

constexpr uint32_t kOwnNameColour = 0xFFFFE98Eu;
// AddKillMessage deletes lines from the front of the list until no more than this many remain.
constexpr size_t kKillLines = 3;
constexpr int32_t kEnergyBars = 10;
// With ten bars the energy row is full at 1000 points.
constexpr int32_t kPointsPerBar = 100;

XUI::CXUI_Manager& MatchWindows() { return XUI::CXUI_Manager::Instance(); }

// A value below 100 on the pair "<tens><suffix>" and "<units><suffix>".
void SetTwoDigits(XUI::CXUI_Wnd* parent, const std::wstring& suffix, uint32_t value) {
  SetDigit(parent, L"IMG_NUM10" + suffix, value / 10 % 10);
  SetDigit(parent, L"IMG_NUM01" + suffix, value % 10);
}

void SetVisible(XUI::CXUI_Wnd* parent, const std::wstring& id, bool visible) {
  if (XUI::CXUI_Wnd* control = parent->GetControl(id)) control->VVisible(visible);
}

// A missing control counts as hidden, so a GetControl result can be tested without a null check of
// its own.
bool IsVisible(const XUI::CXUI_Wnd* control) { return control != nullptr && control->VIsVisible(); }

// One heart per round won, of the hearts the grid builds.
void DrawHearts(XUI::CXUI_Wnd* love, const wchar_t* grid, const std::wstring& prefix, uint32_t wins) {
  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(love->GetControl(grid));
  if (builder == nullptr) return;
  // The count comes from the grid, not from the wins. With 3 hearts and 2 wins, hearts 0 and 1
  // show and heart 2 is hidden; more wins than hearts simply show them all.
  const int32_t hearts = builder->CountX() * builder->CountY();
  for (int32_t i = 0; i < hearts; ++i) SetVisible(love, prefix + std::to_wstring(i), static_cast<uint32_t>(i) < wins);
}

// Reads the points stored on the slot itself, which can lag behind the member's score;
// RefreshMemberPoint relies on that difference. A slot without data of exactly this size counts as
// 0.
int32_t ShownPoints(const XUI::CXUI_Wnd* slot) {
  int32_t points = 0;
  if (slot->GetCustomDataSize() != sizeof(points) || !slot->CopyCustomDataTo(&points, sizeof(points))) return 0;
  return points;
}


int32_t CellCount(const XUI::CXUI_Wnd& window) { return window.UVInfo().U * window.UVInfo().V; }

// Used for two different times: on an animation it is the moment the next cell is due, on the
// parent it is the length of the whole change. Without stored data it gives 0.
float StoredSeconds(const XUI::CXUI_Wnd& window) {
  float seconds = 0.0f;
  return window.CopyCustomDataTo(&seconds, sizeof(seconds)) ? seconds : 0.0f;
}

void StoreSeconds(XUI::CXUI_Wnd& window, float seconds) { window.SetCustomData(&seconds, sizeof(seconds)); }

}  // namespace

void QdPvPGame::ShowRemainTime(uint32_t seconds) {
  XUI::CXUI_Wnd* main = XUI::CXUI_Manager::Instance().FindActive(L"FRM_PVP_MAIN");
  XUI::CXUI_Wnd* clock = main != nullptr ? main->GetControl(L"FRM_TIME") : nullptr;
  if (clock == nullptr) return;
  // Only two minute digits exist, so minutes wrap at 100. For 3725 seconds the clock shows 62 and
  // 05.
  const uint32_t minutes = seconds / 60 % 100;
  SetDigit(clock, L"IMG_MIN10", minutes / 10);
  SetDigit(clock, L"IMG_MIN01", minutes % 10);
  SetDigit(clock, L"IMG_SEC10", seconds % 60 / 10);
  // The units need no % 60 first, because 60 is a multiple of 10.
  SetDigit(clock, L"IMG_SEC01", seconds % 10);
}

// Counts one point per call, moving it from pending to shown. The pair lives in the control's
// custom data, which AddTeamPoint and UpdateTeamPoint also write. From {249, 2} a call stores
// {250, 1}, draws 0250, lights energy bar 2 and leaves 001 in the increment row.
void QdPvPGame::UpdatePvPPoint(XUI::CXUI_Wnd* points, XUI::CXUI_Wnd* energy) {
  int32_t counter[2] = {0, 0};  // shown, pending
  // A negative increment would count up without end.
  if (points == nullptr || !points->CopyCustomDataTo(counter, sizeof(counter)) || counter[1] <= 0) return;
  int32_t& shown = counter[0];
  int32_t& pending = counter[1];
  ++shown;
  --pending;
  // Taken after the decrement, so the increment row disappears in the same call that counts the
  // last point.
  const bool more = pending >= 1;
  points->SetCustomData(counter, sizeof(counter));
  if (energy != nullptr) {
    // Bars are only ever switched on here. When a total drops, UpdateTeamPoint has to redraw the
    // whole row.
    if (XUI::CXUI_Wnd* bar = energy->GetControl(L"IMG_" + std::to_wstring(shown / 100))) bar->VVisible(true);
  }
  for (uint32_t place : kPlaces) {
    if (XUI::CXUI_Wnd* digit = points->GetControl(PlaceId(L"IMG_POINT_", place))) {
      digit->SetUVIndex(static_cast<int32_t>(DigitAt(shown, place)) + 1);
    }
    XUI::CXUI_Wnd* plus = points->GetControl(PlaceId(L"IMG_POINT_PLUS_", place));
    if (plus == nullptr) continue;
    plus->VVisible(more);
    if (place == 1000) {
      plus->SetUVIndex(kPlusCell);
    } else if (more) {
      // Only the lower three places show the pending amount, as the thousands place holds the
      // fixed cell.
      plus->SetUVIndex(static_cast<int32_t>(DigitAt(pending, place)) + 1);
    }
  }
}

void QdPvPGame::ShowMatchStart() {
  XUI::CXUI_Wnd* main = MatchWindows().Call(L"FRM_PVP_MAIN", false, L"");
  if (main == nullptr) return;
  if (XUI::CXUI_Wnd* round = main->GetControl(L"FRM_ROUND")) {
    // A match in love mode uses its own frame with hearts, so the ordinary round frame stays
    // hidden even though rounds are played.
    const bool shown = IsRoundMode() && !IsLoveMode();
    round->VVisible(shown);
    if (shown) {
      SetTwoDigits(round, L"", currentRound_);
      if (XUI::CXUI_Wnd* score = round->GetControl(L"FRM_ROUND_SCORE")) {
        score->VVisible(myRoom_.kind == 0);
        if (myRoom_.kind == 0) {
          for (size_t team = 0; team < roundWins_.size(); ++team) {
            SetTwoDigits(score, L"_" + std::to_wstring(team), roundWins_[team]);
          }
        }
      }
    }
    CallScript("OnCall_FRM_PVP_MAIN", lwUIWnd(main), static_cast<int32_t>(GetPvPType()));
  }
  if (XUI::CXUI_Wnd* love = main->GetControl(L"FRM_LOVE_ROUND")) {
    love->VVisible(IsLoveMode());
    if (IsLoveMode()) {
      CallScript("SetLoveBearTimer", 1, -1, 0);
      CallScript("SetLoveBearTimer", 2, -1, 0);
      SetDigit(love, L"IMG_ROUNDNUM", currentRound_ % 10);
      DrawHearts(love, L"BLD_SLOT_HEART_RED", L"SLOT_HEART_RED_", roundWins_[1]);
      DrawHearts(love, L"BLD_SLOT_HEART_BLUE", L"SLOT_HEART_BLUE_", roundWins_[2]);
    }
  }
  if (IsStrongholdMode()) {
    CallScript("OnUpdate_Team_TotalPoint", 1, myRoom_.gamePoint);
    CallScript("OnUpdate_Team_TotalPoint", 2, myRoom_.gamePoint);
  }
  // The slots are reset before the members are drawn, since a reset afterwards would undo the
  // drawing. Packing comes last because it judges by visibility which seats are taken.
  ResetRoomSlots(nullptr, nullptr);
  for (auto& [character, member] : members_) RefreshSlot(character, member);
  if (myRoom_.kind == 0) {
    PackSlots(0, 0, 1);
    PackSlots(0, 0, 2);
  } else {
    // Outside the team kind, all players share one row of slots, addressed as team 0.
    PackSlots(0, 0, 0);
  }
  MatchWindows().SetGlobalHotKeyBlocked(false);
}

// Reads the win count from roundWins_, which must already include the new win. It reveals only the
// newest heart, as the earlier ones were drawn by ShowMatchStart.
void QdPvPGame::ShowRoundWin(int32_t team) {
  XUI::CXUI_Wnd* main = MatchWindows().FindActive(L"FRM_PVP_MAIN");
  if (main == nullptr || team < 0 || team >= static_cast<int32_t>(roundWins_.size())) return;
  const uint32_t wins = roundWins_[static_cast<size_t>(team)];
  XUI::CXUI_Wnd* love = main->GetControl(L"FRM_LOVE_ROUND");
  if (IsVisible(love) && wins > 0) {
    const wchar_t* colour = team == 1 ? L"RED_" : team == 2 ? L"BLUE_" : L"";
    // Hearts are numbered from 0, so the third win reveals heart 2. The test for wins above 0
    // keeps the unsigned subtraction from wrapping.
    SetVisible(love, L"SLOT_HEART_" + std::wstring(colour) + std::to_wstring(wins - 1), true);
  }
  XUI::CXUI_Wnd* round = main->GetControl(L"FRM_ROUND");
  XUI::CXUI_Wnd* score = IsVisible(round) ? round->GetControl(L"FRM_ROUND_SCORE") : nullptr;
  if (IsVisible(score)) SetTwoDigits(score, L"_" + std::to_wstring(team), wins);
}

// Sets the counter at once instead of counting up. The result is false only for a team other than
// 1 or 2; it is true even when there is no window or counter to draw on.
bool QdPvPGame::UpdateTeamPoint(int32_t points, int32_t team) {
  if (team != 1 && team != 2) return false;
  XUI::CXUI_Wnd* main = MatchWindows().Call(L"FRM_PVP_MAIN", false, L"");
  XUI::CXUI_Wnd* counter = main != nullptr ? main->GetControl(L"FRM_POINT_" + std::to_wstring(team)) : nullptr;
  if (counter == nullptr) return true;
  // A pending increment is dropped: the server's total is the truth.
  const int32_t data[2] = {points, 0};
  counter->SetCustomData(data, sizeof(data));
  for (uint32_t place : kPlaces) {
    SetDigit(counter, PlaceId(L"IMG_POINT_", place), DigitAt(points, place));
    SetVisible(counter, PlaceId(L"IMG_POINT_PLUS_", place), false);
  }
  XUI::CXUI_Wnd* energy = main->GetControl(L"FRM_ENERGY_" + std::to_wstring(team));
  if (energy == nullptr) return true;
  for (int32_t bar = 1; bar <= kEnergyBars; ++bar) {
    // Every bar is set either way, so a lower total also puts bars out: 350 points show bars 1 to
    // 3 and hide 4 to 10. The 64-bit arithmetic keeps a very low value from overflowing.
    SetVisible(energy, L"IMG_" + std::to_wstring(bar), int64_t{points} - int64_t{kPointsPerBar} * bar >= 0);
  }
  return true;
}

// The HP bar is drawn by script, and the result is false whether or not a slot was found, unlike
// OnChangeMP, which reports true once its bar is set.
bool QdPvPGame::OnChangeHP(CUnit& unit, int32_t, int32_t newValue) {
  const SPvPRoomUser* member = FindMember(unit.GetID());
  XUI::CXUI_Wnd* slot = member != nullptr ? FindSlotControl(*member) : nullptr;
  if (slot != nullptr) CallScript("OnSet_PvPSlotHP", lwUIWnd(slot), unit.GetAbil(7003), newValue);
  return false;
}

bool QdPvPGame::OnChangeMP(const Kt::GUID& unit, int32_t maximum, int32_t newValue) {
  const SPvPRoomUser* member = FindMember(unit);
  XUI::CXUI_Wnd* slot = member != nullptr ? FindSlotControl(*member) : nullptr;
  auto* bar = slot != nullptr ? dynamic_cast<XUI::CXUI_AniBar*>(slot->GetControl(L"BAR_MP")) : nullptr;
  if (bar == nullptr) return false;
  // The comparison needs the old value still on the bar, so it must come before SetNow.
  if (newValue < bar->Now()) CallScript("OnSetPvpDamageTwinkle", lwUIWnd(bar), 50, 1000);
  bar->SetMax(maximum);
  bar->SetNow(newValue);
  return true;
}

// A member's seat is the control ID in slotControl, looked up in the frame of the member's team.
// Anything that moves a player must therefore update slotControl, or later updates draw on the
// wrong seat. Null means there is no such seat on screen.
XUI::CXUI_Wnd* QdPvPGame::FindSlotControl(const SPvPRoomUser& member) const {
  XUI::CXUI_Wnd* room = MatchWindows().FindActive(myRoom_.kind == 0 ? L"FRM_PVP_ROOM_TEAM" : L"FRM_PVP_ROOM_PERSONAL");
  // A room window closed at the match's start stays listed until the next
  // frame draws; its seats are not the match slots.
  if (room != nullptr && room->IsClosed()) room = nullptr;
  XUI::CXUI_Wnd* frame = FindSlotFrame(room, member.team);
  return frame != nullptr ? frame->GetControl(member.slotControl) : nullptr;
}

void QdPvPGame::RefreshMemberPoint(const Kt::GUID& character, SPvPRoomUser& member) {
  XUI::CXUI_Wnd* slot = FindSlotControl(member);
  if (slot == nullptr) return;
  const int32_t shown = ShownPoints(slot);
  // The slot still holds the old points here, which gives the direction of the move. Equal points
  // leave the seat alone and only redraw it.
  if (member.score.points != shown) MoveSlotByPoint(slot, member.team, member.score.points, shown < member.score.points);
  // MoveSlotByPoint changes slot through its reference, so this records the seat reached at the
  // end, and the refresh after it draws the player there.
  member.slotControl = slot->ID();
  RefreshSlot(character, member);
}

// Moves one seat per pass, index 0 having the most points. With 30, 20 and 10 on show, the third
// player rising to 25 swaps with 20 and stops below 30. After swaps the mover's own seat is
// neither recorded nor drawn here; the caller does both once the final seat is known.
void QdPvPGame::MoveSlotByPoint(XUI::CXUI_Wnd*& slot, int32_t team, int32_t points, bool increased) {
  for (;;) {
    const int32_t index = SlotIndexOf(slot);
    XUI::CXUI_Wnd* neighbour = FindSlot(nullptr, increased ? index - 1 : index + 1, team);
    if (neighbour == nullptr) return;
    const Kt::GUID other = neighbour->OwnerGuid();
    if (SPvPRoomUser* shown = FindMember(other)) {
      neighbour->VVisible(true);
      const int32_t theirs = ShownPoints(neighbour);
      // On a tie the mover ends up below: a rising player stops under an equal score, a falling
      // one passes beneath it.
      if (increased ? theirs >= points : theirs < points) return;
      // The other player takes this seat, his bars with him.
      shown->slotControl = slot->ID();
      RefreshSlot(other, *shown, neighbour);
    } else {
      // An empty seat ends a fall, so nobody drops behind a gap, but a rising player goes on
      // through it.
      if (!increased) return;
      const Kt::GUID mine = slot->OwnerGuid();
      SPvPRoomUser* mover = FindMember(mine);
      if (mover == nullptr) return;
      mover->slotControl = neighbour->ID();
      RefreshSlot(mine, *mover, slot);
      // The mover has been drawn in the empty seat, so the one left behind is cleared and he does
      // not appear twice.
      ResetSlot(slot, true, team);
    }
    slot = neighbour;
  }
}

// Closes gaps while keeping the order: index scans the seats and target is the next seat to fill.
// With seats 0 and 2 taken, 0 stays, 1 is skipped and 2 moves to 1. A hidden slot counts as empty.
void QdPvPGame::PackSlots(int32_t index, int32_t target, int32_t team) {
  for (;; ++index) {
    XUI::CXUI_Wnd* slot = FindSlot(nullptr, index, team);
    if (slot == nullptr) return;
    if (!slot->VIsVisible()) continue;
    if (index != target) {
      XUI::CXUI_Wnd* free = FindSlot(nullptr, target, team);
      const Kt::GUID character = slot->OwnerGuid();
      if (SPvPRoomUser* member = FindMember(character); member != nullptr && free != nullptr) {
        // The new seat is recorded first because RefreshSlot is given only the member, not the
        // seat to draw on.
        member->slotControl = free->ID();
        RefreshSlot(character, *member);
        ResetSlot(slot, true, team);
      }
    }
    ++target;
  }
}

void QdPvPGame::AddKillMessage(const Kt::GUID& killer, const Kt::GUID& victim) {
  if (!IsStrongholdMode()) return;
  auto* list = dynamic_cast<XUI::CXUI_List*>(MatchWindows().Call(L"LST_PVP_KOH__KILL_MSG", false, L""));
  if (list == nullptr) return;
  XUI::tagListItem* item = list->AddItem(std::wstring(), 0);
  XUI::CXUI_Wnd* form = item != nullptr ? item->pWnd : nullptr;
  if (form == nullptr) return;
  // Each line carries the time it was added as its custom data.
  const float now = RuntimeGlobals::GetAccumTime();
  form->SetCustomData(&now, sizeof(now));
  // A null killer gets a different icon, and the killer's name is left empty below.
  if (XUI::CXUI_Wnd* icon = form->GetControl(L"FRM_ICON")) icon->SetUVIndex(killer.IsNull() ? 2 : 1);
  if (XUI::CXUI_Wnd* text = form->GetControl(L"FRM_KILLER")) {
    if (!killer.IsNull() && FindMember(killer) != nullptr) {
      WriteMemberName(text, killer);
    } else {
      text->VSetText(std::wstring());
    }
  }
  if (XUI::CXUI_Wnd* text = form->GetControl(L"FRM_INJURE"); text != nullptr && FindMember(victim) != nullptr) {
    WriteMemberName(text, victim);
  }
  while (list->VGetItemCount() > static_cast<int32_t>(kKillLines)) list->DeleteItem(list->FirstItem());
}

// The character must be a current member, as the result of FindMember is used directly.
// AddKillMessage checks this before both calls.
void QdPvPGame::WriteMemberName(XUI::CXUI_Wnd* text, const Kt::GUID& character) {
  const SPvPRoomUser* member = FindMember(character);
  const bool me = character == QdPilotMan::Get().GetPlayerUnitGuid();
  text->SetFontColor(me ? kOwnNameColour : GetTeamColor(member->team));
  text->VSetText(member->user.kName);
}

// Works in both directions: a call with dead set to false brings back the rank and the colours and
// removes the mark.
void QdPvPGame::SetDieUserSlot(XUI::CXUI_Wnd* slot, bool dead) {
  if (slot == nullptr) return;
  SetVisible(slot, L"IMG_RANK", !dead);
  for (const wchar_t* id : {L"IMG_KILL", L"IMG_DEATH", L"FRM_NAME", L"FRM_KILL", L"FRM_DEATH", L"FRM_TOTALPOINT",
                            L"BAR_HP", L"FRM_DEADMARK", L"BAR_MP"}) {
    if (XUI::CXUI_Wnd* control = slot->GetControl(id)) control->SetGrayScale(dead);
  }
  SetVisible(slot, L"FRM_DEADMARK", dead);
  slot->SetGrayScale(dead);
}

void QdPvPGame::DamageTwinkle(XUI::CXUI_Wnd* bar, uint32_t interval, uint32_t duration) {
  // The cast only tests the type; any control that is not an animated bar is ignored.
  if (dynamic_cast<XUI::CXUI_AniBar*>(bar) == nullptr) return;
  bar->SetTwinkle(true);
  bar->SetTwinkleInterval(interval);
  bar->SetTwinkleTime(duration);
}

// Hides the slot and runs its animation in its place until StepSlotChange brings it back. A slot
// that is already hidden, such as one in mid-change, is not started again.
void QdPvPGame::StartSlotChange(XUI::CXUI_Wnd* slot, float seconds) {
  XUI::CXUI_Wnd* parent = slot != nullptr ? slot->Parent() : nullptr;
  if (parent == nullptr || !slot->VIsVisible()) return;
  // The length is kept on the parent, so all slots under it share it, and a later start with
  // another length also changes the pace of animations still running.
  StoreSeconds(*parent, seconds);
  XUI::CXUI_Wnd* animation = parent->GetControl(L"SLOT_PVP_ANI_" + std::to_wstring(SlotIndexOf(slot)));
  // Without an animation nothing would show the slot again.
  if (animation == nullptr || CellCount(*animation) <= 0) return;
  slot->VVisible(false);
  // Each cell gets an equal share of the time: 1.2 seconds over 12 cells makes the first step due
  // after 0.1 seconds.
  StoreSeconds(*animation, RuntimeGlobals::GetAccumTime() + seconds / static_cast<float>(CellCount(*animation)));
  animation->VVisible(true);
}

// Advances at most one cell per call and does nothing until the stored time has passed, so it has
// to be called repeatedly while the animation shows.
void QdPvPGame::StepSlotChange(XUI::CXUI_Wnd* animation) {
  XUI::CXUI_Wnd* parent = animation != nullptr ? animation->Parent() : nullptr;
  if (parent == nullptr || CellCount(*animation) <= 0) return;
  const float due = StoredSeconds(*animation);
  if (RuntimeGlobals::GetAccumTime() <= due) return;
  const int32_t cells = CellCount(*animation);
  XUI::CXUI_Wnd* slot = parent->GetControl(L"SLOT_PVP_" + std::to_wstring(SlotIndexOf(animation)));
  // Hidden again at every step, because MoveSlotByPoint can make a slot visible while its
  // animation is running.
  if (slot != nullptr) slot->VVisible(false);
  if (animation->UVInfo().Index >= cells) {
    // The last cell shown: the slot comes back and the animation rests.
    animation->SetUVIndex(1);
    animation->VVisible(false);
    if (slot != nullptr) slot->VVisible(true);
  }
  // Counted from the previous due time, not from now, so late calls do not stretch the change: a
  // step due at 10.0 but run at 10.04 makes the next one due at 10.1.
  StoreSeconds(*animation, due + StoredSeconds(*parent) / static_cast<float>(cells));
  animation->SetUVIndex(animation->UVInfo().Index + 1);
}

// Only raises the pending amount; the digits stay as they are until UpdatePvPPoint counts the
// points over one by one.
void QdPvPGame::AddTeamPoint(int32_t delta, int32_t team) {
  if (team != 1 && team != 2) return;
  XUI::CXUI_Wnd* main = MatchWindows().FindActive(L"FRM_PVP_MAIN");
  XUI::CXUI_Wnd* counter = main != nullptr ? main->GetControl(L"FRM_POINT_" + std::to_wstring(team)) : nullptr;
  if (counter == nullptr) return;
  int32_t data[2] = {0, 0};  // shown, pending
  counter->CopyCustomDataTo(data, sizeof(data));
  // The sum is made in 64 bits and then limited to the 32-bit range, so large gains cannot wrap to
  // a negative amount.
  data[1] = Kt::SaturateToInt32(int64_t{data[1]} + delta);
  counter->SetCustomData(data, sizeof(data));
}

// Brings the counter in line with the sum of the members' points. A higher total is counted up, a
// lower one is set at once, and an equal one leaves a running count undisturbed.
void QdPvPGame::ShowTeamPoints(int32_t team) {
  if (myRoom_.kind != 0 || (team != 1 && team != 2)) return;
  XUI::CXUI_Wnd* main = MatchWindows().FindActive(L"FRM_PVP_MAIN");
  XUI::CXUI_Wnd* counter = main != nullptr ? main->GetControl(L"FRM_POINT_" + std::to_wstring(team)) : nullptr;
  if (counter == nullptr) return;
  int64_t total = 0;
  for (const auto& [character, member] : members_) {
    if (member.team == team) total += member.score.points;
  }
  int32_t data[2] = {0, 0};
  counter->CopyCustomDataTo(data, sizeof(data));
  // The figure the counter will reach once its pending points are counted. With 240 shown and 10
  // pending, a total of 265 adds only 15 more; comparing with 240 alone would add the 10 twice.
  const int64_t counted = int64_t{data[0]} + data[1];
  if (total > counted) {
    AddTeamPoint(Kt::SaturateToInt32(total - counted), team);
  } else if (total < counted) {
    UpdateTeamPoint(Kt::SaturateToInt32(total), team);
  }
}

// Outside the stronghold type or status 5 it returns before reading the packet. Otherwise kind 1
// or 2 selects the text put into the first message, and any other kind hides both messages.
void QdPvPGame::ShowTeamMessage(Kt::Stream& packet) {
  if (!IsStrongholdMode() || GetStatus() != 5) return;
  int32_t kind = 0;
  packet.Pop(kind);
  XUI::CXUI_Wnd* main = MatchWindows().FindActive(L"FRM_PVP_MAIN");
  XUI::CXUI_Wnd* first = main != nullptr ? main->GetControl(L"FRM_MESSAGE_1") : nullptr;
  XUI::CXUI_Wnd* second = main != nullptr ? main->GetControl(L"FRM_MESSAGE_2") : nullptr;
  if (first == nullptr || second == nullptr) return;
  if (kind != 1 && kind != 2) {
    first->VVisible(false);
    second->VVisible(false);
    return;
  }
  first->VSetText(FormatTTW(400391, 0, TTW(kind == 1 ? 400408 : 400409)));
  first->VVisible(true);
  second->VVisible(true);
}
