#pragma once
// The character in the scene: every player, monster, NPC, pet and
// sub-player the world shows. A world object linked to its pilot, it runs
// its actions (admission, queue, casting and cool times), its animation
// speed and sequence ids, and its physics controller with the attack
// bounding volumes glued to its bones. The world reaches it as a world
// object; actions, pilots and overlays through their interfaces.
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/actor/ActorPhysics.h"
#include "client/actor/IActor.h"
#include "client/actor/IActorItemModel.h"
#include "client/actor/ItemExtras.h"
#include "client/actor/ActorNameRules.h"
#include "client/actor/IActorBalloons.h"
#include "client/actor/IActorNameStack.h"
#include "client/actor/QdActorSyncMove.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdSkillSetPlayer.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/objects/EffectOptions.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiColor.h"

class ActorCallbackObject;
class CSkillDef;
class NiControllerSequence;
class NiMatrix3;
class NiPick;
class NiPhysXScene;
class NiPhysXSrc;
class NxShape;
class IActorItemModel;
class QdActorAppearanceMan;
class TiXmlElement;
class CUnit;
class IEnergyGauge;
class IHeadBuffIconList;
class QdActionResult;
class QdTrigger;
class QdBase_Item;
class QdPlayer;
struct QdAttackEffect;
struct SActionHeader;

class QdActor : public QdIWorldObject, public IActionActor, public IActor {
  NiDeclareTypeRecord

      public :
      // Action parameter values.
      enum EActionParam : uint8_t {
        PARAM_CAST_BEGIN = 1,
        PARAM_STEP = 2,
        PARAM_REFUSED = 3,
        PARAM_TARGET_UPDATE = 5,
        PARAM_TOGGLE_STEP = 6,
        PARAM_TOGGLE_OFF = 7,
      };
  // Actions allowed while frozen; the last is also the damage reaction.
  static constexpr int32_t kFrozenIdleAction = 100000101;
  static constexpr int32_t kFrozenAllowedAction = 100000201;
  static constexpr int32_t kDamageReaction = 100001901;
  // The equip limit of the weapon position.
  static constexpr int32_t kWeaponLimit = 64;
  static constexpr uint32_t kDefaultActiveGroup = 0x25303;
  static constexpr int32_t kFirstEffectSerial = 500000;
  static constexpr int32_t kFirstAutoParticleSlot = 900000;
  static constexpr int32_t kUpdateLevels = 5;

  // A running cool time: the skill that started it (0 after a cut).
  struct SSkillCoolTime {
    int32_t iSkillNo = 0;
    uint32_t dwStartTime = 0;
    uint32_t dwDuration = 0;
  };
  using CONT_COOL_TIME = std::map<int32_t, SSkillCoolTime>;

  // One action waiting in the queue with its direction.
  // One entry of the action queue: an action, or a move (direction and
  // position) without one; the term is the server's time before it.
  struct SActionQueueInfo {
    QdAction* pkAction = nullptr;
    uint8_t byDirection = 0;
    uint32_t dwTerm = 0;
    NiPoint3 kPosition;
  };

  QdActor();
  ~QdActor() override;
  QdActor(const QdActor&) = delete;
  QdActor& operator=(const QdActor&) = delete;

  // Reads an ACTOR definition; the argument, when given, points to the
  // object kind to take.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // The reserved action of a kind (0 idle, 1 opening, 2 intro idle), or null.
  const char* GetReservedActionName(int32_t iKind) const;
  bool GetUseBattleIdle() const { return m_bUseBattleIdle; }
  void SetUseBattleIdle(bool bUse) { m_bUseBattleIdle = bUse; }
  float GetUIModelDrawHeight() const { return m_kUIModelInfo.fDrawHeight; }
  float GetHeadSize() const { return m_fHeadSize; }
  void SetHeadSize(float fSize) { m_fHeadSize = fSize; }
  bool IsNoName() const { return m_bNoName; }
  // SHOW_WARNING of the definition (on unless it says otherwise): the boss
  // bar may warn of this actor.
  bool IsShowWarning() const { return m_bShowWarning; }
  const std::map<std::string, std::string>& GetTextureMap() const { return m_kTextureMap; }
  // Particle slots attached under a key (-1: the definition's ATTACH records).
  const std::map<int32_t, std::vector<int32_t>>& GetEffectMap() const { return m_kEffectMap; }
  QdActorAppearanceMan* GetAppearanceMan() const { return m_pkAppearanceMan.get(); }
  ActorCallbackObject* GetActorCallback() const { return m_pkActorCallback.get(); }

  // World object.
  // One frame: always true.
  bool Update(float fTime, float fFrameTime) override;
  // Drawn through the renderer hook when IsDrawable allows it; a hidden
  // actor that is no enemy of the local player's draws its circle shadows.
  void Draw(NiRenderer* pkRenderer, NiCullingProcess* pkCuller) override;
  virtual bool IsDrawable() const;
  // What a drawing shows: nothing, only the circle shadows, or the actor.
  enum EDrawing { DRAW_NOTHING, DRAW_SHADOWS, DRAW_ALL };
  EDrawing GetDrawing() const;
  // Drawing allowed; a culled actor may lose it (and its animation).
  bool GetDrawable() const { return m_bDrawable; }
  bool ProcessAction(QdAction* pkAction) override;
  // A new actor of this definition; null when it cannot be made whole.
  QdIWorldObject* CreateCopy() override;
  // This definition into the target; false without an actor manager there.
  virtual bool CreateCopyEx(QdActor* pkTarget) const;
  bool BeforeUse() override;
  // Actions, effects and the scene work of the release, on the main thread.
  bool BeforeCleanUp() override;

  // The stack of objects over the head: rebuilt when what it shows may
  // have changed (false without a pilot), its visibility set each frame,
  // and the custom count beside the name.
  virtual bool UpdateName(const std::wstring& kName);
  virtual void DrawNameText(NiRenderer* pkRenderer, NiCamera* pkCamera);
  virtual bool UpdateCustomCount(int32_t iCount, bool bShow);
  IActorNameStack* GetNameStack() const { return m_spNameStack.get(); }
  // The countdown effect over the head; clearing the counted effect
  // updates the names.
  void SetEffectCountDown(int32_t iEffectNo, int32_t iMilliseconds) { m_kStatusRemove.Set(iEffectNo, iMilliseconds); }
  void ClearEffectCountDown(int32_t iEffectNo);
  uint16_t GetEffectCountDownSeconds() const { return m_kStatusRemove.Seconds(); }
  // The script's switch: the names keep the visibility they had.
  void SetHideNameTitle(bool bHide) { m_bHideNameTitle = bHide; }
  bool IsHideNameTitle() const { return m_bHideNameTitle; }
  // Shows the unit's duel wins on the duel title, when it has one.
  void SetDuelWinnerTitle();
  int32_t GetLastDefencePoint() const { return m_kDefencePoint.LastPoint(); }

  // The one gauge over the actor (HP, install timer or alive time).
  IEnergyGauge* GetHPGaugeBar() const { return m_pkHPGaugeBar; }
  // The MP gauge the gauge layer gives the actor (a pet's); null without.
  IEnergyGauge* GetMPGaugeBar() const { return m_pkMPGaugeBar; }
  void SetMPGaugeBar(IEnergyGauge* pkGauge) { m_pkMPGaugeBar = pkGauge; }
  // New MP on the gauge; false without a gauge or when neither the value
  // nor the maximum (ability 7023) changed.
  bool SetMPBarValue(int32_t iBefore, int32_t iAfter);
  void SetHPGaugeBar(IEnergyGauge* pkGauge) { m_pkHPGaugeBar = pkGauge; }
  // Destroys whatever gauge the actor holds, the HP gauge too.
  void DestroyInstallTimerGauge();
  IEnergyGauge* SetInstallTimerGauge(float fTime);
  // Seconds of 0 or less keep the gauge the actor has.
  void SetAliveTimeGauge(float fSeconds);
  // The gauge an actor entering the world shows by its unit's kind; a
  // player's mark comes back with it.
  void MakeGaugeForUnit();
  // An entity that shows its life time gets the alive-time gauge and is
  // removed when it runs out; false for every other unit.
  bool ShowEntityLifeTime();
  // The local player's combo charge gauge window, whatever this actor's
  // state: opened when closed and its bar started over (length 0, or the
  // value's whole part), or closed when open.
  void ShowComboChargeGauge();
  void SetComboChargeGaugeTime(float fValue);
  void CloseComboChargeGauge();
  // The bar "ANIBAR" under "BG_BAR" of the window, opened when it is not
  // (and shown when asked), started over the length (ms); closing the
  // window when it is open.
  static void RestartWindowBar(const wchar_t* pcWindow, int32_t iLength, bool bShow);
  static void CloseOpenWindow(const wchar_t* pcWindow);
  // The particles attached to the actor, hidden in the scene, drawn here
  // one by one: the first table's without the late-draw flag, then every
  // one of the second. Nothing for an actor not drawn this frame, hidden,
  // half hidden as an enemy, or of a unit with ability 1002 or 1003.
  void DrawOverlay(NiRenderer* pkRenderer, NiCamera* pkCamera, float fFrameTime) override;
  // The gauge's place and drawing switch, then, for an actor seen and not
  // hidden, its name stack (unless the script hid its title) and head icons.
  void DrawImmediate(NiRenderer* pkRenderer, NiCamera* pkCamera, int32_t iPass) override;
  // The gauge over the name node, 30 % of the way from the name line.
  void UpdateHPGaugeBarPosition(NiCamera* pkCamera);
  // Logs, under the function's name, a missing actor manager or model root;
  // the caller goes on.
  void AssertModelRoot(const char* pcFunction) const;
  // The status-effect icons over the head: changed only while the icon
  // manager allows it and the actor has its row (from BeforeUse to
  // BeforeCleanUp); the row drawn 20 above the name node (or at the actor's
  // position without one).
  void AddHeadBuffIcon(int32_t iEffectNo);
  void RemoveHeadBuffIcon(int32_t iEffectNo);
  void RemoveAllHeadBuffIcons();
  void DrawHeadBuffIconList(NiRenderer* pkRenderer, NiCamera* pkCamera);
  IHeadBuffIconList* GetHeadBuffIconList() const { return m_pkHeadBuffIconList; }
  // Safe to run twice, and on the deletion worker.
  void Terminate() override;
  void OnAbilChanged(uint32_t uiType, int64_t iValue) override;
  // The scene is the world's engine physics scene.
  void InitPhysX(void* pkPhysXScene, int32_t iGroup) override;
  void ReleasePhysX() override { m_kPhysics.Release(); }
  // A ridable model's own physics bodies (in its file beside the model)
  // join the scene in group iGroup + 1 and follow their nodes each update.
  virtual void InitRidingInfo(NiPhysXScene* pkScene, int32_t iGroup);
  virtual void UpdateRiding(float fTime, float fFrameTime);
  // While the actor stands on a moving map object.
  bool IsOnRidingObject() const override { return m_kPhysics.GetMovingObject() != nullptr; }
  // A moving object (its rigid-body physics source) the actor enters
  // carries it on by the object's last step, once; false without a
  // rigid-body source.
  bool ApplyMovingObject_OnEnter(const NiPhysXSrc* pkSource);
  // Others may ride it (CAN_RIDE of the definition).
  bool CanRide() const { return m_bCanRide; }

  // Lights and looks.
  void SetAlpha(float fAlpha);
  float GetCurrentAlpha() const { return m_fCurAlpha; }
  NiAlphaProperty* GetAlphaProperty() const { return m_spAlphaProperty; }
  // Once loading is done, every geometry below shares the actor's alpha
  // property; one with an alpha of its own is marked as the actor's instead.
  void AttachAlphaProperty(NiAVObject* pkObject);
  // Takes the shared alpha property off every geometry below.
  void DetachAlphaProperty(NiAVObject* pkObject);
  bool IsDisplayable() const;
  // The unit's state; a dying unit getting up (25 to 4) takes its
  // definition's rise value first.
  void SetState(int32_t iState);
  // Out of the world's directional and ambient lights (the part
  // specular properties switched on) and back in.
  virtual void DetachFromLights();
  virtual void AttachToLights();
  bool IsExcludedFromLights() const { return m_bExcludedFromLights; }
  // The model root's tint is not the engine's default one, and the actor
  // is lit by the world.
  bool UsesTint() const;
  // A tinted actor is drawn through the pipeline's ungrouped path.
  bool QueryFlag() override { return UsesTint(); }
  // The model root's tint colour, its alpha kept.
  void SetColor(const NiColor& kColor);
  // Every geometry of the actor and of the nodes attached to it chooses its
  // shader again.
  void SetGeometryFlagRecursive(bool bValue);
  // The light effect following the local player's character: made when the
  // character has loaded, following its "char_root" among the world's
  // particles, and taken out of the world when the actor leaves it.
  void CreateSpotLight();
  void ReleaseSpotLight();
  void SetSpotLight(NiAVObject* pkLight) { m_spSpotLight = pkLight; }
  NiAVObject* GetSpotLight() const { return m_spSpotLight; }
  void SetSpotLightColor(int32_t iRed, int32_t iGreen, int32_t iBlue);
  // The tint fades from its last target to the colour over the seconds.
  void SetTargetColor(const NiColor& kColor, float fSeconds);
  const NiColor& GetCurrentTintColor() const { return m_kItemColorTransit.kCurrent; }
  // Every geometry under the named node takes the alpha on its material,
  // now or over the seconds.
  void SetNodeAlpha(const std::string& kNode, float fAlpha);
  void SetNodeAlphaChange(const std::string& kNode, float fFrom, float fTo, float fSeconds);
  // The damage flash: the definition's damage-blink status effect, and its
  // flicker for a tenth of a second.
  void SetDamageBlink(bool bOn);
  bool IsDamageBlink() const { return m_kDamageBlink.bOn; }
  static constexpr float kDamageBlinkInterval = 0.05f;
  static constexpr float kDamageBlinkDuration = 0.1f;
  // The model root jitters around where it stood for the milliseconds.
  void StartShake(int32_t iDurationMs, float fAmplitude);
  bool IsShaking() const { return m_kShake.iDurationMs >= 1; }
  // The local player's projected shadow, drawn without fog.
  void UpdateProjectionShadow();
  static bool& UseProjectionShadow();
  // The materials of the visible geometry with fresh specular properties
  // (geometry named "Bone" or "Biped Object" left out); false for no node.
  bool FindMaterialProp(NiAVObject* pkNode, bool bSkipNoColorChange, bool bDescendAll);
  bool SaveMaterialColors(bool bForce);
  // The specular colour of every saved material moves to the colour over
  // the seconds; the actor leaves the world's lights meanwhile.
  void SetColorTransit(const NiColor& kColor, float fSeconds);
  void UpdateColorTransit(float fFrameTime) {
    if (!(m_kColorTransit.fLength == 0.0f || m_kColorTransit.fElapsed > m_kColorTransit.fLength)) {
      AdvanceColorTransit(fFrameTime);
    }
  }
  void SetMaterialListStale(bool bStale) { m_bNotInitAtFirst = !bStale; }
  bool IsMaterialListCurrent() const { return m_bNotInitAtFirst; }
  size_t GetMaterialCount() const { return m_kMaterialList.size(); }
  // The definition's texture replacements on the subtree, and back.
  void ChangeTexture(NiAVObject* pkNode);
  void RestoreTexture();
  // The definition's texture replacements, by the texture they replace.
  std::map<std::string, std::string>& GetTextureMapToEdit() { return m_kTextureMap; }
  static bool FixedStringContainsNoCase(const char* pcFixed, const char* pcText);

