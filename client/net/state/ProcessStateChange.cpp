/*
 * Stores a reported ability value, then shows what follows from it. The 32-bit entry sends a pilot
 * without an actor to the house rule and mode 2 to the effect manager; the rest is stored through
 * the pilot, passed to ReactToAbilChange and finished with the info windows. The old value has to
 * be read before the store, since the difference decides both the storing and what is shown. The
 * 64-bit entry stores first and shows lines for the local player alone.
 */
#include "client/net/state/ProcessStateChange.h"

#include <string>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "base/util/Saturate.h"
#include "client/net/DispatchLog.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IQuestPort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/AbilChange.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "xui/base/CXUI_Wnd.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"
#include "rules/units/SAbilValue.h"
#include "rules/units/SAbilValue64.h"

namespace {

constexpr int32_t kEffectSumMode = 2;
constexpr uint16_t kStatBases[] = {7041, 7051, 7061, 7071};

bool IsStatBase(uint16_t type) { return type == 7041 || type == 7051 || type == 7061 || type == 7071; }

// A stat line of text 7000: the stat's name and its change, held to the
// 32-bit range.
std::wstring StatLine(uint16_t type, int64_t difference) {
  std::wstring line;
  FormatText(line, 7000, TTW(type), Kt::SaturateToInt32(difference));
  return line + L"\n";
}

// While a quest dialog is open the lines wait for it to close.
void ShowStatLines(const std::wstring& text, int32_t level) {
  if (text.empty()) return;
  IQuestPort* quest = Ports().quest;
  if (quest != nullptr && quest->IsInDialog()) {
    quest->SetDelayedMessage(text);
  } else {
    AddWarnData(text, level, false);
  }
}

// The qualified name calls the base class's SetAbil directly, past any override in the effect
// manager, so the unit is told of the change in a step of its own.
void StoreEffectSum(CUnit& unit, uint16_t type, int32_t value) {
  unit.GetEffectMgr().CAbilObject::SetAbil(type, value);
  unit.NftChangedAbil(type, 0);
}

void UpdateCharInfoView() {
  if (IStateWindowPort* windows = Ports().windows) windows->UpdateCharInfoView();
}

void ApplyEffectSumChange(IDispatchActor& actor, CUnit& unit, const SAbilValue& change) {
  StoreEffectSum(unit, change.wType, change.iValue);
  if (!unit.IsUnitType(UT_PET) && actor.IsUnderMyControl()) UpdateCharInfoView();
  const int32_t hp = unit.GetAbil(101);
  // The gauge gets the same number as old and new hit points: it is redrawn, but no loss or gain
  // is reported to it.
  if (change.wType == 101 || (change.wType >= 7001 && change.wType <= 7003)) {
    actor.RefreshHPGaugeBar(hp, hp, nullptr, false);
  }
  // A player's type 7082 is carried over to the pet's effect manager as well, provided the pet's
  // actor, pilot and unit are all there.
  if (change.wType != 7082 || !unit.IsUnitType(UT_PLAYER)) return;
  IDispatchActor* pet = actor.GetMyPetActor();
  IDispatchPilot* petPilot = pet != nullptr ? pet->GetPilot() : nullptr;
  CUnit* petUnit = petPilot != nullptr ? petPilot->GetUnit() : nullptr;
  if (petUnit != nullptr) StoreEffectSum(*petUnit, change.wType, change.iValue);
}

// Level, class and level limit move the four stat bases; the local player
// is told each stat that moved, after minus before.
void StoreLevelChange(IDispatchPilot& pilot, IDispatchActor& actor, const SAbilValue& change) {
  if (!actor.IsMyActor()) {
    pilot.SetAbil(change.wType, change.iValue);
    return;
  }
  int32_t before[4];
  // The bases are read before the store because storing the level may move them: one that goes
  // from 10 to 13 is told as +3, and one that stays put adds no line.
  for (int i = 0; i < 4; ++i) before[i] = pilot.GetAbil(kStatBases[i]);
  pilot.SetAbil(change.wType, change.iValue);
  std::wstring text;
  for (int i = 0; i < 4; ++i) {
    const int64_t difference = int64_t{pilot.GetAbil(kStatBases[i])} - before[i];
    if (difference != 0) text += StatLine(kStatBases[i], difference);
  }
  ShowStatLines(text, 8);
}

// A direct change of a stat base shows old minus new, where a level change
// shows after minus before.
void StorePlainChange(IDispatchPilot& pilot, IDispatchActor& actor, CUnit& unit, const SAbilValue& change,
                      int32_t old) {
  if (IsStatBase(change.wType) && actor.IsMyActor()) ShowStatLines(StatLine(change.wType, int64_t{old} - change.iValue), 0);
  pilot.SetAbil(change.wType, change.iValue);
  if (GetCalculateAbilType(change.wType) != 0) unit.NftChangedAbil(change.wType, 0);
}

// A pet redraws its panel only if it belongs to the local player and the CharInfo window is open;
// any other unit refreshes the character view only while under the player's control.
void ShowChangeTail(IDispatchActor& actor, CUnit& unit) {
  if (!unit.IsUnitType(UT_PET)) {
    if (actor.IsUnderMyControl()) UpdateCharInfoView();
    return;
  }
  if (!actor.IsOwnedByMyPlayer()) return;
  XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
  XUI::CXUI_Wnd* petInfo = charInfo != nullptr ? charInfo->GetControl(L"FRM_PET_INFO") : nullptr;
  if (petInfo != nullptr) CallScript("SetPetInfoToUI", petInfo, lwGUID(unit.GetID()));
}

// A house has no actor of its own: its values are kept without one. Any
// other unit without an actor takes nothing.
void StoreWithoutActor(IDispatchPilot& pilot, const SAbilValue& change) {
  CUnit* unit = pilot.GetUnit();
  if (unit != nullptr && pilot.GetMyHome() != nullptr) unit->SetAbil(change.wType, change.iValue, false, false);
}

void ShowExperienceChange(IDispatchActor& actor, int64_t difference) {
  std::wstring text;
  // A loss is told by text 700002, which gets no amount.
  const bool formatted = difference > 0 ? FormatTextTT(text, 700001, 512, difference) : FormatTextTT(text, 700002, 512);
  if (formatted) AddChatLine(31, text);
  actor.ShowExpNumber(static_cast<int32_t>(difference));
}

void ShowChange64(IDispatchActor& actor, uint16_t type, int64_t difference) {
  switch (type) {
    case 512:
      return ShowExperienceChange(actor, difference);
    case 567: {
      std::wstring text;
      // Plain negation of the lowest int64_t would overflow; the saturating subtraction stops at
      // the highest value instead. -6000000000 becomes 6000000000.
      const int64_t magnitude = difference < 0 ? Kt::SaturatingSub(0, difference) : difference;
      if (FormatTextTT(text, difference > 0 ? 700132 : 700139, 512, magnitude)) AddChatLine(30, text);
      return;
    }
    case 113:
      if (IStateWindowPort* windows = Ports().windows; windows != nullptr && actor.IsUnderMyControl()) {
        windows->ShowEffectRemainTime();
      }
      return;
    case 262:
      return CallScript("ShowRestExpBar");
    default:
      return;
  }
}

}  // namespace

