/*
 * Declares test doubles with two halves: inline getters return public fields that a test sets
 * before the run, while the overridden commands, defined out of line, append text to a shared log.
 * The fakes hold the log by reference and one another by plain pointers, so the test owns the
 * objects, keeps them and the log alive, and links them by hand. Most links start null and flags
 * start false, so a fresh fake stands for an object with nothing attached. TestUnit is different:
 * it is a real unit that stores values through the rules classes and writes no log.
 */
#pragma once
// Recording fakes of the world-side interfaces the state handlers use: the
// pilots, actors, actions, world, house and player records, and one recorder
// of the login road, window, skill-tree, status-effect and world-event ports.
// Every fake writes what it is asked, in order, into the test's one log.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/ports/IDispatchAction.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchDropBox.h"
#include "client/net/ports/IDispatchEnergyGauge.h"
#include "client/net/ports/IDispatchHome.h"
#include "client/net/ports/IDispatchHouse.h"
#include "client/net/ports/IDispatchMyHome.h"
#include "client/net/ports/IDispatchPet.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/ILoginRoadPort.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/IStatusEffectPort.h"
#include "client/net/ports/IWorldEventPort.h"
#include "rules/items/QdQuickInventory.h"
#include "rules/quest/tagUserQuestState.h"
#include "rules/realm/QdRealmManager.h"
#include "rules/units/QdControlUnit.h"

namespace nettest {

using TestLog = std::vector<std::string>;

// The first two hex digits of a GUID's text: FilledGuid(0xAB) shows "AB".
std::string GuidTag(const Kt::GUID& guid);

// A controlled unit of any type; class and level changes store the values.
class TestUnit : public QdControlUnit {
 public:
  // The type is fixed at construction and is a player unless stated. explicit keeps a bare
  // EUnitType from turning into a unit by accident.
  explicit TestUnit(EUnitType type = UT_PLAYER) : type_(type) {}
  EUnitType UnitType() const override { return type_; }
  // Returns false if either of the two stores is refused, in which case the class may already have
  // been changed.
  bool ChangeClassLevel(const tagTypeValue& key) override;
  bool SetLevelLimit(int16_t level) override;

 private:
  EUnitType type_;
};

// Stands for the action an actor is performing. The test fills in the skill data, and the
// handler's requests end up in the log under the name given to the constructor.
class FakeAction : public IDispatchAction {
 public:
  // The log is bound by reference and must outlive the action. The name is taken by value and
  // moved in, so a temporary string is fine.
  FakeAction(TestLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  int32_t GetActionNo() override { return actionNo; }
  std::string GetID() override { return id; }
  void SetActionPacket(std::unique_ptr<Kt::Stream> packet) override;
  void SetParam(int32_t number, const std::string& value) override;
  void SetNextActionName(const std::string& name) override;
  void ChangeToNextActionOnNextUpdate(bool first, bool second) override;
  // Answers from its own flag and does not look at skillAbils. A test that fills in abilities must
  // also set hasSkillDef if the handler asks for it first.
  bool HasSkillDef() override { return hasSkillDef; }
  int32_t GetSkillAbil(uint16_t type) override;
  int32_t GetSkillType() override { return skillType; }
  int32_t GetStepCount() override { return stepCount; }
  // Shares currentStep with SetCurrentStep, so it returns either the step the test prepared or the
  // last one the handler set.
  int32_t GetCurrentStep() override { return currentStep; }
  void SetCurrentStep(int32_t step) override;

  int32_t actionNo = 0;
  // What GetID returns. It is separate from the name used in log entries and stays empty until the
  // test sets it.
  std::string id;
  bool hasSkillDef = false;
  // Keyed by ability type; a type that is not listed is reported as 0 by GetSkillAbil.
  std::map<uint16_t, int32_t> skillAbils;
  int32_t skillType = 0;
  int32_t stepCount = 0;
  int32_t currentStep = 0;
  // The last packet handed over, owned by this fake, and null until SetActionPacket has been
  // called. The test reads it to check contents the log does not show.
  std::unique_ptr<Kt::Stream> packet;

 private:
  TestLog& log_;
  std::string name_;
};

// A gauge that remembers one number, its maximum, and logs the rest. Attach it through
// FakeActor::energyGauge for a handler to find it.
class FakeEnergyGauge : public IDispatchEnergyGauge {
 public:
  explicit FakeEnergyGauge(TestLog& log) : log_(log) {}
  void Init(int32_t kind) override;
  void SetValues(int32_t maximum, int32_t oldValue, int32_t newValue) override;
  // Returns what the last SetValues passed as maximum, or the value the test put there; Init does
  // not reset it.
  int32_t GetMaximum() override { return maximum; }
  void Refresh() override;