  // The actor of the GUID's pilot in the pilot registry; null when none.
  static QdActor* FindRegisteredActor(const Kt::GUID& kGuid);
  // The pilot of the definition's PILOTPATH is the actor's until the pilot
  // registry takes it: from then the registry deletes it.
  void HandOverOwnPilot(const QdPilot* pkPilot);
  // Actors (by pilot GUID) that act out what this actor broadcasts.
  void AddLinkedActor(const Kt::GUID& kGuid);
  void RemoveLinkedActor(const Kt::GUID& kGuid);
  const std::vector<Kt::GUID>& GetLinkedActors() const { return m_kLinkedActors; }
  // Each linked actor that is placed starts the broadcast action as its
  // own; actors linked in a ring act once each.
  void ForwardToLinkedActors(const SActionHeader& kHeader);
  // Small accessors.
  QdPilot* GetQdPilot() const { return QdIWorldObject::GetPilot(); }
  float GetSpeedScale() const { return m_fSpeedScale; }
  void SetSpeedScale(float fScale);
  int32_t GetWeaponEquipLimit() const { return m_iWeaponEquipLimit; }
  int32_t GetEffectSerial() const { return m_iEffectSerial; }
  static constexpr int32_t kLastEffectSerial = 510000;
  // The next particle slot of item sets, from 500001 to 510000 and round
  // again, passing over slots a set still holds.
  int32_t MakeEffectSerial();
  static constexpr int32_t kCashLookInventory = 11;
  void AddItemEffect(int32_t iItemNo);
  void RemoveItemEffect(int32_t iItemNo);
  // A complete set: its particles (once), its effect record and its looks.
  void AddSetItemEffect(int32_t iSetNo);
  void RemoveSetItemEffect(int32_t iSetNo);
  const QdPOTParticleTable& GetPOTParticleTable() const { return m_kPOTParticles; }
  int32_t GetSetCashLookItemNo(int32_t iPosition) const;
  int32_t GetSetEquipLookItemNo(int32_t iPosition) const;
  void SetTeamItems(const std::map<int32_t, int32_t>& kItems, int32_t iDefault);
  bool HasTeamItems() const { return !m_kTeamItems.empty(); }
  int32_t GetNextAutoParticleSlot() const { return m_iNextAutoParticleSlot; }
  const std::string& GetIdleEffectNode() const { return m_kIdleEffectNode; }
  size_t GetTrailCount() const { return m_kTrailList.size(); }
  uint32_t GetActiveGroup() const { return m_kPhysics.uiActiveGroup; }
  void SetActiveGrp(int32_t iBit, bool bOn);
  void ResetActiveGrp() { m_kPhysics.uiActiveGroup = kDefaultActiveGroup; }
  NiPoint3 GetFloorLoc() const { return NiPoint3::ZERO; }
  int32_t GetActionState() const { return 0; }
  // Null for a null name or one never set.
  const char* GetParamText(const char* pcName) const;
  void SetUseSmoothShow(float fShow) { m_fUseSmoothShow = fShow; }
  float UseSmoothShow() const { return m_fUseSmoothShow; }
  void AddReplaceActionName(const std::string& kName, const std::string& kReplacement);
  void RemoveReplaceActionName(const std::string& kName);
  void SetOriginalActor(const Kt::GUID& kGuid) { m_kOriginActorGuid = kGuid; }
  const Kt::GUID& GetOriginalActor() const { return m_kOriginActorGuid; }
  void SetMountActor(QdActor* pkMount) { m_pkMountActor = pkMount; }
  QdActor* GetMountActor() const { return m_pkMountActor; }
  // The player's riding pet carries the rider's model on its ride point.
  // Everything is checked before anything changes: a refused mount leaves
  // both actors as they were.
  bool MountPet();
  bool UnmountPet();
  // The actor of the player's pet; null for other units or no pet actor.
  QdActor* GetPetActor() const;
  void SetUnderMyControl(bool bControl) { m_bUnderMyControl = bControl; }
  // The world position alone: the node's local transform and the
  // controller stay where they are until the next scene update.
  void SetWorldTranslate(const NiPoint3& kPosition);
  // The death visuals of the definition.
  const std::string& GetDieParticleID() const { return m_kDieParticleID; }
  const std::string& GetDieParticleNode() const { return m_kDieParticleNode; }
  float GetDieParticleScale() const { return m_fDieParticleScale; }
  const std::string& GetDieSoundID() const { return m_kDieSoundID; }
  void SetEventScriptIDOnDie(int32_t iID) { m_iEventScriptIDOnDie = iID; }
  int32_t GetEventScriptIDOnDie() const { return m_iEventScriptIDOnDie; }

  // Frame skipping: off (the default) every actor is at level 0 and gets a
  // full update every frame.
  static bool& VariableActorUpdate();
  // The level of a screen position (x, y across the view from 0 to 1, z the
  // depth); bInView when it lies in the view widened by 5 %.
  static int32_t UpdateLevelFromScreen(const NiPoint3& kScreen, bool& bInView);
  // Also picks the model's bone detail for the level.
  virtual bool UpdateLevelOfDetail();
  int32_t GetUpdateLevel() const { return m_iUpdateLevel; }
  // Replays the due queue entries by their terms; true when nothing more
  // is to be done this frame.
  bool ProcessActionQueue() {
    // Only the main thread fills the queue: an empty one is seen without the
    // lock, which most actors would otherwise take every frame for nothing.
    return m_bSync || m_kActionQueue.empty() || ReplayActionQueue();
  }
  // Whether a queued action may start now: placed at once when its start is
  // near (below 15) or far (above 150, fading in), else walked to first.
  virtual bool PrepareQueuedAction(QdAction* pkAction, uint32_t dwLate);
  // The wait of a queued entry: a character's queued action waits its own
  // term, which an entry pulled forward shortens.
  virtual uint32_t GetQueuedTerm(const SActionQueueInfo& kEntry) const;
  virtual void SetQueuedTerm(QdAction& kAction, uint32_t dwTerm) const;
  virtual const char* GetQueueWalkName() const { return "QdActor::ProcessActionQueue"; }
  void QueueMove(uint8_t byDirection, uint32_t dwTerm, const NiPoint3& kPosition);
  // A direction record applied at once, not through the queue: the actor
  // turns, and stands where the record puts it when that is elsewhere.
  void ApplyDirectionRecord(uint8_t byDirection, uint32_t dwTerm, const NiPoint3& kPosition);
  // Names longer than this are cut when an action is made.
  static constexpr size_t kMaxActionNameLength = 99;
  // Creations closer than this, or in one frame, are logged as too fast.
  static constexpr uint32_t kFastTransitionMs = 60;
  // Notes the creation of the action named; never refuses it.
  void LogFastTransition(const std::string& kNext);
  // Copies the unit's skill state into a new action and gives it its
  // instance and action numbers; false when the action cannot be numbered.
  bool NumberNewAction(QdAction& kAction, int32_t iActionNo);
  void NumberOwnSkillAction(QdAction& kAction, int32_t iActionNo, const CUnit* pkController) const;
  bool NumberControlledAction(QdAction& kAction, int32_t iActionNo, uint32_t uiUnitType) const;
  uint32_t GetLastTransitTime() const { return m_dwLastTransitTime; }
  // Creates and processes the named action.
  bool TransitAction(const std::string& kName, bool bEnable, const NiPoint3* pkStart, uint8_t byDirection,
                     bool bForce);
  void ProcessReservedActions() {
    if (!m_kReservedActions.empty()) ProcessEachReservedAction();
  }
  // The unit's own step of the frame (regeneration, a summon's life time).
  void UpdateUnit(float fFrameTime);
  void SetLoadingDone(bool bDone) { m_bLoadingDone = bDone; }
  bool IsLoadingDone() const { return m_bLoadingDone; }
  // Once no equip is in flight: shows the model and fades the actor in.
  // Nothing once loading is done, in every kind: the frame asks only before.
  virtual void DoLoadingComplete();
  // Every part, or the part of one limit, hidden or shown by the hide count
  // of its equip limit.
  void ApplyAllPartsHide();
  void ApplyPartsHide(int32_t iLimit);
  // The renderer's glow-map switch on the shown model: on when the world uses
  // glow maps or the actor always shows its own.
  void ApplyGlowMap();
  // A player mounts its ridable pet again, a ridable pet its caller.
  void RestoreRiding();
  bool IsFading() const { return m_fAlphaTransitTime != 0.0f; }
  // Done as soon as the fade has used its time, before the next step ends it.
  bool IsAlphaTransitDone() const { return m_fAlphaTransitElapsed >= m_fAlphaTransitTime; }

  bool IsBlinkHidden() const { return m_bBlinkHidden; }
  void SetTargetHeadSize(float fFactor, float fSpeed);
  float GetCurHeadSize() const { return m_fCurHeadSize; }
  void SetAutoDeleteActorTimer(float fSeconds);
  // Another's actor picks up only when forced (for the player's summons):
  // most actors stop at this check every frame.
  void PickUpNearItem(bool bForce, float fRadius, int32_t iMaxCount) {
    const bool bMine = IsMyActor();
    if (bForce || bMine) PickUpAround(bMine, bForce, fRadius, iMaxCount);
  }
  // Stealth: enemies of the local player do not see the actor, and the
  // local player's own character fades to half alpha over a second; ending
  // it fades any actor back to whole.
  void SetHalfAlpha(bool bHalf);
  // Keeps the balloons over the actor away.
  void SetHideBalloon(bool bHide);
  bool IsHideBalloon() const { return m_bHideBalloon; }
  // The talk and mark balloons, made on first need; null when the UI
  // layer makes none.
  IActorBalloons* GetBalloons();
  void ShowChatBalloon(int32_t iType, const std::wstring& kText, int32_t iLifeMs, bool bFlag);
  void HideChatBalloon();

  // Action admission.
  bool DoAction(QdAction* pkNextAction, bool bForce);
  bool CheckNextActionCost(const CSkillDef* pkSkill, const CUnit* pkUnit, bool bShowMessage,
                           bool bLog) const override;
  bool CanShiftAction(const QdAction* pkAction) const;
  bool CheckToggleOff(QdAction* pkAction);
  void MergeIntoCurrentAction(QdAction* pkAction);
  bool IsMyPet() const;
  bool IsMySubPlayer() const;
  bool IsOnlyDefaultAttack() const { return m_bOnlyDefaultAttack; }
  void SetOnlyMoveAction(bool bOn) { m_bOnlyMoveAction = bOn; }
  void SetOnlyDefaultAttack(bool bOn) { m_bOnlyDefaultAttack = bOn; }
  void SetActionLock(bool bLock) { m_bActionLock = bLock; }
  // Status effects lock the actor out of its actions.
  bool IsActionLock() const { return m_bActionLock; }
  // Stunned from not stunned reserves the stun action.
  void SetStun(bool bStun);
  void SetSync(bool bSync) { m_bSync = bSync; }
  bool IsSync() const { return m_bSync; }
  void ClearActionState() {}
  void SetFreezeState(bool bFrozen, bool bAnimation, bool bWide);
  int32_t GetFreezeState() const { return m_iFreezeState; }
  const std::list<SActionQueueInfo>& GetActionQueue() const { return m_kActionQueue; }
  void ClearActionQueue();
  void QueueAction(QdAction* pkAction, uint8_t byDirection);
  bool LeaveCurrentAction(QdAction* pkNextAction);
  void PlayActionAnimation(QdAction* pkAction);

