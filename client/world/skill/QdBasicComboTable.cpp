/*
 * Loads the basic combos of each weapon type from an XML file and answers lookups on them. Loading
 * goes down three levels, weapon, combo and step, and an error at a lower level is passed up as
 * false until it ends the load. The result is a map from weapon type to a list of combos in file
 * order. The lookups share two private searches, one for a combo and one for a step within it, and
 * turn a miss into null, false or 0. Lookups made before a load find nothing.
 */
#include "client/world/skill/QdBasicComboTable.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/log/InfoLogGroups.h"
#include "base/text/TextConvert.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/skill/SkillClassMask.h"

namespace {

constexpr const char* kBasicComboFile = "ui/BasicComboData.xml";
// Only text for the log lines, so it need not match the name of the class here.
constexpr const char* kBasicComboFunction = "QdSkillTree::ParseXml_BasicCombo";

// Gives LEFT 1, RIGHT 2, UP 3 and DOWN 4. Case matters, and other text gives 0, which does not
// fail the load, unlike an unknown start type.
int32_t ComboDirection(const char* text) {
  static const char* const kDirections[] = {"LEFT", "RIGHT", "UP", "DOWN"};
  for (int32_t i = 0; i < 4; ++i) {
    if (std::strcmp(text, kDirections[i]) == 0) return i + 1;
  }
  return 0;
}

// The caller passes its own __LINE__, as using it in here would log the same line for each
// message.
void PostComboLog(int line, const std::string& message) {
  Kt::PostLogText(Kt::kCautionLogId, 1, Kt::FunctionLine(kBasicComboFunction, line, UNI(message)));
}

// Attributes may come in any order, and a missing one leaves its field as the step was
// constructed. An unknown name fails the step and with it the whole weapon.
bool ParseComboStep(const TiXmlElement& element, SBasicComboStep& step) {
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    if (name == nullptr || value == nullptr) return false;
    if (std::strcmp(name, "STEP") == 0) {
      step.iStep = std::atoi(value);
    } else if (std::strcmp(name, "SKILL_NO") == 0) {
      step.iSkillNo = std::atoi(value);
    } else if (std::strcmp(name, "INPUT_KEY") == 0) {
      step.iInputKey = std::atoi(value);
    } else if (std::strcmp(name, "IS_CHARGE") == 0) {
      // Only a number equal to 1 counts as set; the text "true" reads as 0 and so gives false.
      step.bIsCharge = std::atoi(value) == 1;
    } else if (std::strcmp(name, "ADD_DIRECT") == 0) {
      step.iAddDirect = ComboDirection(value);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// NORMAL is 1 and DASH is 2. Zero stands for null or unknown text, and ParseCombo refuses the
// combo on it.
int32_t QdBasicComboTable::ParseStartType(const char* text) {
  if (text == nullptr) return 0;
  if (std::strcmp(text, "NORMAL") == 0) return 1;
  if (std::strcmp(text, "DASH") == 0) return 2;
  return 0;
}

// The load stops at the first weapon that fails. Weapons stored before it stay in the table and
// those after it are not read, so a table with entries does not prove that the whole file was
// good.
void QdBasicComboTable::ParseXml_BasicCombo() {
  TiXmlDocument document;
  if (!client::LoadXmlFile(document, kBasicComboFile)) {
    std::string message = std::string("Can't open file: ") + kBasicComboFile;
    if (document.Error()) message += std::string("Error Msg[") + document.ErrorDesc() + "]";
    PostComboLog(__LINE__, message);
    return;
  }
  const TiXmlElement* root = document.FirstChildElement("BASIC_COMBO_DATA");
  if (root == nullptr) {
    PostComboLog(__LINE__, std::string("Error From ") + kBasicComboFile + " : Not Found Tag : BASIC_COMBO_DATA");
    return;
  }
  // Cleared only once the file is open and its root tag found, so a reload that fails earlier
  // keeps the old combos. From here on, pointers handed out by Combo and Step are invalid.
  m_kBasicCombo.clear();
  for (const TiXmlElement* weapon = root->FirstChildElement(); weapon != nullptr;
       weapon = weapon->NextSiblingElement()) {
    if (std::strcmp(weapon->Value(), "WEAPON") != 0) return;
    const TiXmlAttribute* attribute = weapon->FirstAttribute();
    const char* name = attribute != nullptr ? attribute->Name() : "";
    if (std::strcmp(name, "WEAPON_TYPE") != 0) {
      client::XmlError(kBasicComboFunction, weapon, "XmlParse: Incoreect Attr '%s'", name);
      return;
    }
    if (attribute->Value() == nullptr || attribute->Value()[0] == '\0') {
      client::XmlError(kBasicComboFunction, weapon, "XmlParse: Incoreect Attr Value'%s'", name);
      return;
    }
    const int32_t weaponType = std::atoi(attribute->Value());
    // Filled apart from the table, so a weapon that fails halfway leaves none of its combos
    // behind.
    CONT_COMBO list;
    if (!ParseXml_ComboData(weapon->FirstChild(), list)) {
      client::XmlError(kBasicComboFunction, weapon, "XmlParse: Error ComboData");
      return;
    }
    // emplace does not overwrite: if a weapon type comes twice, the first list stays and the load
    // ends here without a log line.
    if (!m_kBasicCombo.emplace(weaponType, std::move(list)).second) return;
  }
}

// Fills the combo from the attributes, then adds one step for each child element. The child's tag
// name is not checked, only its attributes are.
bool QdBasicComboTable::ParseCombo(const TiXmlElement& element, SBasicCombo& combo) const {
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
       attribute = attribute->Next()) {
    const char* name = attribute->Name();
    const char* value = attribute->Value();
    if (std::strcmp(name, "ID") == 0) {
      combo.iComboID = std::atoi(value);
    } else if (std::strcmp(name, "STAR_COUNT") == 0) {
      combo.iStarCount = std::atoi(value);
    } else if (std::strcmp(name, "COMBO_LEVEL") == 0) {
      combo.iComboLevel = std::atoi(value);
    } else if (std::strcmp(name, "START_TYPE") == 0) {
      combo.iStartType = ParseStartType(value);
      if (combo.iStartType == 0) return false;
    } else if (std::strcmp(name, "CLASS_LIMIT") == 0) {
      // The limit is a 64-bit mask, which atoi could not hold. Base 10 means that a value written
      // as 0x10 would read as 0.
      combo.i64ClassLimit = std::strtoll(value, nullptr, 10);
    } else {
      return false;
    }
  }
  for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    SBasicComboStep step;
    if (!ParseComboStep(*child, step)) return false;
    // Steps keep the file's order and repeated STEP numbers are not refused; Step then finds the
    // first of them.
    combo.kSteps.push_back(step);
  }
  return true;
}

// Returns false on the first bad combo and may leave earlier ones in the list, which the caller
// then drops.
bool QdBasicComboTable::ParseXml_ComboData(const TiXmlNode* first, CONT_COMBO& list) const {
  // Only elements count: a weapon without one has no combo data.
  const TiXmlElement* element = nullptr;
  // Comments and text between the tags are nodes too, so they are passed over until the first
  // element.
  for (const TiXmlNode* node = first; node != nullptr && element == nullptr; node = node->NextSibling()) {
    element = node->ToElement();
  }
  if (element == nullptr) return false;
  for (; element != nullptr; element = element->NextSiblingElement()) {
    SBasicCombo combo;
    if (!ParseCombo(*element, combo)) return false;
    // Combo IDs must be unique within one weapon, since Combo finds by ID alone. The same ID under
    // another weapon type is fine.
    for (const SBasicCombo& earlier : list) {
      if (earlier.iComboID != combo.iComboID) continue;
      // The format takes ints, so the class limit is cut to its low 32 bits, in this message only.
      client::XmlError("QdSkillTree::ParseXml_ComboData", element,
                       "XmlParse: Already Input Data - ComboID[%d] ComboLevel[%d] ClassLimit[%d]", combo.iComboID,
                       combo.iComboLevel, static_cast<int32_t>(combo.i64ClassLimit));
      return false;
    }
    list.push_back(std::move(combo));
  }
  return true;
}

// Points into the table, so the result is valid only until the next load clears it. The public
// lookups copy what they need from it.
const SBasicCombo* QdBasicComboTable::Combo(int32_t weaponType, int32_t comboID) const {
  const auto weapon = m_kBasicCombo.find(weaponType);
  if (weapon == m_kBasicCombo.end()) return nullptr;
  for (const SBasicCombo& combo : weapon->second) {
    if (combo.iComboID == comboID) return &combo;
  }
  return nullptr;
}

const SBasicComboStep* QdBasicComboTable::Step(int32_t weaponType, int32_t comboID, int32_t step) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  if (combo == nullptr) return nullptr;
  for (const SBasicComboStep& one : combo->kSteps) {
    if (one.iStep == step) return &one;
  }
  return nullptr;
}

