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
#include "base/util/CObserver.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/SInputSlotInfo.h"
#include "client/app/QdIXmlObject.h"

class CUnit;
class NiPoint3;
class QdAction;
class QdActionTargetList;
class QdIWorldObject;
class QdInput;
class TiXmlElement;
struct SActionHeader;
struct SActionNotify;
namespace Kt {
class Stream;
}

class QdPilot : public QdIXmlObject, public IActionPilot, public Kt::CObserver<Kt::Stream*> {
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
  // A key of the local player: pressed (1) with the world time of the
  // press, or released (2) with how long it was held (0 when unknown).
  struct SInputKeyState {
    int32_t iUKey = 0;
    int32_t iState = 0;
    float fTime = 0.0f;
  };
  static constexpr int32_t STATE_PRESSED = 1;
  static constexpr int32_t STATE_RELEASED = 2;
  using CONT_INPUT_SLOT = std::list<SInputSlotInfo>;
  using CONT_TRANSIT = std::list<SComboTransit>;
  using CONT_COMBO = std::map<int32_t, CONT_TRANSIT>;

  QdPilot() = default;
  // Releases the unit through the unit factory.
  ~QdPilot() override;
  QdPilot(const QdPilot&) = delete;
  QdPilot& operator=(const QdPilot&) = delete;

  // Registers the unit with the unit factory and binds it, releasing the
  // unit bound before; the same unit again changes nothing. The pilot
  // observes its unit, and the world object gets the pickup script of the
  // unit's type.
  void SetUnit(CUnit* unit);
  // A new unit of the type made by the unit factory, with class, level and
  // gender, bound as above.
  void SetUnit(const Kt::GUID& guid, uint32_t unitType, int32_t classNo, int32_t level, int32_t gender);
  // The slots and combo tables alone: no unit, object, keys or flags.
  QdPilot* CreateCopy() const;
  void SetGuid(const Kt::GUID& guid);
  void SetName(const std::wstring& name);
  int64_t GetAbil64(uint16_t type) const;
  void SetAbil64(uint16_t type, int64_t value);
  // A frozen pilot takes no input and no action notification.
  bool IsFrozen() const { return m_bFrozen; }
  void SetFrozen(bool frozen) { m_bFrozen = frozen; }
  // Riding, the mounted slots answer the keys.
  bool IsRiding() const { return m_bRiding; }
  void SetRiding(bool riding) { m_bRiding = riding; }
  // Abilities 1002 or 1003 set.
  bool HasHideAbil() const;
  // The skill table allows the unit's level and class.
  bool CanUseSkill(int32_t skillNo) const;
  // The actor's warning flag; false when the world object is no actor.
  bool GetActorStateFlag() const;
  // Hands a relayed direction to the actor; nothing for other objects.
  void SetActorDirection(uint8_t direction, uint32_t term, const NiPoint3& position);
  // The unit's notifications; of them only its death (60001) matters.
  void Update(Kt::CSubject<Kt::Stream*>* subject, Kt::Stream* cause) override;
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
  // The skill (its parent skill when it has one) leads or ends a combo.
  bool IsHaveComboAction(int32_t actionNo) const override;
  uint32_t GetLastHPStamp() const override { return m_uiLastHPStamp; }
  void SetLastHPStamp(uint32_t stamp) override { m_uiLastHPStamp = stamp; }
  // Text values kept on the pilot by number; null when there is none. A
  // value set again replaces the one there (the flag is not read).
  const std::string* GetAbilText(int32_t number) const;
  void SetAbilText(int32_t number, const std::string& text, int32_t flag);
  void RemoveAbilText(int32_t number);

  // Input. The slot of a key for the equipped weapon (any weapon after);
  // riding, the mounted slots. Null for a low key the options bind to
  // nothing.
  const SInputSlotInfo* FindInputSlot(int32_t ukey) const;
  // The action name of the key's slot, mounted slots included; null when
  // none.
  const char* GetActionNameByKey(int32_t ukey) const;
  // The action of the key's slot, or null (a refused one goes back to the
  // pool).
  QdAction* CreateAction(const QdInput& input);
  QdAction* CreateAction(const std::string& name);
  // Hands the action to the world object, which takes it over; a refused
  // one goes back to the pool.
  bool ProcessAction(QdAction* action, bool fromServer);

  // Held keys, in the order first pressed. Only the charge keys change in
  // place.
  void UpdateInputKeyState(int32_t ukey, float time, bool pressed);
  void SetInputKeyState_Release();
  // Pressed keys no longer held on the keyboard become released.
  void RefreshInputKey();
  void ClearInputKeys() { m_kInputKeys.clear(); }
  const std::vector<SInputKeyState>& GetInputKeys() const { return m_kInputKeys; }
  bool HasInputKey(int32_t ukey) const;
  bool HasChargeKey() const;
  // True also when no key is held.
  bool HasReleasedChargeKey() const;
  int32_t GetChargeKey() const;
  // Registers the UKeys of the enabled slots with the local input.
  void RegisterInputKeys() const;