  // Cool times, casting and toggles.
  bool IsInCoolTime(int32_t iActionNo, bool& bOther) const;
  const CONT_COOL_TIME& GetCoolTimes() const { return m_kSkillCoolTimeMap; }
  void CutSkillCoolTime(int32_t iSkillNo);
  void RebuildSkillCoolTimes();
  void ReduceSkillCoolTimes(int32_t iRate);
  void SkillCastingConfirmed(int32_t iSkillNo);
  void CutSkillCasting(int32_t iSkillNo);
  void CastingComplete(QdAction* pkNextAction);
  void UpdateCastingAndCoolTime() {
    // Most actors cast nothing and wait for nothing: no clock read for them.
    if (m_iCastingSkillNo != 0 || !m_kSkillCoolTimeMap.empty()) AdvanceCastingAndCoolTime();
  }
  uint32_t GetCastingTime() const { return m_dwCastingTime; }
  void SendBeginCast(int32_t iSkillNo);
  void ActionToggleStateChange(int32_t iActionNo, bool bOn);
  bool GetActionToggleState(int32_t iActionNo) const;
  void SetNormalAttackEndTime();
  // Kept on the pilot as its text value 1045; nothing without a pilot, and
  // an empty id removes it.
  void SetNormalAttackActionID(const std::string& kID);
  uint16_t GetComboCount() const { return m_usComboCount; }
  // The skill tree's key skill of a skill number (the level's parent skill).
  static int32_t KeySkillOf(int32_t iSkillNo);
  // The local player's skill sets and the sequence being played.
  QdSkillSetPlayer& GetSkillSetPlayer() { return m_kSkillSetPlayer; }
  const QdSkillSetPlayer& GetSkillSetPlayer() const { return m_kSkillSetPlayer; }
  // Starts the sequence and takes its next step at once, reserving the
  // step's action on the actor; false when no step was taken.
  bool PlaySkillSetStep(QdActor* pkActor);
  bool HasSkillSetSteps() const { return m_kSkillSetPlayer.HasSteps(); }
  // Why a skill set cannot be used: 0 usable; 1 no skill-set table, 2 no
  // such set of the player, 3 no row of the set, 4 the class tier is too
  // low, 5 no unlocked set left for it, 6 no unit.
  int32_t CheckUseSkillSet(const CUnit* pkUnit, int32_t iSetNo) const;
  // An effect (with its value) added to, or every one of a number taken
  // from, the result of the pilot's target in the current action of the
  // instance; false when there is no such target.
  bool AddEffectToAction(const QdPilot* pkPilot, int32_t iEffectNo, int32_t iValue, int32_t iInstanceNo);
  void RemoveEffectFromAction(const QdPilot* pkPilot, int32_t iEffectNo);
  // The running cool time of the skill's key skill; null when none runs.
  const SSkillCoolTime* FindCoolTime(int32_t iSkillNo) const;
  bool CanNowConnectToNextComboAttack(float fSeconds) const;
  void StartNormalAttackFreeze();
  void StopNormalAttackFreeze() { m_dwNormalAttackFreezeStart = 0; }
  int32_t GetNormalAttackFreezeElapsedTime() const;
  void AddIgnoreEffect(int32_t iEffectNo);
  void RemoveIgnoreEffect(int32_t iEffectNo);
  void ClearIgnoreEffectList() { m_kIgnoreEffects.clear(); }
  bool IsIgnoreEffect(int32_t iEffectNo) const;
  const std::list<int32_t>& GetIgnoreEffects() const { return m_kIgnoreEffects; }
  void RebuildIgnoreEffects(const QdAction* pkAction);
  // The local player walking into a monster that hurts on contact: the
  // trigger request (12431) and the touch reaction.
  void CheckTouchDamage();

  // Animation clock and sequence ids.
  static int32_t ToClassSequenceID(int32_t iID, int32_t iBaseClass, int32_t iKind);
  static int32_t ToBaseSequenceID(int32_t iID, int32_t iBaseClass, int32_t iKind);
  int32_t ToClassSequence(int32_t iBaseID) const;
  // The first sequence of the slot's name as this actor plays it.
  const NiControllerSequence* FirstSequenceOf(const std::string& kName) const;
  int32_t ToBaseSequence(int32_t iClassID) const;
  // The slot's id of the sequence playing; 0 without a pilot.
  int32_t GetCurrentBaseSequenceID() const;
  float GetAnimSpeed() const;
  void SetAnimSpeedInPeriod(float fFactor, int32_t iMilliseconds);
  void SetAnimOriginalSpeed();
  // The animation clock's time after a step of world time.
  float AdvanceAnimationTime(float fWorldTime);
  float GetAnimTime() const { return m_fAnimTime; }
  int32_t GetAniSequenceID() const { return m_iCurAnimationSeq; }
  // The animation start time scripts keep on the actor (seconds).
  float GetAnimationStartTime() const { return m_fAnimationStartTime; }
  void SetAnimationStartTime(float fTime) { m_fAnimationStartTime = fTime; }
  uint8_t GetAnimationSlotKind() const { return m_byAnimationSlotKind; }
  void SetWeaponAnimFolder(uint8_t byFolder) { m_byWeaponAnimFolder = byFolder; }
  void SetEquippedWeaponType(int32_t iType) { m_iEquippedWeaponType = iType; }
  // The slot's sequence of the name (its fallback when the model lacks it),
  // its common effect, its sound when it starts and its SPEED.
  bool SetTargetAnimation(const std::string& kName, bool bActivate, bool bFirst);
  // The slot's sound of the name at the actor; true without one, and for a
  // hidden NPC, which plays nothing.
  bool PlaySlotSound(const std::string& kName);
  // Makes the current sequence the manager's target; when it is already,
  // only a forced call starts it over from time 0.
  bool ActivateAnimation(bool bForce);
  // The current sequence loops.
  bool IsAnimationLoop() const;
  // The playing length in seconds of one of the name's sequences (a
  // weighted choice, as the slot stores it); the key length and frequency
  // of its first sequence (as this actor plays it). 0 when anything is
  // missing.
  float GetAnimationLengthOf(const std::string& kName) const;
  float GetAnimationTime(const std::string& kName) const;
  float GetAnimationSpeed(const std::string& kName) const;
  // An actor outside the view is brought up to the world's time, so that
  // what attaches to its nodes now finds them where the animation puts them.
  void PoseOutOfView();
  // The animation callbacks follow the manager now in force.
  void SetUseSubActorManager(bool bUse) override;
  const std::string& GetTargetAnimationName() const { return m_kTargetAnimationName; }
  // The next free automatic particle slot (900000 to 999999, round again).
  int32_t NewAutoParticleSlot();
  // An object hangs in the slot, on a node or at a point.
  bool IsSlotHeld(int32_t iSlot) const {
    return GetAttachedObjects().count(iSlot) != 0 || GetAttachedObjectsNoZTest().count(iSlot) != 0;
  }
  // The common effect the slot's animation names: the previous one
  // detached (unless the animation keeps it), the new one attached to the
  // actor (target bit 1) and its action's targets (bit 2).
  void ApplyCommonEffect(const std::string& kName, int32_t iBase);
  struct SCommonEffectSlot {
    Kt::GUID kOwner;
    int32_t iSlot = 0;
  };
  const std::vector<SCommonEffectSlot>& GetCommonEffectSlots() const { return m_kCommonEffectSlots; }
  // Loads every animation of the action slot ahead of its first play.
  void PreloadSlotSequences();
  // Advances the actor's actor manager and its parts' to the time (less the
  // animation start time when one is set), unless the script switch
  // "UpdateActorManager" holds every actor's animation this frame.
  void UpdateActorManager(float fTime);
  // Another player's action going on when his actor finished loading (the
  // one the map server announced last) starts on it; idle kinds are not
  // restored.
  bool SyncLastAction(CUnit* pkUnit);
  // A part with an actor manager of its own plays along with the actor.
  struct SPartActorManager {
    int32_t iLimit = 0;
    NiPointer<NiActorManager> spAM;
    SPartAniInfo kAniInfo;
  };
  const std::list<SPartActorManager>& GetPartActorManagers() const { return m_kPartActorManagers; }
  // Whether the sequence of the animation name (a weighted choice; the
  // current sequence without a name) has exactly that text key.
  bool HaveAnimationTextKey(const char* pcKey, const char* pcAnimationName) const;

  // Facing and movement along the path (flags 1 and 2 along it, 4 and 8
  // across).
  uint8_t GetDirFromMovingVector(const NiPoint3& kVector) const;
  uint8_t GetDirFromMovingVector8Way(const NiPoint3& kVector) const;
  NiPoint3 GetDirectionVector(uint8_t byFlags) const;
  bool EnableRotate() const;
  // Turns the node and its physics actor; the stored facing stays.
  void SetRotate(const NiQuaternion& kRotation, bool bForce);
  // The turn by the angle about the axis, normalised, applied and kept as
  // the stored facing; false, nothing done, when rotation is disabled and
  // not forced.
  bool SetRotation(float fAngle, const NiPoint3& kAxis, bool bForce);
  // The stored facing turned further by the angle (radians) about the
  // world's up axis, applied and kept.
  void AddRotation(float fAngle);
  const NiQuaternion& GetRotation() const { return m_kRotation; }
  void SetLookingDirection(uint8_t byFlags, bool bImmediate);
  uint8_t GetLookingDirection() const { return m_byLookingDirection; }
  void SetLockBidirection(bool bLock) { m_bLockBidirection = bLock; }
  bool IsLockBidirection() const { return m_bLockBidirection; }
  // Under the bidirection lock the direction before the current one.
  uint8_t GetLastDirection() const { return m_bLockBidirection ? m_byLastMovingDirection : m_byMovingDirection; }
  // Off, turning requests are ignored.
  void SetConcil(bool bEnable) { m_bConcil = !bEnable; }
  void SetPathNormal(const NiPoint3& kNormal) { m_kPathNormal = kNormal; }
  void SetWalkingTargetLoc(const NiPoint3& kTarget, bool bForce, const char* pcAction, bool bFlag, float fRange);
  // Queues the end action when asked and one is named.
  bool SetNoWalkingTarget(bool bStartAction);
  void StartSyncMove(const NiPoint3& kStart, const NiPoint3& kTarget);
  // True on arrival.
  bool UpdateMoveToActionStart(float fFrameTime);
  // How long a move to an action's start may take before the actor is
  // placed there (seconds).
  virtual float GetSyncTimeLimit() const;
  // A kind's own touch to one step of that move, before the controller
  // moves by it.
  virtual void AdjustSyncStep(NiPoint3& kStep) { (void)kStep; }
  // Whether arriving there turns the actor to its current action's
  // direction.
  virtual bool TurnsOnSyncArrival() const { return true; }
  void PushActor(bool bBackwards, float fDistance, float fSpeed, float fAcceleration);
  void PushActorDir(const NiPoint3& kDirection, float fDistance, float fSpeed, float fAcceleration);
  void UpdatePush(float fFrameTime) {
    if (m_kPush.bOn) AdvancePush(fFrameTime);
  }
  void SetDownState(bool bDown);
  void SetBlowUp(bool bBlowUp);
  float GetBlowUpStartTime() const { return m_fBlowUpStartTime; }
  NiPoint3 GetMovingDelta() const { return m_kPhysics.kMovingDelta; }
  bool GetNowPush() const { return m_kPush.bOn; }
  const NiPoint3& GetWalkingTargetLoc() const { return m_kWalkingTargetLoc; }
  const NiPoint3& GetWalkingTargetDir() const { return m_kTargetDir; }
  // The point a flying actor traces toward, as given.
  void SetTraceFlyTargetLoc(const NiPoint3& kTarget) { m_kWalkingTargetLoc = kTarget; }
  // Flies toward the walking target outside the physics step: at the speed,
  // closing in by the approach factor beyond the stop distance, rising or
  // sinking to the target's height (plus the offset) beyond the tolerance.
  // The distance to the target.
  float TraceFly(float fSpeed, float fFrameTime, float fStopDistance, float fApproach, float fHeightTolerance,
                 float fHeightOffset, bool bTurn);
  // A synchronised move to the action's parameter point (kept until the
  // move arrives; false, the action still the caller's, when it does not
  // start); one frame of it, true while it goes on.
  bool StartSyncMove(QdAction* pkAction) { return m_kSyncMove.Start(*this, pkAction); }
  bool UpdateSyncMove(float fSpeed) { return m_kSyncMove.Update(*this, fSpeed); }
  // Position changes the map server forces apply to the actor.
  void SetForcePos(bool bOn) { m_bForcePos = bOn; }
  bool GetForcePos() const { return m_bForcePos; }
  // A plain force on the physics body (none without a body); a throw
  // backwards and up with a random spin; the thrown marks alone.
  void AddForce(const NiPoint3& kForce);
  void Throw();
  void SetThrowStart();
  bool IsThrown() const { return m_bThrown; }
  // Whether the thrown actor went through the screen since the last test:
  // where it crossed a plane 200 beyond the camera's near plane, as
  // fractions (0..1) across and down the view; (-1, -1, -1) otherwise, and
  // on the first test after a throw, which takes the starting side.
  // The walk to a target stops at ledges, running its stop action there.
  bool IsWalkingTargetLedgeStop() const { return m_bWalkingTargetFlag; }
  const std::string& GetWalkingTargetAction() const { return m_kWalkingTargetAction; }
  // Ends the walk's pull toward its target; the target itself is kept.
  void DropWalkingTargetPull() {
    m_kTargetDir = NiPoint3::ZERO;
    m_bForceToTarget = false;
  }
  // How far a turn has gone toward the target rotation (1: done).
  float GetRotationBlend() const { return m_fRotationScale; }
  void SetRotationBlend(float fBlend) { m_fRotationScale = fBlend; }

