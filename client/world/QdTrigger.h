#pragma once
// An object of a map that reacts when the local player's character enters,
// stays in or leaves its volume, or acts inside it: portals, mission
// entrances, jump and rope spots, camera zones, check points and scripted
// zones, told apart by their kind, condition, scripts and parameters. Here:
// what the trigger holds and the reading of its description.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/STriggerRemoteObject.h"
#include "client/world/STriggerTimeEvent.h"
#include "client/app/QdIXmlObject.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class CUnit;
class NiAVObject;
class NiPhysXSrc;
class QdIWorldObject;
class QdPortalAccess;
class TiXmlElement;
struct SPortalAccessReport;

class QdTrigger : public QdIXmlObject {
 public:
  enum EConditionType : int32_t { CONDITION_NONE = -1, CONDITION_TOUCH = 0, CONDITION_ACTION = 1, CONDITION_SCRIPT = 2 };
  enum ETriggerType : int32_t {
    TRIGGER_NONE = -1,
    TRIGGER_PORTAL = 0,
    TRIGGER_CAMERA = 8,
    TRIGGER_PARTY_PORTAL = 19,
    TRIGGER_PARTY_MEMBER_PORTAL = 20,
    TRIGGER_JOB_SKILL = 21,
    TRIGGER_KING_OF_HILL = 25,
    TRIGGER_LOVE_FENCE = 26,
    TRIGGER_PROGRESS = 30,
    TRIGGER_VOV_PARTY_MEMBER_PORTAL = 31,
  };
  // Includes of included descriptions go no deeper.
  static constexpr int kMaxPropertyDepth = 8;

  QdTrigger();
  ~QdTrigger() override;

  // Reads a TRIGGER (or OBJECT_PROPERTY) element. False only when a
  // PROPERTY names a document without an element.
  bool ParseXml(const TiXmlNode* node, void* argument = nullptr, bool flag = false) override;

  // A named parameter; null for a null or absent name.
  const char* GetParam(const char* name) const;
  // False for a null name or value; an existing name takes the new value.
  bool SetParam(const char* name, const char* value);

  // Registration by the world that places the trigger.
  void SetTriggerNode(NiAVObject* node);
  NiAVObject* GetTriggerNode() const { return m_spTriggerNode; }
  void SetIndex(int32_t index) { m_iIndex = index; }
  int32_t GetIndex() const { return m_iIndex; }

  bool IsEnable() const { return m_bEnable; }
  // Switching off makes the local player standing in it leave (and be
  // remembered), switching on makes a remembered player enter again; the
  // title text comes and goes with it.
  void SetEnable(bool enable);

