/*
 * Reads a class's XML definition into input slots, kept apart for mounted and unmounted use, and
 * into two combo tables keyed by skill number. ParseXml hands each element to the parser for its
 * tag and calls itself for the children of PILOT. Faulty content is reported and reading goes on
 * with what was understood so far. Parsing only appends, so ReloadClassXml empties the containers
 * first and registers the input keys once the new slots are in. The slot functions at the end
 * change the unmounted list at run time.
 */
#include "client/actor/QdPilot.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/objects/ClientServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/CUnit.h"

namespace {

// Exact match, letter case included.
bool IsName(const char* name, const char* wanted) { return std::strcmp(name, wanted) == 0; }

// Each direction has its own bit, but only a single name is recognised: a text that joins two
// names gives 0, as does any unknown one.
int32_t SlotDirection(const char* text) {
  if (IsName(text, "DIR_LEFT")) return 1;
  if (IsName(text, "DIR_RIGHT")) return 2;
  if (IsName(text, "DIR_UP")) return 4;
  if (IsName(text, "DIR_DOWN")) return 8;
  return 0;
}

bool IsMountedPet(const char* text) { return IsName(text, "TRUE") || IsName(text, "true") || IsName(text, "1"); }

// False for an attribute the slot does not know.
bool ReadSlotAttribute(const TiXmlAttribute& attr, QdPilot::SInputSlotInfo& slot, bool& mounted) {
  const char* name = attr.Name();
  const char* value = attr.Value();
  if (IsName(name, "ACTION-ID")) {
    slot.kActionID = value;
  } else if (IsName(name, "INPUT")) {
    slot.iUKey = SafeAtoi(value);
  } else if (IsName(name, "USERDATA")) {
    slot.iDirection = SlotDirection(value);
  } else if (IsName(name, "RECORD")) {
    // Only the exact text TRUE switches this on; "true" or "1" reads as false here, although
    // MOUNTEDPET accepts both.
    slot.bRecord = IsName(value, "TRUE");
  } else if (IsName(name, "ENABLE")) {
    slot.bEnable = IsName(value, "TRUE");
  } else if (IsName(name, "DELAY")) {
    // Read by the definition format; the slot has no use for it.
  } else if (IsName(name, "MOUNTEDPET")) {
    mounted = IsMountedPet(value);
  } else if (IsName(name, "TARGET_TYPE")) {
    slot.iTargetType = SafeAtoi(value);
  } else if (IsName(name, "WEAPON_TYPE")) {
    slot.iWeaponType = SafeAtoi(value);
  } else {
    return false;
  }
  return true;
}

// The number of a skill attribute, reported (and kept) when no skill has it.
int32_t ComboSkillNo(const TiXmlElement& action, const char* value) {
  const int32_t skillNo = SafeAtoi(value);
  if (Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo) == nullptr) {
    client::XmlError("QdPilot::ParseComboData", &action, "XmlParse: It's Not SkillNo '%d'", skillNo);
  }
  return skillNo;
}

QdPilot::SKeyCondition ReadKeyCondition(const TiXmlElement& element) {
  QdPilot::SKeyCondition condition;
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsName(attr->Name(), "U_KEY")) {
      condition.iUKey = SafeAtoi(attr->Value());
    } else if (IsName(attr->Name(), "U_KEY_STATE")) {
      condition.iUKeyState = SafeAtoi(attr->Value());
    } else if (IsName(attr->Name(), "U_KEY_TIME")) {
      // The file gives milliseconds and the condition holds seconds: 250 becomes 0.25.
      condition.fUKeyTime = static_cast<float>(SafeAtoi(attr->Value())) * 0.001f;
    } else {
      client::XmlError("QdPilot::ParseComboData", &element, "XmlParse: Incoreect Attr '%s'", attr->Name());
      // The attributes after an unknown one are not read and keep their defaults; those before it
      // stay.
      break;
    }
  }
  return condition;
}

// Reads the ACTION's attributes into the transition; answers its SKILL_NO.
int32_t ReadComboAttributes(const TiXmlElement& action, QdPilot::SComboTransit& transit) {
  // An ACTION without SKILL_NO, or with an unknown attribute ahead of it, answers 0 and is filed
  // under that key.
  int32_t skillNo = 0;
  for (const TiXmlAttribute* attr = action.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const char* name = attr->Name();
    if (IsName(name, "SKILL_NO")) {
      skillNo = ComboSkillNo(action, attr->Value());
    } else if (IsName(name, "TRANSIT_ACTION")) {
      transit.iTransitAction = ComboSkillNo(action, attr->Value());
    } else if (IsName(name, "SC_TRANSIT_ACTION")) {
      transit.iScTransitAction = ComboSkillNo(action, attr->Value());
    } else if (IsName(name, "FUSION_TRANSIT_ACTION")) {
      transit.iFusionTransitAction = ComboSkillNo(action, attr->Value());
    } else if (IsName(name, "COMBO_CONNECT")) {
      transit.bComboConnect = SafeAtoi(attr->Value()) >= 1;
    } else if (IsName(name, "WEAPON_TYPE")) {
      transit.iWeaponType = SafeAtoi(attr->Value());
    } else {
      client::XmlError("QdPilot::ParseComboData", &action, "XmlParse: Incoreect Attr '%s'", name);
      break;
    }
  }
  return skillNo;
}

