/*
 * Turns an actor's health percentage into model changes described in XML. Parsing fills a list of
 * conditions in document order, and Update searches it whenever the health value has changed. A
 * newly met condition goes to Apply, which either swaps the model on the spot or reserves an
 * action that carries the details as parameters. The last health value and the last condition
 * applied are remembered, so repeated calls to Update cost little and do not repeat a change.
 */
#include "client/actor/QdActorAppearanceMan.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "rules/skills/TextFunctions.h"

// The actor is held by plain pointer and is not owned, so it must outlive this object. Update
// tolerates null.
QdActorAppearanceMan::QdActorAppearanceMan(IActionActor* actor) : m_pkActor(actor) {}

bool QdActorAppearanceMan::ParseXml(const TiXmlElement* element) {
  if (element == nullptr) {
    client::AssertLine("QdActorAppearanceMan::ParseXml", __LINE__, "pkElement");
    return false;
  }
  // Conditions may stand inside a container or directly among the siblings; both forms end up in
  // the same list.
  for (; element != nullptr; element = element->NextSiblingElement()) {
    if (xmlvalue::SameNoCase(element->Value(), "APPEARANCE_CHANGE")) {
      // A container: its conditions, one level down.
      for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
           child = child->NextSiblingElement()) {
        ParseCondition(*child);
      }
    } else {
      ParseCondition(*element);
    }
  }
  return true;
}

// Elements with other names are ignored. A bound that is not given stays 0, and an unknown
// attribute is reported but does not drop the condition.
void QdActorAppearanceMan::ParseCondition(const TiXmlElement& element) {
  if (!xmlvalue::SameNoCase(element.Value(), "CONDITION")) return;
  SCondition condition;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    if (std::strcmp(attribute->Name(), "HP_MIN") == 0) {
      condition.iHPMin = SafeAtoi(attribute->Value());
    } else if (std::strcmp(attribute->Name(), "HP_MAX") == 0) {
      condition.iHPMax = SafeAtoi(attribute->Value());
    } else {
      client::AssertLine("QdActorAppearanceMan::ParseXml", __LINE__, "!\"Unknown Attributes!\"");
    }
  }
  if (element.FirstChildElement() != nullptr) ParseChangeInfo(element.FirstChildElement(), condition);
  m_kConditions.push_back(std::move(condition));
}

// The particle's node and its position exclude each other: both set iAttachMode, so whichever
// attribute comes later in the element decides.
bool QdActorAppearanceMan::ParseChangeInfo(const TiXmlElement* element, SCondition& condition) {
  for (; element != nullptr; element = element->NextSiblingElement()) {
    if (!xmlvalue::SameNoCase(element->Value(), "CHANGE_ITEM")) continue;
    SChangeItem item;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
      const char* name = attribute->Name();
      const char* value = attribute->Value();
      if (std::strcmp(name, "TYPE") == 0) {
        if (xmlvalue::SameNoCase(value, "KFM")) item.iType = TYPE_KFM;
      } else if (std::strcmp(name, "KFMPATH") == 0) {
        item.kKFMPath = value;
      } else if (std::strcmp(name, "PARTICLE_ID") == 0) {
        item.kParticleID = value;
      } else if (std::strcmp(name, "PARTICLE_ATTACH_TARGET_NODE") == 0) {
        item.kAttachNode = value;
        item.iAttachMode = ATTACH_NODE;
      } else if (std::strcmp(name, "PARTICLE_ATTACH_POS") == 0) {
        float values[3] = {0.0f, 0.0f, 0.0f};
        xmlvalue::ScanFloats(value, values, 3);
        item.kAttachPosition = NiPoint3(values[0], values[1], values[2]);
        item.iAttachMode = ATTACH_POSITION;
      } else {
        client::AssertLine("QdActorAppearanceMan::ParseChangeInfo", __LINE__, "!\"Unknown Attributes!\"");
      }
    }
    // KFM is the one TYPE that sets iType; an item with a missing or different type still holds 0
    // and is dropped.
    if (item.iType != 0) condition.kChanges.push_back(std::move(item));
  }
  return true;
}

void QdActorAppearanceMan::Update(bool immediate) {
  const IActionPilot* pilot = m_pkActor != nullptr ? m_pkActor->GetPilot() : nullptr;
  if (pilot == nullptr) return;
  const int32_t hp = pilot->GetAbil(101);
  if (hp == m_iLastHP) return;
  const int32_t maxHP = pilot->GetAbil(7003);
  // Returns without recording the health value, so the next call tries again once a maximum is
  // known.
  if (maxHP == 0) return;
  // The fraction is cut off: 299 of 1000 gives 29, and 5 of 1000 gives 0. As the lower bound is
  // exclusive, a condition with HP_MIN 0 does not match that 0.
  const int32_t percent = static_cast<int32_t>(static_cast<float>(hp) / static_cast<float>(maxHP) * 100.0f);
  for (size_t i = 0; i < m_kConditions.size(); ++i) {
    const SCondition& condition = m_kConditions[i];
    if (!(condition.iHPMin < percent && percent <= condition.iHPMax)) continue;
    // The condition applied last ends the search. Leaving its range does not clear
    // m_iLastCondition, so going from 20 to 50 percent and back applies nothing new if no
    // condition covers 50.
    if (static_cast<int32_t>(i) == m_iLastCondition) break;
    Apply(condition, immediate);
    m_iLastCondition = static_cast<int32_t>(i);
  }
  m_iLastHP = hp;
}

// Relies on Update having found a pilot, which proves that m_pkActor is not null.
void QdActorAppearanceMan::Apply(const SCondition& condition, bool immediate) {
  for (const SChangeItem& item : condition.kChanges) {
    if (item.iType != TYPE_KFM) continue;
    if (immediate) {
      m_pkActor->ChangeKFM(item.kKFMPath, true);
      if (const QdAction* current = m_pkActor->GetAction()) {
        // Read before CancelAction, so nothing is needed from the cancelled action when the same
        // number is reserved again to run on the new model.
        const int32_t actionNo = current->GetActionNo();
        m_pkActor->CancelAction(actionNo, current->GetActionInstanceID(), "a_idle", false);
        m_pkActor->ReserveTransitActionByActionNo(actionNo, 0);
      } else {
        m_pkActor->ReserveTransitAction("a_idle", 0);
      }
      continue;
    }
    // The parameter numbers are a contract with the action: 0 path, 1 attach mode, 2 particle, 3
    // node, 4 position. Without a particle, 2 to 4 stay unset, and just one of 3 and 4 is filled,
    // according to the mode.
    QdAction* change = m_pkActor->ReserveTransitAction("a_AppearanceChange", 0);
    if (change == nullptr) continue;
    change->SetParam(0, item.kKFMPath.c_str());
    change->SetParamInt(1, item.iAttachMode);
    if (item.kParticleID.empty()) continue;
    change->SetParam(2, item.kParticleID.c_str());
    if (item.iAttachMode == ATTACH_NODE) change->SetParam(3, item.kAttachNode.c_str());
    if (item.iAttachMode == ATTACH_POSITION) change->SetParamAsPoint(4, item.kAttachPosition);
  }
}

// The conditions are copied, but the remembered health and condition start at -1, so the clone's
// first Update judges its own actor afresh.
std::unique_ptr<QdActorAppearanceMan> QdActorAppearanceMan::Clone(IActionActor* actor) const {
  auto clone = std::make_unique<QdActorAppearanceMan>(actor);
  clone->m_kConditions = m_kConditions;
  return clone;
}
