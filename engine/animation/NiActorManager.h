#pragma once
// Plays the animation-state description of one model: a controller
// manager with one sequence per sequence id of the KFM tool, and a state
// machine that moves the model from the sequence playing now to the one
// its owner names, along the transition the description gives (blend at a
// text key, morph, cross-fade, or a chain through other sequences).
// Further sequences can be layered on top. Owners hear when sequences
// become active or inactive through a callback object. Derived managers
// (sequences loaded on demand, cheaper clones) override the virtual
// operations and reach the state they need.
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/animation/NiTextKeyMatch.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiAnimationEvent;
class NiBoneLODController;
class NiCloneContext;
class NiControllerSequence;
class NiNIFStream;

class NiActorManager : public NiRefObject {
 public:
  static constexpr uint32_t INVALID_SEQUENCE_ID = 0xFFFFFFFE;
  static constexpr uint32_t ANY_SEQUENCE_ID = 0xFFFFFFFF;
  static constexpr float INVALID_TIME = -3.4028235e38f;
  static constexpr float MAX_TIME = 3.4028235e38f;
  // How long before an intermediate sequence's "end" key a chain moves on.
  static constexpr float CHAIN_END_LEAD = 0.0333f;

  // The last three are the kinds of the animation events of the description.
  enum EventType : uint32_t {
    ANIM_ACTIVATED,
    ANIM_DEACTIVATED,
    TEXT_KEY_EVENT,
    END_OF_SEQUENCE,
    SOUND_EVENT,
    EFFECT_EVENT,
    FADE_OUT_EFFECT_EVENT
  };
  enum TransitionState : uint32_t { NO_TRANSITION, BLENDING, MORPHING, CROSSFADING };

  class CallbackObject {
   public:
    virtual ~CallbackObject() = default;
    virtual void AnimActivated(NiActorManager* pkManager, uint32_t uiSequenceID, float fTime, float fEventTime) = 0;
    virtual void AnimDeactivated(NiActorManager* pkManager, uint32_t uiSequenceID, float fTime, float fEventTime) = 0;
    // The key text is the one the registration's matcher matched.
    virtual void TextKeyEvent(NiActorManager* pkManager, uint32_t uiSequenceID, const NiFixedString& kKey,
                              NiTextKeyMatch* pkMatch, float fTime, float fEventTime) = 0;
    virtual void EndOfSequence(NiActorManager* pkManager, uint32_t uiSequenceID, float fTime, float fEventTime) = 0;
  };

  // Hears every kind but text keys; the value is the one registered (the
  // animation event for the event kinds).
  class CallbackAVObject {
   public:
    virtual ~CallbackAVObject() = default;
    virtual void AnimationEvent(NiActorManager* pkManager, EventType eType, uint32_t uiSequenceID, float fTime,
                                float fEventTime, void* pvValue) = 0;
  };

  // A registration; shared by reference with clones.
  struct CallbackRecord : public NiRefObject {
    CallbackRecord(EventType eType, uint32_t uiSequenceID, NiTextKeyMatch* pkMatch, void* pvValue)
        : m_eEventType(eType), m_eSequenceID(uiSequenceID), m_pvValue(pvValue), m_spMatch(pkMatch) {}
    EventType m_eEventType;
    uint32_t m_eSequenceID;
    void* m_pvValue;
    // Null for the kinds without a key.
    NiPointer<NiTextKeyMatch> m_spMatch;
  };

  NiActorManager(NiKFMTool* pkTool, bool bCumulative);
  ~NiActorManager() override;

  // A manager for the animation-state file; with bLoadFiles its model and
  // sequences are loaded (through the stream, or a stream of its own).
  // Null when the file, the model or its root cannot be loaded.
  static NiPointer<NiActorManager> Create(const char* pcKFMPath, bool bCumulative, bool bLoadFiles,
                                          NiNIFStream* pkStream = nullptr);
  static NiPointer<NiActorManager> Create(NiKFMTool* pkTool, const char* pcKFMPath, bool bCumulative, bool bLoadFiles,
                                          NiNIFStream* pkStream = nullptr);
  // A manager over a clone of the model, sharing the description and the
  // registrations, in the reset state and with no callback objects.
  virtual NiPointer<NiActorManager> Clone(NiCloneContext* pkContext = nullptr) const;
  // A new controller manager on the tool's model root inside the root; the
  // sequences of the old manager move over.
  virtual bool ChangeNIFRoot(NiAVObject* pkRoot);
  virtual bool ChangeSequence(uint32_t uiSequenceID, NiControllerSequence* pkSequence);
  virtual bool SetTargetAnimation(uint32_t uiSequenceID);
  virtual NiControllerSequence* GetSequence(uint32_t uiSequenceID);
  // The model, then every sequence of the description (each KF file loaded
  // once for consecutive sequences of it). True once the model is set.
  virtual bool LoadModelAndSequences(NiNIFStream& kStream);

