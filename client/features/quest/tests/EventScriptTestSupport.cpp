/*
 * Gives quest tests a throwaway client folder, a record of the message boxes shown, and quest
 * definitions in the program's own singletons. An EventFolder enters its "run" folder and hooks
 * the message boxes when built, then undoes both when destroyed, so folder and hook hold exactly
 * for its lifetime. The working directory, the hook and the list of boxes belong to the whole
 * process, so nested or parallel folders would disturb each other. LoadTestQuests fills the table
 * manager first and then parses each quest's XML into the quest manager.
 */
#include "client/features/quest/tests/EventScriptTestSupport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "client/app/QdClientSwitches.h"
#include "base/memory/TSingleton.h"
#include "client/features/quest/EventScriptCache.h"
#include "client/features/quest/QdQuestMan.h"
#include "rules/tables/tests/TableSlotsUtil.h"

#include <tinyxml.h>

namespace questtest {

namespace {

int RecordShownBox(const char* pcText, const char* pcCaption, unsigned int) {
  ShownBoxes().push_back(std::string(pcCaption) + ": " + pcText);
  return 0;
}

}  // namespace

std::vector<std::string>& ShownBoxes() {
  static std::vector<std::string> s_kBoxes;
  return s_kBoxes;
}

EventFolder::EventFolder() {
  vtest::WriteFile(m_kDir / "run/.keep", "");
  vtest::WriteFile(m_kDir / "XML/EventScript/.keep", "");
  char acCwd[4096] = {};
  // The old directory is read before the change, and the short circuit skips the change if that
  // read fails.
  if (::getcwd(acCwd, sizeof acCwd) == nullptr || ::chdir((m_kDir / "run").c_str()) != 0)
    throw std::runtime_error("cannot enter the client folder");
  m_kSaved = acCwd;
  ShownBoxes().clear();
  m_pfnOldHook = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&RecordShownBox);
}

EventFolder::~EventFolder() {
  ClearEventScriptData();
  ClientSwitches().bUsePack = false;
  NiSetMessageBoxHook(m_pfnOldHook);
  // The destructor body runs before m_kDir is destroyed, so the process has left the folder by
  // then.
  EXPECT_EQ(::chdir(m_kSaved.c_str()), 0);
}

void EventFolder::WriteEventXml(int iEventNo, const std::string& kBody) {
  vtest::WriteFile(XmlFile("EventScript/Event" + std::to_string(iEventNo) + ".XML"), kBody);
}

void EventFolder::WriteEventBin(int iEventNo, const std::string& kBytes) {
  vtest::WriteFile(XmlFile("EventScript/Event" + std::to_string(iEventNo) + ".BIN"), kBytes);
}

std::string EventFolder::ReadEventBin(int iEventNo) const {
  return vtest::ReadFile(XmlFile("EventScript/Event" + std::to_string(iEventNo) + ".BIN"));
}

void LoadTestQuests(const std::vector<std::pair<int32_t, int32_t>>& kTypes,
                    const std::map<int32_t, std::string>& kBodies, const std::function<void(tagTblDefQuestReward&)>& fnRow) {
  DefTables kSlots;
  for (const auto& [iQuestNo, iType] : kTypes) {
    tagTblDefQuestReward kRow;
    kRow.f2 = iQuestNo;
    kRow.f4[1] = iType;
    kRow.f25[2] = TestQuestTitle(iQuestNo);
    if (fnRow) fnRow(kRow);
    tabletest::At<tablepos::kDefQuestReward>(kSlots).emplace(tagTBL_KEY<int>(iQuestNo), kRow);
  }
  // A failed fill ends only this function: no quest is parsed, and the calling test runs on with
  // the failure recorded.
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kSlots));
  for (const auto& [iQuestNo, iType] : kTypes) {
    if (iType == 99) continue;
    TiXmlDocument kXml;
    const auto kBody = kBodies.find(iQuestNo);
    // A quest without a body is parsed with its ID alone.
    const std::string kRest = kBody != kBodies.end() ? kBody->second : std::string();
    kXml.Parse(("<QUEST><ID>" + std::to_string(iQuestNo) + "</ID>" + kRest + "</QUEST>").c_str());
    QdQuestMan::Instance().ParseXml(kXml.RootElement());
  }
}

void ClearTestQuestTable() { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

void EventFolder::SetFileTime(const std::string& kPath, long lSeconds) {
  const timespec akTimes[2] = {{lSeconds, 0}, {lSeconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, kPath.c_str(), akTimes, 0), 0) << kPath;
}

}  // namespace questtest