  // Run time. The actor is the one acting for the local player (its actor,
  // mount or ridden pet); `next` is the trigger entered at the same moment.
  bool OnEnter(QdIWorldObject* actor);
  bool OnLeave(QdIWorldObject* actor, QdTrigger* next);
  bool OnUpdate(QdIWorldObject* actor);
  // The actor uses the trigger (its condition action, a script or a
  // window): the script of an action trigger runs inside the clock windows,
  // while the trigger is on and the actor's own check lets it.
  bool OnAction(QdIWorldObject* actor);
  // Inside a clock window of the description (always without one).
  bool IsActiveTime() const;
  // Inside the physics window of the trigger node's animation cycle; false
  // without a world.
  bool IsPhysXActiveTime() const;
  // The particle window: emitters below the node switched as it opens and
  // closes.
  bool Update(float accumTime, float frameTime);
  // The physics source whose node carries the trigger's id (a moving
  // platform's); false only without a world or a physics scene.
  bool FindPhysXSource();
  NiPhysXSrc* GetPhysXSource() const { return m_spPhysXSrc; }
  // Every remote object handed to the world's queue, by target name.
  void StartRemoteObjects();
  bool IsEmitting() const { return m_bEmitting; }
  int32_t GetTriggerType() const { return m_eTriggerType; }
  int32_t GetConditionType() const { return m_eConditionType; }
  const std::string& GetConditionAction() const { return m_kConditionAction; }
  const std::string& GetScript() const { return m_kScript; }
  int32_t GetParamInt() const { return m_iParam; }
  int32_t GetParam2() const { return m_iParam2; }
  // Scripts change the loaded trigger only; the description stays.
  void SetParamInt(int32_t value) { m_iParam = value; }
  void SetParam2(int32_t value) { m_iParam2 = value; }
  void SetParamString(const std::wstring& text) { m_kParamString = text + L'\0'; }
  // With the one NUL the description adds at its end.
  const std::wstring& GetParamString() const { return m_kParamString; }
  // The object a teleport or tele-jump leads to, by name: the text
  // parameter without its NUL.
  std::string GetTargetName() const;
  // The minimap's icon of a tele-jump points at its target; the angle is
  // worked out once, kNoJumpAngle until then.
  static constexpr float kNoJumpAngle = -9999.0f;
  float GetJumpAngle() const { return m_fJumpAngle; }
  void SetJumpAngle(float fAngle) { m_fJumpAngle = fAngle; }
  int32_t GetSkillNo() const { return m_iSkillNo; }
  int32_t GetAddedType() const { return m_iAddedType; }
  bool GetDoLeaveScript() const { return m_bDoLeaveScript; }
  int32_t GetInitEntityTeam() const { return m_iInitEntityTeam; }
  int32_t GetInitObjectNo() const { return m_iInitObjectNo; }
  int32_t GetInitObjectTeam() const { return m_iInitObjectTeam; }
  // A stronghold's (a king-of-the-hill trigger's) owner as the PvP game
  // keeps it: 0 none, 1 red, 2 blue.
  void SetInitObjectTeam(int32_t team) { m_iInitObjectTeam = team; }
  bool IsLoveFence() const { return m_bLoveFence; }
  // A love fence's switch as the server sets it.
  void SetLoveFence(bool on) { m_bLoveFence = on; }
  const std::vector<std::string>& GetLinkList() const { return m_kLinkList; }
  bool IsHideMinimap() const { return m_bHideMinimap; }
  bool IsWorldEventScript() const { return m_bWorldEventScript; }
  int32_t GetLoadingImageID() const { return m_iLoadingImageID; }
  int32_t GetVovUI() const { return m_iVovUI; }
  int32_t GetTitleTextID() const { return m_iTitleTextID; }
  const NiColorA& GetTitleColor() const { return m_kTitleColor; }
  float GetTitleScale() const { return m_fTitleScale; }
  const NiPoint3& GetTitleAdjust() const { return m_kTitleAdjust; }
  const std::wstring& GetTitleFontName() const { return m_kTitleFontName; }
  int32_t GetErrorMsgID() const { return m_iErrorMsgID; }
  int32_t GetProgressID() const { return m_iProgressID; }
  const std::string& GetSoundID() const { return m_kSoundID; }
  const std::vector<STriggerTimeEvent>& GetTimeEvents() const { return m_kTimeEventList; }
  float GetActiveTotal() const { return m_fActiveTotal; }
  const std::map<float, float>& GetActiveTimes() const { return m_kActiveTimeMap; }
  float GetEmitTotal() const { return m_fEmitTotal; }
  const std::map<float, float>& GetEmitTimes() const { return m_kEmitTimeMap; }
  const std::list<std::pair<int32_t, std::wstring>>& GetQuestTexts() const { return m_kQuestTextList; }
  const std::map<std::string, STriggerRemoteObject>& GetRemoteObjects() const { return m_kRemoteObjectMap; }
  size_t GetPortalAccessCount() const { return m_kPortalAccessList.size(); }
  const QdPortalAccess* GetPortalAccess(size_t index) const;
  bool HasPortalAccess(int32_t index) const;
  // Rule `index` for the local player, who acts for himself without a party
  // and for it as its master; false out of range or without a player.
  bool IsPortalAccess(int32_t index) const;
  bool GetPortalAccessInfo(int32_t index, SPortalAccessReport& out) const;
  // The rule's name number; 0 out of range.
  int32_t GetPortalAccessName(int32_t index) const;
  // The text of the first quest text whose quest the local player has in
  // progress in state 3; empty without one.
  std::wstring GetQuestText() const;
  // The skill the trigger gives the unit: its skill's base number raised by
  // the unit's level of it; 0 (empty) without skill, definition or unit.
  int32_t GetReactionSkillNo(const CUnit* unit) const;
  std::wstring GetReactionSkillName(const CUnit* unit) const;
  // Where the trigger's scene object stands; the origin without one.
  NiPoint3 GetWorldPosition() const;

