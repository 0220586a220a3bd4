/*
 * Keeps one quest's definition, fills it from the quest reward table and answers lookups on it.
 * Clear gives all fields their start values, BuildFromDef copies the table row found under the
 * quest ID, and Build derives the remove lists and flags from the events and the type. The ID must
 * therefore be set before BuildFromDef, and BuildFromDef must run before Build, whose flags
 * overrule those of the row. Problems are handed to the error collector and do not stop the work,
 * while lookups answer a miss with 0 or false.
 */
#include "rules/quest/QdQuestInfo.h"

#include <tinyxml.h>

#include <algorithm>

#include "rules/quest/QuestTable.h"
#include "rules/quest/QuestText.h"

namespace {

using QdQuestInfoVerifyUtil::AddError;
using QdQuestInfoVerifyUtil::ET_DataError;

// The non-zero numbers of a "/"-separated list.
// Appends the non-zero numbers of a slash-separated list: a second copy of
// the row lists them again.
void AppendQuestNumbers(std::vector<int32_t>& list, const std::wstring& text) {
  for (const int32_t number : questtext::SlashNumbers(text)) {
    // The list "12/0/15" adds 12 and 15.
    if (number != 0) list.push_back(number);
  }
}

// The monster event types whose iValue5 Build reads as an item number to take back.
bool IsDropKind(int32_t type) {
  return type == 3 || type == 4 || type == 7 || type == 11 || type == 12 || type == 15 || type == 16;
}

}  // namespace

// The constructor relies on this for the plain integers and arrays, which have no initial value in
// the class, so a new field of that sort must be set here too. The script IDs start at -1, not 0,
// and a quest is shareable until the row or its type says otherwise.
void QdQuestInfo::Clear() {
  m_kBasic = tagQuestBasicInfo();
  m_kReward.Clear();
  m_iObjectType = 0;
  std::fill(std::begin(m_aiObjectCount), std::end(m_aiObjectCount), 0);
  m_kLimit.Clear();
  m_kLimitEndQuestAnd.clear();
  m_kLimitEndQuestOr.clear();
  m_kLimitIngQuest.clear();
  m_kLimitNotQuest.clear();
  m_kLimitItemAnd.clear();
  m_kLimitItemOr.clear();
  m_kLimitItemExtra.clear();
  m_kLimitLocation.clear();
  m_kNpcClient.clear();
  m_kNpcAgent.clear();
  m_kNpcPayer.clear();
  m_kNpcEvent.clear();
  m_kGroundEvent.clear();
  m_kMonsterEvent.clear();
  m_kItemEvent.clear();
  m_kLocationEvent.clear();
  m_kMissionEvent.clear();
  m_kPvpEvent.clear();
  m_kCouplePlayTime = tagQuestCouplePlayTime();
  m_kClassEvent.clear();
  m_iTimeEventValue = 0;
  m_kKillCount = tagQuestDependKillCount();
  m_kMyHome = tagQuestDependMyHome();
  m_kAbilEvent.clear();
  m_kGlobalEvent.clear();
  m_iTitleTextNo = 0;
  m_iPlaceTextNo = 0;
  m_iPlaceGroundNo = 0;
  std::fill(std::begin(m_aiObjectText), std::end(m_aiObjectText), 0);
  m_kDialog.clear();
  m_kDropRemoveItem.clear();
  m_kCompleteRemoveItem.clear();
  m_iAcceptEventScriptID = -1;
  m_iCompleteEventScriptID = -1;
  m_iCompleteNextQuestID = 0;
  m_kSourceName.clear();
  m_bShareable = 1;
  m_bExtraFlag = 0;
  m_bRemoteAccept = 0;
}