// Copies the whole list, so the caller's copy survives a reload. On a miss the output is left
// untouched, as in the other lookups that fill one.
bool QdBasicComboTable::FindComboList(int32_t weaponType, CONT_COMBO& out) const {
  const auto weapon = m_kBasicCombo.find(weaponType);
  if (weapon == m_kBasicCombo.end()) return false;
  out = weapon->second;
  return true;
}

bool QdBasicComboTable::FindCombo(int32_t weaponType, int32_t comboID, SBasicCombo& out) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  if (combo != nullptr) out = *combo;
  return combo != nullptr;
}

bool QdBasicComboTable::FindStep(int32_t weaponType, int32_t comboID, int32_t step, SBasicComboStep& out) const {
  const SBasicComboStep* found = Step(weaponType, comboID, step);
  if (found != nullptr) out = *found;
  return found != nullptr;
}

bool QdBasicComboTable::GetComboSteps(int32_t weaponType, int32_t comboID, std::vector<SBasicComboStep>& out) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  if (combo != nullptr) out = combo->kSteps;
  return combo != nullptr;
}

bool QdBasicComboTable::HasCombo(int32_t weaponType, int32_t comboID) const {
  return Combo(weaponType, comboID) != nullptr;
}

bool QdBasicComboTable::HasStep(int32_t weaponType, int32_t comboID, int32_t step) const {
  return Step(weaponType, comboID, step) != nullptr;
}