  int32_t maximum = 0;

 private:
  TestLog& log_;
};

// An actor whose identity flags, links and position are plain fields. The flags are independent of
// one another: setting myActor does not set underMyControl, so a test must set each one its
// handler checks.
class FakeActor : public IDispatchActor {
 public:
  FakeActor(TestLog& log, std::string name, const Kt::GUID& guid) : log_(log), name_(std::move(name)), guid_(guid) {}

  // Returns a reference to the member, which stays valid as long as the actor does. The GUID
  // cannot be changed after construction.
  const Kt::GUID& GetGuid() override { return guid_; }
  IDispatchPilot* GetPilot() override { return pilot; }
  ScriptObject ScriptValue() override;
  bool IsMyActor() override { return myActor; }
  bool IsUnderMyControl() override { return underMyControl; }
  bool IsOwnedByMyPlayer() override { return ownedByMyPlayer; }
  bool IsMyPet() override { return myPet; }
  bool IsPetActor() override { return petActor; }
  float GetEffectScale() override { return effectScale; }
  POINT3 GetPos() override { return pos; }
  bool GetMarkNodePos(POINT3& out) override;
  bool GetNodeWorldPos(const std::string& node, POINT3& out) override;

  void EquipItemByPos(uint8_t kind, uint8_t slot, bool flag) override;
  void UnequipItem(uint8_t kind, uint8_t slot, int32_t itemNo, int32_t mode, bool first, bool second) override;
  void EquipAllItem() override;
  void EquipItemProc(int32_t itemNo, bool first, bool second, int32_t mode) override;
  void SetItemColor(int32_t part, int32_t color, bool flag) override;
  void RefreshAppearance(bool flag) override;
  // May return null, as may the other pointer getters here, until the test links something. No
  // getter writes to the log.
  IDispatchActor* GetSubPlayerActor() override { return subPlayer; }
  IDispatchActor* GetMyPetActor() override { return myPetActor; }

  void UpdateName(const std::wstring& name) override;
  void RefreshHPGaugeBar(int32_t oldHp, int32_t newHp, IDispatchActor* attacker, bool store) override;
  void ShowHpMpNumber(int32_t amount, bool isHp) override;
  void ShowExpNumber(int32_t value) override;
  void ShowAbilChange(const Kt::GUID& caster, uint16_t type, int32_t value, int32_t difference) override;
  void ShowChatBalloon(int32_t kind, const std::wstring& text, int32_t time, int32_t flag) override;
  void HideChatBalloon() override;
  void ShowJobSkillCreateResult(const Kt::GUID& consumed, const Kt::GUID& created) override;
  void OnItemCreated(const Kt::GUID& item) override;
  void UpdateColorShadow(bool first, bool second) override;
  void SetHide(bool hide) override;
  void SetCanHit(bool canHit) override;
  void SetUnitState(int32_t state) override;
  IDispatchEnergyGauge* GetEnergyGauge() override { return energyGauge; }
  void PlayAwakePointMaxEffect() override;
  void SetMPBarValue(int32_t oldMp, int32_t newMp) override;
  void ApplyColor() override;

  void AddEffect(int32_t effectNo, const Kt::GUID& caster, int32_t flag) override;
  bool IsDieEffectApplied() override { return dieEffectApplied; }
  // The result is false when attachFails is set; the request is logged in either case.
  bool AttachParticle(const std::string& particle, int32_t slot, const std::string& node, float scale) override;
  bool AttachParticleToPoint(const std::string& particle, int32_t slot, const POINT3& point, float scale) override;
  void AttachToSound(const std::string& sound, float volume, float nearDistance, float farDistance) override;

