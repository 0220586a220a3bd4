#pragma once
// The description of one animated model from its animation-state (KFM)
// file: the model's scene file and root, the sequences (id, KF file and
// index), the transitions between them, layer groups and the animation
// events of each sequence. Reads the binary and the older text form and
// writes the binary form; the editing operations keep it consistent.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/NiAnimationEventSetMgr.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiBinaryStream;
class NiKFMStream;

class NiKFMTool : public NiRefObject {
 public:
  enum KFM_RC : uint32_t {
    KFM_SUCCESS = 0,
    KFM_ERR_SEQUENCE = 2,
    KFM_ERR_TRANSITION = 3,
    KFM_ERR_TRANSITION_TYPE = 4,
    KFM_ERR_TEXT_KEY_PAIR = 5,
    KFM_ERR_NULL_TEXT_KEYS = 6,
    KFM_ERR_INTERMEDIATE_ANIM = 8,
    KFM_ERR_INFINITE_CHAIN = 10,
    KFM_ERR_SEQUENCE_GROUP = 11,
    KFM_ERR_FILE_IO = 13,
    KFM_ERR_FILE_FORMAT = 14,
    KFM_ERR_FILE_VERSION = 15,
    KFM_ERR_ENDIAN_MISMATCH = 16,
    KFM_ERR_EVENT = 19,
  };
  enum TransitionType : uint32_t {
    TYPE_BLEND = 0,
    TYPE_MORPH = 1,
    TYPE_CROSSFADE = 2,
    TYPE_CHAIN = 3,
    TYPE_DEFAULT_1 = 4,
    TYPE_DEFAULT_2 = 5,
    TAG_OWNED = 6,
  };
  static constexpr uint32_t NO_SEQUENCE = 0xFFFFFFFE;
  static constexpr uint32_t MAX_CHAIN_STEPS = 1000;

  struct TextKeyPair {
    NiFixedString m_kStartKey;
    NiFixedString m_kTargetKey;
  };
  struct IntermediateAnim {
    uint32_t m_uiSequenceID = 0;
    float m_fDuration = -1.0f;
  };
  struct Transition {
    Transition(uint32_t uiType, float fDuration, uint32_t uiTag = TAG_OWNED)
        : m_eType(uiType), m_fDuration(fDuration), m_eTag(uiTag) {}
    // The kind files store: the tag of a shared default, else the kind.
    uint32_t StoredType() const { return m_eTag == TAG_OWNED ? m_eType : m_eTag; }

    uint32_t m_eType;
    float m_fDuration;
    std::vector<TextKeyPair> m_kTextKeyPairs;
    std::vector<IntermediateAnim> m_kIntermediateAnims;
    uint32_t m_eTag;
  };
  struct Sequence {
    uint32_t m_uiSequenceID = 0;
    NiFixedString m_kFilename;
    int32_t m_iAnimIndex = 0;
    // Destination id -> transition (owned, or one of the shared defaults).
    std::map<uint32_t, std::shared_ptr<Transition>> m_kTransitions;
    // Order of insertion, for writing in the stored order.
    std::map<uint32_t, uint64_t> m_kTransitionStamps;
  };
  struct Layer {
    uint32_t m_uiSequenceID = 0;
    int32_t m_iPriority = 0;
    float m_fWeight = 0.0f;
    float m_fEaseInTime = 0.0f;
    float m_fEaseOutTime = 0.0f;
    uint32_t m_uiSynchronizeSequenceID = NO_SEQUENCE;
  };
  struct SequenceGroup {
    uint32_t m_uiGroupID = 0;
    NiFixedString m_kName;
    std::vector<Layer> m_kLayers;
  };

  NiKFMTool();
  ~NiKFMTool() override;

  KFM_RC LoadFile(const char* pcPath);
  // Only the binary form is written; the text form is refused before the
  // file is made.
  KFM_RC SaveFile(const char* pcPath, bool bBinary = true, uint8_t ucEndian = 1);

  const NiFixedString& GetBasePath() const { return m_kBasePath; }
  void SetBaseKFMPath(const NiFixedString& kPath) { m_kBasePath = kPath; }
  const NiFixedString& GetModelPath() const { return m_kModelPath; }
  void SetModelPath(const NiFixedString& kPath) { m_kModelPath = kPath; }
  const NiFixedString& GetModelRoot() const { return m_kModelRoot; }
  void SetModelRoot(const NiFixedString& kRoot) { m_kModelRoot = kRoot; }
  const NiFixedString& GetFullModelPath();
  NiFixedString GetFullKFFilename(uint32_t uiSequenceID) const;
  void MakePathsRelative(const char* pcFolder);

  KFM_RC AddSequence(uint32_t uiSequenceID, const NiFixedString& kFilename, int32_t iAnimIndex);
  KFM_RC RemoveSequence(uint32_t uiSequenceID);
  // Every transition, chain step, layer and event set naming the old id
  // names the new one. An id already in use is refused.
  KFM_RC ChangeSequenceID(uint32_t uiOldID, uint32_t uiNewID);
  KFM_RC SetSequenceFile(uint32_t uiSequenceID, const char* pcFilename, int32_t iAnimIndex);
  Sequence* GetSequence(uint32_t uiSequenceID) const;
  uint32_t GetSequenceCount() const { return static_cast<uint32_t>(m_kSequences.size()); }
  std::vector<uint32_t> GetSequenceIDs() const;
  uint32_t FindFreeSequenceID() const;

