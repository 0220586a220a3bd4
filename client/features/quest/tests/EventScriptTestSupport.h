#pragma once
// A client folder beside an XML folder with its event-script folder, the
// client folder the working one while a test runs, and the message boxes
// shown meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/NiMessageBox.h"
#include "rules/tables/WorldRecords.h"
#include "testing/TempDir.h"

namespace questtest {

class EventFolder {
 public:
  EventFolder();
  ~EventFolder();
  EventFolder(const EventFolder&) = delete;
  EventFolder& operator=(const EventFolder&) = delete;

  // The path of a name in the XML folder.
  std::string XmlFile(const std::string& kName) const { return m_kDir / ("XML/" + kName); }
  void WriteEventXml(int iEventNo, const std::string& kBody);
  void WriteEventBin(int iEventNo, const std::string& kBytes);
  std::string ReadEventBin(int iEventNo) const;
  // Sets a file's last-write time, in seconds.
  static void SetFileTime(const std::string& kPath, long lSeconds);

  vtest::TempDir m_kDir;

 private:
  std::string m_kSaved;
  NiMessageBoxFunction m_pfnOldHook = nullptr;
};

class EventFolderTest : public ::testing::Test, public EventFolder {};

// Quest definition rows of the types, and the quests parsed into the
// program's quest manager; a type of 99 names no file and is not parsed. A
// body given for a quest follows its ID in its XML. Each quest's title is
// the text TestQuestTitle of its number; a row hook given fills in the rest
// of each row.
constexpr int32_t TestQuestTitle(int32_t iQuestNo) { return 800000 + iQuestNo; }
void LoadTestQuests(const std::vector<std::pair<int32_t, int32_t>>& kTypes,
                    const std::map<int32_t, std::string>& kBodies = {},
                    const std::function<void(tagTblDefQuestReward&)>& fnRow = {});
void ClearTestQuestTable();


// Every box as "caption: text", since the last test began.
std::vector<std::string>& ShownBoxes();

}  // namespace questtest
