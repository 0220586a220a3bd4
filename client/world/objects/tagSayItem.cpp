#include "client/world/objects/tagSayItem.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

namespace {

int32_t SayType(const char* text) {
  static const char* const kNames[] = {"IDLE", "CLICK", "TALK", "WARNING", "TEXT_DIALOGS"};
  for (int32_t i = 0; i < 5; ++i) {
    if (text != nullptr && std::strcmp(text, kNames[i]) == 0) return i + 1;
  }
  return 0;
}

std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

std::vector<int32_t> QuestList(const char* text) {
  std::vector<int32_t> quests;
  for (const std::string& piece : xmlvalue::SplitPieces(TextOrEmpty(text), "/")) quests.push_back(AtoiString(piece));
  return quests;
}

}  // namespace

bool tagSayItem::ParseXml(const TiXmlElement* element) {
  if (element == nullptr) return false;
  iType = SayType(element->Attribute("TYPE"));
  if (iType == 0) {
    client::AssertLine("tagSayItem::ParseXml", __LINE__, "NULL");
    return false;
  }
  iTextNo = SafeAtoi(element->Attribute("TTW"));
  iMinLevel = SafeAtoi(element->Attribute("MIN_LEVEL"));
  iMaxLevel = SafeAtoi(element->Attribute("MAX_LEVEL"));
  fUpTime = xmlvalue::ToFloat(element->Attribute("UPTIME"));
  fDelay = xmlvalue::ToFloat(element->Attribute("DELAY"));
  kAction = TextOrEmpty(element->Attribute("ACTION"));
  kSound = TextOrEmpty(element->Attribute("SOUND"));
  kFace = TextOrEmpty(element->Attribute("FACE"));
  iFaceAni = SafeAtoi(element->Attribute("FACE_ANI"));
  kCompleteQuests = QuestList(element->Attribute("COMPLETE_QUEST"));
  kNotCompleteQuests = QuestList(element->Attribute("NOT_COMPLETE_QUEST"));
  const std::vector<std::string> camera = xmlvalue::SplitPieces(TextOrEmpty(element->Attribute("CAM_POS")), "/");
  if (camera.size() == 3) {
    kCamPos = NiPoint3(xmlvalue::ToFloat(camera[0].c_str()), xmlvalue::ToFloat(camera[1].c_str()),
                       xmlvalue::ToFloat(camera[2].c_str()));
  }
  return true;
}

bool tagSayItem::operator==(const tagSayItem& other) const {
  return iType == other.iType && fDelay == other.fDelay && fUpTime == other.fUpTime && iTextNo == other.iTextNo &&
         kAction == other.kAction && kSound == other.kSound && kFace == other.kFace && iFaceAni == other.iFaceAni &&
         iMinLevel == other.iMinLevel && iMaxLevel == other.iMaxLevel;
}