  // Equipment. Load types: a script request, a request by position, an
  // equip now on the calling thread.
  enum ELoadType : int32_t { LOAD_SCRIPT = 0, LOAD_BY_POSITION = 1, LOAD_NOW = 2 };
  // The sources a position's item may come from.
  struct SAppearanceSources {
    bool bTeam = true;
    bool bSetCashLook = true;
    bool bSetEquipLook = true;
    bool bCash = true;
    bool bEquip = true;
  };
  // The item a position shows (team, cash set look, cash, equipment set
  // look, equipment but for position 13, default) and its source kind (6
  // down to 1); 0 when none.
  int32_t GetAppearanceItemNo(int32_t iPosition, int32_t& iKind, const SAppearanceSources& kSources) const;
  void SetDefaultItem(int32_t iLimit, int32_t iItemNo, const SEnchantInfo* pkEnchant);
  // Only even limits and 1 are taken.
  void AddToDefaultItem(int32_t iLimit, int32_t iItemNo, const SEnchantInfo* pkEnchant);
  int32_t GetDefaultItem(int32_t iLimit) const;
  bool GetDefaultItemEnchant(int32_t iLimit, SEnchantInfo& kEnchant) const;
  // The item worn at the limit's position, in the equipment or the cash
  // equipment; false when neither holds one.
  bool GetWornItem(int32_t iLimit, QdBase_Item& kItem) const;
  bool RemoveDefaultItem(int32_t iLimit);
  void SetTeamItem(int32_t iPosition, int32_t iItemNo) { m_kTeamItems[iPosition] = iItemNo; }
  void SetDefaultTeamItemNo(int32_t iItemNo) { m_iDefaultTeamItemNo = iItemNo; }
  void SetSetCashLookItem(int32_t iPosition, int32_t iItemNo) { m_kSetCashLookItems[iPosition] = iItemNo; }
  void SetSetEquipLookItem(int32_t iPosition, int32_t iItemNo) { m_kSetEquipLookItems[iPosition] = iItemNo; }
  // On a battle-square ground the team's script decides (never for the
  // wearer's own looks); elsewhere the team items set for the actor.
  int32_t FindTeamItemNo(int32_t iPosition) const;
  // The set of the item and whether the unit wears it whole in the
  // inventory; 0 without a unit, an inventory or a set.
  int32_t CheckItemSet(uint8_t byInventory, int32_t iItemNo, bool& bComplete) const;
  // The request type of a stack larger than its need slot of the crafting
  // window still needs; its extra record holds the need and source slots.
  static constexpr int32_t kItemCreateFromStack = 1;
  // A crafting request on the stack at the position: the request type and
  // the rest of the extra record are kept under the stack's GUID until the
  // created item arrives, and the request goes to the item-creation sender.
  void RegisterItemCreate(int32_t iType, const SItemPos& kPos, int32_t iValue, Kt::Stream& kExtra);
  // The created item arrived: a kept request of type 1 shows it in its
  // source slot of the crafting window; the record goes either way.
  void OnItemCreated(const Kt::GUID& kItem);
  // Requests what the position shows. With bApplyItemEffect the item the
  // inventory holds there brings its item effect, and its set's effects
  // when the inventory holds the whole set.
  bool EquipItemByPos(int32_t iInventory, int32_t iPosition, bool bApplyItemEffect);
  bool AddEquipItem(int32_t iItemNo, bool bSetToDefault, int32_t iLoadType);
  // A loaded model (or null when it could not be made) for the item.
  bool EquipItemProc(int32_t iItemNo, bool bSetToDefault, IActorItemModel* pkModel, int32_t iLoadType);
  // Attaches the first ready model of the queue, or starts again a worker
  // load the worker refused.
  void UpdateEquipQueue() {
    // Every actor looks each frame; the lock is taken only when something waits.
    if (m_bEquipQueued.load(std::memory_order_acquire)) TakeReadyEquip();
  }
  void IncEquipCount();
  void ProcessNextEquip();
  virtual bool EquipItem(IActorItemModel* pkModel, int32_t iItemNo, bool bSetToDefault);
  // The item's model at the position (its single bit): nothing to do when
  // the part there is the item already; false for no item.
  bool EquipItemByNo(int32_t iLimit, int32_t iItemNo, int32_t iLoadType);
  // An item number's equip limit (0 without a definition).
  static int32_t EquipLimitOfItem(int32_t iItemNo);
  bool DetachParts(int32_t iLimit);
  // Takes the item of the position off: what the position shows instead is
  // requested, or the part comes off. The item number 0 or below stands
  // for the attached part's. bRemoveRequest also takes the item's own and
  // its set's effects off; without bKeepTwinHide a twin's outer cover
  // leaving shows the cover under it again.
  bool UnequipItem(int32_t iInventory, int32_t iPosition, int32_t iItemNo, int32_t iLoadType, bool bKeepTwinHide,
                   bool bRemoveRequest);
  // The positions an actor shows items at, in equipping order.
  static constexpr size_t kShownPositionCount = 21;
  static const int32_t kShownPositions[kShownPositionCount];
  // Every shown position, through both inventories' passes.
  bool EquipAllItem();
  // A status effect's looks: while the map is not empty, each of its
  // positions shows its item and every other position the other item when
  // that is above 0 (source kind 7). An empty map ends it.
  void SetEquipOverride(const std::map<int32_t, int32_t>& kItems, int32_t iOtherItemNo);
  static constexpr int32_t kEquipOverrideKind = 7;
  // Dresses the position again in what it shows now, or takes its part off
  // when it shows nothing; the item is the one that leaves it.
  bool ChangePart(int32_t iPosition, int32_t iItemNo);
  // Wears what the player's actor shows: its default items, then the item
  // it shows at each position.
  // The look record's items become the defaults, then every position is
  // dressed; a sub-player takes its player's look so.
  void DressFromLook(const QdPlayer& kPlayer);
  void EquipAllItemFrom(const QdActor& kSource);
  // The player's five custom item colours; false (and none) for other
  // units and players without them.
  bool GetCustomItemColor(std::vector<NiColor>& kColors) const;
  // Every attached part takes the player's custom colours.
  void ApplyCustomItemColors();
  // Every five seconds: the player's cash items whose time is over come
  // off, shown ones not yet requested go on.
  void CheckCashEquipment(float fTime) {
    if (!(fTime - m_fLastEquipCheckTime < kCashCheckSeconds)) CheckCashItems(fTime);
  }
  static constexpr float kCashCheckSeconds = 5.0f;
  // The source player's shown look becomes this actor's default items
  // (cash, else equipment, else its base look), then everything is worn.
  void CopyEquipItem(QdActor* pkSource);
  IActorItemModel* GetPart(int32_t iLimit) const;
  bool IsPartAttached(int32_t iLimit) const { return GetPart(iLimit) != nullptr; }
  // The part worn at the weapon position, and its projectile; an empty id
  // without a weapon.
  IActorItemModel* GetEquippedWeapon() const { return GetPart(kWeaponLimit); }
  std::string GetEquippedWeaponProjectileID() const;
  // The model once after each change of its parts (for a window that copies
  // the character anew only then); null when nothing changed.
  NiAVObject* GetNIFRootIfPartsChanged();
  // The item number was asked for by an equip and not taken off since.
  bool IsEquipRequested(int32_t iItemNo) const { return m_kEquipItemMap.count(iItemNo) != 0; }
  const std::map<int32_t, IActorItemModel*>& GetPartsMap() const { return m_kPartsMap; }
  // Every worn part, in position order, writes its item information to the
  // log.
  void PrintPartsInfo() const;
  int32_t GetEquipCount() const { return m_iEquipCount.load(); }
  size_t GetEquipQueueSize() const { return m_kEquipQueue.size(); }
  int32_t GetWeaponItemNo() const { return m_iWeaponItemNo; }
  uint8_t GetWeaponAnimFolder() const { return m_byWeaponAnimFolder; }
  // The hair variant node name for a hair model file under a hat of the
  // hair type ("hair_03.nif" with type 2 gives "hair_02"); empty when the
  // path has no ".nif" or the type is no single digit.
  static std::string HairVariantName(const std::string& kHairPath, int32_t iHatHairType);
  void ApplyHairType(IActorItemModel* pkHair, const IActorItemModel* pkHat);
  // Hides or shows what the part of the position (a bit number; outside
  // 0..31 nothing) hangs on the actor; the hair follows the head gear.
  void HideEquipItem(int32_t iPosition, bool bHide);
  // The colour item's colour on the part of the limit; false without the
  // item's definition or the part.
  bool SetItemColor(int32_t iLimit, int32_t iColorItemNo, bool bSetToDefault);
  // The hair and face parts moved out by (scale - 1) x 2 and scaled; the
  // offsets add up over calls.
  void SetHeadScale(float fScale);
  // A rigid part hung on the dummy of the name (the model's own without
  // one) in place of the part of its limit; false, the old part kept, when
  // a dummy is missing on either side or lies inside the old part.
  bool AttachNoSkinningParts(IActorItemModel* pkModel, const char* pcDummy);
  // A skinned part re-bound to the actor's skeleton in place of the part of
  // its limit: the number of nodes moved (1 or more is success).
  int32_t AttachSkinningParts(IActorItemModel* pkModel);
  int32_t SkinningParts(IActorItemModel* pkModel, NiAVObject* pkNode, bool bRoot);
  // Gives the model its nodes back and returns it to the item models.
  bool DetachParts(IActorItemModel* pkModel);
  bool DetachAllParts();
  // The part's mesh swapped for another item's, and back; hung where the
  // old mesh hung.
  void ChangeItemModel(int32_t iLimit, const std::string& kXmlPath);
  void RestoreItemModel(int32_t iLimit);

  // Takes the whole form of another definition (its WORLDOBJECT) until
  // restored; its particles are kept under the effect number (> 0).
  virtual void Transformation(const std::string& kID, const std::string& kNextAction, int32_t iEffectNo);
  void RestoreTransformation(const std::string& kNextAction);
  // One transformation's two props are shown at their natural size in two
  // service regions.
  void ScaleTransformationProps(int32_t iEffectNo);
  bool IsTransformed() const { return m_bTransformed; }
  const std::string& GetTransformationXml() const { return m_kTransformationXml; }
  void AddTransformParticle(int32_t iKey, int32_t iSlot) { m_kTransformParticles[iKey].push_back(iSlot); }
  // Detaches the particles kept under the effect number; true when any.
  bool RemoveTransformParticles(int32_t iEffectNo);
  // Actions scripts make and inspect without running them, filed under a
  // new GUID (null when the number names no action); released on removal
  // and at clean-up.
  Kt::GUID CreateTempActionByActionNo(int32_t iActionNo);
  QdAction* GetTempAction(const Kt::GUID& kGuid) const;
  void RemoveTempAction(const Kt::GUID& kGuid);
  void ReleaseTempActions();
  // Starts (or reserves) the action reserved for the kind; nothing without
  // one.
  void DoReservedAction(int32_t iKind, bool bImmediately);

  // Physics.
  virtual void UpdatePhysX(float fAccumTime, float fFrameTime);
  // The controller's position (where its last move ended when asked), else
  // the node's.
  NiPoint3 GetPos(bool bDebug) const;
  float StartTeleJump(const NiPoint3& kTarget, float fHeight) { return m_kPhysics.StartTeleJump(kTarget, fHeight); }
  ActorPhysics& GetPhysics() { return m_kPhysics; }
  const ActorPhysics& GetPhysics() const { return m_kPhysics; }
  void ReleaseABVShapes() { m_kPhysics.ReleaseABVShapes(); }
  void ResetABVShapes() { m_kPhysics.ResetABVShapes(); }
  // True: the controller moves the model; false: the model, moved by other
  // code, moves the controller's body.
  void InitPhysical(bool bControllerDrives) { m_kPhysics.InitPhysical(bControllerDrives); }
  NiPoint3 GetABVShapeWorldPos(int32_t iIndex) const override;
  void SetMeetFloor(bool bMeet);
  void SetFreeMoveFlag(bool bOn) { m_kPhysics.bFreeMove = bOn; }
  void SetNoSlopeSlide(bool bOn) { m_kPhysics.bNoSlopeSlide = bOn; }
  // Placed among the world's players (object group 1).
  void SetPlayerGroup(bool bOn) { m_bPlayerGroup = bOn; }
  bool IsPlayerGroup() const { return m_bPlayerGroup; }
  bool IsNoSlopeSlide() const { return m_kPhysics.bNoSlopeSlide; }

  // Both interfaces.
  Kt::GUID GetPilotGuid() const override;
  bool IsMyActor() const final { return QdIWorldObject::IsMyActor(); }
  NiPoint3 GetPos() const override;
  void SetMovingDir(const NiPoint3& kDir) override { m_kMovingDir = kDir; }
  void SetMovingDelta(const NiPoint3& kDelta) override { m_kPhysics.kMovingDelta = kDelta; }
  void SetHide(bool bHide) override;
  bool IsHide() const override { return m_bHide; }
  // False for a hidden actor, one whose unit marks it unpickable (ability
  // 1002 or 1003) and one whose world-event state is 3 or more.
  virtual bool CanBePicked() const;
  NiAVObject* GetNIFRoot() const override { return QdIWorldObject::GetNIFRoot(); }

