/*
 * Reads world action definitions from XML and keeps the list of running actions. ParseXml fills
 * the definitions, which the script and duration lookups then search by id.
 * CreateNewWorldActionObject adds an action without calling its OnEnter, and Update drives each
 * one until its OnUpdate returns false. A running action holds only its id and asks back here for
 * its script, so the definitions must be read before its first update.
 */
#include "client/world/QdWorldActionMan.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/ClientServices.h"
#include "engine/system/NiLogger.h"
#include "rules/skills/TextFunctions.h"

// Walks the node and its following siblings, calling itself for the children of a setting element.
// Nodes that are not elements, such as XML comments, are skipped, and so are elements of other
// names.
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
      // The member defaults stand for missing attributes, so an element without DURATION gets 0.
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

// Searches from the front, so the earlier of two definitions with one id wins. The pointer goes
// into the vector and does not outlive the next parse.
const QdWorldActionMan::SDefinition* QdWorldActionMan::Find(int32_t iID) const {
  for (const SDefinition& kDefinition : m_kDefinitions) {
    if (kDefinition.iID == iID) return &kDefinition;
  }
  return nullptr;
}

void QdWorldActionMan::ReportUnknown() {
  client::MessageBox("GetWorldActionScript() Error", "Not Exist WorldActionID");
}

std::string QdWorldActionMan::GetWorldActionScript(int32_t iID) {
  const SDefinition* pkDefinition = Find(iID);
  if (pkDefinition == nullptr) {
    ReportUnknown();
    return std::string();
  }
  return pkDefinition->kScript;
}

int32_t QdWorldActionMan::GetWorldActionDuration(int32_t iID) {
  const SDefinition* pkDefinition = Find(iID);
  if (pkDefinition == nullptr) {
    ReportUnknown();
    return 0;
  }
  return pkDefinition->iDuration;
}

// The list owns the action; the caller's pointer dangles once Update erases it.
QdWorldActionObject* QdWorldActionMan::CreateNewWorldActionObject(int32_t iID) {
  m_kRunning.push_back(std::make_unique<QdWorldActionObject>(this, iID));
  return m_kRunning.back().get();
}

void QdWorldActionMan::Update(float fAccumTime, float fFrameTime) {
  for (auto kIt = m_kRunning.begin(); kIt != m_kRunning.end();) {
    // OnUpdate takes the two times in the reverse order of this method. An action that a script
    // adds meanwhile goes to the end of the list, which leaves kIt valid, and is reached in this
    // same pass.
    if ((*kIt)->OnUpdate(fFrameTime, fAccumTime)) {
      ++kIt;
      continue;
    }
    (*kIt)->OnLeave();
    // Erasing destroys the action, so OnLeave has to run before it.
    kIt = m_kRunning.erase(kIt);
  }
}
