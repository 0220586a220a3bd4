#include "rules/tables/LoadTBData.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/SDefTableSet.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/TableLog.h"

namespace {

constexpr int kProgressChannel = 12;

bool PrepareXml(const TableDataSeams& seams, const std::wstring& path, int tag) {
  return seams.prepareXmlDocument && seams.prepareXmlDocument(MB(path), tag);
}

void BuildDefinitions(const CTableDataManager& manager, const TableDataSeams& seams) {
  if (seams.collectDataCheckMessages) seams.collectDataCheckMessages(false);
  SDefTableSet set;
  manager.GetDefTableSet(set, kStartUpUpdateType);
  if (seams.updateDefinitions && !seams.updateDefinitions(set, kStartUpUpdateType)) {
    tablelog::PostAssert(1, "LoadTBData", __LINE__, L"Table Build failed");
  }
  NiLogger(kProgressChannel, "LoadTBData - Build End\n");
}

}  // namespace

bool LoadTBData(const std::wstring& folder) {
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  const TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  const bool loaded = manager.LoadDump(folder);
  NiLogger(kProgressChannel, "LoadTBData - Load Dump End\n");
  if (loaded) BuildDefinitions(manager, seams);
  if (seams.rebuildSubPlayerIndex) seams.rebuildSubPlayerIndex();
  return loaded && LoadTBDataResources();
}

bool LoadTBDataResources() {
  const CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  const TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  NiLogger(kProgressChannel, "LoadTBData - Icon Rsc Load Start\n");
  if (seams.installResourceVariants) seams.installResourceVariants();

  // The first sum is the cost of reading the clock, the second that of
  // queueing the files.
  float clockTime = 0.0f;
  float queueTime = 0.0f;
  int count = 0;
  for (const auto& [number, resource] : manager.Table<tablepos::kDefRes>()) {
    const float before = NiSystemSeconds();
    const float start = NiSystemSeconds();
    clockTime += start - before;
    PrepareXml(seams, resource.xmlPath, 0);
    queueTime += NiSystemSeconds() - start;
    ++count;
  }
  NiLogger(kProgressChannel, "AddIconRsc %f, %f time %d count \n", clockTime, queueTime, count);
  NiLogger(kProgressChannel, "LoadTBData - Icon Rsc Load End\n");

  // Quests whose check value is -1 or 99 have no file of their own.
  const auto& rewards = manager.Table<tablepos::kDefQuestReward>();
  float questTime = 0.0f;
  for (const auto& [number, reward] : rewards) {
    const int32_t check = reward.f4[1];
    if (check == -1 || check == 99) continue;
    const float start = NiSystemSeconds();
    PrepareXml(seams, reward.f3, 1);
    questTime += NiSystemSeconds() - start;
  }
  NiLogger(kProgressChannel, "QuestXML Load %f time %d count \n", questTime, static_cast<int>(rewards.size()));
  NiLogger(kProgressChannel, "LoadTBData - QuestXML Load End\n");
  return true;
}