  // What actions ask.
  QdPilot* GetPilot() const override { return QdIWorldObject::GetPilot(); }
  // Asked by most frame steps: no pilot, no unit, without a call.
  CUnit* GetUnit() const final {
    const QdPilot* pkPilot = GetQdPilot();
    return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  }
  std::string GetID() const override { return QdIXmlObject::GetID(); }
  bool IsUnderMyControl() const override;
  bool IsEnemy(const IActionActor* pkTarget) const override;
  bool IsUnitType(uint32_t uiMask) const override;
  int32_t GetAbil(uint16_t wType) const override;
  std::string GetParam(const std::string& kName) const override;
  void SetParam(const std::string& kName, const std::string& kValue) override;
  uint32_t GetCasterStamp() const override { return 0; }
  uint32_t GetObjectAttributeFlags() const override { return 0x1; }
  IActionActor* GetCallerActor() const override;
  // The actor of the player's sub-player, for the classes that have one
  // (52, 54, 56, 58); null otherwise.
  IActionActor* GetSubPlayer() const override;
  // What a twin-class player's part (or a sub-player's own) asks of the
  // pair: the sub-player wears the same hair and face and its own weapon,
  // and the two body-cover limits hide one another.
  void ApplyTwinEquipRule(int32_t iLimit, int32_t iItemNo);
  // An outer cover leaving a twin shows the cover it hid.
  void ShowTwinCoverAgain(int32_t iLimit);
  // Twin classes and their sub-players share looks.
  bool FollowsTwinRule() const;
  QdAction* GetAction() const override { return m_pkAction; }
  QdAction* GetReservedTransitAction() const override;
  QdAction* CreateAction(const std::string& kName, bool bFlag, const SInputSlotInfo* pkInput, uint8_t byDirection,
                         int32_t iActionNo) override;
  bool ProcessAction(QdAction* pkAction, bool bMine, bool bStart) override;
  QdAction* ReserveTransitAction(const std::string& kName, uint8_t byDirection) override;
  QdAction* ReserveTransitActionByActionNo(int32_t iActionNo, uint8_t byDirection) override;
  void ClearReservedAction() override;
  void QueueAction(QdAction* pkAction) override { QueueAction(pkAction, 0); }
  std::string GetDefaultActionName(int32_t iKind) const override;
  void ClearAllActionEffect() override;
  bool CheckRequirementForAction(QdAction* pkAction, bool bShowMessage) override;
  std::string GetNormalAttackActionID() const override;
  // The single entry of effects: status effects go to the status-effect
  // manager, action effects (death, revival, push-back) are handled here and
  // stacked. False when ignored or not defined.
  bool AddEffect(int32_t iEffectNo, int32_t iValue, float fRate, const Kt::GUID& kCaster, int32_t iInstanceID,
                 uint32_t uiSyncStamp, bool bUnconfirmed, const CSkillDef* pkSkill) override;
  static constexpr int32_t kEffectDie = 100002101;
  static constexpr int32_t kEffectDie2 = 100002103;
  // A ground box this actor dropped, held back until it dies; false when
  // it is not held.
  bool AddDropItem(QdIWorldObject* pkBox);
  // Lets held boxes fall: up to the level (-1 any), at most the count (0
  // all).
  void DoDropItems(int32_t iMaxLevel, int32_t iMaxCount, float fSpeed);
  size_t GetDropItemCount() const { return m_kDropItems.size(); }
  QdActionEffectStack* GetActionEffectStack() { return &m_kActionEffectStack; }
  const QdActionEffectStack* GetActionEffectStack() const { return &m_kActionEffectStack; }
  // Invulnerable for the seconds, shown half transparent; 0 or less ends it.
  void StartGodTime(float fTotal);
  bool IsGodTime() const { return m_kGodTime.bOn; }
  int32_t GetGodTimeEffect() const { return m_iGodTimeEffect; }
  bool GetReserveFlag() const { return m_bReserveFlag; }
  void SetReserveFlag(bool bReserve) { m_bReserveFlag = bReserve; }

