/*
 * Runs start-up loading through the shared table manager and a set of optional hooks, each tested
 * before it is called. The dump is read first, because the definition update, the PvP schedules
 * and the XML queueing all take their rows from the manager it fills. Progress lines mark the
 * stages in the log.
 */
#include "rules/tables/LoadTBData.h"

#include <cstdio>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PvPScheduleTables.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/TableLog.h"

namespace {

constexpr int kProgressChannel = 12;

void Progress(const TableDataSeams& seams, const std::string& line) {
  if (seams.engineLog) seams.engineLog(kProgressChannel, line);
}

// Without a clock hook each reading is 0, so the logged times are 0 while the queueing runs as
// usual.
float Seconds(const TableDataSeams& seams) { return seams.engineSeconds ? seams.engineSeconds() : 0.0f; }

template <typename... Args>
std::string Line(const char* format, Args... args) {
  char line[256];
  // snprintf cuts the text at 255 characters and ends it with a null; the arguments must match the
  // format's types.
  std::snprintf(line, sizeof(line), format, args...);
  return line;
}

bool PrepareXml(const TableDataSeams& seams, const std::wstring& path, int tag) {
  return seams.prepareXmlDocument && seams.prepareXmlDocument(MB(path), tag);
}

void BuildDefinitions(const CTableDataManager& manager, const TableDataSeams& seams) {
  if (seams.collectDataCheckMessages) seams.collectDataCheckMessages(false);
  SDefTableSet set;
  manager.GetDefTableSet(set, kStartUpUpdateType);
  // A missing update hook counts as built, so the failure is logged only when a hook ran and
  // returned false.
  const bool built = !seams.updateDefinitions || seams.updateDefinitions(set, kStartUpUpdateType);
  if (!built) tablelog::PostAssert(1, "LoadTBData", __LINE__, L"Table Build failed");
  Progress(seams, "LoadTBData - Build End\n");
}

}  // namespace

bool LoadTBData(const std::wstring& folder) {
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  const TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  const bool loaded = manager.LoadDump(folder);
  Progress(seams, "LoadTBData - Load Dump End\n");
  // A failed build is logged and start-up goes on; only a dump that cannot
  // be read stops it.
  if (loaded) BuildDefinitions(manager, seams);
  if (loaded) Kt::TSingleton<PvPScheduleTables>::Instance().LoadFrom(manager);
  // This runs even when the dump could not be read.
  if (seams.rebuildJumpingEvents) seams.rebuildJumpingEvents();
  // The && skips the resource stage after a failed dump, so no file is queued from tables that did
  // not load.
  return loaded && LoadTBDataResources();
}

bool LoadTBDataResources() {
  const CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  const TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  Progress(seams, "LoadTBData - Icon Rsc Load Start\n");
  if (seams.installResourceVariants) seams.installResourceVariants();

  // The first sum is the cost of reading the clock, the second that of
  // queueing the files.
  float clockTime = 0.0f;
  float queueTime = 0.0f;
  int count = 0;
  for (const auto& [number, resource] : manager.Table<tablepos::kDefRes>()) {
    const float before = Seconds(seams);
    const float start = Seconds(seams);
    clockTime += start - before;
    // The result is dropped on purpose of the loop's flow: a refused document does not stop the
    // rest, and count still rises for it.
    PrepareXml(seams, resource.xmlPath, 0);
    queueTime += Seconds(seams) - start;
    ++count;
  }
  Progress(seams, Line("AddIconRsc %f, %f time %d count \n", clockTime, queueTime, count));
  Progress(seams, "LoadTBData - Icon Rsc Load End\n");

  // Quests whose check value is -1 or 99 have no file of their own.
  const auto& rewards = manager.Table<tablepos::kDefQuestReward>();
  float questTime = 0.0f;
  for (const auto& [number, reward] : rewards) {
    const int32_t check = reward.f4[1];
    if (check == -1 || check == 99) continue;
    const float start = Seconds(seams);
    PrepareXml(seams, reward.f3, 1);
    questTime += Seconds(seams) - start;
  }
  Progress(seams, Line("QuestXML Load %f time %d count \n", questTime, static_cast<int>(rewards.size())));
  Progress(seams, "LoadTBData - QuestXML Load End\n");
  return true;
}
