#include "client/features/events/SCommunityEventDef.h"

#include "rules/tables/Records164To208.h"

SCommunityEventDef SCommunityEventDef::FromRow(const tagTblDefTable204& kRow) {
  SCommunityEventDef kDef;
  kDef.cMinGroupSize = static_cast<int8_t>(kRow.f1[0]);
  // The race flags follow the group size in the row's order; the race's
  // rows are no community-event windows', so the second one shares its byte
  // with the failure window's flag.
  kDef.cRaceFlagA = static_cast<int8_t>(kRow.f1[1]);
  kDef.cRaceFlagB = static_cast<int8_t>(kRow.f1[2]);
  kDef.cRaceFlagC = static_cast<int8_t>(kRow.f1[3]);
  kDef.cFailureWindow = static_cast<int8_t>(kRow.f1[2]);
  kDef.cColorShadow = static_cast<int8_t>(kRow.f1[4]);
  // Byte 5 as the repeat count and value 1 as the interval: the schedule
  // tooltip's order of its fields, to confirm with table data.
  kDef.cRepeatCount = static_cast<int8_t>(kRow.f1[5]);
  kDef.cItemCount = static_cast<int8_t>(kRow.f1[6]);
  kDef.cQuestMode = static_cast<int8_t>(kRow.f9);
  kDef.sExtraValue = kRow.f8;
  kDef.sMinLevel = kRow.f10[0];
  kDef.sMaxLevel = kRow.f10[1];
  kDef.iQuestNo = kRow.f12[0];
  kDef.iItemNo = kRow.f12[1];
  kDef.iEventNo = kRow.f12[2];
  kDef.uiInterval = static_cast<uint32_t>(kRow.f12[3]);
  kDef.ui64ClassMaskA = static_cast<uint64_t>(kRow.f17[0]);
  kDef.ui64ClassMaskB = static_cast<uint64_t>(kRow.f17[1]);
  kDef.kFirstDay = kRow.f19[0];
  kDef.kLastDay = kRow.f19[1];
  kDef.kFirstStart = kRow.f19[2];
  kDef.kTitle = kRow.f22[0];
  kDef.kContentKind = kRow.f22[1];
  kDef.kDays = kRow.f24;
  return kDef;
}
