// Job-skill (gathering and crafting) notifications.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IClientStatePort.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IPlayerRecordPort.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/DefString.h"
#include "rules/units/SJobSkillLevelInfo.h"

namespace {

// A message without its name (definition, string or guide) shows nothing.
bool JobSkillName(int32_t skillNo, std::wstring& name) {
  // The null test on def comes first in the condition, so GetNameNo runs only on a definition that
  // was found. On false the caller's name is left as it was.
  const CSkillDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
  const std::wstring* text = nullptr;
  if (def == nullptr || !GetDefString(def->GetNameNo(), text)) return false;
  name = *text;
  return true;
}

// The item twin of JobSkillName: the same two lookups, but through the item definitions. name is
// written only when both succeed, so callers must test the result before using it.
bool JobSkillItemName(int32_t itemNo, std::wstring& name) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
  const std::wstring* text = nullptr;
  if (def == nullptr || !GetDefString(def->GetNameNo(), text)) return false;
  name = *text;
  return true;
}

// Guide names come from the registry port, not from the definition tables, so the lookup also
// fails when no registry is set.
bool JobSkillGuideName(int32_t guideNo, std::wstring& name) {
  IDispatchRegistry* registry = Ports().registry;
  return registry != nullptr && registry->GetJobSkillGuideName(guideNo, name);
}

// The text with one placeholder replaced by a name, as a warning (1, 1).
void WarnWithName(int32_t textNo, const wchar_t* placeholder, const std::wstring& name, bool sound) {
  std::wstring text = TTW(textNo);
  ReplaceAll(text, placeholder, name);
  AddWarnData(text, 1, true);
  if (sound) PlayUISound(L"05.messager");
}

// Turns the packet's value into what is left of 100. The whole-number division comes before the
// subtraction: 2550 gives 100 - 25 = 75, and 10000 gives 0. From 10100 upwards the number shown is
// negative.
void ShowRateMessage(int32_t textNo, const wchar_t* placeholder, uint32_t value) {
  std::wstring text = TTW(textNo);
  ReplaceAll(text, placeholder, 100 - static_cast<int32_t>(value / 100));
  AddWarnData(text, 1, true);
}

// The packet names only the skill. Expertness and level are looked up in the player's record, so
// the message reflects what the record holds when the packet arrives.
void ShowJobSkillLevelUp(uint32_t jobSkillNo) {
  IDispatchRegistry* registry = Ports().registry;
  IPlayerRecordPort* player = Ports().player;
  if (registry == nullptr || player == nullptr || registry->GetPlayerUnit() == nullptr) return;
  const int32_t jobSkill = static_cast<int32_t>(jobSkillNo);
  const int32_t value = player->GetJobSkillExpertnessLevel(jobSkill, player->GetJobSkillExpertness(jobSkill));
  SJobSkillLevelInfo level;
  // This call both decides whether a message is due and fills level, so level.iLevel may be read
  // only after it has returned true.
  if (!player->CheckJobSkillLevelUp(jobSkill, value, level)) return;
  std::wstring text = TTW(25015);
  // Whole-number division drops the remainder: a value of 250000 is shown as 25, and one of 259999
  // also as 25.
  ReplaceAll(text, L"#NUM#", value / 10000);
  ReplaceAll(text, L"#LEVEL#", static_cast<int32_t>(level.iLevel));
  AddWarnData(text, 1, true);
}

// Needs both names before it builds a text, so no message appears with a placeholder left in it
// for an unknown skill. The second lookup is skipped when the first fails.
void ShowSkillPairMessage(uint32_t current, uint32_t used) {
  std::wstring nowName;
  std::wstring usedName;
  if (!JobSkillName(static_cast<int32_t>(current), nowName) || !JobSkillName(static_cast<int32_t>(used), usedName)) {
    return;
  }
  std::wstring text = TTW(25016);
  ReplaceAll(text, L"#NOWSKILL#", nowName);
  ReplaceAll(text, L"#USESKILL#", usedName);
  AddWarnData(text, 1, true);
  PlayUISound(L"05.messager");
}