// The last compared condition when the two transitions hold the same keys
// over their common conditions (at least one); null when they differ.
const QdPilot::SKeyCondition* SameComboState(const QdPilot::SComboTransit& added,
                                              const QdPilot::SComboTransit& existing) {
  // Only the shared leading part is compared: sequences of two and three keys clash when their
  // first two agree. A transition without conditions has nothing in common with another and never
  // clashes.
  const size_t common = std::min(added.kConditions.size(), existing.kConditions.size());
  const QdPilot::SKeyCondition* last = nullptr;
  for (size_t i = 0; i < common; ++i) {
    const QdPilot::SKeyCondition& a = added.kConditions[i];
    const QdPilot::SKeyCondition& e = existing.kConditions[i];
    // Comparing the times exactly works for parsed data, since equal millisecond values convert to
    // equal floats.
    bool match = a.iUKey == e.iUKey && a.iUKeyState == e.iUKeyState && a.fUKeyTime == e.fUKeyTime;
    // For connecting combos the same keys may lead to different actions or belong to different
    // weapon types; they clash only when those agree too. For ordinary combos the keys alone
    // decide.
    if (added.bComboConnect) {
      match = match && added.iTransitAction == existing.iTransitAction && added.iWeaponType == existing.iWeaponType;
    }
    if (!match) return nullptr;
    last = &a;
  }
  return last;
}

