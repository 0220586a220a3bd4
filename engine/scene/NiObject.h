#pragma once
// Root of every engine object that can be streamed, cloned, compared and
// dumped as debug text. It holds no data, only the operations every class
// overrides.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiPointer.h"

class NiCloneContext;
class NiDebugStringArray;
class NiNIFStream;
class NiBlockGroup;

class NiObject : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  // A new object of the same class with copied members; the root answers
  // the object itself.
  virtual NiObject* CreateClone(NiCloneContext& kContext);
  virtual void LoadFromStream(NiNIFStream& kStream);
  virtual void LinkFromStream(NiNIFStream& kStream);
  // True when the object was newly registered for saving.
  virtual bool RegisterForSave(NiNIFStream& kStream);
  virtual void SaveToStream(NiNIFStream& kStream);
  virtual bool IsEqual(const NiObject* pkOther) const;
  virtual void AddDebugStrings(NiDebugStringArray& kLines) const;
  // Further lines a class adds after its own block; none in the root.
  virtual void AddDebugDetail(NiDebugStringArray&) const {}
  // Second pass over a cloned graph: fixes references into the graph.
  virtual void ProcessClone(NiCloneContext& kContext);
  virtual void PostLink(NiNIFStream& kStream);
  virtual bool CanSkip() const { return false; }
  virtual const NiTypeRecord* GetStreamType() const { return GetTypeRecord(); }
  virtual uint32_t GetBlockAllocationSize() const { return 0; }
  virtual NiBlockGroup* GetGroup() const { return nullptr; }
  virtual void SetGroup(NiBlockGroup*) {}

  // Deep copy under a fresh context with the process-wide defaults.
  NiObject* Clone();
  NiObject* Clone(NiCloneContext& kContext);
  // The copy already made for this object in the context, else a new one.
  NiObject* GetOrCreateClone(NiCloneContext& kContext);
  // Copy through a scene file in memory: everything the object saves, and
  // nothing it does not; null when the save or the load fails.
  NiPointer<NiObject> CloneByStreaming();

  static void SetCloneCopyMode(uint32_t uiMode) { ms_uiCloneCopyMode = uiMode; }
  static uint32_t GetCloneCopyMode() { return ms_uiCloneCopyMode; }
  static char GetCloneNameSuffix() { return ms_cCloneNameSuffix; }

 protected:
  // The root's share of every copy step: records this object's copy.
  void RegisterClone(NiObject* pkClone, NiCloneContext& kContext);

 private:
  static uint32_t ms_uiCloneCopyMode;
  static char ms_cCloneNameSuffix;
};
