#pragma once
// The base of everything that stands in a world: a scene node made from an
// XML definition, linked to its pilot and GUID and to its definition record.
// It keeps the effects and other objects attached to it under integer slot
// keys in two maps (drawn with and without the depth test); they hang below
// the world's object group 12, hidden, and the owner draws them itself.
// Finished effects are dropped at every Update. It also carries where the
// last ray check hit it.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/GUID.h"
#include "client/app/QdIXmlObject.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class IWorld;
class NiAnimationEventEffect;
class NiAnimationEventFadeOutEffect;
class NiCamera;
class NiCullingProcess;
class NiRenderer;
class QdAction;
class QdActionSlot;
class QdPilot;

class QdIWorldObject : public NiNode, public QdIXmlObject {
  NiDeclareTypeRecord

      public :
      // Slot keys from here up are taken by effects that animations start,
      // from one count for every object: a rider's effects hang on his pet
      // beside the pet's own, and theirs never share a slot.
      static constexpr int32_t kFirstEffectSlot = 1000000;
  // The world's object group that attached objects hang below.
  static constexpr int32_t kAttachGroup = 12;
  using AttachedMap = std::map<int32_t, NiPointer<NiAVObject>>;

  // Turns the animation events of one actor manager into effects and
  // sounds at the owner.
  class EventCallbackObject : public NiActorManager::CallbackAVObject {
   public:
    explicit EventCallbackObject(QdIWorldObject* pkOwner) : m_pkOwner(pkOwner) {}
    void AnimationEvent(NiActorManager* pkManager, NiActorManager::EventType eType, uint32_t uiSequenceID, float fTime,
                        float fEventTime, void* pvValue) override;

   private:
    void DoEffectEvent(const NiAnimationEventEffect& kEvent);
    void DoFadeOutEvent(const NiAnimationEventFadeOutEffect& kEvent);
    void FadeOutOnSequenceChange();

    QdIWorldObject* m_pkOwner;
  };

  QdIWorldObject();
  ~QdIWorldObject() override;

  virtual QdIWorldObject* CreateCopy() { return nullptr; }
  // Three hooks that every kind keeps empty.
  virtual void EmptyHook() {}
  // Drops finished effects; clears the visible flag.
  virtual bool Update(float /*fAccumTime*/, float /*fFrameTime*/) {
    // Most objects carry no effect: nothing to look through.
    if (!m_kAttachedObjects.empty() || !m_kAttachedObjectsNoZTest.empty()) DropFinishedEffects();
    m_bVisibleSinceUpdate = false;
    return true;
  }
  virtual void Draw(NiRenderer* pkRenderer, NiCullingProcess* pkCuller) = 0;
  virtual void DrawImmediate(NiRenderer*, NiCamera*, int32_t) {}
  // The world's overlay pass, depth test off: what the object draws over
  // the scene (an actor's attached particles).
  virtual void DrawOverlay(NiRenderer*, NiCamera*, float) {}
  virtual void NotifyHook(uint32_t, uint32_t) {}
  virtual void InitPhysX(void* /*pkPhysXScene*/, int32_t /*iGroup*/) {}
  virtual void RebuildABVShapes() {}
  virtual void EmptyHook2() {}
  virtual bool BeforeUse() { return true; }
  // Releases physics and attachments before the world reuses or drops it.
  virtual bool BeforeCleanUp();
  virtual void ReleasePhysX() {}
  virtual void ReleaseAllParticles();
  virtual void Terminate();
  virtual void OnAbilChanged(uint32_t, int64_t) {}
  virtual bool ProcessAction(QdAction* pkAction) = 0;
  virtual bool QueryFlag() { return false; }
  virtual bool AttachTo(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject);
  virtual bool AttachToPoint(int32_t iSlot, NiPoint3 kLoc, NiAVObject* pkObject);
  virtual bool DetachFrom(int32_t iSlot, bool bDefaultDelete = false);
  virtual void SetUseSubActorManager(bool bUse);
  virtual NiAVObject* GetNIFRoot() const;
  virtual NiAVObject* GetMainNIFRoot() const;
  virtual NiActorManager* GetActorManager() const {
    return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetActorManager() : nullptr;
  }
  virtual QdActionSlot* GetActionSlot() const;
  virtual const QdIWorldObjectBase::stABVShape* GetABVShape(int32_t iIndex) const;
  virtual void OnActorManagerSet() {}
  virtual void OnModelChanging(bool) {}
  virtual QdIWorldObject* SetWorldEventStateID(int32_t iState, int64_t i64Time, bool bImmediate);
  // Registers the text keys of the sequence with the actor manager.
  virtual bool RegisterCallback(uint32_t uiSequenceID);
  // The object's circle shadows; a plain object has none.
  virtual void InitShadow() {}
  virtual bool AttachToSound(int32_t iKind, const char* pcSoundID, float fVolume, float fMinDistance,
                             float fMaxDistance);

