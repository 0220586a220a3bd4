#pragma once
// The basic combo table ("ui/BasicComboData.xml"): per weapon type its
// combos in file order, each with its steps. The skill tree holds it; the
// skill window and a packet handler read it through the lookups, each of
// which answers false or 0 when the weapon type, combo or step is missing.
#include <cstdint>
#include <list>
#include <map>

#include "client/world/skill/SBasicCombo.h"

class TiXmlElement;
class TiXmlNode;

class QdBasicComboTable {
 public:
  using CONT_COMBO = std::list<SBasicCombo>;
  using CONT_BASIC_COMBO = std::map<int32_t, CONT_COMBO>;

  // Reads the file; an error ends the reading and what was read before
  // stays.
  void ParseXml_BasicCombo();
  bool ParseXml_ComboData(const TiXmlNode* first, CONT_COMBO& list) const;
  // "NORMAL" 1, "DASH" 2, anything else 0.
  static int32_t ParseStartType(const char* text);

  bool FindComboList(int32_t weaponType, CONT_COMBO& out) const;
  bool FindCombo(int32_t weaponType, int32_t comboID, SBasicCombo& out) const;
  bool FindStep(int32_t weaponType, int32_t comboID, int32_t step, SBasicComboStep& out) const;
  bool GetComboSteps(int32_t weaponType, int32_t comboID, std::vector<SBasicComboStep>& out) const;
  bool HasCombo(int32_t weaponType, int32_t comboID) const;
  bool HasStep(int32_t weaponType, int32_t comboID, int32_t step) const;
  int32_t GetComboCount(int32_t weaponType) const;
  int32_t GetStepCount(int32_t weaponType, int32_t comboID) const;
  int32_t GetComboLevel(int32_t weaponType, int32_t comboID) const;
  int32_t GetStarCount(int32_t weaponType, int32_t comboID) const;
  int32_t GetStartType(int32_t weaponType, int32_t comboID) const;
  int64_t GetComboClassLimit(int32_t weaponType, int32_t comboID) const;
  int32_t GetStepSkillNo(int32_t weaponType, int32_t comboID, int32_t step) const;
  int32_t GetStepInputKey(int32_t weaponType, int32_t comboID, int32_t step) const;
  bool GetStepIsCharge(int32_t weaponType, int32_t comboID, int32_t step) const;
  int32_t GetStepAddDirect(int32_t weaponType, int32_t comboID, int32_t step) const;
  // The level is reached and the class allowed (a class k combo also
  // allows class k + 50; class 0 matches nothing).
  bool IsComboUsable(int32_t weaponType, int32_t comboID, int32_t level, int32_t classNo) const;
  // The first combo of the level for the class; 0 when none.
  int32_t GetComboIDByLevel(int32_t weaponType, int32_t comboLevel, int32_t classNo) const;

  const CONT_BASIC_COMBO& GetMap() const { return m_kBasicCombo; }

 private:
  const SBasicCombo* Combo(int32_t weaponType, int32_t comboID) const;
  const SBasicComboStep* Step(int32_t weaponType, int32_t comboID, int32_t step) const;
  bool ParseCombo(const TiXmlElement& element, SBasicCombo& combo) const;

  CONT_BASIC_COMBO m_kBasicCombo;
};
