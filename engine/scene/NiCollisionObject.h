#pragma once
// Base of the collision data attached to a spatial object. The object owns
// it by reference and sets its back-pointer, which holds no reference and is
// cleared when the object lets it go or is destroyed. Its block links the
// object, which must own it.
#include <cstdint>

#include "engine/scene/NiObject.h"

class NiAVObject;

class NiCollisionObject : public NiObject {
  NiDeclareTypeRecord

 public:
  NiCollisionObject() = default;
  explicit NiCollisionObject(NiAVObject* pkSceneObject) { SetSceneObject(pkSceneObject); }

  NiAVObject* GetSceneObject() const { return m_pkSceneObject; }
  // Makes this the object's collision object (null: no object).
  virtual void SetSceneObject(NiAVObject* pkSceneObject);

  // Follows the owner's new world transform.
  virtual void UpdateWorldData() = 0;
  // Rebuilds what the collision data derive from the owner's model data;
  // called before the owner's geometry takes new model data.
  virtual void OnModelDataChange() {}

  // What files before 5.0.0.19 keep of the collision settings in the owner's
  // own block; the stream stands at the owner's bounding volume when the
  // flag is set.
  struct OldAVObjectRecord {
    NiAVObject* m_pkSceneObject;
    NiNIFStream* m_pkStream;
    uint16_t m_usPropagationMode;
    bool m_bHasBoundingVolume;
  };
  virtual void LoadFromOldAVObject(const OldAVObjectRecord&) {}
  // Translates settings loaded from an older file; the owner calls it after
  // loading or linking.
  virtual void ConvertOldVersion(uint32_t /*uiVersion*/, uint32_t /*uiFlag*/) {}

  void LoadFromStream(NiNIFStream& kStream) override;
  // Takes the linked object as its scene object without attaching to it;
  // after linking, a linked object that does not own this one is dropped.
  void LinkFromStream(NiNIFStream& kStream) override;
  void PostLink(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  friend class NiAVObject;
  NiAVObject* m_pkSceneObject = nullptr;
};
