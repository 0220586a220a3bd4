/*
 * Turns the server's house, visitor and invitation packets into lists and serves filtered pages of
 * them to the windows. m_kHouses is the source: the two Rebuild methods derive the town board and
 * the side-job rows from it, so a change to the houses or to a filter has to end in a rebuild or
 * be written to the derived copy as well. Init has to run before a town can be chosen, because the
 * filter setters accept only town 0 and the towns it found open. The page getters show what the
 * last rebuild and the pagers left.
 */
#include "client/features/housing/QdHomeListMgr.h"

#include <iterator>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// Reads a counted list whose entries take at least iMinSize bytes; nothing
// of it is kept unless it reads whole.
template <typename Entry>
bool ReadCountedList(Kt::Stream& kPacket, std::list<Entry>& kOut) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, Entry::kMinWireSize)) return false;
  std::list<Entry> kRead;
  for (uint32_t i = 0; i < uiCount; ++i) {
    Entry kEntry;
    if (!kEntry.ReadFrom(kPacket)) return false;
    kRead.push_back(std::move(kEntry));
  }
  // The swap also drops the old entries, so a packet with a count of 0 empties the list.
  kOut.swap(kRead);
  return true;
}

}  // namespace

QdHomeListMgr::QdHomeListMgr() {
  // TakePage asks the pager for its rows per page, so these sizes also decide how many rows a page
  // getter returns.
  m_kTownBoardPager.Init(kBoardRowsPerPage, kPagesPerGroup);
  m_kLetterPager.Init(kLetterRowsPerPage, kPagesPerGroup);
  m_kSideJobPager.Init(kBoardRowsPerPage, kPagesPerGroup);
}

QdHomeListMgr& QdHomeListMgr::Instance() { return Kt::TSingleton<QdHomeListMgr>::Instance(); }

void QdHomeListMgr::Init() {
  // Cleared before the table is looked up: without a table no town is open, and IsKnownTown then
  // accepts only 0.
  m_kTownList.clear();
  m_kOpenTowns.clear();
  m_kClosedTowns.clear();
  const CONT_DEF_MYHOME* pkTowns = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(pkTowns);
  if (pkTowns == nullptr) return;
  for (const auto& [iTown, kRow] : *pkTowns) {
    const auto sTown = static_cast<int16_t>(iTown);
    // Its kind (the row's third value) is 0 for apartment towns, which the
    // town lists and boards leave out.
    (kRow.m8 != 0 ? m_kOpenTowns : m_kClosedTowns).insert(sTown);
  }
  // Copied from a set, so the list is ascending and can be indexed. With towns 1 and 3 open and 2
  // closed, GetTownNoAt(1) gives 3 and GetTownNoAt(2) gives 0.
  m_kTownList.assign(m_kOpenTowns.begin(), m_kOpenTowns.end());
}

int32_t QdHomeListMgr::GetTownNoAt(int32_t iIndex) const {
  if (iIndex < 0 || iIndex >= GetTownCount()) return 0;
  return m_kTownList[static_cast<size_t>(iIndex)];
}

bool QdHomeListMgr::ReadHouseList(Kt::Stream& kPacket) {
  uint32_t uiCount = 0;
  if (!kPacket.PopCount(uiCount, SHomeAddr::kWireSize + SHouseInfo::kMinWireSize)) return false;
  CONT_HOUSE kRead;
  for (uint32_t i = 0; i < uiCount; ++i) {
    SHomeAddr kAddr;
    SHouseInfo kHouse;
    if (!kAddr.ReadFromPacket(kPacket) || !kHouse.ReadFrom(kPacket)) return false;
    // When an address comes twice, emplace keeps the first record.
    kRead.emplace(kAddr, std::move(kHouse));
  }
  m_kHouses.swap(kRead);
  // Both boards start again with every town and no category or view type chosen. The rebuilds have
  // to follow the swap, since they read m_kHouses.
  ResetTownBoardFilter();
  ResetSideJobFilter();
  RebuildSideJobBoard();
  RebuildTownBoard();
  return true;
}

bool QdHomeListMgr::ReadVisitors(Kt::Stream& kPacket) { return ReadCountedList(kPacket, m_kVisitors); }

bool QdHomeListMgr::ReadInvitations(Kt::Stream& kPacket) {
  if (!ReadCountedList(kPacket, m_kLetters)) return false;
  m_kLetterPager.SetMaxItem(static_cast<int32_t>(m_kLetters.size()), true);
  return true;
}

bool QdHomeListMgr::SetHouseBid(const SHomeAddr& kAddr, int64_t i64Bid) {
  const auto kHouse = m_kHouses.find(kAddr);
  if (kHouse == m_kHouses.end()) return false;
  kHouse->second.currentPrice = i64Bid;
  // The board holds its own copy of the record, so the bid is written twice. No rebuild runs,
  // which leaves the board's rows and the current page where they are. A house the filter hides
  // still gets its bid in the full list, though the result is false.
  const auto kShown = m_kTownBoard.find(kAddr);
  if (kShown == m_kTownBoard.end()) return false;
  kShown->second.currentPrice = i64Bid;
  return true;
}

bool QdHomeListMgr::IsKnownTown(int32_t iTown) const {
  const auto sTown = static_cast<int16_t>(iTown);
  return sTown == 0 || m_kOpenTowns.count(sTown) != 0;
}