  // Effects the actor attaches to itself, at a node through its own
  // attachment (a riding player's go to his pet) or at a point, turned as
  // given; a refused particle is deleted on the worker thread.
  // Every setting applies: a named particle loops only when the caller
  // says so.
  bool AttachNamedParticle(const std::string& kName, int32_t iSlot, const std::string& kNode, float fScale,
                           int32_t iLoop = 0, int32_t iZTest = 1, int32_t iSpare = 0, int32_t iAutoGround = 0,
                           bool bUseAppAccumTime = false, bool bNoFollowParentRotation = false);
  // The effect's definition with the options applied (a scaled one keeps
  // the definition's looping).
  bool AttachParticleWith(const std::string& kName, int32_t iSlot, const std::string& kNode,
                          const EffectOptions& kOptions);
  bool AttachNamedParticleToPoint(const std::string& kName, int32_t iSlot, const NiPoint3& kPoint, float fScale,
                                  const NiMatrix3* pkRotation = nullptr);
  // The weapon's attack effect of the name, in the slot (0: a random one
  // below 100000); false without a weapon or such an effect.
  bool AttachAttackEffect(const char* pcName, int32_t iSlot);
  // A slot below 100000 that no mark and no live effect of the actor holds.
  int32_t FreeAttackSlot() const;
  const QdAttackEffect* GetAttackEffect(const std::string& kName) const;
  std::string GetDamageEffectID(bool bCritical) const;
  void AttachAwakeMaxEffect();
  void SetMagicSelectEffect(bool bOn);
  // The slot the item repair effect uses too: the later one stays.
  static constexpr int32_t kAwakeMaxSlot = 8386;
  // Apart from the enchant-level effects' 200000 to 200002.
  static constexpr int32_t kMagicSelectSlot = 191919;
  // Trails by slot: 0 the body (model root), 1-5 nodes of the model. Ending
  // one lets it fade out by itself.
  bool StartTrail(int32_t iSlot, const std::string& kTexture, int32_t iTotalMs, int32_t iBrightMs);
  bool EndTrail(int32_t iSlot);
  void StartWeaponTrail();
  void EndWeaponTrail();
  bool SetTrail(int32_t iSlot, NiAVObject* pkTrail);
  NiAVObject* GetTrail(int32_t iSlot) const;
  NiAVObject* GetWeaponTrail() const { return m_spWeaponTrail; }
  // The hit sound of the attacker's weapon, played on this actor at the
  // shape the result names (at the actor without one).
  void PlayWeaponSound(int32_t iKind, const QdActor* pkAttacker, const std::string& kText, float fVolume,
                       const QdActionResult* pkResult);
  // A status effect shown on the actor, as the status-effect manager made it.
  struct SStatusEffect {
    // Unique among the live ones.
    int32_t iKey = 0;
    int32_t iEffectNo = 0;
    // The game-rules effect's key (item effects have their own); its
    // scripts are given it.
    int32_t iEffectKey = 0;
    // Empty without a definition.
    std::string kXmlID;
    std::string kStartActionID;
    std::string kParamValue;
    int32_t iSetEffectID = 0;
    // The prefix of its script functions; empty: none run.
    std::string kScript;
    std::map<std::string, std::string> kParams;
    // Its "_End" runs: the instance stays listed until that returns.
    bool bEnding = false;
  };
  // An effect's particles have the keys from its key times this on.
  static constexpr int64_t kParticleKeysPerEffect = 1000000;
  // The first particle key of an effect. A pet keeps every particle of its
  // own effects when its rider gets off.
  static int64_t KeptEffectSlot(int32_t iKey) { return static_cast<int64_t>(iKey) * kParticleKeysPerEffect; }
  // The attachment slot of an effect's particle key, taken at its first
  // use from one program-wide count of negative slots that no other
  // attachment takes: a rider's and his pet's never meet when they hand
  // their effects over.
  int32_t StatusEffectSlot(int64_t iParticleKey);
  // The slot the key took, forgotten; false when it took none.
  bool ReleaseStatusEffectSlot(int64_t iParticleKey, int32_t& iSlot);
  // "_Begin" runs on arrival, "_OnTick" at the definition's interval, "_End"
  // on removal.
  void AddStatusEffect(const SStatusEffect& kEffect);
  void RemoveStatusEffect(int32_t iKey);
  void UpdateStatusEffectTick(float fTime, float fFrameTime) {
    if (!m_kStatusEffectTicks.empty()) RunStatusEffectTicks(fTime, fFrameTime);
  }
  const std::list<SStatusEffect>& GetStatusEffects() const { return m_kStatusEffects; }
  const std::set<int64_t>& GetKeptEffectSlots() const { return m_kKeptEffectSlots; }
  bool CheckStatusEffectExist(const std::string& kXmlID) const override;
  bool CheckStatusEffectTypeExist(uint8_t byType) const;
  int32_t GetStartEffectSave(const std::string& kActionID) const;
  std::string GetStartParamID(const std::string& kActionID) const;
  std::string GetStatusEffectParam(int32_t iEffectNo, const std::string& kKey) const;
  void SetStatusEffectParam(int32_t iEffectNo, const std::string& kKey, const std::string& kValue);
  int32_t GetCastingSkillNo() const override { return m_iCastingSkillNo; }
  void ClearCasting() override { m_iCastingSkillNo = 0; }
  // A toggle skill whose casting completed is switched on.
  void RegisterKeySkill(int32_t iSkillNo) override { ActionToggleStateChange(iSkillNo, true); }
  void StartSkillCoolTime(int32_t iSkillNo) override;
  bool FindKeySkillCoolTime(int32_t iKeySkillNo, uint32_t& dwStartTick, uint32_t& dwDuration) const override;
  bool IsToggleSkillOn(int32_t iKeySkillNo) const override { return m_kActiveToggleSkills.count(iKeySkillNo) != 0; }
  // The particle the worn items give the point of time in the equipment's
  // one slot; a key text other than the info's shows nothing. Detaching
  // takes it off when an info of the points of time asks so.
  void AttachEquipSkillEffect(int32_t iKind, const std::string& kKeyText) override;
  // The worn items' particle of the kind as a child of another scene (kind
  // 2: a projectile's flight); false without one.
  bool AttachEquipSkillEffectTo(int32_t iKind, NiNode& kScene) const;
  void DetachEquipSkillEffect() override;
  // The HP gauge's shown value, out of the unit's maximum HP.
  void SetEnergyGaugeValue(int32_t iValue) override;
  void CancelAction(int32_t iActionNo, int32_t iInstanceID, const std::string& kNext, bool bFlag) override;
  // The model of the KFM path, kept for the next animation change (or
  // taken at once when asked).
  void ChangeKFM(const std::string& kPath, bool bApply) override { SetReservedKFMPath(kPath.c_str(), bApply); }
  // Around a change of the model: the textures, shared alpha, lights and
  // animation callback let go of the old model and taken up by the new.
  void OnModelChanging(bool bBegin) override;
  // The attached particles (but the status-effect slots kept) go to the
  // other actor, as a rider's go to his pet and back.
  void MoveAttachedEffectsTo(QdActor* pkOther);
  NiPoint3 GetTranslate() const override { return NiAVObject::GetTranslate(); }
  NiPoint3 GetWorldTranslate() const override { return NiAVObject::GetWorldTranslate(); }
  // The physics body's linear velocity; none without a body.
  NiPoint3 GetVelocity() const override;
  NiPoint3 GetLookingDir() const override { return m_kLookingDir; }
  NiPoint3 GetNodeTranslate(const std::string& kNode) const override;
  NiPoint3 GetNodeWorldPos(const std::string& kNode) const override;
  NiPoint3 GetHitABVCenterPos() const override { return QdIWorldObject::GetHitABVCenterPos(); }
  // The shape the last target search hit on this actor.
  uint8_t GetABVIndex() const override { return static_cast<uint8_t>(GetHitObjectABVIndex()); }
  // Numbers over the head start at the name node.
  NiAVObject* GetHeadNode() const override { return GetNameRootNode(); }
  // Selection and mission marks sit on the name node.
  NiAVObject* GetMarkerNode() const override { return GetNameRootNode(); }
  float GetEffectScale() const override { return QdIWorldObject::GetEffectScale(); }
  float GetWorldScale() const override { return NiAVObject::GetWorldScale(); }
  NiAVObject* GetItemModelRoot(uint32_t uiEquipLimit) const override;
  NiNode* GetItemAttachedNode(uint32_t uiEquipLimit) const override;
  bool GetCurrentTrigger(int32_t& iType, std::string& kID) const override;
  // The map trigger the actor stands in, null for none; setting it (null
  // when the actor leaves) clears the trigger-fired flag.
  QdTrigger* GetCurrentTrigger() const { return m_pkCurrentTrigger; }
  void SetCurrentTrigger(QdTrigger* pkTrigger);
  bool IsTriggerProcessed() const { return m_bTriggerProcessed; }
  // The trigger the actor stands in fires its action once, when the
  // actor's current action is the one it waits for.
  void FireTriggerAction() {
    if (m_pkAction != nullptr && m_pkCurrentTrigger != nullptr && !m_bTriggerProcessed) AskTriggerToFire();
  }
  // Asked by a map trigger before it runs its action for the actor: during
  // an expedition on a ground that asks first, the trigger becomes the
  // current one, a yes/no question opens and the action is held back (true)
  // until the player has said yes; the yes lets the next request through.
  bool HoldTriggerAction(QdTrigger* pkTrigger);
  bool IsReserveOk() const { return m_bReserveOk; }
  void SetReserveOk(bool bOk) { m_bReserveOk = bOk; }
  // The world hears where the actor is: every 0.3 s while it moves, every
  // second otherwise.
  void NotifyPosition(float fTime) {
    const bool bMoved = m_kPhysics.bPosChanged;
    if (!(fTime - m_fLastPosNotifyTime <= (bMoved ? kMovingNotifySeconds : kRestingNotifySeconds))) {
      TellPosition(fTime, bMoved);
    }
  }
  static constexpr float kMovingNotifySeconds = 0.3f;
  static constexpr float kRestingNotifySeconds = 1.0f;
  // The engine's downward pass on the animation clock; a culled actor runs
  // it only every 10 s, or without animation when it moved.
  void UpdateDown(float fTime, bool bUpdateControllers) override;
  bool IsHalfHidden() const override { return m_bHalfAlpha; }
  // The circle shadows switch with the flag.
  void SetHideShadow(bool bHide) override;
  // A circle shadow under every "circle_shadow" or "ladder_shadow" node of
  // the model, else one for the actor itself; hidden while the flag says so.
  void InitShadow() override;
  // The minimap leaves the actor out (an NPC placed with that flag).
  void SetHideMinimap(bool bHide);
  bool IsHideMinimap() const { return m_bHideMinimap; }
  // Another player the minimap shows on a team ground; its tooltip needs it.
  void SetMiniMapShown(bool bShown) { m_bMiniMapShown = bShown; }
  bool IsMiniMapShown() const { return m_bMiniMapShown; }
  bool IsRidingPet() const override { return m_pkMountActor != nullptr; }
  bool IsStun() const override { return m_bStun; }
  bool IsMeetFloor() const override { return m_kPhysics.bMeetFloor; }
  bool IsMeetSide() const override { return m_kPhysics.bMeetSide; }
  bool IsCheckMeetFloor() const override { return m_kPhysics.bCheckMeetFloor; }
  bool IsJumping() const override { return m_kPhysics.bJump; }
  bool IsSlide() const override { return m_kPhysics.bSlide; }
  bool IsBlowUp() const override { return m_bBlowUp; }
  bool IsDownState() const override { return m_bDownState; }
  bool IsAnimationDone() const override;
  bool IsNowFollowing() const final { return !m_kFollowInfo.kLeader.IsNull(); }
  bool IsOnlyMoveAction() const override { return m_bOnlyMoveAction; }
  bool HasTarget() const override;
  uint8_t GetDirection() const override { return m_byMovingDirection; }
  bool ContainsDirection(uint8_t byBits) const override { return (m_byMovingDirection & byBits) != 0; }
  bool GetWalkingToTarget() const override { return m_bWalkingToTarget; }
  float GetJumpAccumHeight() const override { return m_kPhysics.fJumpAccumHeight; }
  NiPoint3 GetLastFloorPos() const override { return m_kPhysics.kLastFloorPos; }
  void ResetLastFloorPos() override { m_kPhysics.kLastFloorPos.z = -100000.0f; }
  NiPoint3 GetPathNormal() const override { return m_kPathNormal; }
  NiPoint3 GetMovingDir() const override { return m_kMovingDir; }
  // Nothing sets a follow point of its own: the camera follows the actor.
  NiPoint3 GetFollowPoint() const override { return GetPos(); }
  float GetTotalDownTime() const override { return m_fTotalDownTime; }
  void SetTotalDownTime(float fSeconds) override { m_fTotalDownTime = fSeconds; }
  int32_t GetEquippedWeaponType() const override { return m_iEquippedWeaponType; }
  int32_t GetSpecificIdle() const override { return GetAbil(4220); }
  // The alpha last given to the model root; 0 without a root.
  float GetAlpha() const override { return GetNIFRoot() != nullptr ? m_fCurAlpha : 0.0f; }
  float GetAnimationLength(const std::string& kName) const override { return GetAnimationLengthOf(kName); }
  std::string GetAnimationInfo(const std::string& kKey, int32_t iActionNo) const override;
  // The named value of the animation the action (the current one for null)
  // plays at its slot, at the sequence; else the current action's own value
  // for its slot. A missing slot table, actor manager or action is asserted.
  std::string GetAnimationInfoOf(const QdAction* pkAction, const std::string& kKey, int32_t iSequence) const;
  bool GetCanHit() const override;
  void SetCanHit(bool bCanHit) override;
  bool Walk(uint8_t byDirection, float fSpeed, float fFrameTime, bool bKeepZ) override;
  void TakeMovingDirection(uint8_t byDirection) override;
  void Stop() override {}
  void StartJump(float fForce) override { m_kPhysics.StartJump(fForce); }
  void StopJump() override { m_kPhysics.StopJump(); }
  void FreeMove(bool bOn) override { m_kPhysics.bFreeMove = bOn; }
  void SetTranslate(const NiPoint3& kPosition, bool bDontUseController) override;
  // True when the actor now faces along flag 1.
  bool LookAt(const NiPoint3& kPoint, bool bImmediate, bool bAlongPath, bool bForce) override;
  // The only place that turns the actor.
  void ConcilDirection(const NiPoint3& kDirection, bool bImmediate) override;
  void ToLeft(bool bLeft, bool bImmediate) override { SetLookingDirection(bLeft ? 1 : 2, bImmediate); }
  void IncRotate(float fRadians) override;
  void BackMoving(bool bOn) override { m_bBackMoving = bOn; }
  // The side-view path's normal from four rays against the world's path
  // geometry, then facing along it (unless only an update is asked); false
  // while the normal is held or nothing is hit.
  void FindPathNormal(bool bOnlyUpdate) override { TryFindPathNormal(bOnlyUpdate); }
  bool TryFindPathNormal(bool bOnlyUpdate);
  void SetPathNormalValid(bool bValid) { m_bPathNormalValid = bValid; }
  const NiPoint3& GetPathPoint() const { return m_kPathPoint; }
  // A ladder within reach in front of the actor (or across the path).
  bool ClimbUpLadder() override;
  // Turns toward a ladder in sight and stands 10 away from it.
  void SeeLadder();
  // Whether a thrown actor crossed the plane 200 before the camera since
  // the last test, and where on the view (0..1 both ways).
  bool CheckCollWithCamera(float& fU, float& fV);
  void UseSkipUpdateWhenNotVisible(bool bSkip) override { m_bSkipUpdateWhenNotVisible = bSkip; }
  bool IsSkipUpdateWhenNotVisible() const { return m_bSkipUpdateWhenNotVisible; }
  // Moves the actor the distance times the factor along the direction
  // bits: through the physics controller (stopped by what it meets) with
  // the flag, else placed there.
  void MoveByDirection(uint8_t byDirection, float fDistance, float fFactor, bool bCollide) override;
  void PlayCurrentSlot(bool bFirstOnly) override {
    if (m_pkAction != nullptr) PlaySlot(*m_pkAction, bFirstOnly);
  }
  void PlayNext() override { PlayNeighbourSlot(true); }
  // The animation of the action's current slot (an attack-speed skill's
  // plays by the unit's attack speed); false without slot name or
  // animation.
  bool PlaySlot(const QdAction& kAction, bool bFirstOnly);
  // The current action steps to its next (or previous) slot and plays it;
  // at either end nothing changes.
  bool PlayNeighbourSlot(bool bNext);
  void ResetAnimation() override;
  void SetAnimSpeed(float fSpeed) override;
  void SetComboCount(int32_t iCount) override { m_usComboCount = static_cast<uint16_t>(iCount); }
  // Named particles at the actor's effect scale (or the one given).
  void AttachParticle(int32_t iSlot, const std::string& kNode, const std::string& kParticle) override {
    AttachParticleWith(kParticle, iSlot, kNode, EffectOptions::Scaled(QdIWorldObject::GetEffectScale()));
  }
  void AttachParticleS(int32_t iSlot, const std::string& kNode, const std::string& kParticle, float fScale) override {
    AttachParticleWith(kParticle, iSlot, kNode, EffectOptions::Scaled(fScale));
  }
  void AttachParticleToPoint(int32_t iSlot, const NiPoint3& kPoint, const std::string& kParticle) override {
    AttachNamedParticleToPoint(kParticle, iSlot, kPoint, QdIWorldObject::GetEffectScale());
  }
  void AttachParticleToPointS(int32_t iSlot, const NiPoint3& kPoint, const std::string& kParticle,
                              float fScale) override {
    AttachNamedParticleToPoint(kParticle, iSlot, kPoint, fScale);
  }
  bool AttachTo(int32_t iSlot, const std::string& kNode, NiAVObject* pkObject) override {
    return AttachTo(iSlot, kNode.c_str(), pkObject);
  }
  // A player's effects go to the pet he rides; an effect marked to follow
  // the character's alpha shares the actor's alpha property while attached.
  bool AttachTo(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject) override;
  // The same for an effect of any kind (AttachTo takes only the scene-file
  // particles).
  bool AttachEffect(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject);
  // A riding player's effects are detached from the pet that carries them,
  // or from the player when the pet holds nothing there (what he placed at
  // a point while riding), whoever asks and however the effect came there.
  bool DetachFrom(int32_t iSlot, bool bDefaultDelete = false) override;
  // A riding player's animation effects are looked for on his pet first.
  NiAVObject* FindAttachedByTextKey(const std::string& kText) const override;
  // The slot is held where the actor's detach would find it.
  bool IsAttachParticleSlot(int32_t iSlot) const;
  // The first value is not used.
  void AttachSound(int32_t, const std::string& kSoundID, float fVolume, float fMinDistance,
                   float fMaxDistance) override {
    AttachToSound(0, kSoundID.c_str(), fVolume, fMinDistance, fMaxDistance);
  }
  void StartBodyTrail(const std::string& kTexture, int32_t iTotalMs, int32_t iBrightMs) override {
    StartTrail(0, kTexture, iTotalMs, iBrightMs);
  }
  void EndBodyTrail() override { EndTrail(0); }
  void SetTargetAlpha(float fFrom, float fTo, float fSeconds, bool bKeep) override;
  // The model root's scale goes to the target over the milliseconds.
  void SetTargetScale(float fScale, float fDurationMs) override;
  // Following another player's character, as the map server allows it.
  struct SFollowInfo {
    // 0 none or started, 1 run started, 2 waiting near the leader, 3 running.
    int32_t iState = 0;
    bool bLost = false;
    // Null: following nobody.
    Kt::GUID kLeader;
    // Who follows this actor, in the order they started.
    std::list<Kt::GUID> kFollowers;
    bool bRun = false;
    int32_t iLateMs = 0;
    int32_t iDirection = 0;
    float fLostTime = 0.0f;
  };
  static constexpr int32_t FOLLOW_START = 1;
  static constexpr int32_t FOLLOW_STOP = 4;
  static constexpr float kFollowRange = 100.0f;
  const SFollowInfo& GetFollowInfo() const { return m_kFollowInfo; }
  // Whether this actor may follow the leader: both there, related (party,
  // guild, friend or couple), near, neither riding, the leader acting.
  bool CheckCanFollow(const Kt::GUID& kLeader, bool bShowMessage) const;
  // Asks the map server to start (1, 5) or stop (4, 6) following.
  void RequestFollowActor(const Kt::GUID& kLeader, int32_t iType, bool bForce);
  // The server's answer.
  void ResponseFollowActor(const Kt::GUID& kGuid, uint8_t byType);
  bool FollowActor(const Kt::GUID& kLeader);
  void StopFollowing();
  void SetStartFollow(const Kt::GUID& kLeader);
  void AddFollowingMeActor(const Kt::GUID& kGuid);
  bool FindFollowingMeActor(const Kt::GUID& kGuid) const;
  void RemoveFollowingMeActor(const Kt::GUID& kGuid);
  // The leader of the local player's character; null when none.
  static const Kt::GUID& GetPlayerFollowing();
  // Forgets that leader, as a new session starts.
  static void ResetPlayerFollowing();
  // Appends to the action queue (a follower's first action is run to
  // first) and hands a copy to every follower.
  void PushActionQueue(const SActionQueueInfo& kEntry);
  void CopyToFollowers(const SActionQueueInfo& kEntry);
  // Queued entries that move the actor (an entry without an action counts
  // the current action).
  int32_t CountMovingQueueEntries() const;
  // The follower's replay of its leader's actions; true when nothing more
  // is to be done this frame.
  bool ProcessFollowQueue();

  // The parts of the equip limit 1 << kind; a kind outside 0..31 names none.
  void HideParts(int32_t iKind, bool bHide) override {
    if (iKind >= 0 && iKind < 32) HideLimitParts(1u << iKind, bHide);
  }
  int32_t GetPartsHideCount(int32_t iKind) const override {
    return iKind >= 0 && iKind < 32 ? GetPartsHideCnt(1u << iKind) : 0;
  }
  QdActionSlot* GetActionSlot() const override { return QdIWorldObject::GetActionSlot(); }
  // Requesters hiding the parts of an equip limit overlap: the part shows
  // again when the last of them shows it.
  bool HideLimitParts(uint32_t uiLimit, bool bHide);
  int32_t GetPartsHideCnt(uint32_t uiLimit) const;
  // Hides or shows a node of the main model.
  void HideNode(const std::string& kName, bool bHide);
  void SetNodeHide(const std::string& kName, bool bHide);
  // Shows and hides the actor in turn, each phase 1 / frequency seconds
  // (a frequency below 1 flips every frame).
  void BlinkThis(bool bBlink, int32_t iFrequency);
  // A hidden NPC plays no sound.
  bool AttachToSound(int32_t iKind, const char* pcSoundID, float fVolume, float fMinDistance,
                     float fMaxDistance) override;
  // The HP change on the gauge (and, asked to, on the unit's ability 101);
  // the gauge shows for changes the local player or its summons made, for
  // a summoned unit's own changes and always for kind 1, never over the
  // local player's own actor. The running content mode hears of changes.
  void RefreshHPGaugeBar(int32_t iBefore, int32_t iAfter, IActionActor* pkAttacker, bool bStore) override;
  void AddChainAttack(int32_t iSkillNo) override;
  // Sends where a knock-back ended (13200) when a report runs and stops;
  // with the continue flag the report is decided anew, without it it ends.
  void SetSendBlowStatus(bool bStart, int32_t iContinue, int32_t iKnockDown) override;
  bool GetSendBlowStatus() const { return m_bSendBlowStatus; }
  // The picture of the kind from the simple-text sheet: 0 miss, 2 block.
  void ShowTextMark(const NiPoint3& kPosition, int32_t iKind) override { ShowSimpleText(kPosition, iKind); }
  // A damage number at the second point: negative values show their size
  // and are not hostile, nor is a player's; the local player's side takes
  // numbers of its own actor and those the local player dealt.
  void ShowDamageNum(const NiPoint3& kFrom, const NiPoint3& kTo, int32_t iValue, bool bMine, bool bCritical,
                     int32_t iKind, int32_t iRelation, int32_t iMark) override;
  // An HP or MP change notice, before the unit holds the new value: the
  // gauge, the number it raises, death at 0 or less.
  void AbilChanged(const Kt::GUID& kCaster, uint16_t wType, int32_t iNewValue, int32_t iChange);
  // Numbers rising above the name node (heal 20 for HP, 10 for MP; count
  // 25), or at the actor without one; a simple-text picture at a point.
  void ShowHealNum(int32_t iValue, bool bHP);
  void ShowCountNum(int32_t iValue);
  void ShowSimpleText(const NiPoint3& kPosition, int32_t iPicture);
  void StartHitFlash(bool bStart) override { SetDamageBlink(bStart); }

