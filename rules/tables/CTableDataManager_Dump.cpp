#include <cstdint>
#include <string>
#include <vector>

#include "base/files/EncodedFile.h"
#include "base/files/PathUtil.h"
#include "base/memory/CAutoLock.h"
#include "base/text/TextConvert.h"
#include "platform/win32/File.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DumpOrder.h"
#include "rules/tables/TableLog.h"

namespace {

const wchar_t kMainDumpName[] = L"TB.BIN";
const wchar_t kSecondDumpName[] = L"TB2.BIN";

void LogLoadFailure(const std::wstring& message) {
  tablelog::Post(tablelog::kInfoLog, 1, "CTableDataManager::LoadDump", __LINE__, message);
}

// Decodes a dump file into the stream; an absent, damaged or empty file is
// refused.
bool ReadDumpFile(const std::wstring& path, Kt::Stream& stream) {
  std::vector<uint8_t> content;
  if (!Kt::ReadEncodedFile(path, content)) {
    LogLoadFailure(path + L" cannot be read: missing, unreadable or failing its check");
    return false;
  }
  stream.Data().swap(content);
  stream.PosAdjust();
  if (stream.RemainSize() == 0) {
    LogLoadFailure(path + L" holds no tables");
    return false;
  }
  return true;
}

// Reads the tables one after the other; each must read whole (a table that
// does not is refused here, though the reader kept what it read), and nothing
// may follow the last, or the file does not hold what the tables say.
bool PopDumpTables(const std::wstring& path, Kt::Stream& stream, const int* slots, int count, DefTables& tables) {
  for (int i = 0; i < count; ++i) {
    if (!TableOpsOf(slots[i]).pop(tables.Slot(slots[i]), stream)) {
      LogLoadFailure(path + L": table " + std::to_wstring(i + 1) + L" of " + std::to_wstring(count) +
                     L" is cut short or damaged at byte " + std::to_wstring(stream.RdPos()));
      return false;
    }
  }
  if (stream.RemainSize() != 0) {
    LogLoadFailure(path + L": " + std::to_wstring(stream.RemainSize()) + L" bytes follow the last table");
    return false;
  }
  return true;
}

bool LoadDumpFile(const std::wstring& path, const int* slots, int count, DefTables& tables) {
  Kt::Stream stream;
  return ReadDumpFile(path, stream) && PopDumpTables(path, stream, slots, count, tables);
}

}  // namespace

bool CTableDataManager::LoadDump(const std::wstring& folder) {
  Kt::CAutoLock lock(m_kLock, true);
  const int second = SecondDumpSlot();
  if (!LoadDumpFile(folder + kMainDumpName, MainDumpSlots().data(), kMainDumpTableCount, m_tables) ||
      !LoadDumpFile(folder + kSecondDumpName, &second, 1, m_tables)) {
    return false;
  }
  RebuildAchievementIndexes();
  m_bLoaded = true;
  return true;
}

void CTableDataManager::RebuildAchievementIndexes() {
  auto& bySaveIdx = Mutable<tablepos::kDefAchievementsSaveIdx>();
  auto& groups = Mutable<tablepos::kDefAchievementsGroup>();
  bySaveIdx.clear();
  groups.clear();
  for (const auto& [number, achievement] : Table<tablepos::kDefAchievements>()) {
    const int32_t group = achievement.m0[6];
    const int32_t saveIdx = achievement.m0[7];
    bySaveIdx.emplace(tagTBL_KEY<int>(saveIdx), achievement);
    tagTblDefTable106 pair;
    pair.value[0] = group;
    pair.value[1] = saveIdx;
    groups.emplace(tagTBL_KEY<int>(group), pair);
  }
}

namespace {

const wchar_t kDefStringsExportName[] = L"DefStrings.xls";

void LogDump(int line, const std::wstring& message) {
  tablelog::Post(tablelog::kInfoLog, 7, "CTableDataManager::Dump", line, message);
}

bool WriteDumpFile(const std::wstring& path, const Kt::Stream& stream) {
  return Kt::WriteEncodedFile(path, stream.Data().data(), stream.WrPos());
}

}  // namespace

bool CTableDataManager::Dump(const std::wstring& folder) const {
  LogDump(__LINE__, L"Begin ---");
  Kt::CAutoLock lock(m_kLock, false);
  Kt::Stream main;
  for (int slot : MainDumpSlots()) TableOpsOf(slot).push(m_tables.Slot(slot), main);
  Kt::MakeFolders(folder);
  if (!WriteDumpFile(folder + kMainDumpName, main)) return false;

  Kt::Stream second;
  TableOpsOf(SecondDumpSlot()).push(m_tables.Slot(SecondDumpSlot()), second);
  if (!WriteDumpFile(folder + kSecondDumpName, second)) return false;

  ExportDefStrings(folder + kDefStringsExportName);
  LogDump(__LINE__, L"Ended ---");
  return true;
}

void CTableDataManager::ExportDefStrings(const std::wstring& path) const {
  win32::File file;
  if (file.Open(path, win32::FileAccess::Write, win32::FileCreation::CreateAlways) != 0) return;
  for (const auto& [number, strings] : Table<tablepos::kDefStrings>()) {
    const std::string line =
        MB(std::to_wstring(number.key) + L"\t" + strings.text + L"\t" + strings.f3 + L"\tMemo\r\n");
    file.Write(line.data(), line.size());
  }
}