  // Engine overrides.
  void ProcessClone(NiCloneContext& kContext) override;
  void CollectVisible(NiCullingProcess& kProcess) override;

  // Null (with an assert line) while no world is loaded.
  IWorld* GetWorld() const;
  QdPilot* GetPilot() const { return m_pkPilot; }
  void SetPilot(QdPilot* pkPilot) { m_pkPilot = pkPilot; }
  // The pilot's unit GUID, else the object's own.
  Kt::GUID GetGuid() const;
  void SetGuid(const Kt::GUID& kGuid) { m_kGuid = kGuid; }
  // Without a pilot no object is the local player's: most frames ask that.
  bool IsMyActor() const { return m_pkPilot != nullptr && IsMyPilot(); }
  float GetEffectScale() const;
  float GetScale() const;
  QdIWorldObjectBase* GetWorldObjectBase() const { return m_pkWorldObjectBase; }
  // Deletes the present record.
  void SetWorldObjectBase(QdIWorldObjectBase* pkBase);
  // The record takes the sub record; false (and the caller keeps it)
  // without a record or when the record refuses it.
  bool SetSubWorldObjectBase(QdIWorldObjectBase* pkSub);
  void ClearSubWorldObjectBase();
  // The world's object group 0..15 (the engine's GetGroup is the stream's block group).
  int32_t GetObjectGroup() const { return m_iGroup; }
  void SetObjectGroup(int32_t iGroup) { m_iGroup = iGroup; }
  NiNode* GetWorldRoot() const { return m_pkWorldRoot; }
  void SetWorldRoot(NiNode* pkRoot) { m_pkWorldRoot = pkRoot; }
  bool IsVisibleSinceUpdate() const { return m_bVisibleSinceUpdate; }
  int32_t GetWorldEventStateID() const { return m_iWorldEventStateID; }
  int64_t GetWorldEventStateTime() const { return m_i64WorldEventStateTime; }

  void SetHitPoint(const NiPoint3& kPoint) { m_kHitPoint = kPoint; }
  const NiPoint3& GetHitPoint() const { return m_kHitPoint; }
  void SetHitABVCenterPos(const NiPoint3& kPoint) { m_kHitABVCenterPos = kPoint; }
  const NiPoint3& GetHitABVCenterPos() const { return m_kHitABVCenterPos; }
  void SetHitObjectABVIndex(int32_t iIndex) { m_iHitObjectABVIndex = iIndex; }
  int32_t GetHitObjectABVIndex() const { return m_iHitObjectABVIndex; }

  // Virtual: kinds that keep a state of their own for being hidden (the
  // drop box held by its dropper) must see every hide, also through the base.
  virtual void SetHide(bool bHide) { SetAppCulled(bHide); }
  // Never culled by the camera (an NPC placed with that flag).
  void SetIgnoreCameraCulling(bool bIgnore) { m_bIgnoreCameraCulling = bIgnore; }
  bool IsIgnoreCameraCulling() const { return m_bIgnoreCameraCulling; }
  // The model's detail follows how far the object is (an actor's update
  // level); off, the model keeps its full detail.
  void SetUseLOD(bool bUse) { m_bUseLOD = bUse; }
  bool IsUseLOD() const { return m_bUseLOD; }
  // Every object each frame; most carry no effect.
  void UpdateAttachedParticles(float fAccumTime, float fFrameTime) {
    if (!m_kAttachedObjects.empty() || !m_kAttachedObjectsNoZTest.empty()) UpdateAttachedEffects(fAccumTime, fFrameTime);
  }
  // The object under the slot whose name is not the given one, first map
  // first; null when there is none.
  NiAVObject* FindAttachedObject(int32_t iSlot, const char* pcName) const;
  NiPoint3 GetParticleNodeWorldPos(int32_t iSlot, const char* pcNodeName) const;
  bool ChangeParticleGeneration(int32_t iSlot, bool bGenerate);
  void SetParticleAlphaGroup(int32_t iSlot, int32_t iGroup);
  // The effect an animation's text key started; virtual for the objects
  // whose effects hang on another.
  virtual NiAVObject* FindAttachedByTextKey(const std::string& kText) const;
  const AttachedMap& GetAttachedObjects() const { return m_kAttachedObjects; }
  const AttachedMap& GetAttachedObjectsNoZTest() const { return m_kAttachedObjectsNoZTest; }
  static int32_t TakeNextEffectSlot();