  // Camera-zone values; 0 for a name never given.
  int32_t GetCameraGroup() const;
  float GetCameraUp() const { return CameraValue("UP"); }
  float GetCameraZoom() const { return CameraValue("ZOOM"); }
  float GetCameraWidth() const { return CameraValue("WIDTH"); }
  float GetCameraTargetX() const { return CameraValue("TARGET_X"); }
  float GetCameraTargetY() const { return CameraValue("TARGET_Y"); }
  float GetCameraTargetZ() const { return CameraValue("TARGET_Z"); }

 private:
  // Reads the node and its siblings; `including` holds the documents being
  // read through PROPERTY at the moment, against includes that loop.
  bool ParseNodes(const TiXmlNode* node, std::set<std::string>& including);
  void ParseTriggerAttributes(const TiXmlElement& element);
  void ParseTypeAttribute(const TiXmlElement& element, const char* value);
  void ParseCameraType(const char* value);
  bool ParseChild(const TiXmlElement& element, std::set<std::string>& including);
  bool ParseProperty(const TiXmlElement& element, std::set<std::string>& including);
  bool IncludeDocument(const std::string& id, std::set<std::string>& including);
  void ParseCondition(const TiXmlElement& element);
  void ParseAction(const TiXmlElement& element);
  void ParseActionAttribute(const TiXmlElement& element, const char* name, const char* value);
  void ParsePortalAccess(const TiXmlElement& action);
  void ParseWindow(const TiXmlElement& element, const char* prefix, float& total, std::map<float, float>& times);
  void ParseCameraAdjust(const TiXmlElement& element);
  void ParseTimeEvent(const TiXmlElement& element);
  void ParseRemoteObjects(const TiXmlElement& first);
  float CameraValue(const char* name) const;
  void PlayEnterSound(QdIWorldObject* actor);

  bool m_bEnable = true;
  std::vector<STriggerTimeEvent> m_kTimeEventList;
  int32_t m_iParam = 0;
  int32_t m_iParam2 = 0;
  std::wstring m_kParamString;
  int32_t m_iSkillNo = 0;
  int32_t m_iAddedType = 0;
  bool m_bDoLeaveScript = true;
  int32_t m_iInitEntityTeam = 0;
  int32_t m_iInitObjectNo = 0;
  int32_t m_iInitObjectTeam = 0;
  bool m_bLoveFence = false;
  std::vector<std::string> m_kLinkList;
  bool m_bHideMinimap = false;
  bool m_bWorldEventScript = false;
  int32_t m_iLoadingImageID = 0;
  int32_t m_iVovUI = 0;
  int32_t m_iTitleTextID = 0;
  NiColorA m_kTitleColor{1.0f, 1.0f, 1.0f, 1.0f};
  float m_fTitleScale = 1.0f;
  NiPoint3 m_kTitleAdjust;
  std::wstring m_kTitleFontName;
  NiPointer<NiAVObject> m_spTriggerNode;
  int32_t m_eConditionType = CONDITION_NONE;
  std::string m_kConditionAction;
  std::string m_kScript;
  int32_t m_iIndex = -1;
  std::map<std::string, std::string> m_kParamMap;
  int32_t m_eTriggerType = TRIGGER_NONE;
  NiPointer<NiPhysXSrc> m_spPhysXSrc;
  NiPointer<NiAVObject> m_spPhysXNode;
  float m_fActiveTotal = 0.0f;
  std::map<float, float> m_kActiveTimeMap;
  bool m_bEmitting = false;
  std::map<float, float> m_kEmitTimeMap;
  float m_fEmitTotal = 0.0f;
  std::string m_kSoundID;
  std::vector<std::shared_ptr<const QdPortalAccess>> m_kPortalAccessList;
  std::map<std::string, float> m_kCameraAdjustMap;
  std::set<Kt::GUID> m_kDisabledInsideSet;
  std::list<std::pair<int32_t, std::wstring>> m_kQuestTextList;
  int32_t m_iErrorMsgID = 0;
  std::map<std::string, STriggerRemoteObject> m_kRemoteObjectMap;
  // The elements read as remote objects while ParseXml runs: a REMOTE_OBJECT
  // reads every sibling after it, so a later one among them has been read.
  std::set<const TiXmlElement*> m_kReadRemoteElements;
  int32_t m_iProgressID = 0;
  float m_fJumpAngle = kNoJumpAngle;
};
