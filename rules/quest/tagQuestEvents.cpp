/*
 * Turns an event's TYPE keyword and slash-separated VALUE into the numeric fields of a quest
 * record. Most Build methods give a keyword table to FillByKeyword, which finds the row, checks
 * the argument count and writes the arguments through member pointers. NPC events use a table and
 * a switch of their own, because their arguments also hold operators, money and items. Unknown
 * keywords are added to the error record and do not stop a Build; its result depends on the object
 * number alone.
 */
#include "rules/quest/tagQuestEvents.h"

#include <list>
#include <vector>

#include "rules/quest/QuestText.h"
#include "rules/skills/TextFunctions.h"

namespace {

using QdQuestInfoVerifyUtil::AddParseError;
using QdQuestInfoVerifyUtil::VerifyEventArgumentCount;

// Marks a keyword that accepts any number of arguments, so that VerifyEventArgumentCount is not
// called for it.
constexpr int kNoCountCheck = -1;
// Object numbers are kept from 0 to 4 and shown to the data's author as 1 to 5.
constexpr int32_t kObjectCount = 5;

std::vector<std::wstring> SplitValue(const std::wstring& value) { return questtext::SlashPieces(value); }

int32_t Number(const std::wstring& text) { return AtoiWString(text); }

// One keyword of a kind: its code, its twin (the 100 keywords of monsters),
// its argument count and the fields its arguments fill in order.
template <class T>
struct SEventKeyword {
  const wchar_t* type;
  int32_t code;
  // Null for a keyword without a twin; twinCode is then unused.
  const wchar_t* twin;
  int32_t twinCode;
  int count;
  const wchar_t* example;
  // Argument i goes to fields[i], so the order here must follow the order of the arguments in
  // VALUE, not that of the members.
  std::vector<int32_t T::*> fields;
};

// Fills the record from its keyword; false when no keyword matched.
template <class T>
bool FillByKeyword(T& record, const std::vector<SEventKeyword<T>>& keywords, const std::wstring& type,
                   const std::wstring& value, SQuestError& error, const char* element) {
  const std::vector<std::wstring> items = SplitValue(value);
  for (const SEventKeyword<T>& keyword : keywords) {
    // The null test comes first because comparing a string with a null pointer is undefined.
    const bool twin = keyword.twin != nullptr && type == keyword.twin;
    if (type != keyword.type && !twin) continue;
    if (keyword.count != kNoCountCheck &&
        !VerifyEventArgumentCount(error, static_cast<size_t>(keyword.count), items.size(), element, type, value,
                                  keyword.example)) {
      // The keyword itself is known, so true keeps the caller from adding its unknown-keyword
      // error as well. The record keeps the type and fields it had before.
      return true;
    }
    // The twin takes the same arguments as its keyword and differs only in this code.
    record.iType = twin ? keyword.twinCode : keyword.code;
    // Both bounds are needed because keywords without a count check can have more or fewer
    // arguments than fields. PET_CHECK with "4/9" stores 4 and ignores the 9.
    for (size_t i = 0; i < keyword.fields.size() && i < items.size(); ++i) record.*keyword.fields[i] = Number(items[i]);
    return true;
  }
  return false;
}

// Tests the range of the zero-based object number and reports a wrong one in its written form: a
// stored 5 appears as OBJECTNO[6]. The tail adds the caller's details to the message.
bool CheckObjectNo(const tagQuestEventBase& record, SQuestError& error, const wchar_t* function,
                   const Kt::vstring& tail) {
  if (record.iObjectNo >= 0 && record.iObjectNo < kObjectCount) return true;
  AddParseError(error, function, __LINE__,
                Kt::vstring(L"wrong OBJECTNO[") << record.iObjectNo + 1 << L"] 1 <= x <= " << kObjectCount << tail);
  return false;
}

}  // namespace