  void CutSkillCoolTime(int32_t rate) override;
  void RebuildCoolTimes() override;
  void ReloadSkillSlots() override;
  void TakeSkillSets(const CONT_USER_SKILLSET& sets) override;
  void StartSkillStep(int32_t skillNo, bool start) override;
  void StartSkillCoolTime(int32_t actionNo) override;
  void PlayStepAnimation(bool flag) override;
  IDispatchAction* GetAction() override { return action; }
  // Returns whether the actor has an action at all. It does not replace the action field, so
  // GetAction gives the same object afterwards.
  bool TryMustChangeAction(const std::string& name) override;
  void TransitAction(const std::string& name) override;
  void ReleaseLinkedActor() override;
  int32_t GetComboKey() override { return comboKey; }
  bool IsNowFollowing() override { return following; }
  bool HasFollowList() override { return hasFollowList; }

  // Not owned, and not kept in step with FakePilot::actor. A test that needs to go both ways
  // between actor and pilot sets both pointers.
  IDispatchPilot* pilot = nullptr;
  bool myActor = false;
  bool underMyControl = false;
  bool ownedByMyPlayer = false;
  bool myPet = false;
  bool petActor = false;
  // Starts at 1, the neutral scale, so a particle scale multiplied by it does not change.
  float effectScale = 1.0f;
  POINT3 pos;
  // Empty means that the actor has no mark node, and GetMarkNodePos then fails. An optional is
  // used because every position, the origin included, is a valid answer.
  std::optional<POINT3> markPos;
  // World positions by node name. A name not listed here makes GetNodeWorldPos fail.
  std::map<std::string, POINT3> nodes;
  IDispatchActor* subPlayer = nullptr;
  IDispatchActor* myPetActor = nullptr;
  IDispatchEnergyGauge* energyGauge = nullptr;
  bool dieEffectApplied = false;
  // Makes both particle calls report failure. It does not affect AddEffect or AttachToSound, which
  // return nothing.
  bool attachFails = false;
  // Not owned. Null means there is no current action, which also makes TryMustChangeAction return
  // false.
  IDispatchAction* action = nullptr;
  int32_t comboKey = 0;
  bool following = false;
  bool hasFollowList = false;

 private:
  // Puts the actor's name and a dot in front of the entry before appending it to the log.
  void Note(const std::string& entry);

  TestLog& log_;
  std::string name_;
  Kt::GUID guid_;
};

// The player record behind a pilot. Achievements and emotion sets are really stored, so a handler
// can read back or clear what it wrote, while most other setters leave just a log entry.
class FakePlayer : public IDispatchPlayer {
 public:
  explicit FakePlayer(TestLog& log) : log_(log) {}

