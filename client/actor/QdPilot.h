#pragma once
// The logical controller of one unit, here with what its definition file
// gives it: the input slots that turn keys into actions (a second set while
// riding) and the combo tables that say which action may follow which, by
// the keys held and released and for how long.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/SInputSlotInfo.h"
#include "client/app/QdIXmlObject.h"

class CUnit;
class QdIWorldObject;
class TiXmlElement;

class QdPilot : public QdIXmlObject, public IActionPilot {
 public:
  // One SLOT of INPUT.
  using SInputSlotInfo = ::SInputSlotInfo;
  // One key held or released, for at least a time, of a combo transition.
  struct SKeyCondition {
    int32_t iUKey = 0;
    // 1 pressed, 2 released.
    int32_t iUKeyState = 0;
    float fUKeyTime = 0.0f;
  };
  // One ACTION of COMBO_LIST: where a skill may go next.
  struct SComboTransit {
    int32_t iTransitAction = 0;
    int32_t iScTransitAction = 0;
    int32_t iFusionTransitAction = 0;
    bool bComboConnect = false;
    int32_t iWeaponType = 0;
    std::vector<SKeyCondition> kConditions;
  };
  using CONT_INPUT_SLOT = std::list<SInputSlotInfo>;
  using CONT_TRANSIT = std::list<SComboTransit>;
  using CONT_COMBO = std::map<int32_t, CONT_TRANSIT>;

  QdPilot() = default;
  // Releases the unit through the unit factory.
  ~QdPilot() override;
  QdPilot(const QdPilot&) = delete;
  QdPilot& operator=(const QdPilot&) = delete;

  // Registers the unit with the unit factory and binds it, releasing the
  // unit bound before; the same unit again changes nothing.
  void SetUnit(CUnit* unit);
  // Not owned: the world owns its objects.
  QdPilot* SetWorldObject(QdIWorldObject* worldObject);
  QdIWorldObject* GetWorldObject() const { return m_pkWorldObject; }
  // The unit's GUID; the null GUID without a unit.
  Kt::GUID GetGuid() const override;

  // Reads PILOT, INPUT and COMBO_LIST elements from the node on, siblings
  // included; faults are reported and skipped.
  bool ParseXml(const TiXmlNode* node, void* argument = nullptr, bool flag = false) override;
  void ParseComboData(const TiXmlElement* comboList);
  // Adds transitions of a skill, reporting each one that has the same key
  // conditions as a transition the skill has (both are kept).
  bool InsertComboData(const TiXmlElement* element, int32_t skillNo, CONT_COMBO& table, const CONT_TRANSIT& added);
  // Empties the tables and reads the pilot file of the unit's class and
  // gender again.
  void ReloadClassXml();

  // The first input slot of the UKey, whatever its weapon.
  void RemoveInputSlot(int32_t ukey);
  // Renames the first slot of the UKey and weapon type (0 matches any), or
  // adds one.
  void SetInputSlot(int32_t ukey, const std::string& actionID, int32_t weaponType);

  CUnit* GetUnit() const override { return m_pkUnit; }
  // -1 without a unit.
  int32_t GetAbil(uint16_t type) const override;
  std::wstring GetName() const override;
  // The world object when it is a character actor.
  IActionActor* GetActor() const override;
  void SetAbil(uint16_t type, int32_t value) override;
  int32_t GetBaseClassID(int32_t classNo) const override;
  bool IsCorrectClass(int32_t classNo, bool strict) const override;
  bool IsHaveComboAction(int32_t actionNo) const override { return m_kComboTable.count(actionNo) != 0; }
  uint32_t GetLastHPStamp() const override { return m_uiLastHPStamp; }
  void SetLastHPStamp(uint32_t stamp) override { m_uiLastHPStamp = stamp; }

  const CONT_INPUT_SLOT& GetInputSlots() const { return m_kInputSlots; }
  const CONT_INPUT_SLOT& GetMountedInputSlots() const { return m_kMountedInputSlots; }
  const CONT_COMBO& GetComboTable() const { return m_kComboTable; }
  const CONT_COMBO& GetConnectComboTable() const { return m_kConnectComboTable; }

 protected:
  CUnit* m_pkUnit = nullptr;

 private:
  void ReleaseUnit(CUnit* unit);

  QdIWorldObject* m_pkWorldObject = nullptr;
  uint32_t m_uiLastHPStamp = 0;
  void ParsePilotElement(const TiXmlElement* element);
  void ParseInput(const TiXmlElement* input);

  CONT_INPUT_SLOT m_kInputSlots;
  CONT_INPUT_SLOT m_kMountedInputSlots;
  CONT_COMBO m_kComboTable;
  CONT_COMBO m_kConnectComboTable;
};