void Process_State_Change(IDispatchPilot& pilot, int32_t mode, const SAbilValue& change) {
  IDispatchActor* actor = pilot.GetActor();
  if (actor == nullptr) return StoreWithoutActor(pilot, change);
  CUnit* unit = pilot.GetUnit();
  if (unit == nullptr) return;
  if (mode == kEffectSumMode) return ApplyEffectSumChange(*actor, *unit, change);
  const int32_t old = pilot.GetAbil(change.wType);
  // Widened before subtracting: an old value of -2 and a new one of 2147483647 give -2147483649,
  // which 32 bits cannot hold.
  const int64_t difference = int64_t{old} - change.iValue;
  // An equal value skips only the store. The reactions and the tail below still run, so hit points
  // reported again as 50 still redraw the gauge.
  if (difference != 0) {
    if (change.wType == 1 || change.wType == 2 || change.wType == 8) {
      StoreLevelChange(pilot, *actor, change);
    } else {
      StorePlainChange(pilot, *actor, *unit, change, old);
    }
  }
  DispatchDebugLine("Process_State_Change Player: %s Abil : %d abilValue: %d\n", MB(pilot.GetName()).c_str(),
                    change.wType, change.iValue);
  // The old value handed over is the one from before the store. A reaction may store again, so the
  // pilot's value afterwards need not be the reported one.
  ReactToAbilChange(AbilChange{pilot, *actor, *unit, change.wType, change.iValue, old, difference});
  ShowChangeTail(*actor, *unit);
}

void Process_State_Change64(IDispatchPilot* pilot, const SAbilValue64& change) {
  IDispatchActor* actor = pilot != nullptr ? pilot->GetActor() : nullptr;
  if (actor == nullptr) return;
  const int64_t old = pilot->GetAbil64(change.wType);
  // New minus old, the reverse of the 32-bit entry, so a gain is positive here: 70 to 90 gives 20.
  const int64_t difference = Kt::SaturatingSub(change.i64Value, old);
  pilot->SetAbil64(change.wType, change.i64Value);
  IDispatchRegistry* registry = Ports().registry;
  // By now the value is stored for any pilot with an actor; this return only keeps other units'
  // changes, and changes of 0, from being shown.
  if (registry == nullptr || !registry->IsMyPlayer(pilot->GetGuid()) || difference == 0) return;
  ShowChange64(*actor, change.wType, difference);
  if (actor->IsUnderMyControl()) UpdateCharInfoView();
}