  void SetGuildGuid(const Kt::GUID& guid) override;
  void SetCoupleGuid(const Kt::GUID& guid) override;
  void SetPartnerGuid(const Kt::GUID& guid) override;
  bool GetQuestProgress(int32_t questNo, tagUserQuestState& out) override;
  SPlayerQuestFlags GetQuestFlags() override { return questFlags; }
  void UpdateQuestResult(int32_t kind, const Kt::Stream& data) override;
  void ClearExtraEntries() override;
  void SetAchieved(uint32_t number) override;
  // True only if the number was in achieved before the call, whether it came from the test or from
  // SetAchieved.
  bool ClearAchieved(uint32_t number) override;
  void AddGroupPoints(uint32_t group, uint32_t points) override;
  void SetNewMark(uint32_t number, bool flag) override;
  void SetAchievementDate(uint32_t key, const Kt::PackedTime& time) override;
  void RemoveAchievementDate(uint32_t key) override;
  void SetRecommendTime(const Kt::PackedTime& time) override;
  void SetRecommendPoints(uint32_t points) override;
  bool AddNamedEntry(const Kt::GUID& guid, const std::wstring& name, uint32_t value,
                     const std::array<uint8_t, 12>& block) override;
  bool RemoveNamedEntry(const Kt::GUID& guid) override;
  // Accepts groups 0 to 2, one for each element of emotions, and returns false for the rest.
  bool GetEmotionSet(uint8_t group, EmotionSet& out) override;
  void SetEmotionSet(uint8_t group, const EmotionSet& set) override;
  void SetVisitedMap(int32_t mapNo) override;
  void SetSavedPosition(int32_t mapNo, const POINT3& pos) override;
  void SetDatedRecord(uint32_t key, const Kt::TimeStamp& time) override;
  void SetHomeAddress(uint16_t town, uint32_t house) override;
  void ApplyJobSkillEvent(int32_t kind, Kt::Stream& data) override;
  void SetPremiumService(uint32_t number, const Kt::Stream& data) override;
  void SetPremiumStartTime(const Kt::TimeStamp& time) override;
  void SetPremiumEndTime(const Kt::TimeStamp& time) override;
  bool SetQuestOnceMoreEntry(uint32_t value, const Kt::PackedTime& time) override;
  void ClearPremium() override;
  // A fixed answer from the field. Neither the premium setters nor ClearPremium change it, so the
  // test sets the remaining time it wants.
  int64_t GetPremiumRemainTime() override { return premiumRemain; }
  // Points at the member below, so it is not null and belongs to the player. Changes made through
  // it are visible in quickSlot, not in the log.
  QdQuickInventory* GetQuickSlot() override { return &quickSlot; }
  void SetExtraAbilList(const std::vector<SAbilValue>& abils) override;
  void SetHyperMoveGuid(const Kt::GUID& guid) override;
  bool ReadAbilMaps(Kt::Stream& packet) override;
  void SetRecordMap(const std::map<int32_t, int32_t>& records) override;

  std::map<int32_t, tagUserQuestState> questProgress;
  SPlayerQuestFlags questFlags;
  // Public so that a test can fill it before the run and check it afterwards; SetAchieved and
  // ClearAchieved work on the same set.
  std::set<uint32_t> achieved;
  // The braces value-initialise the three sets, so reading a group that was not written gives a
  // defined result.
  std::array<EmotionSet, 3> emotions{};
  // The result of SetQuestOnceMoreEntry. With the default of false the call is logged but reported
  // as unsuccessful.
  bool hasQuestOnceMore = false;
  int64_t premiumRemain = 0;
  QdQuickInventory quickSlot;

 private:
  void Note(const std::string& entry);

  TestLog& log_;
};

// The home record reached through FakePilot::myHome. It is another object than FakeHome, which
// stands for the placed home in the world and receives this one in AttachOwner.
class FakeMyHome : public IDispatchMyHome {
 public:
  FakeMyHome(TestLog& log, const Kt::GUID& guid) : log_(log), guid_(guid) {}
  const Kt::GUID& GetGuid() override { return guid_; }
  void SetOwner(const Kt::GUID& owner, const std::wstring& name) override;
  bool SetPartItem(uint32_t part, int32_t itemNo) override;

 private:
  TestLog& log_;
  Kt::GUID guid_;
};

// Reached through FakePilot::pet. It keeps no values, so its calls can be checked in the log and
// nowhere else.
class FakePet : public IDispatchPet {
 public:
  explicit FakePet(TestLog& log) : log_(log) {}
  void SetExpireTime(int64_t seconds) override;
  void SetTimedAbil(uint16_t type, uint32_t packedDate) override;

 private:
  TestLog& log_;
};

class FakeDropBox : public IDispatchDropBox {
 public:
  explicit FakeDropBox(TestLog& log) : log_(log) {}
  void SetPickerGuid(const Kt::GUID& picker) override;
  void PlayOpen(IDispatchActor& looter) override;
  // A fixed id, so a test can expect "box_sound" in the sound entry of the actor that plays it.
  std::string GetSoundId() override { return "box_sound"; }

