#include "client/world/QdWorldActionMan.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/TextFunctions.h"

bool QdWorldActionMan::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  for (; pkNode != nullptr; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (pkElement == nullptr) continue;
    if (std::strcmp(pkElement->Value(), "WORLD_ACTION_SETTING") == 0) {
      // Grown as the definitions are read: nothing is written past what was
      // counted.
      m_kDefinitions.clear();
      if (pkElement->FirstChild() != nullptr && !ParseXml(pkElement->FirstChild())) return false;
    } else if (std::strcmp(pkElement->Value(), "WORLD_ACTION") == 0) {
      SDefinition kDefinition;
      for (const TiXmlAttribute* pkAttr = pkElement->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
        if (std::strcmp(pkAttr->Name(), "ID") == 0) {
          kDefinition.iID = SafeAtoi(pkAttr->Value());
        } else if (std::strcmp(pkAttr->Name(), "SCRIPT") == 0) {
          kDefinition.kScript = pkAttr->Value();
        } else if (std::strcmp(pkAttr->Name(), "DURATION") == 0) {
          kDefinition.iDuration = SafeAtoi(pkAttr->Value());
        }
      }
      m_kDefinitions.push_back(kDefinition);
    }
  }
  return true;
}

const QdWorldActionMan::SDefinition* QdWorldActionMan::Find(int32_t iID) const {
  for (const SDefinition& kDefinition : m_kDefinitions) {
    if (kDefinition.iID == iID) return &kDefinition;
  }
  return nullptr;
}

void QdWorldActionMan::ReportUnknown(int32_t iID) {
  if (m_kBoxedIDs.insert(iID).second) {
    client::MessageBox("GetWorldActionScript() Error", "Not Exist WorldActionID");
  } else {
    NiLogger(9, "[QdWorldActionMan] GetWorldActionScript() Error: Not Exist WorldActionID %d\n", iID);
  }
}

std::string QdWorldActionMan::GetWorldActionScript(int32_t iID) {
  const SDefinition* pkDefinition = Find(iID);
  if (pkDefinition == nullptr) {
    ReportUnknown(iID);
    return std::string();
  }
  return pkDefinition->kScript;
}

int32_t QdWorldActionMan::GetWorldActionDuration(int32_t iID) {
  const SDefinition* pkDefinition = Find(iID);
  if (pkDefinition == nullptr) {
    ReportUnknown(iID);
    return 0;
  }
  return pkDefinition->iDuration;
}

std::string QdWorldActionMan::GetWorldActionScriptQuietly(int32_t iID) {
  const SDefinition* pkDefinition = Find(iID);
  if (pkDefinition != nullptr) return pkDefinition->kScript;
  // A box would stop every frame; the log says it once.
  if (m_kReportedIDs.insert(iID).second) NiLogger(9, "[QdWorldActionMan] Not Exist WorldActionID %d\n", iID);
  return std::string();
}

QdWorldActionObject* QdWorldActionMan::CreateNewWorldActionObject(int32_t iID) {
  m_kRunning.push_back(std::make_unique<QdWorldActionObject>(this, iID));
  return m_kRunning.back().get();
}

void QdWorldActionMan::Update(float fAccumTime, float fFrameTime) {
  for (auto kIt = m_kRunning.begin(); kIt != m_kRunning.end();) {
    if ((*kIt)->OnUpdate(fFrameTime, fAccumTime)) {
      ++kIt;
      continue;
    }
    (*kIt)->OnLeave();
    kIt = m_kRunning.erase(kIt);
  }
}