// Each keyword has an odd code and its 100 twin the even code after it; only COMBOCHECK has no
// twin. The _IN forms put a ground number first, _M a mission key and level, and _MN a stage count
// after those. INSTDROP100_IN with "20/100/30/5/1/4000" gives type 8, ground 20 and the values
// 100, 30, 5, 1 and 4000.
bool tagQuestMonster::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                            const char* element) {
  using M = tagQuestMonster;
  // Static, so the table with its vectors is built on the first call and shared by the later ones.
  static const std::vector<SEventKeyword<M>> kKeywords = {
      {L"INCPARAM", 1, L"INCPARAM100", 2, 1, L"Inc value", {&M::iValue1}},
      {L"INSTDROP", 3, L"INSTDROP100", 4, 5, L"Max rate / Success rate / Max count / Min count / ItemNo",
       {&M::iValue1, &M::iValue2, &M::iValue3, &M::iValue4, &M::iValue5}},
      {L"INCPARAM_IN", 5, L"INCPARAM100_IN", 6, 2, L"Target GroundNo / Inc value", {&M::iTargetGroundNo, &M::iValue1}},
      {L"INSTDROP_IN", 7, L"INSTDROP100_IN", 8, 6,
       L"Target GroundNo / Max rate / Success rate / Max count / Min count / ItemNo",
       {&M::iTargetGroundNo, &M::iValue1, &M::iValue2, &M::iValue3, &M::iValue4, &M::iValue5}},
      {L"INCPARAM_M", 9, L"INCPARAM100_M", 10, 3, L"MissionKey / MissionLevel / Inc Value",
       {&M::iMissionKey, &M::iMissionLevel, &M::iValue1}},
      {L"INSTDROP_M", 11, L"INSTDROP100_M", 12, 7,
       L"MissionKey /MissionLevel / Max rate / Success rate / Max count / Min count / ItemNo",
       {&M::iMissionKey, &M::iMissionLevel, &M::iValue1, &M::iValue2, &M::iValue3, &M::iValue4, &M::iValue5}},
      {L"INCPARAM_MN", 13, L"INCPARAM100_MN", 14, 4, L"MissionKey / MissionLevel / Stage Count / Inc Value ",
       {&M::iMissionKey, &M::iMissionLevel, &M::iStageCount, &M::iValue1}},
      {L"INSTDROP_MN", 15, L"INSTDROP100_MN", 16, 8,
       L"MissionKey / MissionLevel / Stage Count / Max rate / Success rate / Max count / Min count / ItemNo",
       {&M::iMissionKey, &M::iMissionLevel, &M::iStageCount, &M::iValue1, &M::iValue2, &M::iValue3, &M::iValue4,
        &M::iValue5}},
      {L"COMBOCHECK", 17, nullptr, 0, 2, L"Target Combo / Inc Value", {&M::iValue1, &M::iValue2}},
  };
  // After an unknown keyword the object number is still checked, so one pass can report both
  // errors.
  if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestMonster::Build", __LINE__,
                  Kt::vstring(L"wrong MONSTER event TYPE[") << type << L"] VALUE[" << value << L"]");
  }
  return CheckObjectNo(*this, error, L"tagQuestMonster::Build",
                       Kt::vstring(L", MONSTER event TYPE[") << type << L"] MonsterNo[" << iMonsterNo << L"]");
}

bool tagQuestGround::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                           const char* element) {
  using G = tagQuestGround;
  // COMBOCHECK has a code for each record: 18 here, 17 for monsters and 54 for the global event. A
  // keyword alone therefore does not give the code.
  static const std::vector<SEventKeyword<G>> kKeywords = {
      {L"COMBOCHECK", 18, nullptr, 0, 2, L"Combo / Inc value", {&G::iValue1, &G::iValue2}},
      {L"MONSTERDROP", 53, nullptr, 0, 5, L"Max rate / Success rate / Max count / Min count / ItemNo",
       {&G::iValue1, &G::iValue2, &G::iValue3, &G::iValue4, &G::iValue5}},
  };
  // Handled outside the table: the whole VALUE is read as one number and there is no count check.
  if (type == L"KILLMONSTER") {
    iType = 52;
    iValue1 = Number(value);
  } else if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestGround::Build", __LINE__,
                  Kt::vstring(L"wrong GROUND event TYPE[") << type << L"] VALUE[" << value << L"], GroundNo["
                                                           << iGroundNo << L"]");
  }
  return CheckObjectNo(*this, error, L"tagQuestGround::Build",
                       Kt::vstring(L", GROUND event TYPE[") << type << L"] GroundNo[" << iGroundNo << L"]");
}