bool QdHomeListMgr::SetTownBoardViewType(int32_t iType) {
  if (iType < 0 || iType >= kViewTypeCount) return false;
  m_iTownBoardViewType = iType;
  RebuildTownBoard();
  return true;
}

bool QdHomeListMgr::SetTownBoardTown(int32_t iTown) {
  if (!IsKnownTown(iTown)) return false;
  m_sTownBoardTown = static_cast<int16_t>(iTown);
  RebuildTownBoard();
  return true;
}

bool QdHomeListMgr::SetSideJobCategory(int32_t iCategory) {
  if (iCategory < 0 || iCategory >= kSideJobCategoryCount) return false;
  m_iSideJobCategory = iCategory;
  RebuildSideJobBoard();
  return true;
}

bool QdHomeListMgr::SetSideJobTown(int32_t iTown) {
  if (!IsKnownTown(iTown)) return false;
  m_sSideJobTown = static_cast<int16_t>(iTown);
  RebuildSideJobBoard();
  return true;
}

// Empties the board but leaves its pager alone; RebuildTownBoard has to follow to fill and count
// it again.
void QdHomeListMgr::ResetTownBoardFilter() {
  m_sTownBoardTown = 0;
  m_iTownBoardViewType = 0;
  m_kTownBoard.clear();
}

void QdHomeListMgr::ResetSideJobFilter() {
  m_sSideJobTown = 0;
  m_iSideJobCategory = 0;
  m_kSideJobRows.clear();
}

bool QdHomeListMgr::GetHouse(const SHomeAddr& kAddr, SHouseInfo& kOut) const {
  const auto kHouse = m_kHouses.find(kAddr);
  if (kHouse == m_kHouses.end()) return false;
  kOut = kHouse->second;
  return true;
}

std::set<int16_t> QdHomeListMgr::TownsWithHouses() const {
  std::set<int16_t> kTowns;
  for (const auto& kEntry : m_kHouses) kTowns.insert(kEntry.second.town);
  return kTowns;
}

// Compares the town in the house record, not the one in the address. It only adds to kOut, so a
// caller that wants just this town passes an empty map.
void QdHomeListMgr::GetTownHouses(int16_t sTown, CONT_HOUSE& kOut) const {
  for (const auto& [kAddr, kHouse] : m_kHouses) {
    if (kHouse.town == sTown) kOut.emplace(kAddr, kHouse);
  }
}

namespace {

// The rows of the pager's current page, in the list's order.
template <typename List, typename Take>
void TakePage(const List& kList, const QdPageControl& kPager, Take&& take) {
  // Pages count from 0. With 40 rows and 15 a page, page 2 starts at row 30 and yields the last
  // 10; page 3 would start at 45 and yields nothing.
  const size_t uiFirst = static_cast<size_t>(kPager.GetCurrentPage()) * kPager.GetItemsPerPage();
  if (uiFirst >= kList.size()) return;
  auto kRow = std::next(kList.begin(), static_cast<std::ptrdiff_t>(uiFirst));
  for (int32_t i = 0; i < kPager.GetItemsPerPage() && kRow != kList.end(); ++i, ++kRow) take(*kRow);
}

}  // namespace

void QdHomeListMgr::GetTownBoardPage(CONT_HOUSE& kOut) const {
  TakePage(m_kTownBoard, m_kTownBoardPager, [&kOut](const auto& kRow) { kOut.insert(kRow); });
}

void QdHomeListMgr::GetSideJobPage(CONT_SIDE_JOB_ROW& kOut) const {
  TakePage(m_kSideJobRows, m_kSideJobPager, [&kOut](const SSideJobBoardRow& kRow) { kOut.push_back(kRow); });
}

bool QdHomeListMgr::GetInvitationPage(std::list<SHomeInvitation>& kOut) const {
  // False means there are no letters at all; a page past the end still returns true and adds
  // nothing.
  if (m_kLetters.empty()) return false;
  TakePage(m_kLetters, m_kLetterPager, [&kOut](const SHomeInvitation& kRow) { kOut.push_back(kRow); });
  return true;
}

bool QdHomeListMgr::GetVisitors(std::list<SHomeVisitor>& kOut) const {
  kOut = m_kVisitors;
  return !m_kVisitors.empty();
}

bool QdHomeListMgr::DeleteVisitor(const Kt::GUID& kVisitor) {
  for (auto kEntry = m_kVisitors.begin(); kEntry != m_kVisitors.end(); ++kEntry) {
    if (kEntry->visitorGuid != kVisitor) continue;
    // Erasing invalidates the iterator, so the loop has to end here.
    m_kVisitors.erase(kEntry);
    return true;
  }
  return false;
}

bool QdHomeListMgr::AddTestHouse(const SHomeAddr& kAddr) {
  SHouseInfo kHouse;
  // The town filters read the record's town, so it has to match the address for the house to show
  // up under its town.
  kHouse.town = static_cast<int16_t>(kAddr.Town);
  kHouse.house = static_cast<int32_t>(kAddr.House);
  kHouse.housePrice = Kt::RandomInRange(1, 1000);
  kHouse.level = 0;
  kHouse.levelBound = Kt::RandomInRange(0, 30);
  kHouse.ownerName = L"TEST";
  m_kHouses.emplace(kAddr, std::move(kHouse));
  ResetTownBoardFilter();
  ResetSideJobFilter();
  RebuildSideJobBoard();
  RebuildTownBoard();
  return true;
}