 private:
  TestLog& log_;
};

// A pilot over a test unit; abilities the unit refuses to store (the stat
// bases) are kept beside it, and a hook may stand for what storing a value
// changes on the real unit.
class FakePilot : public IDispatchPilot {
 public:
  // The unit is not owned and may be null. In that case GetAbil64 answers -1, GetAbil does the
  // same, and the setters write a log entry but store nothing.
  FakePilot(TestLog& log, const Kt::GUID& guid, CUnit* unit) : log_(log), guid_(guid), unit_(unit) {}

  const Kt::GUID& GetGuid() override { return guid_; }
  // Gives the real unit, so code that goes through it bypasses both the log and keptAbils_.
  CUnit* GetUnit() override { return unit_; }
  IDispatchActor* GetActor() override { return actor; }
  IDispatchDropBox* GetDropBox() override { return dropBox; }
  IDispatchPlayer* GetPlayer() override { return player; }
  IDispatchPet* GetPet() override { return pet; }
  IDispatchMyHome* GetMyHome() override { return myHome; }
  int32_t GetAbil(uint16_t type) override;
  void SetAbil(uint16_t type, int32_t value) override;
  int64_t GetAbil64(uint16_t type) override;
  void SetAbil64(uint16_t type, int64_t value) override;
  std::wstring GetName() override { return name; }
  void SetName(const std::wstring& value) override;

  // This and the next four pointers say what kind of object the pilot controls. All start null and
  // none is owned; a test usually sets just the ones its handler should find.
  IDispatchActor* actor = nullptr;
  IDispatchDropBox* dropBox = nullptr;
  IDispatchPlayer* player = nullptr;
  IDispatchPet* pet = nullptr;
  IDispatchMyHome* myHome = nullptr;
  // A visible default, so an entry that contains "pilot" shows that the name was not changed.
  std::wstring name = L"pilot";
  // Empty by default and then skipped. It is called after SetAbil has stored a value on a pilot
  // with a unit, and not by SetAbil64. A test can use it to adjust a dependent ability, such as a
  // maximum that follows from a base value.
  std::function<void(uint16_t type, int32_t value)> onSetAbil;

 private:
  TestLog& log_;
  Kt::GUID guid_;
  CUnit* unit_;
  // Values for types 7041, 7051, 7061 and 7071. GetAbil looks here before it asks the unit, so an
  // entry hides the unit's own value for that type.
  std::map<uint16_t, int32_t> keptAbils_;
};

// The placed home in a world. It logs each change but keeps no list of furniture, so placing an
// item twice or removing one that was not placed is accepted.
class FakeHome : public IDispatchHome {
 public:
  explicit FakeHome(TestLog& log) : log_(log) {}
  // Returns owner by value. AttachOwner does not change that field, so the test sets it when a
  // handler compares owners.
  Kt::GUID GetOwnerGuid() override { return owner; }
  void PlaceFurniture(const Kt::GUID& item) override;
  void RemoveFurniture(const Kt::GUID& item, int32_t itemNo) override;
  void AttachOwner(IDispatchMyHome& home) override;
  void Build() override;

  Kt::GUID owner;

 private:
  TestLog& log_;
};

// A house found by GUID through FakeWorld::houses. Its entries carry no GUID of the house, so two
// houses in one log look the same.
class FakeHouse : public IDispatchHouse {
 public:
  explicit FakeHouse(TestLog& log) : log_(log) {}
  void UpdateExteriorItem(const Kt::GUID& item) override;
  void RemoveExteriorItem(const QdBase_Item& item) override;
  void EquipExteria(int32_t itemNo, const POINT3& pos, float angle) override;

 private:
  TestLog& log_;
};

// The current map. Lookups answer from the containers below, and commands log with the prefix
// "world." without changing those containers.
class FakeWorld : public IDispatchWorld {
 public:
  // newHome must be built from the parameter and not from log_: members are initialised in the
  // order of their declaration, and log_ is declared last, so it is not bound yet when newHome is
  // made.
  explicit FakeWorld(TestLog& log) : newHome(log), log_(log) {}