void ShowExpertnessMessage(uint32_t skillNo, uint32_t expertness) {
  std::wstring name;
  if (!JobSkillName(static_cast<int32_t>(skillNo), name)) return;
  std::wstring text = TTW(25008);
  ReplaceAll(text, L"$SKILL_NAME$", name);
  // Expertness is shown in units of 10000, rounded down: 125000 reads as 12, and anything below
  // 10000 as 0.
  ReplaceAll(text, L"$EXPERTNESS_VALUE$", expertness / 10000);
  AddWarnData(text, 1, true);
}

bool OnJobSkillResult(uint16_t, Kt::Stream& packet) {
  // Starts at 7 rather than 0, so 7 is the code the port gets if Pop writes nothing.
  uint32_t code = 7;
  packet.Pop(code);
  if (IClientStatePort* state = Ports().clientState) state->ShowJobSkillResult(code);
  return true;
}

// One packet type carries several messages, told apart by the leading 16-bit kind. The kind also
// fixes what follows: two 32-bit values for kinds 3 and 4, one for the other known kinds. Each
// case therefore does its own reading.
bool OnJobSkillMessage(uint16_t, Kt::Stream& packet) {
  int16_t kind = 0;
  packet.Pop(kind);
  uint32_t first = 0;
  uint32_t second = 0;
  std::wstring name;
  switch (kind) {
    case 1:
    case 6:
      packet.Pop(first);
      if (JobSkillGuideName(static_cast<int32_t>(first), name)) {
        // Kinds 1 and 6 share the guide lookup and the placeholder. Kind 1 shows text 25004 with
        // the sound, kind 6 text 25023 without it.
        WarnWithName(kind == 1 ? 25004 : 25023, L"$GUIDE_NAME$", name, kind == 1);
      }
      break;
    case 2:
      packet.Pop(first);
      if (JobSkillName(static_cast<int32_t>(first), name)) WarnWithName(25002, L"$SKILL_NAME$", name, true);
      break;
    case 3:
      packet.Pop(first);
      packet.Pop(second);
      ShowExpertnessMessage(first, second);
      break;
    case 4:
      packet.Pop(first);
      packet.Pop(second);
      ShowSkillPairMessage(first, second);
      break;
    case 5:
      packet.Pop(first);
      if (JobSkillItemName(static_cast<int32_t>(first), name)) WarnWithName(25020, L"#ITEM#", name, false);
      break;
    case 7:
      packet.Pop(first);
      ShowJobSkillLevelUp(first);
      break;
    case 8:
      packet.Pop(first);
      if (JobSkillName(static_cast<int32_t>(first), name)) {
        // Built here and not through WarnWithName, because that helper passes 1 as the second
        // argument of AddWarnData and this message needs 0.
        std::wstring text = TTW(25024);
        ReplaceAll(text, L"#SKILL#", name);
        AddWarnData(text, 0, true);
      }
      break;
    case 9:
    case 11:
      packet.Pop(first);
      ShowRateMessage(25026, L"$RATE_EXHAUSTION$", first);
      break;
    case 10:
      packet.Pop(first);
      ShowRateMessage(25027, L"$RATE_BLESSPOINT$", first);
      break;
    // An unknown kind shows nothing, yet the handler still returns true, just as it does for a
    // message that was shown.
    default:
      break;
  }
  return true;
}

}  // namespace

bool RegisterJobSkillCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {20001, 20002, 20003, 20004}, ForwardCase<EPacketReceiver::JobSkillGatherTimer>);
  // The call stands to the left of && ok, so it runs even when an earlier registration failed.
  // With the operands swapped, one failure would skip all the registrations after it.
  ok = RegisterPacketCases(router, {20021}, OnJobSkillResult) && ok;
  ok = RegisterPacketCases(router, {20030}, OnJobSkillMessage) && ok;
  ok = RegisterPacketCases(router, {20040}, ForwardCase<EPacketReceiver::JobSkillWindowUpdate>) && ok;
  ok = RegisterPacketCases(router, {20043}, ForwardCase<EPacketReceiver::JobSkillItemResult>) && ok;
  return ok;
}
