/*
 * Declares plain records for the kinds of quest progress; the event records share the kind number
 * and objective index held in tagQuestEventBase. A constructor stores the subject and the
 * objective, and where a Build is declared it runs on that finished object and takes an
 * SQuestError to report into. Nothing here is virtual, so Build is picked by the static type, and
 * a record has to be stored and deleted as its own type rather than through the base. tagQuestItem
 * stands apart from that base.
 */
#pragma once
// The event kinds of a quest's progress. Each element of a quest's EVENT
// section builds one record from its TYPE keyword and VALUE arguments; the
// record names the objective (0 to 4) it advances.
#include <cstdint>
#include <string>

#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "rules/quest/tagQuestReward.h"

// The objective index is zero-based: OBJECTNO 3 is stored as 2. The derived constructors overwrite
// the -1, so a default-built record names objective 0.
struct tagQuestEventBase {
  // Stays 0 until a kind is assigned, which IsEmpty and IsHundred rely on. For monsters, 4 passes
  // IsHundred while 0, 5 and 18 do not.
  int32_t iType = 0;
  // OBJECTNO - 1.
  int32_t iObjectNo = -1;
};

using SQuestError = QdQuestInfoVerifyUtil::SQuestInfoError;

struct tagQuestMonster : tagQuestEventBase {
  // iObjectNo is assigned in the body because a base class member cannot stand in a derived
  // initializer list.
  tagQuestMonster(int32_t monsterNo, int32_t objectNo) : iMonsterNo(monsterNo) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);
  // The keywords with 100 in their name stand for a hundred monsters.
  bool IsHundred() const { return iType != 0 && iType % 2 == 0 && iType <= 16; }

  int32_t iMonsterNo;
  int32_t iTargetGroundNo = 0;
  int32_t iValue1 = 0, iValue2 = 0, iValue3 = 0, iValue4 = 0, iValue5 = 0;
  int32_t iMissionKey = -1;
  // Starts at -1, whereas the level in tagQuestDependMission starts at 0, so a test for an
  // untouched level does not carry over between the two.
  int32_t iMissionLevel = -1;
  int32_t iStageCount = 0;
};

struct tagQuestGround : tagQuestEventBase {
  tagQuestGround(int32_t groundNo, int32_t objectNo) : iGroundNo(groundNo) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iGroundNo;
  int32_t iValue1 = 0, iValue2 = 0, iValue3 = 0, iValue4 = 0, iValue5 = 0;
};

struct tagQuestDependItem : tagQuestEventBase {
  // Both arguments have defaults and the constructor is not explicit, so a bare int converts
  // silently into a record for objective 0.
  tagQuestDependItem(int32_t itemNo = 0, int32_t objectNo = 0) : iItemNo(itemNo) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iItemNo;
  int32_t iValue = 0;
};

struct tagQuestLocation : tagQuestEventBase {
  tagQuestLocation(int32_t locationNo = 0, int32_t objectNo = 0) : iLocationNo(locationNo) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iLocationNo;
  int32_t iGroundNo = 0;
};

struct tagQuestDependNpc : tagQuestEventBase {
  tagQuestDependNpc(int32_t eventNo = 0, int32_t objectNo = 0) : iEventNo(eventNo) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iEventNo;
  int32_t iDialogID = 0;
  int32_t iValue = 0;
  std::wstring kOperator;
  // 64 bits wide, unlike the 32-bit iMoney of tagQuestReward; copying it there can narrow the
  // amount.
  int64_t iMoney = 0;
  tagQuestRewardItem kItem;
};

struct tagQuestDependMission : tagQuestEventBase {
  tagQuestDependMission(int32_t missionKey = -1, int32_t objectNo = 0) : iMissionKey(missionKey) {
    iObjectNo = objectNo;
  }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iMissionKey;
  int32_t iMissionLevel = 0;
  int32_t iRank = 0;
  int32_t iStageCount = 0;
};

struct tagQuestDependPvp : tagQuestEventBase {
  // The single argument is the objective, and explicit keeps a bare number from turning into a
  // record.
  explicit tagQuestDependPvp(int32_t objectNo = 0) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);
  // Looks at the kind alone: a record with an objective but no kind still counts as empty.
  bool IsEmpty() const { return iType == 0; }
};

struct tagQuestDependClass : tagQuestEventBase {
  tagQuestDependClass(int32_t classNo = 0, int32_t objectNo = 0) : iClassNo(classNo) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iClassNo;
};

struct tagQuestDependKillCount : tagQuestEventBase {
  tagQuestDependKillCount(int32_t killCount = 0, int32_t objectNo = 0) : iKillCount(killCount) {
    iObjectNo = objectNo;
  }
  // Takes no keyword or value, because the count is already handed to the constructor.
  bool Build(SQuestError& error, const char* element);

  int32_t iKillCount;
};

struct tagQuestDependMyHome : tagQuestEventBase {
  tagQuestDependMyHome(int32_t visitorCount = 0, int32_t objectNo = 0) : iVisitorCount(visitorCount) {
    iObjectNo = objectNo;
  }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iVisitorCount;
};

struct tagQuestDependAbil : tagQuestEventBase {
  tagQuestDependAbil(int32_t abilType = 0, int32_t objectNo = 0) : iAbilType(abilType) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iAbilType;
  int32_t iValue = 0;
};

struct tagQuestDependGlobal : tagQuestEventBase {
  explicit tagQuestDependGlobal(int32_t objectNo = 0) { iObjectNo = objectNo; }
  bool Build(const std::wstring& type, const std::wstring& value, SQuestError& error, const char* element);

  int32_t iCombo = 0;
  int32_t iIncValue = 0;
};

struct tagQuestCouplePlayTime : tagQuestEventBase {
  // There is no Build here, so whoever fills the record must set iType along with iPlayTime, or
  // IsEmpty stays true.
  tagQuestCouplePlayTime() { iObjectNo = 0; }
  explicit tagQuestCouplePlayTime(int32_t objectNo) { iObjectNo = objectNo; }
  bool IsEmpty() const { return iType == 0; }

  int64_t iPlayTime = 0;
};

// An item taken back when the quest ends.
struct tagQuestItem {
  tagQuestItem(int32_t itemNo, int32_t count, int32_t objectNo, int32_t extra)
      : iItemNo(itemNo), iCount(count), iObjectNo(objectNo), iExtra(extra) {}

  int32_t iItemNo;
  int32_t iCount;
  int32_t iObjectNo;
  int32_t iExtra;
};