  // What pilots and overlays ask.
  void ReserveTransitAction(const std::string& kActionID) override { ReserveTransitAction(kActionID, 0); }
  void SetDirection(uint8_t byDirection) override;
  int32_t GetActionNo() const override;
  std::string GetActionID() const override;
  bool SetPosition(const NiPoint3& kPosition) override;
  int32_t GetUnitAbil(uint16_t wType) const override;
  bool HasPilot() const override { return QdIWorldObject::GetPilot() != nullptr; }
  uint32_t GetUnitType() const final;
  std::wstring GetUnitName() const override;
  NiNode* GetNameRootNode() const override;
  // Where texts over the unit start: its name node, for an actor with an
  // actor manager; null otherwise.
  NiNode* GetUnitNode() const;
  void ShowMarkBalloon(uint16_t usMark) override;
  void HideMarkBalloon() override;
  QdAction* CreateAction(const std::string& kActionID) override { return CreateAction(kActionID, true, nullptr, 0, 0); }
  bool ProcessAction(QdAction* pkAction, bool bMine) override { return ProcessAction(pkAction, bMine, false); }
  void ClearReservedActions() override { ClearReservedAction(); }
  void SetReservedAction(QdAction* pkAction) override;
  void SetActionParam(QdAction* pkAction, int iIndex, const std::string& kValue) override;
  NiPoint3 GetActionParamPoint(const QdAction* pkAction) const override;
  void ReleaseAction(QdAction* pkAction) override;

 private:
  void UpdateDefencePoint(const CUnit& kUnit);
  void UpdateShopTitle(const CUnit& kUnit);
  void UpdateGuildLine(const CUnit& kUnit, float fNameWidth, const SNameStackHeights& kZ);
  // Notes in the facts whether a title stands and whether it is a glyph.
  void UpdateAchievementTitle(const CUnit& kUnit, SNameStackFacts& kFacts);
  // The head icon row taken from its manager, and given back.
  void TakeHeadBuffIconList();
  void GiveBackHeadBuffIconList();
  // The row while the manager lets icons change; null otherwise.
  IHeadBuffIconList* ChangeableHeadBuffIconList() const;
  // Above the name node by the height, or the actor's position without one.
  NiPoint3 AboveName(float fRaise) const;
  // The moving direction of a move in the direction bits along kDir.
  void FaceMove(uint8_t byDirection, const NiPoint3& kDir);
  // Normalised, applied to the node and kept as the stored facing.
  void KeepRotation(NiQuaternion kRotation);

 protected:
  // Runs last but one in loading completion, before the riding comes back.
  virtual void AfterLoadingComplete() {}
  // The object takes the actor's alpha property off.
  void OnDetachingObject(NiAVObject* pkObject) override;
  // The name plate's node of the model: the riding one while ridden. Asked
  // every frame: the node found last is kept while it still hangs under
  // the model, so a changed model, mount or scene root is searched again.
  static NiNode* NameRootNodeOf(const QdActor& kModel, bool bRidden);

 private:
  // The model's bone detail for the update level while the world object
  // uses levels of detail; full detail otherwise.
  void SelectModelDetail();
  // An effect on a body scaled by an ability keeps its drawn size; during
  // an action whose skill asks it, it runs at the unit's action speed.
  void FitParticleToBody(NiAVObject* pkParticle);
  struct SNpcMark {
    bool bOn = false;
    std::string kName;
    std::string kAttachTo;
  };
  struct SUIModelInfo {
    float fDrawHeight = 0.0f;
    float fCameraRadiusIncrease = 0.0f;
  };

  bool ParseDefinition(const TiXmlNode* pkNode, void* pvArgument, std::set<std::string>& kVisited);
  bool ParseElement(const TiXmlElement& kElement, void* pvArgument, std::set<std::string>& kVisited);
  bool ParseActorElement(const TiXmlElement& kElement, void* pvArgument, std::set<std::string>& kVisited);
  bool ParseActorAttribute(const char* pcName, const char* pcValue, void* pvArgument,
                           std::set<std::string>& kVisited);
  bool ParseOriginal(const char* pcID, void* pvArgument, std::set<std::string>& kVisited);
  void ParsePilotPath(const TiXmlElement& kElement);
  bool ParseWorldObject(const TiXmlElement& kElement, void* pvArgument);
  bool SetUpAfterDefinition();
  // Updates the actor manager and every part's manager at time 0 and starts
  // the controllers of the scene root; the caller names the assertion's place.
  void StartAnimationsAtZero(NiActorManager& kManager, const char* pcCaller);
  // The steps of loading completion that tell others the unit is there, and
  // the effects of the unit's enchant level.
  void NotifyLoadedUnit();
  void AttachEnchantLevelEffects();
  // The default items and the attached effects' slots of the definition.
  void ReadDefaultEquipment(const TiXmlElement& kWorldObject);
  // The callback object of an EVENT script on the actor manager; false
  // without a manager to bind it to.
  bool BindEventCallback();

  // The steps of DoAction after the admission checks.
  bool EnterAction(QdAction* pkNextAction, bool bForce, uint8_t byParam, int32_t iSkillType);
  bool PassesFreeze(const QdAction* pkAction) const;
  bool IsRaceRestricted(const QdAction* pkAction) const;
  bool EffectAlreadyPresent(const CSkillDef* pkSkill) const;
  void AfterEntered(QdAction* pkAction, uint8_t byParam, int32_t iSkillType);
  // The requirement steps for the local player's own actor and sub-player.
  bool CheckOwnRequirements(const QdAction* pkAction, const CSkillDef*& pkSkill, const CUnit* pkControl,
                            bool bMySubPlayer, bool bShowMessage) const;
  bool CheckPrerequisiteSkills(const CSkillDef* pkSkill, const CUnit* pkControl) const;
  bool CheckCoolTimeRequirement(const QdAction* pkAction, const CSkillDef* pkSkill, const CUnit* pkControl,
                                bool bShowMessage) const;
  bool CheckSkillFilter(const QdAction* pkAction, const CUnit* pkControl, bool bShowMessage) const;
  QdActor* FindOwnerActor() const;
  // The monster's volume is one its unit lets touch (abilities 2501..).
  static bool TouchesByVolume(const QdActor& kMonster, const CUnit& kUnit, const NxShape* pkShape);
  // The frame's timed steps: whether one has work is seen inline, the work
  // is done out of line.
  void UpdateAlphaTransit(float fStep) {
    if (m_bLoadingDone && !(m_fAlphaTransitTime == 0.0f)) AdvanceAlphaTransit(fStep);
  }
  void UpdateBlink(float fStep) {
    if (m_bBlink) AdvanceBlink(fStep);
  }
  void UpdateScaleChange() {
    if (m_dwScaleStartTime != 0) AdvanceScaleChange();
  }
  void UpdateHeadSize(float fFrameTime) {
    if (!(m_fCurHeadSize == m_fTargetHeadSize)) AdvanceHeadSize(fFrameTime);
  }
  void UpdateAutoDelete(float fTime) {
    if (!(m_fAutoDeleteTime == 0.0f || fTime - m_fAutoDeleteStart <= m_fAutoDeleteTime)) DeleteOnNextUpdate();
  }
  void UpdateGodTime() {
    if (m_kGodTime.bOn) AdvanceGodTime();
  }
  void UpdateTintTransit(float fStep) {
    if (!(m_kItemColorTransit.fLength == 0.0f)) AdvanceTintTransit(fStep);
  }
  void UpdateNodeAlphaChange() {
    if (m_dwNodeAlphaDuration != 0) AdvanceNodeAlphaChange();
  }
  void UpdateDamageBlink(float fTime) {
    if (m_kDamageBlink.bOn) AdvanceDamageBlink(fTime);
  }
  void AdvanceAlphaTransit(float fStep);
  void AdvanceBlink(float fStep);
  void AdvanceScaleChange();
  void AdvanceHeadSize(float fFrameTime);
  void DeleteOnNextUpdate();
  void AdvanceGodTime();
  void AdvanceTintTransit(float fStep);
  void AdvanceNodeAlphaChange();
  void AdvanceDamageBlink(float fTime);
  void CheckCashItems(float fTime);
  bool ReplayActionQueue();
  void ProcessEachReservedAction();
  void AdvanceCastingAndCoolTime();
  void AdvancePush(float fFrameTime);
  void TakeReadyEquip();
  void RunStatusEffectTicks(float fTime, float fFrameTime);
  void AskTriggerToFire();
  void TellPosition(float fTime, bool bMoved);
  void PickUpAround(bool bMine, bool bForce, float fRadius, int32_t iMaxCount);
  void AdvanceColorTransit(float fFrameTime);
  struct SEquipRequest {
    int32_t iItemNo = 0;
    bool bSetToDefault = false;
    int32_t iClassNo = 0;
    int32_t iGender = 0;
    IActorItemModel* pkModel = nullptr;
  };
  // The unit's item of the inventory's position as it shows: present, its
  // use time not over (cash), not hidden by the unit's display options.
  static bool GetShownItem(CUnit& kUnit, uint8_t byInventory, int32_t iPosition, QdBase_Item& kItem);
  struct SDefaultItem {
    int32_t iLimit = 0;
    int32_t iItemNo = 0;
    SEnchantInfo kEnchant;
  };
  bool IsAttachedSame(int32_t iItemNo) const;
  void StartWorkerLoad(const SEquipRequest& kRequest);
  // The item instance a loaded model shows: the worn item, the cash item,
  // or the default item's enchantment.
  void GiveItemInstance(IActorItemModel& kModel, int32_t iItemNo) const;
  void ApplyItemEffects(uint8_t byInventory, int32_t iPosition);
  void RemoveItemEffects(int32_t iItemNo);
  void ReleaseEquipment();
  void StartOwnCoolTime(int32_t iSkillNo);
  void ReleaseActions();

  NiPointer<NiAlphaProperty> m_spAlphaProperty;
  ActorPhysics m_kPhysics;

  std::recursive_mutex m_kUpdateLock;
  // Held for the whole of one per-frame update.
  std::recursive_mutex m_kUpdateCS;
  std::map<std::string, std::string> m_kParamMap;
  std::map<std::string, std::string> m_kReplaceActionNames;
  std::string m_kIdleEffectNode = "char_root";
  std::string m_kTargetAnimationName;
  std::vector<NiPointer<NiAVObject>> m_kTrailList = std::vector<NiPointer<NiAVObject>>(6);
  NiPointer<NiAVObject> m_spWeaponTrail;

  // A push along the ground.
  struct SPushInfo {
    bool bOn = false;
    bool bBackwards = false;
    float fDistance = 0.0f;
    float fSpeed = 0.0f;
    float fAcceleration = 0.0f;
    NiPoint3 kDirection;
  };

  // A quarter turn about x.
  NiQuaternion m_kRotation{0.70710677f, 0.70710677f, 0.0f, 0.0f};
  float m_fRotationScale = 1.0f;
  bool m_bConcil = false;
  bool m_bLockBidirection = true;
  uint8_t m_byLastMovingDirection = 0;
  uint8_t m_byLookingDirection = 0;
  NiPoint3 m_kTargetDir;
  NiPoint3 m_kWalkingTargetLoc;
  NiPoint3 m_kWalkingStartPos;
  float m_fSkillRange = 0.0f;
  float m_fWalkingTargetDist = 0.0f;
  bool m_bForceToTarget = false;
  bool m_bWalkingTargetFlag = false;
  std::string m_kWalkingTargetAction;
  float m_fSyncTime = 0.0f;
  NiPoint3 m_kSyncStartPos;
  NiPoint3 m_kSyncTargetPos;
  float m_fBlowUpStartTime = 0.0f;
  NiPoint3 m_kLookingDir;
  NiPoint3 m_kMovingDir;
  NiPoint3 m_kPathNormal = NiPoint3(0.0f, 1.0f, 0.0f);
  uint8_t m_byMovingDirection = 0;
  Kt::GUID m_kOriginActorGuid;

  float m_fUseSmoothShow = 1.0f;
  float m_fCurAlpha = 1.0f;
  float m_fSpeedScale = 1.0f;
  float m_fTotalDownTime = 0.0f;
  bool m_bExcludedFromLights = false;
  bool m_bHideShadow = false;
  bool m_bHideMinimap = false;
  bool m_bMiniMapShown = false;
  bool m_bCanHit = true;
  bool m_bBlowUp = false;
  bool m_bDownState = false;
  bool m_bBackMoving = false;
  bool m_bSendBlowStatus = false;
  bool m_bWalkingToTarget = false;
  bool m_bUnderMyControl = false;
  uint16_t m_usComboCount = 0;