  ScriptObject ScriptValue() override;
  int32_t GetMapNo() override { return mapNo; }
  void RefreshActorVisibility() override;
  void RefreshActorTexts() override;
  void RemoveObjectOnNextUpdate(const Kt::GUID& guid) override;
  void RemoveObject(const Kt::GUID& guid) override;
  void ReequipAllActors() override;
  IDispatchHome* GetHome() override { return home; }
  void RemoveHomeObject() override;
  // Returns newHome, which is not null and stays owned by the world. The home field is left as it
  // was.
  IDispatchHome* CreateHomeObject() override;
  IDispatchHouse* FindHouse(const Kt::GUID& guid) override;
  void SetOwnerInfo(const SOptionalGuid& owner) override;
  void SetStateFlags(uint32_t flags) override;
  std::string GetStartScript() override { return startScript; }
  void RecvUnitPosChange(Kt::Stream& packet) override;
  // Matches the id without regard to case, whereas SetTriggerEnable needs the exact spelling to
  // return true.
  bool FindTrigger(const std::string& id, ScriptObject& out) override;
  bool SetTriggerEnable(const std::string& id, uint8_t enable) override;
  void ApplyWeatherFlags(uint32_t flags, bool flag) override;
  bool SetShineStoneItem(const Kt::GUID& guid, int32_t itemNo) override;
  void ShowMissionMark(int32_t index, const POINT3& pos) override;
  int32_t GetDefenceStage() override { return defenceStage; }

  int32_t mapNo = 0;
  // What GetHome returns, null at first. It is not owned, and neither CreateHomeObject nor
  // RemoveHomeObject changes it, so a test that wants the created home to be found afterwards
  // points it at newHome.
  IDispatchHome* home = nullptr;
  // Public so that a test can set its owner before a handler creates the home.
  FakeHome newHome;
  // Pointers to houses the test owns, keyed by GUID. A missing key makes FindHouse return null.
  std::map<Kt::GUID, IDispatchHouse*> houses;
  std::string startScript;
  std::set<std::string> triggers;
  // The stones that exist. SetShineStoneItem refuses any other GUID and leaves no entry for it.
  std::set<Kt::GUID> shineStones;
  int32_t defenceStage = 0;

 private:
  void Note(const std::string& entry);

