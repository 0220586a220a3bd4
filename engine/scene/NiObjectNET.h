#pragma once
// Engine object with a name, extra data sorted by the address of their name
// handles, and the head of a chain of time controllers.
#include <atomic>
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiExtraData;
class NiTimeController;

class NiObjectNET : public NiObject {
  NiDeclareTypeRecord

 public:
  NiObjectNET();
  ~NiObjectNET() override;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& kName) { m_kName = kName; }

  // Names unnamed data after the key; refuses a null key, null data, data
  // named otherwise and a name already present.
  bool AddExtraData(const NiFixedString& kKey, NiExtraData* pkExtraData);
  // Unnamed data get a generated name unique on this object.
  bool AddExtraData(NiExtraData* pkExtraData);
  NiExtraData* GetExtraData(const NiFixedString& kKey) const;
  bool RemoveExtraData(const NiFixedString& kKey);
  bool RemoveExtraDataAt(uint16_t usIndex);
  void RemoveAllExtraData();
  uint16_t GetExtraDataSize() const { return m_usExtraDataSize; }
  // Entries in the order of their name handles.
  NiExtraData* GetExtraDataAt(uint16_t usIndex) const;

  NiTimeController* GetControllers() const { return m_spControllers; }
  void SetControllers(NiTimeController* pkControllers);
  void PrependController(NiTimeController* pkController);
  void RemoveController(NiTimeController* pkController);
  // The first controller of the given kind, or null.
  NiTimeController* GetController(const NiTypeRecord* pkRecord) const;

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  // Attaches the extra-data chain of old files; drops vertex-weight data.
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  // This class's share of a clone: name by the copy mode, cloneable extra
  // data, and a clone of the controller chain.
  void CopyMembers(NiObjectNET* pkDest, NiCloneContext& kContext);

 private:
  bool InsertExtraData(NiExtraData* pkExtraData);
  // Moves the entries into an array of the given capacity (not below the
  // count); false when no memory is left.
  bool SetExtraDataCapacity(uint16_t usCapacity);
  // Index of the entry with exactly this name handle, or -1.
  int32_t FindExtraData(const NiFixedString& kKey) const;
  NiFixedString MakeExtraDataName(const NiExtraData* pkExtraData) const;

  NiFixedString m_kName;
  NiPointer<NiTimeController> m_spControllers;
  // The entry the last look-up found: asked again by the same name, it is
  // the answer without a search through entries that each lie elsewhere in
  // memory. Forgotten when it leaves; looked up from any thread.
  mutable std::atomic<NiExtraData*> m_pkKeptExtra{nullptr};
  NiExtraData** m_ppkExtra = nullptr;
  uint16_t m_usExtraDataSize = 0;
  uint16_t m_usMaxExtraDataSize = 0;
  // Set when vertex-weight data were added since the last post-link: only
  // then does it walk the entries, each an object of its own in memory.
  bool m_bMayHoldVertWeights = false;
  // Old files: the first entry of the extra-data chain, between link and
  // post-link (the stream's object table keeps it alive).
  NiExtraData* m_pkOldExtraChain = nullptr;
};