  // Combos. The next skill the held keys lead to (0 none); out the sc
  // transit action of the match.
  int32_t GetNextComboAction(int32_t skillNo, bool checkState, int32_t& scTransit) const;
  bool GetComboNextSkills(int32_t skillNo, std::list<int32_t>& skills) const;
  bool GetChargeComboNextSkills(int32_t skillNo, std::list<int32_t>& skills) const;
  bool HasChargeCondition(int32_t skillNo) const;
  int32_t GetConnectComboAction(int32_t weaponType) const;
  // The attack keys are the charge keys.
  int32_t GetInputAttackKey() const { return GetChargeKey(); }
  bool IsInputAttackKey() const { return HasChargeKey(); }
  bool HasReleasedAttackKey() const { return HasReleasedChargeKey(); }
  // A combo entry binds a key when one of its key conditions names it. The
  // first entry binding the key, or null.
  const SComboTransit* FindComboAction(int32_t ukey) const;
  // Every entry under the action number.
  bool GetNextComboList(int32_t actionNo, CONT_TRANSIT& transits) const;
  // The action of the first entry binding the key that the held keys fit
  // with an attack key pressed (left and right change places when the
  // local player's actor faces back along its path); 0 when none.
  int32_t GetNextComboActionByKey(int32_t ukey) const;
  bool IsInComboList(int32_t ukey, int32_t actionNo) const;
  bool IsConnectCombo(int32_t weaponType, int32_t skillNo) const;

  // An action notification of the map server, read whole.
  void RecvNfyAction(SActionNotify& notify);
  // The state a notified unit that is neither a player nor a pet takes: a
  // step (parameter 2) is state 25, else the state the server sent.
  static uint32_t NotifiedUnitState(const SActionHeader& header);
  // The action a notification names, with its targets; null when none.
  QdAction* CreateAction(const SActionHeader& header, const QdActionTargetList& targets, uint32_t extraValue);

  const CONT_INPUT_SLOT& GetInputSlots() const { return m_kInputSlots; }
  const CONT_INPUT_SLOT& GetMountedInputSlots() const { return m_kMountedInputSlots; }
  const CONT_COMBO& GetComboTable() const { return m_kComboTable; }
  const CONT_COMBO& GetConnectComboTable() const { return m_kConnectComboTable; }

 protected:
  CUnit* m_pkUnit = nullptr;

 private:
  void ReleaseUnit(CUnit* unit);

  // The held keys fit the entry's conditions and an attack key stands for
  // a pressed condition.
  bool FitsWithAttackPressed(const SComboTransit& transit, bool flipped) const;
  // The weapon type of the local player's equipped weapon; 0 otherwise.
  int32_t PlayerWeaponType() const;
  bool IsPlayerPilot() const;
  static bool IsLocalPlayerGuid(const Kt::GUID& guid);
  // Keeps an action that loops or is enabled; any other goes back to the
  // pool (logged) and false.
  static bool KeepLoopingOrEnabled(QdAction*& action);
  // Skills of types 2 and 4 act at the level the player's skill tree holds.
  static void TakeLearnedSkillNo(QdAction& action);
  // The unit's pickup script for the world object.
  void SetPickupScriptOfUnit();
  void ApplyNotifyToUnit(const SActionNotify& notify);
  void ReadNotifyTargets(SActionNotify& notify, QdActionTargetList& targets);
  // The local player's own action: true when the notification ends there.
  bool TakeOwnNotify(const SActionHeader& header, QdActionTargetList& targets);
  // The debug lines of a target left without hit points.
  void ReportNoHitPointsLeft(const Kt::GUID& target) const;
  void CorrectNotifyPosition(const NiPoint3& start);

  QdIWorldObject* m_pkWorldObject = nullptr;
  uint32_t m_uiLastHPStamp = 0;
  bool m_bFrozen = false;
  bool m_bRiding = false;
  std::vector<SInputKeyState> m_kInputKeys;
  std::map<int32_t, std::string> m_kAbilTexts;
  void ParsePilotElement(const TiXmlElement* element);
  void ParseInput(const TiXmlElement* input);

  CONT_INPUT_SLOT m_kInputSlots;
  CONT_INPUT_SLOT m_kMountedInputSlots;
  CONT_COMBO m_kComboTable;
  CONT_COMBO m_kConnectComboTable;
};