  TestLog& log_;
};

// The login road, window, skill-tree, status-effect and world-event ports.
class StateRecorder : public ILoginRoadPort,
                      public IStateWindowPort,
                      public ISkillTreePort,
                      public IStatusEffectPort,
                      public IWorldEventPort {
 public:
  // Creating the recorder does not connect it to anything; Install does that.
  explicit StateRecorder(TestLog& log) : log_(log) {}
  // Makes this object the target of the five ports. A recorder installed later takes over from the
  // one before.
  void Install();

  // ILoginRoadPort
  uint16_t GetCurrentRealm() override { return currentRealm; }
  uint16_t GetCurrentChannel() override { return currentChannel; }
  // The realm and channel setters store silently, without a log entry. A test checks them by
  // reading the fields after the run.
  void SetCurrentRealm(uint16_t realm) override { currentRealm = realm; }
  void SetCurrentChannel(uint16_t channel) override { currentChannel = channel; }
  uint16_t GetSelectedRealm() override { return selectedRealm; }
  uint16_t GetSelectedChannel() override { return selectedChannel; }
  // The selected pair is kept apart from the current one; setting one does not change the other,
  // so the test can see which of them a handler wrote.
  void SetSelectedRealm(uint16_t realm) override { selectedRealm = realm; }
  void SetSelectedChannel(uint16_t channel) override { selectedChannel = channel; }
  Kt::GUID GetSelectCharacterGuid() override { return selectCharacter; }
  void SetSelectCharacterGuid(const Kt::GUID& guid) override { selectCharacter = guid; }
  void SetSwitchKey(const Kt::GUID& key) override;
  uint8_t GetConnectionFlags() override { return connectionFlags; }
  // Replaces the whole byte. To add one flag, a caller reads the old value first and combines the
  // two: 1 stored and 4 added needs a call with 5.
  void SetConnectionFlags(uint8_t flags) override { connectionFlags = flags; }
  void SetConnectionTime(int64_t time) override;
  bool SendToSwitch(const Kt::Stream& packet) override;
  bool ConnectSwitchServer(const Tesk::tagAddress& address) override;
  void BeginChannelChange(Kt::Stream& packet) override;
  bool CancelChannelChange() override;
  void EnterWithSelectedCharacter(const Kt::GUID& character) override;
  // Refers to the member realms, so a test prepares or inspects the realm list directly there.
  QdRealmManager& GetRealmManager() override { return realms; }
  void OpenPlayTimeWindow() override;
  void SetPlayTime(const Kt::TimeStamp& time) override;
  void ClearAchievementNotices() override;
  void DrawScene() override;
  void CleanUpScene(const std::string& name) override;
  void AddScene(const std::string& id) override;

  // IStateWindowPort
  void RefreshCharInfo() override;
  void UpdateCharInfoView() override;
  void RefreshActorView(const std::wstring& view, const Kt::GUID& actor) override;
  void InitActorView(const std::wstring& view) override;
  void RefreshAchievementEntry(uint16_t type) override;
  void CloseDeathDialogs() override;
  void RefreshPetInfoWnd(const QdBase_Item& pet) override;
  void RefreshPetState(int32_t first, int32_t second) override;
  void SetPetName(const Kt::GUID& pet, const std::wstring& name) override;
  bool FillPetInfoPanel(XUI::CXUI_Wnd* control, const Kt::GUID& pet) override;
  void ShowPetCover(bool show) override;
  void ShowPetFeedResult(const QdBase_Item& after, const QdBase_Item& before, QdInventory& inventory) override;
  void UpdatePetMpInfo(CUnit& pet, uint16_t type, int32_t oldValue, int32_t difference) override;
  void RefreshPetSkillNotice(CUnit& unit) override;
  void StartPetUpgradeEffect() override;
  void RecvPetInventoryForItem(Kt::Stream& packet, const Kt::GUID& pet) override;
  void RefreshItemMixWnd() override;
  void RefreshItemMixCreator() override;
  void RefreshPlusUpgradeUI(XUI::CXUI_Wnd* window) override;
  void RefreshRarityUpgradeUI(XUI::CXUI_Wnd* window) override;
  void RefreshItemSkillWnd() override;
  void RefreshInvSafeWnd() override;
  void RefreshGemStore() override;
  void ReloadActiveStatus() override;
  void RefreshQuestEffectEvent() override;
  // A handler may refresh the job skill window only when it is open; this flag lets a test run
  // both cases.
  bool IsJobSkillWndOpen() override { return jobSkillWndOpen; }
  void RefreshJobSkillWnd() override;
  void RefreshJobSkillCreateSlots() override;
  void ShowJobSkillExpMessage(CUnit& player, uint32_t skill, uint32_t experience) override;
  void RefreshBuffTime(int32_t effectNo, uint32_t endTime) override;
  void ShowGetItemWnd(const std::wstring& text, int32_t itemNo, int32_t time, int32_t grade) override;
  void UpdateKillCounter(int32_t count) override;
  void SetChainAttack(uint32_t count, int32_t value) override;
  void ShowEffectRemainTime() override;
  void SetDungeonPartyList(const Kt::GUID& dungeon, const CONT_PARTY_LIST_MAP& parties) override;
  void SetConstellationPartyList(const Kt::GUID& dungeon, const CONT_PARTY_LIST_MAP& parties) override;
  void RefreshConstellationEnter() override;
  void ActivateHelp(const std::wstring& key, int32_t value) override;
  void NotifyAchievement(uint32_t number) override;
  bool GetAchievementTitleName(uint32_t number, std::wstring& name) override;
  void CheckNewAchieveNfy() override;
  void CheckNewQuestNfy(bool first, bool second) override;
  void UpdateAccumulateCardUsing(const Kt::GUID& item) override;
  // Answers from eventQuestItems and is not logged. With the set left empty, no item belongs to
  // the event quest.
  bool EventQuestHasItem(int32_t itemNo) override { return eventQuestItems.count(itemNo) != 0; }
  void EventQuestUpdateTimer() override;
  void EventQuestReset() override;
  void EventQuestCloseMain() override;
  void EventQuestCloseResult() override;
  bool EventQuestIsActive() override { return eventQuestActive; }
  // Returns true only if both bytes could be read, and logs an entry in either case.
  bool EventQuestReadState(Kt::Stream& packet) override;
  void EventQuestRefreshWindow() override;
  void EventQuestShowStart() override;
  void EventQuestFinish() override;
  void OpenCoinChanger() override;
  void ChangeShopViewGroup(int32_t group) override;
  void AddUIActionByDist(const std::wstring& window, const std::string& action, const POINT3& pos) override;
  // Fails only for an item whose name was set to the empty string; the enchant data does not
  // affect the result.
  bool MakeItemName(int32_t itemNo, const SEnchantInfo& enchant, std::wstring& out) override;
  bool MakeMoneyText(int64_t amount, std::wstring& out) override;
  std::wstring BuildValueText(uint32_t value) override { return L"v" + std::to_wstring(value); }
  int32_t GetItemRarityGrade(const QdBase_Item& item) override;

  // ISkillTreePort
  void Reanalyse(CUnit& player) override;
  void ResetNodeValues() override;
  // Accepts just the skills listed in skillNodes and returns false for the others without logging.
  bool SetNodeValue(int32_t skillNo, int32_t value) override;
  void SetRemainSkillPoint(int32_t points) override;
  // Fails for combo key 0 and otherwise fills entry; the level and class number appear in the log
  // but do not decide the result.
  bool FindBasicComboAlarm(int32_t comboKey, int32_t level, int32_t classNo, ScriptObject& entry) override;

  // IStatusEffectPort
  void ApplyEffectNotify(const SEffectNotify& notify) override;
  void KeepReservedEffect(const SEffectNotify& notify) override;
  void RemoveEffectNotify(IDispatchPilot& pilot, int32_t effectNo) override;
  void KeepReservedEffectRemoval(const Kt::GUID& guid, int32_t effectNo) override;
  void RemoveAllStatusEffect(IDispatchPilot& pilot) override;
  void DropReservedEffects(const Kt::GUID& guid) override;
  void RemoveStatusEffect(IDispatchPilot& pilot, int32_t effectNo) override;
  void OnEffectEnded(IDispatchPilot& pilot, int32_t effectNo) override;

  // IWorldEventPort
  void ApplyObjectState(const QdWEClientObjectState& state) override;
  void ApplyEventState(const SWorldEventState& state) override;

  uint16_t currentRealm = 0;
  uint16_t currentChannel = 0;
  uint16_t selectedRealm = 0;
  uint16_t selectedChannel = 0;
  Kt::GUID selectCharacter;
  uint8_t connectionFlags = 0;
  QdRealmManager realms;
  // Copies of the packets passed to SendToSwitch, oldest first. They do not appear in the log.
  std::vector<Kt::Stream> switchSent;
  bool jobSkillWndOpen = false;
  // Set by the test alone: the reset and finish calls of the event quest are logged but do not
  // clear it.
  bool eventQuestActive = false;
  std::set<int32_t> eventQuestItems;
  // Titles by achievement number. A number that is absent makes GetAchievementTitleName fail,
  // which is the way to test an achievement without a title.
  std::map<uint32_t, std::wstring> achievementTitles;
  // Empty at first, so a test of skill values has to list the skills before SetNodeValue accepts
  // any.
  std::set<int32_t> skillNodes;
  bool fillPetInfoFails = false;
  // Grades by item number, not by item GUID; an item that is not listed has grade 0.
  std::map<int32_t, int32_t> rarityGrades;
  // Item names "I<number>" unless set; an item named "" fails.
  std::map<int32_t, std::wstring> itemNames;

 private:
  void Note(const std::string& entry);

  // The same log the other fakes of the test write to, which is what puts window, effect and actor
  // entries into one order.
  TestLog& log_;
};

}  // namespace nettest