bool tagQuestDependItem::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                               const char* element) {
  using I = tagQuestDependItem;
  // Only PET_CHECK stores its value; the other keywords set the type and ignore whatever VALUE
  // holds.
  static const std::vector<SEventKeyword<I>> kKeywords = {
      {L"CHANGE_COUNT", 19, nullptr, 0, kNoCountCheck, L"", {}},
      {L"NOT_CHANGE_COUNT", 20, nullptr, 0, kNoCountCheck, L"", {}},
      {L"DURABILITY_CHECK", 21, nullptr, 0, kNoCountCheck, L"", {}},
      {L"PLUS_CHECK", 22, nullptr, 0, kNoCountCheck, L"", {}},
      {L"PET_CHECK", 23, nullptr, 0, kNoCountCheck, L"", {&I::iValue}},
  };
  if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestDependItem::Build", __LINE__,
                  Kt::vstring(L"wrong ITEM event TYPE[") << type << L"], ItemNo[" << iItemNo << L"]");
  }
  return CheckObjectNo(*this, error, L"tagQuestDependItem::Build",
                       Kt::vstring(L", ITEM event TYPE[") << type << L"] ItemNo[" << iItemNo << L"]");
}

bool tagQuestLocation::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                             const char* element) {
  using Loc = tagQuestLocation;
  static const std::vector<SEventKeyword<Loc>> kKeywords = {
      {L"LOCATION_ENTER", 24, nullptr, 0, 1, L"GroundNo", {&Loc::iGroundNo}},
  };
  if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestLocation::Build", __LINE__,
                  Kt::vstring(L"wrong LOCATION event TYPE[") << type << L"], VALUE[" << value << L"]");
  }
  // iGroundNo is filled from VALUE above, so after a good parse the message shows the number just
  // read.
  return CheckObjectNo(*this, error, L"tagQuestLocation::Build",
                       Kt::vstring(L", LOCATION event TYPE[") << type << L"] LocationNo[" << iLocationNo
                                                              << L"] GroundNo[" << iGroundNo << L"]");
}

namespace {

// Gold, silver and bronze in the smallest unit; summed wide so that large
// amounts do not overflow.
int64_t JoinMoney(const std::vector<std::wstring>& items, size_t first) {
  // One gold is 10000 and one silver 100 of the smallest unit, so 2, 30 and 45 give 20000 + 3000 +
  // 45 = 23045. The list must hold three items from first onward.
  return int64_t{Number(items[first])} * 10000 + int64_t{Number(items[first + 1])} * 100 + Number(items[first + 2]);
}

// Unlike SEventKeyword it names no fields; FillNpc places the arguments by code.
struct SNpcKeyword {
  const wchar_t* type;
  int32_t code;
  int count;
  const wchar_t* example;
};

// The first argument is a dialog number in every row. The counts also protect FillNpc, which
// indexes the items without checking, so a row's count must cover the highest index its case
// reads. The codes are not in order and must agree with the switch there.
const SNpcKeyword kNpcKeywords[] = {
    {L"CLIENT", 25, 1, L"Dialog ID"},
    {L"ING_DLG", 31, 1, L"Dialog ID"},
    {L"PAYER", 27, 1, L"Dialog ID"},
    {L"INCPARAM", 28, 2, L"Dialog ID / Inc value"},
    {L"CHECKGOLD", 29, 6, L"Dialog ID / [<,>,==,<=,>=,!=] / Gold / Silver / Bronze / failed Dialog ID"},
    {L"GIVEITEM", 30, 3, L"Dialog ID / ItemNo / Count"},
    {L"CHECKITEM", 32, 4, L"Dialog ID / ItemNo / Count / failed Dialog ID"},
    {L"CHECKEFFECT", 36, 4, L"Dialog ID / EffectNo / Have(1) or NoHave(0) / failed Dialog ID"},
    {L"REMOVEITEM", 33, 3, L"Dialog ID / ItemNo / Count"},
    {L"COMPLETEQUEST", 34, 2, L"Dialog ID / QuestID"},
    {L"ADDGOLD", 35, 5, L"Dialog ID / [+,-] / Gold / Silver / Bronze"},
    {L"GIVEEFFECT", 37, 2, L"Dialog ID / EffectNo"},
};

// Call it only after the argument count for this code has been verified, since the items are
// indexed directly.
void FillNpc(tagQuestDependNpc& npc, int32_t code, const std::vector<std::wstring>& items) {
  npc.iType = code;
  npc.iDialogID = Number(items[0]);
  switch (code) {
    case 28:
    case 34:
      // The increment for code 28, the quest number for code 34.
      npc.iValue = Number(items[1]);
      break;
    case 29:
      // The operator is kept as text and is not compared with the permitted ones here.
      // "7/>=/1/50/0/8" gives dialog 7, operator >=, money 15000 and 8 as the dialog for a failed
      // check.
      npc.kOperator = items[1];
      npc.iMoney = JoinMoney(items, 2);
      npc.iValue = Number(items[5]);
      break;
    case 30:
    case 33:
      npc.kItem = tagQuestRewardItem(Number(items[1]), Number(items[2]));
      break;
    case 32:
    case 36:
      // Code 36 reuses the item record: the effect number takes the place of the item number and
      // the have flag that of the count. The dialog for a failed check goes to iValue in both
      // cases.
      npc.kItem = tagQuestRewardItem(Number(items[1]), Number(items[2]));
      npc.iValue = Number(items[3]);
      break;
    case 35:
      npc.iMoney = JoinMoney(items, 2);
      // Only "-" changes the sign, and any other text leaves the amount as it is. "3/-/0/1/50"
      // becomes -150.
      if (items[1] == L"-") npc.iMoney = -npc.iMoney;
      break;
    case 37:
      // An effect has no count, so the rest of the item record is left alone.
      npc.kItem.iItemNo = Number(items[1]);
      break;
    // Codes 25, 27 and 31 need nothing beyond the dialog number set above.
    default:
      break;
  }
}

}  // namespace