void Replace(std::string& text, const std::string& marker, const std::string& value) {
  const size_t at = text.find(marker);
  // Replaces the first occurrence only, which is enough as each marker stands once in the text.
  if (at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

bool QdPilot::ParseXml(const TiXmlNode* node, void*, bool) {
  for (; node != nullptr; node = node->NextSibling()) {
    const TiXmlElement* element = node->ToElement();
    if (element == nullptr) continue;
    const char* name = element->Value();
    if (IsName(name, "PILOT")) {
      ParsePilotElement(element);
      // The children of PILOT are read by the same rules, so INPUT and COMBO_LIST work inside it
      // or beside it.
      if (element->FirstChild() != nullptr && !ParseXml(element->FirstChild())) return false;
    } else if (IsName(name, "INPUT")) {
      ParseInput(element);
    } else if (IsName(name, "COMBO_LIST")) {
      ParseComboData(element);
    } else {
      client::Error("QdPilot::ParseXml", "QdPilot : unknown element tag - %s", name);
    }
  }
  return true;
}

void QdPilot::ParsePilotElement(const TiXmlElement* element) {
  for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    // NAME is accepted but its value is not used.
    if (IsName(attr->Name(), "NAME")) continue;
    client::Error("QdPilot::ParseXml", "QdPilot : unknown attribute tag : %s", attr->Name());
    break;
  }
}

void QdPilot::ParseInput(const TiXmlElement* input) {
  for (const TiXmlElement* slotElement = input->FirstChildElement(); slotElement != nullptr;
       slotElement = slotElement->NextSiblingElement()) {
    if (!IsName(slotElement->Value(), "SLOT")) {
      client::XmlError("QdPilot::ParseXml", slotElement, "XmlParse: Incoreect Tag '%s'", slotElement->Value());
      // A wrong tag ends the whole INPUT element; the slots read before it stay.
      return;
    }
    SInputSlotInfo slot;
    // MOUNTEDPET may stand anywhere among the attributes, so the list is chosen only after all of
    // them are read.
    bool mounted = false;
    for (const TiXmlAttribute* attr = slotElement->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
      if (ReadSlotAttribute(*attr, slot, mounted)) continue;
      client::XmlError("QdPilot::ParseXml", slotElement, "XmlParse: Incoreect Attr '%s'", attr->Name());
      // The slot is still stored, with defaults for whatever follows the unknown attribute.
      break;
    }
    (mounted ? m_kMountedInputSlots : m_kInputSlots).push_back(slot);
  }
}

void QdPilot::ParseComboData(const TiXmlElement* comboList) {
  for (const TiXmlElement* action = comboList->FirstChildElement(); action != nullptr;
       action = action->NextSiblingElement()) {
    if (!IsName(action->Value(), "ACTION")) {
      client::XmlError("QdPilot::ParseComboData", action, "XmlParse: Incoreect Tag '%s'", action->Value());
      return;
    }
    SComboTransit transit;
    const int32_t skillNo = ReadComboAttributes(*action, transit);
    // Every child element counts as one key, whatever its tag, and document order is the order of
    // the sequence.
    for (const TiXmlElement* key = action->FirstChildElement(); key != nullptr; key = key->NextSiblingElement()) {
      transit.kConditions.push_back(ReadKeyCondition(*key));
    }
    // COMBO_CONNECT picks the table, so the attributes must have been read by now.
    InsertComboData(action, skillNo, transit.bComboConnect ? m_kConnectComboTable : m_kComboTable, {transit});
  }
}

bool QdPilot::InsertComboData(const TiXmlElement* element, int32_t skillNo, CONT_COMBO& table,
                              const CONT_TRANSIT& added) {
  const auto found = table.find(skillNo);
  if (found == table.end()) {
    // The first list for a skill is stored whole, without comparing its entries with each other.
    if (!table.emplace(skillNo, added).second) {
      client::XmlError("QdPilot::InsertComboData", element, "Fail Insert Combo Skill - Insert Fail [%d]", skillNo);
      return false;
    }
    return true;
  }
  for (const SComboTransit& transit : added) {
    // Each new transition is checked against all stored ones, including those appended earlier in
    // this call. The append waits until this loop is over, because growing the list inside it
    // would invalidate the iteration.
    for (const SComboTransit& existing : found->second) {
      const SKeyCondition* last = SameComboState(transit, existing);
      if (last == nullptr) continue;
      std::string text =
          "Fail Insert Combo Skill [#CURRENT#]->[#NEXT#]: Same State - UKey[#UKEY#] / KeyState[#STATE#] / "
          "KeyTime[#TIME#]";
      Replace(text, "#CURRENT#", std::to_string(skillNo));
      Replace(text, "#NEXT#", std::to_string(transit.iTransitAction));
      Replace(text, "#UKEY#", std::to_string(last->iUKey));
      Replace(text, "#STATE#", std::to_string(last->iUKeyState));
      Replace(text, "#TIME#", std::to_string(static_cast<int32_t>(last->fUKeyTime)));
      client::XmlError("QdPilot::InsertComboData", element, "%s", text.c_str());
      // One report per new transition is enough, so the first match ends the search.
      break;
    }
    // Also reached after a reported match, so both transitions stay in the table, the older one
    // first.
    found->second.push_back(transit);
  }
  return true;
}

void QdPilot::ReloadClassXml() {
  QdPilotMan::CLASS_PATH path;
  // Without a path for the class nothing has been cleared yet, and the current slots and combos
  // stay in use.
  if (!Kt::TSingleton<QdPilotMan>::Instance().GetClassPath(GetAbil(2), GetAbil(3), path) || path.second.empty()) {
    return;
  }
  // Everything goes before the load, since the parser would otherwise add the new entries to the
  // old ones. If the file then fails to load, the slots and combos stay empty.
  m_kInputSlots.clear();
  m_kMountedInputSlots.clear();
  m_kComboTable.clear();
  m_kConnectComboTable.clear();
  m_kInputKeys.clear();
  TiXmlDocument document;
  if (client::LoadXmlFile(document, path.second)) ParseXml(document.RootElement());
  // Runs after the parse so that it sees the new slots, and also after a failed load.
  RegisterInputKeys();
}

void QdPilot::RemoveInputSlot(int32_t ukey) {
  // Removes the first slot of the key only; further slots of that key for other weapon types
  // remain. Mounted slots are not touched.
  const auto found = std::find_if(m_kInputSlots.begin(), m_kInputSlots.end(),
                                  [ukey](const SInputSlotInfo& slot) { return slot.iUKey == ukey; });
  if (found != m_kInputSlots.end()) m_kInputSlots.erase(found);
}

void QdPilot::SetInputSlot(int32_t ukey, const std::string& actionID, int32_t weaponType) {
  const auto found = std::find_if(m_kInputSlots.begin(), m_kInputSlots.end(), [&](const SInputSlotInfo& slot) {
    // Weapon type 0 matches a slot of any weapon. With slots for key 5 and weapons 1 and 2, a call
    // with weapon 2 changes the second, one with 0 changes the first, and one with 3 appends a new
    // slot.
    return slot.iUKey == ukey && (weaponType == 0 || slot.iWeaponType == weaponType);
  });
  if (found != m_kInputSlots.end()) {
    // Only the action changes; the slot keeps its weapon type and its other settings.
    found->kActionID = actionID;
    return;
  }
  SInputSlotInfo slot;
  slot.kActionID = actionID;
  slot.iUKey = ukey;
  slot.iWeaponType = weaponType;
  m_kInputSlots.push_back(slot);
}

// Without a unit the answer is -1, not 0, so a caller that tests for non-zero sees the value as
// set.
int32_t QdPilot::GetAbil(uint16_t type) const { return m_pkUnit != nullptr ? m_pkUnit->GetAbil(type) : -1; }