void QdQuestInfo::BuildFromDef() {
  const CONT_DEF_QUEST_REWARD& table = questtable::QuestRewardTable();
  const auto found = table.find(tagTBL_KEY<int>(GetQuestID()));
  // A quest without a row is recorded as a data error and keeps the values it had.
  if (found == table.end()) {
    QdQuestInfoVerifyUtil::SQuestInfoError error = MakeError();
    error.Set(ET_DataError, L"QdQuestInfo::BuildFromDef", __LINE__,
              Kt::vstring(L"Can't find QuestID[") << GetQuestID() << L"], Can't find from TB_DefQuest_Reward");
    AddError(error);
    return;
  }
  const tagTblDefQuestReward& row = found->second;
  m_kBasic.iGroupNo = row.f4[0];
  m_kBasic.iType = row.f4[1];
  m_kReward.iExp = row.f4[2];
  m_kReward.iMoney = row.f4[3];
  m_kLimit.iMinLevel = row.f4[4];
  m_kLimit.iLimitValue1 = row.f4[5];
  m_kLimit.iMaxLevel = row.f4[6];
  m_kLimit.iTacticsLevel = row.f4[7];
  m_kReward.iRewardValue1 = row.f4[8];
  m_kReward.iRewardValue2 = row.f4[9];
  m_kBasic.iStarGrade = row.f4[10];
  m_kBasic.iListOrder = row.f4[11];
  m_bExtraFlag = row.f16;
  m_bShareable = row.f17;
  m_iPlaceTextNo = row.f18[0];
  m_iPlaceGroundNo = row.f18[1];
  // The first number fills the low bits and the second starts at bit 50, so 3 and 1 set bits 0, 1
  // and 50. The cast comes before the shift because shifting a 32-bit value by 50 is undefined.
  m_kLimit.iClassMask = static_cast<uint64_t>(row.f20[1]) << 50 | static_cast<uint64_t>(row.f20[0]);
  AppendQuestNumbers(m_kLimitEndQuestAnd, row.f22[0]);
  AppendQuestNumbers(m_kLimitEndQuestOr, row.f22[1]);
  AppendQuestNumbers(m_kLimitNotQuest, row.f22[2]);
  m_kLimit.iLimitValue2 = row.f25[0];
  m_kLimit.iLimitValue3 = row.f25[1];
  m_iTitleTextNo = questtable::TitleTextNo(row);
  m_kReward.iExpRate = row.f25[8];
  m_kReward.iMoneyRate = row.f25[9];
  m_bRemoteAccept = row.f35;
}

// The first entry for an item number stays and counts are not added up: 5 and then 3 of the same
// item leaves 5. A different count or objective is reported if the caller asks, an identical entry
// passes silently, and item number 0 is ignored.
void QdQuestInfo::AddRemoveItem(CONT_REMOVE_ITEM& list, const tagQuestItem& item, bool reportDuplicate) {
  if (item.iItemNo == 0) return;
  const auto inserted = list.emplace(item.iItemNo, item);
  if (inserted.second || !reportDuplicate) return;
  const tagQuestItem& held = inserted.first->second;
  if (held.iCount == item.iCount && held.iObjectNo == item.iObjectNo) return;
  Report(L"QdQuestInfo::Build", __LINE__,
         Kt::vstring(L"Duplicate ") << L"complete quest remove " << L" Item[ObjectNo:" << item.iObjectNo
                                    << L" ItemNo:" << item.iItemNo << L" Count:" << item.iCount
                                    << L"], Duplicate Info[ObjcetNo:" << held.iObjectNo << L" ItemNo:"
                                    << held.iItemNo << L" Count:" << held.iCount << L"]");
}

void QdQuestInfo::Build() {
  for (const auto& [itemNo, event] : m_kItemEvent) {
    const int32_t target = GetObjectCount(event.iObjectNo);
    // Zero means the objective has no target or the index is outside 0 to 4, so nothing is taken
    // back for the event.
    if (target == 0) continue;
    if (event.iType == 23) AddRemoveItem(m_kCompleteRemoveItem, {itemNo, target, event.iObjectNo, event.iValue}, true);
    if (event.iType == 19) AddRemoveItem(m_kCompleteRemoveItem, {itemNo, target, event.iObjectNo, 0}, true);
  }
  // The map key is the monster here, so the item comes from iValue5: 7001 with a target of 10
  // lists ten of item 7001.
  for (const auto& [monsterNo, event] : m_kMonsterEvent) {
    const int32_t target = GetObjectCount(event.iObjectNo);
    if (target != 0 && IsDropKind(event.iType)) {
      AddRemoveItem(m_kCompleteRemoveItem, {event.iValue5, target, event.iObjectNo, 0}, true);
    }
  }
  for (const auto& [groundNo, event] : m_kGroundEvent) {
    const int32_t target = GetObjectCount(event.iObjectNo);
    if (target != 0 && event.iType == 53) {
      AddRemoveItem(m_kCompleteRemoveItem, {event.iValue5, target, event.iObjectNo, 0}, true);
    }
  }
  const int32_t type = GetType();
  // Type 10 ends up not shareable with the extra flag set, while type 8 only gets the extra flag.
  // Types named in neither test keep the row's values.
  if (type == 10 || type == 11 || type == 13 || type == 14) m_bShareable = 0;
  if (type == 2 || (type >= 8 && type <= 14)) m_bExtraFlag = 1;
  for (const auto& [eventNo, event] : m_kNpcEvent) {
    if (event.iType != 30 || event.kItem.iCount == 0) continue;
    const tagQuestItem item(event.kItem.iItemNo, event.kItem.iCount, 0, 0);
    // An item already listed by the loops above keeps its entry in the complete list, since the
    // first one wins, and the clash is not reported here.
    AddRemoveItem(m_kCompleteRemoveItem, item, false);
    AddRemoveItem(m_kDropRemoveItem, item, false);
  }
}

