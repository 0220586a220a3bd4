#pragma once
// The process-wide registry of key kinds: per content and type (slot
// content x 6 + type) the operations that load, save, copy, compare, extend
// and interpolate an array of that kind, and its key size. Exactly the kinds
// the engine uses are registered; every other slot stays empty. The tables
// fill on first use, whichever thread or static object asks first.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"

class NiNIFStream;

class NiKeyFamilyTables {
 public:
  using KeyContent = NiAnimationKey::KeyContent;
  using KeyType = NiAnimationKey::KeyType;

  // An absent operation is null: callers know from the content which exist;
  // kinds without derived fields have no FillDerivedValues.
  struct Kind {
    // A new array of that many keys, or null (the load then failed).
    NiAnimationKey* (*pfnCreateFromStream)(NiNIFStream& kStream, uint32_t uiCount) = nullptr;
    float (*pfnCurvature)(const NiAnimationKey* pkKeys, uint32_t uiCount) = nullptr;
    // Writes the value (of the content's value type) at s between two keys.
    void (*pfnInterpolate)(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) = nullptr;
    void (*pfnInterpolateD1)(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) = nullptr;
    void (*pfnInterpolateD2)(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, void* pvResult) = nullptr;
    bool (*pfnIsEqual)(const NiAnimationKey& kA, const NiAnimationKey& kB) = nullptr;
    void (*pfnCopyKey)(NiAnimationKey* pkDest, const NiAnimationKey* pkSource) = nullptr;
    NiAnimationKey* (*pfnNewArray)(uint32_t uiCount) = nullptr;
    void (*pfnDeleteArray)(NiAnimationKey* pkKeys) = nullptr;
    bool (*pfnInsertKey)(float fTime, NiAnimationKey*& pkKeys, uint32_t& uiCount) = nullptr;
    void (*pfnSaveArray)(NiNIFStream& kStream, const NiAnimationKey* pkKeys, uint32_t uiCount) = nullptr;
    void (*pfnFillDerivedValues)(NiAnimationKey* pkKeys, uint32_t uiCount, uint8_t ucSize) = nullptr;
    uint8_t ucKeySize = 0;
  };

  // Fills the kind's slot; false (and nothing changes) when it is filled.
  static bool RegisterKeyKind(KeyContent eContent, KeyType eType, const Kind& kKind);
  // The registered kind, or null.
  static const Kind* GetKind(uint32_t uiContent, uint32_t uiType);
  // 0 for a slot without a kind.
  static uint8_t GetKeySize(uint32_t uiContent, uint32_t uiType);
  // Releases an array through its kind (nothing for null or no kind).
  static void DeleteArray(uint32_t uiContent, uint32_t uiType, NiAnimationKey* pkKeys);
  // An array of the kind read from the stream, or null with the load
  // failed: a kind that is never read from a file, or more keys than the
  // file has bytes for.
  static NiAnimationKey* LoadArray(NiNIFStream& kStream, uint32_t uiContent, uint32_t uiType, uint32_t uiCount);

  // Unless the array holds exactly one key at fStart, inserts a key at
  // fStart and one at fEnd (an existing time is kept).
  static void EnsureKeysAtEnds(KeyContent eContent, KeyType eType, NiAnimationKey*& pkKeys, uint32_t& uiCount,
                               float fStart, float fEnd);
  // The keys of [fBegin, fEnd] in a new array, their times rebased to
  // fBegin; null and 0 when none lie there.
  static NiAnimationKey* CopyKeysInRange(KeyContent eContent, KeyType eType, const NiAnimationKey* pkKeys,
                                         uint32_t uiCount, float fBegin, float fEnd, uint32_t& uiNewCount);
  // A copy of the array with room for a key at fTime: every key copied, the
  // new one at uiPos with only its time set. Null when a key has that time.
  static NiAnimationKey* MakeRoomForKey(const Kind& kKind, float fTime, const NiAnimationKey* pkKeys, uint32_t uiCount,
                                        uint32_t& uiPos);

 private:
  static constexpr uint32_t SLOTS = NiAnimationKey::NUMKEYCONTENTS * NiAnimationKey::NUMKEYTYPES;
  static void RegisterAllKinds();
};