  // Action admission.
  bool m_bStun = false;
  bool m_bOnlyMoveAction = false;
  // Switched off by actions that must run while the actor is off screen.
  bool m_bSkipUpdateWhenNotVisible = true;
  bool m_bOnlyDefaultAttack = false;
  bool m_bActionLock = false;
  int32_t m_iFreezeState = 0;
  uint32_t m_dwQueueTime = 0;
  uint32_t m_dwLastQueueTime = 0;
  uint32_t m_dwLastTransitTime = 0;
  int32_t m_iLastTransitFrame = 0;

  // Weapon and animation.
  int32_t m_iEquippedWeaponType = 0;
  int32_t m_iWeaponEquipLimit = 64;
  uint8_t m_byWeaponAnimFolder = 1;
  uint8_t m_byAnimationSlotKind = 0;
  int32_t m_iCurAnimationSeq = -1;
  float m_fAnimationStartTime = 0.0f;
  float m_fAnimSpeed = 1.0f;

  // Casting and cool times.
  uint32_t m_dwCastingStartTime = 0;
  uint32_t m_dwCastingTime = 0;
  std::list<int32_t> m_kActionToggleSet;
  std::set<int32_t> m_kActiveToggleSkills;
  uint32_t m_dwNormalAttackEndTime = 0;
  uint32_t m_dwNormalAttackFreezeStart = 0;
  std::list<int32_t> m_kIgnoreEffects;

  // The definition.
  std::unique_ptr<QdPilot> m_pkOwnPilot;
  std::unique_ptr<QdActorAppearanceMan> m_pkAppearanceMan;
  std::unique_ptr<ActorCallbackObject> m_pkActorCallback;
  // The path and ladder rays; gone once the actor is terminated.
  std::unique_ptr<NiPick> m_pkPick;
  std::map<int32_t, std::string> m_kReservedActionNames;
  std::map<std::string, std::string> m_kTextureMap;
  std::map<int32_t, std::vector<int32_t>> m_kEffectMap;
  bool m_bTransformed = false;
  QdActorSyncMove m_kSyncMove;
  std::map<Kt::GUID, QdAction*> m_kTempActionMap;
  bool m_bForcePos = true;
  bool m_bThrown = false;
  float m_fThrowCameraPlaneDist = 0.0f;
  NiPoint3 m_kThrowLastPos = NiPoint3(0.0f, 0.0f, 0.0f);
  std::string m_kTransformationXml;
  std::map<int32_t, std::vector<int32_t>> m_kTransformParticles;
  std::string m_kDieParticleID;
  std::string m_kDieParticleNode;
  float m_fDieParticleScale = 1.0f;
  std::string m_kDieSoundID;
  std::string m_kLoadingCompleteInit;
  int32_t m_iEventScriptIDOnDie = -1;
  struct SGodTime {
    bool bOn = false;
    float fDuration = 0.0f;
    float fStart = 0.0f;
    float fLast = 0.0f;
  };
  NiPoint3 m_kMountOffset;
  float m_fMountScale = 1.0f;
  struct SStatusEffectTick {
    int32_t iKey = 0;
    float fInterval = 0.0f;
    float fLastTick = 0.0f;
  };
  std::list<SStatusEffect> m_kStatusEffects;
  std::set<int64_t> m_kKeptEffectSlots;
  std::map<int64_t, int32_t> m_kStatusEffectSlots;
  // A slot that a particle of one of the actor's kept effects took.
  bool IsKeptEffectSlot(int32_t iSlot) const;
  const SStatusEffect* FindStatusEffect(int32_t iKey) const;
  const SStatusEffect* FindStartEffect(const std::string& kActionID) const;
  int32_t m_iGodTimeEffect = -1;
  bool m_bReserveFlag = false;
  std::map<Kt::GUID, int32_t> m_kDropItems;
  void Die();
  // To the client log and the debugger alike.
  void LogAddedEffect(int32_t iEffectNo, const Kt::GUID& kCaster) const;
  bool m_bUseBattleIdle = false;
  bool m_bAlwaysGlowMap = false;
  bool m_bCanRide = false;
  bool m_bShowWarning = true;
  bool m_bNoName = false;
  // The name stack.
  std::unique_ptr<IActorNameStack> m_spNameStack;
  std::unique_ptr<IActorBalloons> m_spBalloons;
  QdDefencePointMark m_kDefencePoint;
  float m_fDuelTitleZ = 0.0f;
  bool m_bDuelTitle = false;
  bool m_bHideNameTitle = false;
  IEnergyGauge* m_pkHPGaugeBar = nullptr;
  IEnergyGauge* m_pkMPGaugeBar = nullptr;
  IHeadBuffIconList* m_pkHeadBuffIconList = nullptr;
  // The name nodes found last ("p_ef_star", "p_ef_ridename").
  mutable NiPointer<NiNode> m_aspNameNodes[2];
  std::string m_kIdleEffectName;
  SNpcMark m_kNpcMark;
  SUIModelInfo m_kUIModelInfo;
  float m_fHeadSize = 1.0f;

  NiPoint3 m_kLastPickUpPos;
  std::map<Kt::GUID, float> m_kPickUpRequests;

  // Equipment.
  std::map<int32_t, IActorItemModel*> m_kPartsMap;
  std::list<SPartActorManager> m_kPartActorManagers;
  // The part managers reset (when asked) and given the current sequence.
  void TargetPartManagers(bool bReset, const char* pcFunction);
  void ResetPartManagers();
  void DropPartActorManager(int32_t iLimit);
  std::map<uint32_t, int32_t> m_kHiddenParts;
  std::map<int32_t, bool> m_kEquipItemMap;
  std::vector<SDefaultItem> m_kDefaultItemList;
  std::list<SEquipRequest> m_kEquipQueue;
  std::mutex m_kEquipQueueLock;
  // Whether m_kEquipQueue holds anything; set under the lock after each change.
  void NoteEquipQueue();
  bool m_bRetryEquipLoad = false;
  bool m_bPartsChanged = true;
  int32_t m_iWeaponItemNo = 0;
  std::map<int32_t, int32_t> m_kTeamItems;
  std::map<Kt::GUID, Kt::Stream> m_kItemCreateMap;
  int32_t m_iDefaultTeamItemNo = 0;
  std::map<int32_t, int32_t> m_kSetCashLookItems;
  std::map<int32_t, int32_t> m_kSetEquipLookItems;
  // Sets whose looks are being put on: a look position holding an item of
  // a whole set would put that set's looks on again without end.
  std::set<int32_t> m_kSetLooksApplying;
  std::map<int32_t, int32_t> m_kEquipOverride;
  int32_t m_iOtherEquipOverride = 0;

  int32_t m_iEffectSerial = kFirstEffectSerial;
  QdPOTParticleTable m_kPOTParticles;
  bool IsLiveEffectSerial(int32_t iSerial) const;
  int32_t m_iNextAutoParticleSlot = kFirstAutoParticleSlot;
  bool m_bReserveOk = false;
  int32_t m_iLastDownwardFrame = -1;
  float m_fLastDownwardTime = 0.0f;
  int32_t m_iDownwardRepeatCount = 0;
  float m_fLastHiddenDownwardTime = 0.0f;

  // Lights, tint, colour and the frame's small visual effects.
  struct SColorTransit {
    float fLength = 1.0f;
    float fElapsed = 0.0f;
    NiColor kTarget;
    NiColor kStart;
    NiColor kCurrent;
  };
  struct SDamageBlink {
    bool bOn = false;
    float fLastToggle = 0.0f;
    float fInterval = 0.0f;
    float fStart = 0.0f;
    float fDuration = 0.0f;
    bool bPhase = false;
  };
  struct SShake {
    int32_t iDurationMs = 0;
    uint32_t dwStart = 0;
    float fAmplitude = 0.0f;
    NiPoint3 kBase;
  };
  struct SMaterialColors {
    NiColor kAmbient;
    NiColor kEmissive;
    NiColor kSpecular;
    NiColor kDiffuse;
  };
  struct SPartProperty {
    NiPointer<NiProperty> spProperty;
    bool bSpecular = false;
  };
  struct SReplacedTexture {
    NiPointer<NiProperty> spTexturing;
    uint32_t uiMap = 0;
    NiPointer<NiObject> spTexture;
  };
  // Following: waits near the leader and runs again when it gets away;
  // false when the follower waits this frame.
  // Three parallel rays against the ladders in the direction; the first's
  // distance when all hit.
  bool PickLadder(const NiPoint3& kDir, float& fDistance) const;
  bool m_bPathNormalValid = false;
  NiPoint3 m_kPathPoint;
  bool CatchUpWithLeader(const QdActor& kLeader, uint32_t uiNow);
  bool ReplayFollowQueue(uint32_t uiNow);
  void UpdateShake();
  void SetGeometryFlagRecursive(NiAVObject* pkRoot, bool bValue);
  // The actor's geometry is grouped anew for drawing (on joining the lights).
  void RegroupGeometry();
  NiPointer<NiNode> m_spAlphaChangeNode;
  float m_fNodeAlphaFrom = 0.0f;
  float m_fNodeAlphaTo = 0.0f;
  uint32_t m_dwNodeAlphaStartTime = 0;
  int32_t m_iDamageBlinkEffect = -1;
  int32_t m_iDamageBlinkPhaseEffect = -1;
  SShake m_kShake;
  bool m_bNotInitAtFirst = false;
  bool m_bMaterialColorsSaved = false;
  std::vector<Kt::GUID> m_kLinkedActors;
  bool m_bForwardingToLinked = false;
  std::vector<NiPointer<NiProperty>> m_kMaterialList;
  std::list<SPartProperty> m_kPartPropertyList;
  std::map<NiProperty*, SMaterialColors> m_kColorNodes;
  std::map<NiProperty*, SMaterialColors> m_kColorValues;
  std::vector<SReplacedTexture> m_kTextureList;
  std::vector<SCommonEffectSlot> m_kCommonEffectSlots;

  // The frame: what every frame's update and drawing look at, however little
  // the actor does. The values each step checks first lie together, in the
  // order a frame reads them, then the small records a check opens, then
  // the containers whose emptiness is checked: an idle actor's frame reads
  // few lines of it. What a step reads only once it runs comes after.
  int32_t m_iUpdateLevel = 0;
  float m_afLastUpdateTime[kUpdateLevels] = {};
  // Multimedia-timer milliseconds of the last update.
  uint32_t m_dwLastUpdateTime = 0;
  bool m_abUpdateDue[kUpdateLevels] = {};
  bool m_bUpdatePhysXDest = true;
  bool m_bAnimTimeStarted = false;
  bool m_bSync = false;
  float m_fLastEquipCheckTime = 0.0f;
  float m_fLastAnimUpdateTime = 0.0f;
  float m_fAnimSpeedPeriod = 0.0f;
  float m_fAnimTime = 0.0f;
  float m_fLastPosNotifyTime = 0.0f;
  NiPointer<NiAVObject> m_spSpotLight;
  QdAction* m_pkAction = nullptr;
  QdTrigger* m_pkCurrentTrigger = nullptr;
  std::atomic<int32_t> m_iEquipCount{0};
  bool m_bTriggerProcessed = false;
  bool m_bLoadingDone = false;
  std::atomic<bool> m_bEquipQueued{false};
  bool m_bBlink = false;
  bool m_bHide = false;
  bool m_bPlayerGroup = false;
  bool m_bHalfAlpha = false;
  bool m_bDrawable = true;
  bool m_bBlinkHidden = false;
  float m_fAlphaTransitTime = 1.0f;
  float m_fAlphaTransitElapsed = 0.0f;
  int32_t m_iCastingSkillNo = 0;
  uint32_t m_dwScaleStartTime = 0;
  uint32_t m_dwNodeAlphaDuration = 0;
  float m_fCurHeadSize = 1.0f;
  float m_fTargetHeadSize = 1.0f;
  float m_fAutoDeleteStart = 0.0f;
  float m_fAutoDeleteTime = 0.0f;
  QdEffectCountDownRecord m_kStatusRemove;
  QdActor* m_pkMountActor = nullptr;
  NiPoint3 m_kScreenPos;
  SPushInfo m_kPush;
  SGodTime m_kGodTime;
  SDamageBlink m_kDamageBlink;
  SColorTransit m_kColorTransit{1.0f, 0.0f, NiColor(0.0f, 0.0f, 0.0f), NiColor(0.0f, 0.0f, 0.0f),
                                NiColor(0.0f, 0.0f, 0.0f)};
  SColorTransit m_kItemColorTransit{1.0f, 0.0f, NiColor(1.0f, 1.0f, 1.0f), NiColor(1.0f, 1.0f, 1.0f),
                                    NiColor(1.0f, 1.0f, 1.0f)};
  std::list<SActionQueueInfo> m_kActionQueue;
  std::list<QdAction*> m_kReservedActions;
  std::list<SStatusEffectTick> m_kStatusEffectTicks;
  QdActionEffectStack m_kActionEffectStack{this};
  SFollowInfo m_kFollowInfo;
  CONT_COOL_TIME m_kSkillCoolTimeMap;
  QdSkillSetPlayer m_kSkillSetPlayer;
  // Read only while their step runs.
  float m_fLoadingStartTime = 0.0f;
  bool m_bHideBalloon = false;
  bool m_bAlphaTransitHide = true;
  float m_fTargetAlpha = 1.0f;
  float m_fStartAlpha = 0.0f;
  float m_fBlinkAccumTime = 0.0f;
  float m_fBlinkInterval = 0.0f;
  float m_fScaleFrom = 0.0f;
  float m_fScaleTo = 0.0f;
  uint32_t m_dwScaleDuration = 0;
  float m_fHeadSizeSpeed = 1.0f;
  float m_fLastPickUpTime = 0.0f;
  float m_fAnimSpeedPeriodStart = 0.0f;
  float m_fAnimSpeedInPeriod = 0.0f;
};
