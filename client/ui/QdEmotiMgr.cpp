#include "client/ui/QdEmotiMgr.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/SplitByString.h"
#include "base/text/TextConvert.h"
#include "client/actor/IActor.h"

namespace {

std::wstring WideAttribute(const TiXmlElement& kElement, const char* pcName) {
  const char* pcValue = kElement.Attribute(pcName);
  return pcValue ? UNI(pcValue) : std::wstring();
}

}  // namespace

QdEmotiMgr& QdEmotiMgr::Instance() { return Kt::TSingleton<QdEmotiMgr>::Instance(); }

bool QdEmotiMgr::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkRoot = pkNode->ToElement();
    if (!pkRoot || std::strcmp(pkRoot->Value(), "LINE_COMMAND") != 0) continue;
    for (const TiXmlElement* pkGroup = pkRoot->FirstChildElement(); pkGroup; pkGroup = pkGroup->NextSiblingElement()) {
      if (std::strcmp(pkGroup->Value(), "EMOTION_KEYWORD") == 0) {
        ParseEmotions(*pkGroup);
      } else if (std::strcmp(pkGroup->Value(), "BALLOON_KEYWARD") != 0) {
        return false;
      }
    }
  }
  return true;
}

void QdEmotiMgr::ParseEmotions(const TiXmlElement& kGroup) {
  for (const TiXmlElement* pkItem = kGroup.FirstChildElement("EMOTION"); pkItem;
       pkItem = pkItem->NextSiblingElement("EMOTION")) {
    tagEmotion kEmotion;
    for (const TiXmlAttribute* pkAttr = pkItem->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
      const std::string kName = pkAttr->Name();
      if (kName == "ID") {
        kEmotion.m_iID = std::atoi(pkAttr->Value());
      } else if (kName == "ACTION_NAME") {
        kEmotion.m_kActionName = UNI(pkAttr->Value());
      } else if (kName == "INPUT") {
        SplitByString(UNI(pkAttr->Value()), L",", kEmotion.m_kInputList);
      } else if (kName == "ICON_PATH") {
        kEmotion.m_kIconPath = UNI(pkAttr->Value());
      }
    }
    for (const TiXmlElement* pkParam = pkItem->FirstChildElement(); pkParam; pkParam = pkParam->NextSiblingElement()) {
      kEmotion.m_kParamMap.emplace(WideAttribute(*pkParam, "KEY"), WideAttribute(*pkParam, "VALUE"));
    }
    m_kEmotionMap.emplace(kEmotion.m_iID, kEmotion);
  }
}

const QdEmotiMgr::tagEmotion& QdEmotiMgr::GetEmotion(int32_t iID) const {
  static const tagEmotion s_kEmpty;
  const auto kFound = m_kEmotionMap.find(iID);
  return kFound == m_kEmotionMap.end() ? s_kEmpty : kFound->second;
}

void QdEmotiMgr::Perform(IActor& kActor, int32_t iID) const {
  const tagEmotion& kEmotion = GetEmotion(iID);
  if (kEmotion.IsEmpty()) return;
  for (const auto& [kKey, kValue] : kEmotion.m_kParamMap) kActor.SetParam(MB(kKey), MB(kValue));
  kActor.ReserveTransitAction(MB(kEmotion.m_kActionName));
}
