/*
 * Answers questions about a ground from the shared definition tables: its attribute word, its
 * display name and whether it is linked to another ground. The ground's own row is found first,
 * and its lists then lead through a link row to stage rows. Nothing is cached or changed here, and
 * a number without a row ends the walk with null or false instead of an error.
 */
#include "client/features/party/PartyGrounds.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/tables/ItemRecords.h"

namespace {

// The ground row's lists: its linked entries, its own linked grounds.
constexpr int kLinkEntryList = 0;
constexpr int kLinkedGroundList = 1;
// A link row's first two values are stage numbers; a stage row whose third
// value is not 0 is valid and holds eight ground numbers after it.
constexpr int kLinkTable = 56;
constexpr int kStageTable = 58;
constexpr int kStageGrounds = 8;
constexpr uint16_t kOwnNameAbil = 58;

bool DefStringOf(int32_t iNo, std::wstring& kOut) {
  const wchar_t* pcName = nullptr;
  if (!GetDefString(iNo, pcName) || pcName == nullptr) return false;
  kOut = pcName;
  return true;
}

bool StageHolds(int32_t iStageNo, int32_t iGroundNo) {
  const auto& kStages = Kt::TSingleton<CTableDataManager>::Instance().Table<kStageTable>();
  const auto kFound = kStages.find(tagTBL_KEY<int>(iStageNo));
  if (kFound == kStages.end()) return false;
  const tagTblDefTable058 kStage = kFound->second;  // packed: copied out
  if (kStage.m0[2] == 0) return false;
  // The eight grounds are copied into an aligned array before the search. The size check stops the
  // build if the row's field and the array ever differ, since the copy would then read or leave
  // out bytes.
  int32_t aiGrounds[kStageGrounds] = {};
  static_assert(sizeof(kStage.m12) == sizeof(aiGrounds));
  std::memcpy(aiGrounds, kStage.m12, sizeof(aiGrounds));
  return std::find(std::begin(aiGrounds), std::end(aiGrounds), iGroundNo) != std::end(aiGrounds);
}

bool EntryLeadsTo(int32_t iEntry, int32_t iGroundNo) {
  const auto& kLinks = Kt::TSingleton<CTableDataManager>::Instance().Table<kLinkTable>();
  const auto kFound = kLinks.find(tagTBL_KEY<int>(iEntry));
  if (kFound == kLinks.end()) return false;
  const tagTblDefTable056 kLink = kFound->second;  // packed: copied out
  // Either stage is enough. A stage number without a row simply counts as not holding the ground.
  return StageHolds(kLink.m0[0], iGroundNo) || StageHolds(kLink.m0[1], iGroundNo);
}

}  // namespace

namespace PartyGrounds {

const tagTblDefMap* Find(int32_t iGroundNo) {
  const CONT_DEFMAP& kGrounds = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto kFound = kGrounds.find(tagTBL_KEY<int>(iGroundNo));
  // Points at the table's own element, not at a copy, so callers must not free it or keep it past
  // the table.
  return kFound != kGrounds.end() ? &kFound->second : nullptr;
}

int32_t Attributes(const tagTblDefMap& kGround) { return kGround.f2[1]; }

bool Name(int32_t iGroundNo, std::wstring& kOut) {
  const tagTblDefMap* pkGround = Find(iGroundNo);
  return DefStringOf(pkGround != nullptr ? pkGround->f2[2] : iGroundNo, kOut);
}

bool AreaName(int32_t iGroundNo, std::wstring& kOut) {
  const int32_t iOwnNo = Kt::TSingleton<QdControlDefMgr>::Instance().GetMapDefMgr().GetAbil(iGroundNo, kOwnNameAbil);
  return iOwnNo != 0 ? DefStringOf(iOwnNo, kOut) : Name(iGroundNo, kOut);
}

bool IsLinked(int32_t iGroundNo, int32_t iOtherGroundNo) {
  const tagTblDefMap* pkGround = Find(iGroundNo);
  // Ground 0 is refused up front because the lists and stage slots are compared as they are, and a
  // slot holding 0 would otherwise count as a link.
  if (pkGround == nullptr || iOtherGroundNo == 0) return false;
  const std::vector<int32_t>& kOwn = pkGround->f20[kLinkedGroundList];
  if (std::find(kOwn.begin(), kOwn.end(), iOtherGroundNo) != kOwn.end()) return true;
  const std::vector<int32_t>& kEntries = pkGround->f20[kLinkEntryList];
  // Reached only when the direct list has no match, and stops at the first entry that leads to the
  // other ground.
  return std::any_of(kEntries.begin(), kEntries.end(),
                     [iOtherGroundNo](int32_t iEntry) { return EntryLeadsTo(iEntry, iOtherGroundNo); });
}

}  // namespace PartyGrounds