  // The two halves of the above. Without a stream a stream of their own
  // is used; without loading, the stream's objects are used as they are
  // (so a stream is then needed).
  bool LoadNIFFile(NiNIFStream* pkStream, bool bLoadFile);
  bool LoadSequence(uint32_t uiSequenceID, bool bLoadFile, NiNIFStream* pkStream);
  void LoadAllSequences(NiNIFStream& kStream);
  bool AddSequence(uint32_t uiSequenceID, NiNIFStream& kStream, bool bLoadFile);
  const NiFixedString& GetKFMFilename() const { return m_kKFMFilename; }

  NiKFMTool* GetKFMTool() const { return m_spKFMTool; }
  NiAVObject* GetNIFRoot() const { return m_spNIFRoot; }
  NiControllerManager* GetControllerManager() const { return m_spControllerManager; }
  NiBoneLODController* GetBoneLODController() const { return m_spBoneLOD; }
  CallbackObject* GetCallbackObject() const { return m_pkCallbackObject; }
  void SetCallbackObject(CallbackObject* pkCallback) { m_pkCallbackObject = pkCallback; }
  CallbackAVObject* GetCallbackAVObject() const { return m_pkCallbackAVObject; }
  void SetCallbackAVObject(CallbackAVObject* pkCallback) { m_pkCallbackAVObject = pkCallback; }

  bool UnloadSequence(uint32_t uiSequenceID);
  // Lets go of the sequences taken from a cache, to be loaded again when
  // next asked for. Sequences this manager loaded itself cannot come back,
  // so it keeps them.
  virtual void ReleaseCachedSequences() {}
  uint32_t FindSequenceID(const char* pcName) const;
  // The description re-keys first; its result is returned, and only on
  // success does every id of this manager that says old say new.
  NiKFMTool::KFM_RC ChangeSequenceID(uint32_t uiOldID, uint32_t uiNewID);

  uint32_t GetTargetAnimation() const { return m_eTargetID; }
  uint32_t GetCurAnimation() const { return m_eCurID; }
  uint32_t GetNextAnimation() const { return m_eNextID; }
  TransitionState GetTransitionState() const { return static_cast<TransitionState>(m_eTransitionState); }
  void Update(float fTime);
  void Reset();
  // A sequence's clock or speed changed: the next update predicts the
  // events again, as after a new target.
  void MarkChanged() { m_bRebuildEvents = true; }

  bool ActivateSequence(uint32_t uiSequenceID, int8_t cPriority, bool bStartOver, float fWeight, float fEaseInTime,
                        uint32_t uiSyncID);
  bool DeactivateSequence(uint32_t uiSequenceID, float fEaseOutTime);

  // A callback of the kind for a sequence, or for every sequence with
  // ANY_SEQUENCE_ID. Text-key and event kinds need their key and get a
  // matcher of their own, so they add a registration each time.
  bool RegisterCallback(EventType eType, uint32_t uiSequenceID, const NiFixedString& kKey = NiFixedString(),
                        void* pvValue = nullptr);
  // A registration of the same kind, sequence and matcher (none for the
  // kinds without a key) is replaced, its queued events with it.
  bool RegisterCallback(EventType eType, uint32_t uiSequenceID, NiTextKeyMatch* pkMatch, void* pvValue);
  // Only the animation-event kinds, and only with a description present.
  bool RegisterEventCallback(EventType eType, const NiFixedString& kKey, uint32_t uiSequenceID, void* pvValue);
  // One event of the description's sets, for its key text; an event
  // registered before keeps its matcher, so that registering it again (a
  // sequence loaded anew) replaces it rather than adding a second delivery.
  // Events without key text are passed over.
  void RegisterEvent(uint32_t uiType, uint32_t uiSequenceID, NiAnimationEvent* pkEvent);
  // The events the description gives the sequence, without touching its
  // text keys.
  void RegisterAnimationEvents(uint32_t uiSequenceID);
  // Forgets every registration with its queued events; the predictions are
  // made again at the next update.
  void ClearCallbacks();
  // The first registration of the kind and sequence whose key is empty or
  // the given one goes, with its queued events.
  void UnregisterCallback(EventType eType, uint32_t uiSequenceID, const NiFixedString& kKey = NiFixedString());
  // The same by matcher.
  void UnregisterCallback(EventType eType, uint32_t uiSequenceID, NiTextKeyMatch* pkMatch);
  // How a transition of the description would run from the source's key
  // time fSourceTime, measured from the key time fReference.
  struct TransitionTiming {
    float m_fDestFrame = 0.0f;      // key time at which the destination starts
    float m_fDuration = 0.0f;       // from the reference time until the transition completes
    float m_fSourceEndTime = 0.0f;  // key time at which the source leaves
  };
  // False for a kind that has no timing.
  static bool GetTransitionTiming(NiControllerSequence* pkSource, NiControllerSequence* pkDest,
                                  const NiKFMTool::Transition& kTransition, float fReference, float fSourceTime,
                                  TransitionTiming& kTiming);
  // The time of the first predicted callback; MAX_TIME when none is queued.
  float GetNextEventTime() const { return m_fNextEventTime; }
  // The predicted time of one kind of event of the sequence; INVALID_TIME
  // when none is predicted.
  float GetNextEventTime(EventType eType, uint32_t uiSequenceID, NiTextKeyMatch* pkMatch = nullptr) const;
  // The key prediction for the text through a matcher of its own.
  float GetNextKeyEventTime(uint32_t uiSequenceID, const NiFixedString& kKey) const;

