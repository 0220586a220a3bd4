// Quest and mission definitions (XML): the text parsed through the
// project's XML guard, its root read as a quest and as a mission. No table
// rows are loaded; the errors reported are dropped.
#include <tinyxml.h>

#include <string>

#include "base/files/XmlText.h"
#include "fuzz/FuzzTarget.h"
#include "rules/quest/QdMissionInfo.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"

namespace {

void DropQuestError(const QdQuestInfoVerifyUtil::SQuestInfoError*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QdQuestInfoVerifyUtil::SetErrorHook(&DropQuestError);
  TiXmlDocument kDocument;
  if (!Kt::ParseXmlText(std::string(reinterpret_cast<const char*>(data), size), kDocument)) return 0;
  QdQuestInfo kQuest;
  kQuest.m_kSourceName = "fuzz.xml";
  kQuest.ParseXml(kDocument.RootElement());
  QdMissionInfo kMission;
  kMission.ParseXml(kDocument.RootElement());
  return 0;
}
