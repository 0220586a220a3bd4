/*
 * Fills one say item from the attributes of an XML element and compares two items. TYPE is read
 * first: an unknown one sets iType to 0 and ends the read with the other fields untouched. Times
 * and the camera position pass a finite check, and a bad one is reported without failing the item.
 */
#include "client/world/objects/tagSayItem.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

namespace {

// The answer is the position in the list plus one, so the order of the names must match EType:
// "TALK" at index 2 gives 3. Case counts, and null or an unknown name gives 0.
int32_t SayType(const char* text) {
  static const char* const kNames[] = {"IDLE", "CLICK", "TALK", "WARNING", "TEXT_DIALOGS"};
  for (int32_t i = 0; i < 5; ++i) {
    if (text != nullptr && std::strcmp(text, kNames[i]) == 0) return i + 1;
  }
  return 0;
}

// Empty pieces are dropped before the conversion, so "3/7" and "/3//7/" give the same two quests.
std::vector<int32_t> QuestList(const std::string& text) {
  std::vector<int32_t> quests;
  for (const std::string& piece : xmlvalue::SplitPieces(text, "/")) quests.push_back(AtoiString(piece));
  return quests;
}

const char* const kSayParseFunction = "tagSayItem::ParseXml";

// The leading float of the attribute; 0 when it has none or it is not finite.
float SayTime(const TiXmlElement& element, const char* attribute) {
  const char* text = element.Attribute(attribute);
  const float value = xmlvalue::ToFloat(text);
  return xmlvalue::CheckFinite(kSayParseFunction, element, attribute, text, &value, 1) ? value : 0.0f;
}

}  // namespace

bool tagSayItem::ParseXml(const TiXmlElement* element) {
  if (element == nullptr) return false;
  iType = SayType(element->Attribute("TYPE"));
  if (iType == 0) {
    client::AssertLine(kSayParseFunction, __LINE__, "NULL");
    return false;
  }
  iTextNo = SafeAtoi(element->Attribute("TTW"));
  iMinLevel = SafeAtoi(element->Attribute("MIN_LEVEL"));
  iMaxLevel = SafeAtoi(element->Attribute("MAX_LEVEL"));
  fUpTime = SayTime(*element, "UPTIME");
  fDelay = SayTime(*element, "DELAY");
  kAction = xmlvalue::AttributeText(*element, "ACTION");
  kSound = xmlvalue::AttributeText(*element, "SOUND");
  kFace = xmlvalue::AttributeText(*element, "FACE");
  iFaceAni = SafeAtoi(element->Attribute("FACE_ANI"));
  kCompleteQuests = QuestList(xmlvalue::AttributeText(*element, "COMPLETE_QUEST"));
  kNotCompleteQuests = QuestList(xmlvalue::AttributeText(*element, "NOT_COMPLETE_QUEST"));
  const std::string cameraText = xmlvalue::AttributeText(*element, "CAM_POS");
  const std::vector<std::string> camera = xmlvalue::SplitPieces(cameraText, "/");
  // Exactly three pieces are needed: "1/2/3" gives (1, 2, 3), while "1/2" is passed over without a
  // report. In that case, or when a value is not finite, kCamPos keeps what it held, unlike the
  // quest lists, which are replaced on each read.
  if (camera.size() == 3) {
    const float at[3] = {xmlvalue::ToFloat(camera[0].c_str()), xmlvalue::ToFloat(camera[1].c_str()),
                         xmlvalue::ToFloat(camera[2].c_str())};
    if (xmlvalue::CheckFinite(kSayParseFunction, *element, "CAM_POS", cameraText.c_str(), at, 3)) {
      kCamPos = NiPoint3(at[0], at[1], at[2]);
    }
  }
  return true;
}

// The times are compared exactly. SayTime never stores a NaN, so a parsed item equals its own
// copy.
bool tagSayItem::operator==(const tagSayItem& other) const {
  return iType == other.iType && fDelay == other.fDelay && fUpTime == other.fUpTime && iTextNo == other.iTextNo &&
         kAction == other.kAction && kSound == other.kSound && kFace == other.kFace && iFaceAni == other.iFaceAni &&
         iMinLevel == other.iMinLevel && iMaxLevel == other.iMaxLevel;
}