  // A callback object for the main (sub) actor manager; one registered
  // before is deleted.
  void RegisterEventCallback();
  void RegisterSubEventCallback();
  void UnregisterEventCallback();
  EventCallbackObject* GetEventCallback() const { return m_pkEventCallback; }

  // A null path keeps the stored one.
  void SetReservedKFMPath(const char* pcPath, bool bApply);
  const std::string& GetReservedKFMPath() const { return m_kReservedKFMPath; }
  void ApplyReservedKFM();

  bool HasMouseOverScript() const;
  bool HasMouseOutScript() const;
  // The definition's script function of the name with this object; false
  // without one (the out flag says whether one was called).
  bool CallMouseOverScript(bool& bCalled);
  bool CallMouseOutScript();
  // A pet that follows its caller hands the caller to the script.
  bool CallPickupScript();
  const std::wstring& GetInitScript() const;
  // Asked by every actor's frame; most objects have no definition to name one.
  const std::wstring& GetUpdateScript() const {
    static const std::wstring kNone;
    return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetUpdateScript() : kNone;
  }
  void SetPickupScript(const char* pcName);
  void SetMouseOverScript(const char* pcName);
  void SetMouseOutScript(const char* pcName);
  void SetUpdateScript(const char* pcName);
  // Debug dump to the debugger output: the object's name, local and world
  // translation behind one tab per depth, then its children one deeper.
  static void OutputAVObjectInfo(const NiAVObject* pkObject, int32_t iDepth);

  // Sets every alpha property below the object to the sorting group.
  static void SetAlphaGroup(NiAVObject* pkRoot, int32_t iGroup);
  // Lets go of one attached object: sounds at once, else through the
  // client worker's deletion (deferred) or the world's fade-out.
  static void ReleaseAttached(NiAVObject* pkObject, bool bDefaultDelete);

 protected:
  // The attached objects drawn with (false) or without the depth test, for
  // handing records over to another object.
  AttachedMap& AttachedObjectsToEdit(bool bNoZTest) { return bNoZTest ? m_kAttachedObjectsNoZTest : m_kAttachedObjects; }
  // An attached object leaves its slot (detached or replaced), before it
  // is let go.
  virtual void OnDetachingObject(NiAVObject* /*pkObject*/) {}

 private:
  AttachedMap* FindSlot(int32_t iSlot);
  NiAVObject* FindInMaps(int32_t iSlot) const;
  void PlaceBelowWorld(NiAVObject* pkObject) const;
  bool IsMyPilot() const;
  void UpdateAttachedEffects(float fAccumTime, float fFrameTime);
  // The effects of both maps that have finished, let go.
  void DropFinishedEffects();
  void DropFinishedEffects(AttachedMap& kMap);

  void DeleteEventCallbacks();

  QdIWorldObjectBase* m_pkWorldObjectBase = nullptr;
  bool m_bVisibleSinceUpdate = false;
  bool m_bIgnoreCameraCulling = false;
  bool m_bUseLOD = true;
  int32_t m_iWorldEventStateID = -1;
  int64_t m_i64WorldEventStateTime = 0;
  NiNode* m_pkWorldRoot = nullptr;
  QdPilot* m_pkPilot = nullptr;
  Kt::GUID m_kGuid;
  AttachedMap m_kAttachedObjects;
  AttachedMap m_kAttachedObjectsNoZTest;
  NiPoint3 m_kHitPoint;
  NiPoint3 m_kHitABVCenterPos;
  EventCallbackObject* m_pkEventCallback = nullptr;
  EventCallbackObject* m_pkSubEventCallback = nullptr;
  int32_t m_iHitObjectABVIndex = 0;
  int32_t m_iGroup = 0;
  std::string m_kReservedKFMPath;
};