// An unknown weapon type counts as 0 combos.
int32_t QdBasicComboTable::GetComboCount(int32_t weaponType) const {
  const auto weapon = m_kBasicCombo.find(weaponType);
  return weapon != m_kBasicCombo.end() ? static_cast<int32_t>(weapon->second.size()) : 0;
}

int32_t QdBasicComboTable::GetStepCount(int32_t weaponType, int32_t comboID) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  return combo != nullptr ? static_cast<int32_t>(combo->kSteps.size()) : 0;
}

// A missing combo gives 0, the same as a stored level of 0; HasCombo tells the two apart. The
// other getters that return a number work the same way.
int32_t QdBasicComboTable::GetComboLevel(int32_t weaponType, int32_t comboID) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  return combo != nullptr ? combo->iComboLevel : 0;
}

int32_t QdBasicComboTable::GetStarCount(int32_t weaponType, int32_t comboID) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  return combo != nullptr ? combo->iStarCount : 0;
}

int32_t QdBasicComboTable::GetStartType(int32_t weaponType, int32_t comboID) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  return combo != nullptr ? combo->iStartType : 0;
}

int64_t QdBasicComboTable::GetComboClassLimit(int32_t weaponType, int32_t comboID) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  return combo != nullptr ? combo->i64ClassLimit : 0;
}

int32_t QdBasicComboTable::GetStepSkillNo(int32_t weaponType, int32_t comboID, int32_t step) const {
  const SBasicComboStep* found = Step(weaponType, comboID, step);
  return found != nullptr ? found->iSkillNo : 0;
}

int32_t QdBasicComboTable::GetStepInputKey(int32_t weaponType, int32_t comboID, int32_t step) const {
  const SBasicComboStep* found = Step(weaponType, comboID, step);
  return found != nullptr ? found->iInputKey : 0;
}

bool QdBasicComboTable::GetStepIsCharge(int32_t weaponType, int32_t comboID, int32_t step) const {
  const SBasicComboStep* found = Step(weaponType, comboID, step);
  return found != nullptr && found->bIsCharge;
}

// Zero means either that there is no such step or that the step has no known direction.
int32_t QdBasicComboTable::GetStepAddDirect(int32_t weaponType, int32_t comboID, int32_t step) const {
  const SBasicComboStep* found = Step(weaponType, comboID, step);
  return found != nullptr ? found->iAddDirect : 0;
}

// The level is a minimum here: a combo of level 10 is usable at 10 and above, if the class is in
// the mask.
bool QdBasicComboTable::IsComboUsable(int32_t weaponType, int32_t comboID, int32_t level, int32_t classNo) const {
  const SBasicCombo* combo = Combo(weaponType, comboID);
  if (combo == nullptr || level < combo->iComboLevel) return false;
  // The limit is joined with a copy of itself 50 bits higher, so bit 0 also sets bit 50. The shift
  // is done unsigned because bits may reach or pass the sign bit; those pushed beyond bit 63 are
  // lost.
  const int64_t mask = static_cast<int64_t>(static_cast<uint64_t>(combo->i64ClassLimit) |
                                            static_cast<uint64_t>(combo->i64ClassLimit) << 50);
  return IsClassInMask(mask, classNo);
}

// The level must match exactly, not just be reached, and the first match in file order wins. The
// class is tested against the limit as it was read, without the shifted copy that IsComboUsable
// adds. Zero means that no combo fits.
int32_t QdBasicComboTable::GetComboIDByLevel(int32_t weaponType, int32_t comboLevel, int32_t classNo) const {
  const auto weapon = m_kBasicCombo.find(weaponType);
  if (weapon == m_kBasicCombo.end()) return 0;
  for (const SBasicCombo& combo : weapon->second) {
    if (combo.iComboLevel == comboLevel && IsClassInMask(combo.i64ClassLimit, classNo)) return combo.iComboID;
  }
  return 0;
}