bool tagQuestDependNpc::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                              const char* element) {
  const std::vector<std::wstring> items = SplitValue(value);
  bool known = false;
  for (const SNpcKeyword& keyword : kNpcKeywords) {
    if (type != keyword.type) continue;
    // Set before the count check, so a known keyword with a wrong number of arguments does not
    // also get the unknown-keyword error.
    known = true;
    if (VerifyEventArgumentCount(error, static_cast<size_t>(keyword.count), items.size(), element, type, value,
                                 keyword.example)) {
      FillNpc(*this, keyword.code, items);
    }
    break;
  }
  if (!known) {
    AddParseError(error, L"tagQuestDependNpc::Build", __LINE__,
                  Kt::vstring(L"wrong NPC event TYPE[") << type << L"], EventNo[" << iEventNo << L"]");
  }
  // Code 28 is the one NPC event that needs an object number from 1 to 5. A type still at 0, as
  // when no keyword filled it, gets the same range check.
  if (iType == 28 || iType == 0) {
    return CheckObjectNo(*this, error, L"tagQuestDependNpc::Build",
                         Kt::vstring(L", NPC event TYPE[") << type << L"] EventNo[" << iEventNo << L"]");
  }
  // The other NPC events belong to no object: the written number must be 0, which is stored as -1.
  // Another number is reported but does not make the Build fail.
  if (iObjectNo != -1) {
    AddParseError(error, L"tagQuestDependNpc::Build", __LINE__,
                  Kt::vstring(L"wrong OBJECTNO[") << iObjectNo + 1 << L"] only = 0, NPC event TYPE[" << type
                                                  << L"] EventNo[" << iEventNo << L"]");
  }
  return true;
}

bool tagQuestDependMission::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                                  const char* element) {
  using M = tagQuestDependMission;
  // PERCENT keeps its percentage in iMissionLevel, so that field can be understood only together
  // with iType: 80 is a percentage under code 39 and a level under code 40. RANKN puts the stage
  // count before the rank, so "2/5/1" gives level 2, stage count 5 and rank 1.
  static const std::vector<SEventKeyword<M>> kKeywords = {
      {L"RANK", 38, nullptr, 0, 2, L"Mission Level / Rank", {&M::iMissionLevel, &M::iRank}},
      {L"PERCENT", 39, nullptr, 0, 1, L"Clear Percent", {&M::iMissionLevel}},
      {L"CLEAR", 40, nullptr, 0, 1, L"Mission Level", {&M::iMissionLevel}},
      {L"DEFENCE_STAGE_CLEAR", 41, nullptr, 0, 1, L"Mission Level", {&M::iMissionLevel}},
      {L"STRATEGY_DEFENCE_STAGE_CLEAR", 42, nullptr, 0, 1, L"Mission Level", {&M::iMissionLevel}},
      {L"RANKN", 43, nullptr, 0, 3, L"Mission Level / Mission Stage Count / Rank",
       {&M::iMissionLevel, &M::iStageCount, &M::iRank}},
      {L"CLEARN", 44, nullptr, 0, 2, L"Mission Level / Mission Stage Count", {&M::iMissionLevel, &M::iStageCount}},
  };
  if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestDependMission::Build", __LINE__,
                  Kt::vstring(L"wrong MISSION event TYPE[") << type << L"], MissionKey[" << iMissionKey << L"]");
  }
  return CheckObjectNo(*this, error, L"tagQuestDependMission::Build",
                       Kt::vstring(L", MISSION event TYPE[") << type << L"] MissionKey[" << iMissionKey << L"]");
}