void QdQuestInfo::Report(const wchar_t* function, int32_t line, const Kt::vstring& message) const {
  QdQuestInfoVerifyUtil::SQuestInfoError error = MakeError();
  QdQuestInfoVerifyUtil::AddParseError(error, function, line, message);
}

void QdQuestInfo::ReportXmlError(const TiXmlNode* node, const wchar_t* function, int32_t line) {
  Report(function, line,
         Kt::vstring(L"Unknown Element Name:[") << (node->Value() != nullptr ? node->Value() : "") << L"] Row:["
                                                << node->Row() << L"] Column:[" << node->Column() << L"]");
}

int32_t QdQuestInfo::GetObjectCount(int32_t index) const {
  return IsValidObjectIndex(index) ? m_aiObjectCount[index] : 0;
}

int32_t QdQuestInfo::GetObjectText(int32_t index) const {
  return IsValidObjectIndex(index) ? m_aiObjectText[index] : 0;
}

bool QdQuestInfo::GetDialog(int32_t dialogId, const tagQuestDialog*& out) const {
  const auto found = m_kDialog.find(dialogId);
  if (found == m_kDialog.end()) return false;
  out = &found->second;
  return true;
}

bool QdQuestInfo::GetInfoDialog(const tagQuestDialog*& out) const {
  // The map is ordered by dialog ID, so the lowest ID of type 4 wins. The pointer handed out
  // points into m_kDialog and dies with Clear.
  for (const auto& [id, dialog] : m_kDialog) {
    if (dialog.iType == 4) {
      out = &dialog;
      return true;
    }
  }
  return false;
}

int32_t QdQuestInfo::GetNpcDialog(int32_t eventNo, int32_t mark) const {
  // Each mark stands for one NPC event type: 1 for 25, 3 for 31 and 240 for 27. Any other mark has
  // no dialog.
  const int32_t kind = mark == 1 ? 25 : mark == 3 ? 31 : mark == 240 ? 27 : 0;
  if (kind == 0) return 0;
  const auto range = m_kNpcEvent.equal_range(eventNo);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second.iType == kind && it->second.iEventNo == eventNo) return it->second.iDialogID;
  }
  return 0;
}

int32_t QdQuestInfo::GetNpcEventNo(const Kt::GUID& npc, int32_t mark) const {
  const VEC_NPC* list = mark == 1 ? &m_kNpcClient : mark == 3 ? &m_kNpcAgent : mark == 240 ? &m_kNpcPayer : nullptr;
  if (list == nullptr) return 0;
  for (const tagQuestNpc& entry : *list) {
    if (entry.kNpcGuid == npc) return entry.iEventNo;
  }
  return 0;
}

bool QdQuestInfo::GetFirstClient(Kt::GUID& out) const {
  if (m_kNpcClient.empty()) return false;
  out = m_kNpcClient.front().kNpcGuid;
  return true;
}

bool QdQuestInfo::GetFirstPayer(Kt::GUID& out) const {
  if (m_kNpcPayer.empty()) return false;
  out = m_kNpcPayer.front().kNpcGuid;
  return true;
}

bool QdQuestInfo::IsDailyType(const QdQuestInfo* quest) {
  if (quest == nullptr) return false;
  const int32_t type = quest->GetType();
  // Type 14 is not daily, although Build makes it unshareable like 10, 11 and 13.
  return type == 5 || type == 7 || type == 10 || type == 11 || type == 13;
}

bool QdQuestInfo::IsRepeatType(const QdQuestInfo* quest) {
  return quest != nullptr && (IsDailyType(quest) || quest->GetType() == 25 || quest->GetType() == 101);
}

bool QdQuestInfo::IsType15(const QdQuestInfo* quest) { return quest != nullptr && quest->GetType() == 15; }
