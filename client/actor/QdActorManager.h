#pragma once
// The client's actor manager. With the new-clone switch on, a clone is made
// from a pristine copy of the model (the source NIF, shared by every clone)
// with a fresh controller manager and no sequences, and sequences are
// loaded the first time they are asked for, from the program-wide KF cache.
// With the switch off it behaves as the engine's manager.
#include <cstdint>

#include "engine/animation/NiActorManager.h"

class NiNIFStream;

class QdActorManager : public NiActorManager {
 public:
  QdActorManager(NiKFMTool* pkTool, bool bCumulative);
  ~QdActorManager() override;

  // Reads the KFM file and builds the manager; with bLoadAll its model (and,
  // with the switch off, every sequence). Null on failure.
  static NiPointer<QdActorManager> Create(const char* pcKFMPath, bool bCumulative, bool bLoadAll,
                                          NiNIFStream* pkStream = nullptr);
  static NiPointer<QdActorManager> Create(NiKFMTool* pkTool, const char* pcKFMPath, bool bCumulative,
                                          bool bLoadAll, NiNIFStream* pkStream = nullptr);

  NiPointer<NiActorManager> Clone(NiCloneContext* pkContext = nullptr) const override;
  // A manager over a clone of the source NIF; null without one.
  NiPointer<QdActorManager> CloneEx(NiCloneContext* pkContext = nullptr) const;
  bool ChangeNIFRoot(NiAVObject* pkRoot) override;
  bool SetTargetAnimation(uint32_t uiSequenceID) override;
  NiControllerSequence* GetSequence(uint32_t uiSequenceID) override;
  bool LoadModelAndSequences(NiNIFStream& kStream) override;
  // Puts the sequence under the id. Unloading first takes the one there
  // before out of the controller manager as well; otherwise only the map
  // forgets it (after a reset when the id is in use).
  bool AddLoadedSequence(uint32_t uiSequenceID, NiControllerSequence* pkSequence, bool bUnloadFirst);
  // Sequences loaded on demand are unloaded; they come from the cache again.
  void ReleaseCachedSequences() override;

  bool IsOnDemandSequences() const { return m_bOnDemandSequences; }
  void SetOnDemandSequences(bool bOnDemand) { m_bOnDemandSequences = bOnDemand; }
  NiAVObject* GetSourceNIF() const { return m_spSourceNIF; }
  void SetSourceNIF(NiAVObject* pkSource) { m_spSourceNIF = pkSource; }
  // Set once at start-up from "UseNewClone" of section "GAME" (default on).
  static void SetUseNewClone(bool bUse);
  static bool GetUseNewClone();

 private:
  bool LoadsOnDemand() const;
  // Loads the sequence from the cache; false when it cannot be had.
  bool LoadOnDemand(uint32_t uiSequenceID);

  bool m_bOnDemandSequences = false;
  NiPointer<NiAVObject> m_spSourceNIF;
};