 protected:
  // The first bone level-of-detail controller, depth first: an object's own
  // controllers, then its children in order.
  static NiBoneLODController* FindBoneLOD(NiAVObject* pkObject);
  // Registers the events of the description's sets of the sequence; with
  // a sequence given, their keys join its text keys.
  void RegisterEventSets(uint32_t uiSequenceID, NiControllerSequence* pkAttachKeysTo);
  // The current, next, target or an extra sequence.
  bool IsSequenceInUse(uint32_t uiSequenceID) const;

  NiPointer<NiKFMTool> m_spKFMTool;
  NiPointer<NiAVObject> m_spNIFRoot;
  NiPointer<NiControllerManager> m_spControllerManager;
  NiPointer<NiBoneLODController> m_spBoneLOD;
  CallbackObject* m_pkCallbackObject = nullptr;
  CallbackAVObject* m_pkCallbackAVObject = nullptr;
  uint32_t m_eTargetID = INVALID_SEQUENCE_ID;
  bool m_bRebuildEvents = false;
  uint32_t m_eCurID = INVALID_SEQUENCE_ID;
  uint32_t m_eNextID = INVALID_SEQUENCE_ID;
  bool m_bCumulativeAnimations;
  std::map<uint32_t, NiPointer<NiControllerSequence>> m_kSequenceMap;
  // Emptied slots are taken again by later registrations.
  std::vector<NiPointer<CallbackRecord>> m_kCallbacks;
  std::vector<uint32_t> m_kExtraSequences;
  NiFixedString m_kKFMFilename;

 private:
  struct PendingEvent {
    float m_fTime;
    uint32_t m_uiSequenceID;
    NiPointer<CallbackRecord> m_spRecord;
    // The text of the key the matcher matched for this prediction.
    NiFixedString m_kKeyText;
  };

  NiControllerSequence* FindSequence(uint32_t uiSequenceID) const;
  void AddCallbackRecord(CallbackRecord* pkRecord);
  void RemoveCallbackRecord(size_t stSlot);
  void FireCallbacks(EventType eType, uint32_t uiSequenceID);
  void Deliver(EventType eType, uint32_t uiSequenceID, const NiFixedString& kKey, NiTextKeyMatch* pkMatch,
               float fEventTime, void* pvValue);
  void DeliverDueEvents();
  // Predicts the registered callbacks of the sequence playing now.
  void RebuildEvents();
  // The key kinds ask the matcher (the "end" key for the end of a
  // sequence), which remembers the key it matched.
  float PredictEvent(EventType eType, NiTextKeyMatch* pkMatch, uint32_t uiSequenceID) const;
  float PredictCurrentEvent(EventType eType, NiTextKeyMatch* pkMatch) const;
  float PredictExtraEvent(EventType eType, NiTextKeyMatch* pkMatch, NiControllerSequence* pkSequence) const;
  bool IsExtraSequence(uint32_t uiSequenceID) const;
  // The sequence the running transition leads to and the chain members
  // after it, each timed step by step from the running transition.
  float PredictMemberEvent(EventType eType, NiTextKeyMatch* pkMatch, uint32_t uiSequenceID) const;

  static void TimeBlendWithPairs(NiControllerSequence* pkSource, NiControllerSequence* pkDest,
                                 const NiKFMTool::Transition& kTransition, float fReference, float fSourceTime,
                                 TransitionTiming& kTiming);
  // False when the description gives no way there now.
  bool StartTransition(uint32_t uiWantedID, float fTime);
  // The id this update moves to; false when the update stops here (a
  // chain step still waits).
  bool ChooseWantedID(float fTime, uint32_t& uiWantedID);

  float m_fTime = INVALID_TIME;
  bool m_bDeferredBlend = false;
  uint32_t m_eTransitionState = NO_TRANSITION;
  float m_fTransStartTime = MAX_TIME;
  float m_fTransEndTime = INVALID_TIME;
  float m_fTransStartFrame = INVALID_TIME;
  NiFixedString m_kTargetKey;
  NiControllerSequence* m_pkCurSequence = nullptr;
  NiControllerSequence* m_pkNextSequence = nullptr;
  float m_fNextChainTime = INVALID_TIME;
  std::deque<uint32_t> m_kChainIDs;
  std::deque<float> m_kChainDurations;
  bool m_bChainActive = false;
  std::vector<PendingEvent> m_kEventQueue;
  float m_fNextEventTime = MAX_TIME;
};
