#pragma once
// One community event of the event table, as the entry checks and the
// event list read it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/TimeStamp.h"

struct tagTblDefTable204;

struct SCommunityEventDef {
  static SCommunityEventDef FromRow(const tagTblDefTable204& kRow);

  int8_t cMinGroupSize = 0;  // 0: no check
  // A race's three conditions, as its schedule tooltip shows them.
  int8_t cRaceFlagA = 0;
  int8_t cRaceFlagB = 0;
  int8_t cRaceFlagC = 0;
  int8_t cFailureWindow = 0;
  int8_t cColorShadow = 0;
  int8_t cRepeatCount = 0;  // starts a day
  int8_t cItemCount = 0;  // 0 counts as 1
  int8_t cQuestMode = 0;  // 1 in progress, 2 completed
  int16_t sExtraValue = 0;
  int16_t sMinLevel = 0;
  int16_t sMaxLevel = 0;
  int32_t iQuestNo = 0;
  int32_t iItemNo = 0;
  int32_t iEventNo = 0;
  uint32_t uiInterval = 0;  // seconds between two starts
  uint64_t ui64ClassMaskA = 0;  // classes 1 to 50
  uint64_t ui64ClassMaskB = 0;  // class 50 + n at bit n
  Kt::TimeStamp kFirstDay;
  Kt::TimeStamp kLastDay;
  Kt::TimeStamp kFirstStart;  // its hour and minute
  std::wstring kTitle;
  std::wstring kContentKind;
  std::vector<std::wstring> kDays;
};