bool tagQuestDependPvp::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                              const char* element) {
  using P = tagQuestDependPvp;
  // The keyword says everything here; VALUE is split but no field takes a piece of it.
  static const std::vector<SEventKeyword<P>> kKeywords = {
      {L"WIN", 45, nullptr, 0, kNoCountCheck, L"", {}},
      {L"LOSE", 46, nullptr, 0, kNoCountCheck, L"", {}},
      {L"DRAW", 47, nullptr, 0, kNoCountCheck, L"", {}},
  };
  if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestDependPvp::Build", __LINE__, Kt::vstring(L"wrong PVP event TYPE[") << type << L"]");
  }
  return CheckObjectNo(*this, error, L"tagQuestDependPvp::Build", Kt::vstring(L", PVP event TYPE[") << type << L"]");
}

bool tagQuestDependClass::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                                const char* element) {
  using C = tagQuestDependClass;
  // A class change has nothing to store but its code. The class number is not filled here and only
  // appears in the messages.
  static const std::vector<SEventKeyword<C>> kKeywords = {{L"CHANGE", 48, nullptr, 0, kNoCountCheck, L"", {}}};
  if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestDependClass::Build", __LINE__,
                  Kt::vstring(L"wrong CLASS event TYPE[") << type << L"], ClassNo[" << iClassNo << L"]");
  }
  return CheckObjectNo(*this, error, L"tagQuestDependClass::Build",
                       Kt::vstring(L", CLASS event TYPE[") << type << L"] ClassNo[" << iClassNo << L"]");
}

// There is no keyword to choose from, so the type is fixed. The kill count is not set here, only
// shown in the message.
bool tagQuestDependKillCount::Build(SQuestError& error, const char*) {
  iType = 49;
  return CheckObjectNo(*this, error, L"tagQuestDependKillCount::Build",
                       Kt::vstring(L", KILLCOUNT event KILL[") << iKillCount << L"]");
}

// The type and value texts are ignored, and the code is set whatever they hold.
bool tagQuestDependMyHome::Build(const std::wstring&, const std::wstring&, SQuestError& error, const char*) {
  iType = 50;
  return CheckObjectNo(*this, error, L"tagQuestDependMyHome::Build",
                       Kt::vstring(L", VISITORCOUNT event [") << iVisitorCount << L"]");
}

bool tagQuestDependAbil::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                               const char* element) {
  using A = tagQuestDependAbil;
  // The limit is the first piece of VALUE, and further pieces are ignored because the count is not
  // checked.
  static const std::vector<SEventKeyword<A>> kKeywords = {
      {L"GREATER_EQUAL", 51, nullptr, 0, kNoCountCheck, L"", {&A::iValue}},
  };
  if (!FillByKeyword(*this, kKeywords, type, value, error, element)) {
    AddParseError(error, L"tagQuestDependAbil::Build", __LINE__,
                  Kt::vstring(L"wrong PLAYER_ABIL event TYPE[") << type << L"], AbilType[" << iAbilType << L"]");
  }
  return CheckObjectNo(*this, error, L"tagQuestDependAbil::Build",
                       Kt::vstring(L", PLAYER_ABIL event TYPE[") << type << L"], AbilType[" << iAbilType << L"]");
}

bool tagQuestDependGlobal::Build(const std::wstring& type, const std::wstring& value, SQuestError& error,
                                 const char* /*element*/) {
  // Read by hand instead of through FillByKeyword: "50/2" gives a combo of 50 and an increment of
  // 2.
  if (type == L"COMBOCHECK") {
    const std::vector<std::wstring> items = SplitValue(value);
    iType = 54;
    // Relies on SlashPieces giving at least one piece even for a text that has none to split.
    iCombo = Number(items[0]);
    // No count check: a missing increment is 0.
    iIncValue = items.size() > 1 ? Number(items[1]) : 0;
  } else {
    AddParseError(error, L"tagQuestDependGlobal::Build", __LINE__,
                  Kt::vstring(L"wrong GLOBAL event TYPE[") << type << L"]");
  }
  // Runs after an unknown keyword too, so the result again speaks for the object number and not
  // for the keyword.
  return CheckObjectNo(*this, error, L"tagQuestDependGlobal::Build",
                       Kt::vstring(L", GLOBAL event TYPE[") << type << L"]");
}