  Transition* GetDefaultTransition(uint32_t uiWhich) const;
  KFM_RC SetTransition(uint32_t uiSource, uint32_t uiDest, uint32_t uiType, float fDuration);
  // To a shared default the entry becomes that default; from one a
  // transition of its own with the default's duration is made.
  KFM_RC ChangeTransitionType(uint32_t uiSource, uint32_t uiDest, uint32_t uiType, float fDuration);
  KFM_RC RemoveTransition(uint32_t uiSource, uint32_t uiDest);
  Transition* GetTransition(uint32_t uiSource, uint32_t uiDest) const;
  KFM_RC AddTextKeyPair(uint32_t uiSource, uint32_t uiDest, const NiFixedString& kStart, const NiFixedString& kTarget);
  KFM_RC RemoveTextKeyPair(uint32_t uiSource, uint32_t uiDest, const NiFixedString& kStart,
                           const NiFixedString& kTarget);
  KFM_RC RemoveAllTextKeyPairs(uint32_t uiSource, uint32_t uiDest);
  KFM_RC AddIntermediateAnim(uint32_t uiSource, uint32_t uiDest, uint32_t uiSequenceID, float fDuration);
  KFM_RC RemoveIntermediateAnim(uint32_t uiSource, uint32_t uiDest, uint32_t uiSequenceID);
  KFM_RC RemoveAllIntermediateAnims(uint32_t uiSource, uint32_t uiDest);
  bool IsValidChain(uint32_t uiSource, uint32_t uiDest, const Transition* pkTransition) const;
  // Source, the expanded intermediate steps, destination.
  void BuildChainIDList(uint32_t uiSource, uint32_t uiDest, const Transition* pkTransition,
                        std::vector<uint32_t>& kList) const;

  KFM_RC AddSequenceGroup(uint32_t uiGroupID, const NiFixedString& kName);
  KFM_RC RemoveSequenceGroup(uint32_t uiGroupID);
  // An id already in use is refused.
  KFM_RC ChangeSequenceGroupID(uint32_t uiOldID, uint32_t uiNewID);
  std::vector<uint32_t> GetSequenceGroupIDs() const;
  SequenceGroup* GetSequenceGroup(uint32_t uiGroupID) const;
  uint32_t FindFreeSequenceGroupID() const;
  KFM_RC AddLayer(uint32_t uiGroupID, uint32_t uiSequenceID, int32_t iPriority, float fWeight, float fEaseIn,
                  float fEaseOut, uint32_t uiSynchronizeSequenceID);
  KFM_RC RemoveLayer(uint32_t uiGroupID, uint32_t uiSequenceID);
  KFM_RC RemoveAllLayers(uint32_t uiGroupID);

  KFM_RC AddAnimationEvent(NiAnimationEvent* pkEvent, uint32_t uiSequenceID);
  NiAnimationEventSet* FindAnimationEventSet(uint32_t uiEventType, uint32_t uiSequenceID) const;
  KFM_RC RemoveAnimationEvent(uint32_t uiEventType, const NiTextKey& kKey, uint32_t uiSequenceID);
  KFM_RC SetAnimationEventTime(uint32_t uiEventType, const NiTextKey& kKey, uint32_t uiSequenceID, float fTime);

 private:
  struct SequenceEntry {
    std::unique_ptr<Sequence> m_pkSequence;
    uint64_t m_uiStamp = 0;
  };
  struct GroupEntry {
    std::unique_ptr<SequenceGroup> m_pkGroup;
    uint64_t m_uiStamp = 0;
  };

  KFM_RC ReadBinary(NiBinaryStream& kStream, uint32_t uiSize, uint32_t uiVersion, const char* pcPath);
  KFM_RC ReadText(NiBinaryStream& kStream, uint32_t uiVersion, bool bAnImmerse);
  void ReadTransition(NiKFMStream& kStream, Sequence& kSequence, uint32_t uiVersion);
  void ResolveChainDurations();
  bool IsValidChainOnceStored(Sequence& kSource, uint32_t uiDest, const std::shared_ptr<Transition>& spTransition) const;
  void StoreTransition(Sequence& kSequence, uint32_t uiDest, std::shared_ptr<Transition> spTransition);
  // The transition of the pair or the code saying what is missing.
  KFM_RC FindTransition(uint32_t uiSource, uint32_t uiDest, Transition*& pkTransition) const;
  void WriteBinary(NiKFMStream& kStream) const;
  // Ids in the stored order: by id modulo 37, the latest inserted first.
  template <class Map>
  static std::vector<uint32_t> StoredOrder(const Map& kMap);
  uint64_t NextStamp() { return ++m_uiStamps; }

  NiFixedString m_kBasePath;
  NiFixedString m_kFullModelPath;
  NiFixedString m_kModelPath;
  NiFixedString m_kModelRoot;
  NiPointer<NiAnimationEventSetMgr> m_spEventSetMgr;
  std::map<uint32_t, SequenceEntry> m_kSequences;
  std::map<uint32_t, GroupEntry> m_kSequenceGroups;
  std::shared_ptr<Transition> m_spDefaultTransition1;
  std::shared_ptr<Transition> m_spDefaultTransition2;
  uint64_t m_uiStamps = 0;
};
