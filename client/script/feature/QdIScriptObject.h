#pragma once
// A placed object of a map as the scripts reach it: the node it marks in the
// map's scene, its parent group, its level, its path for riding and its
// breaking. The world's objects of this kind implement it.
#include <cstdint>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class IActionActor;
class NiAVObject;
class NiNode;

class QdIScriptObject {
 public:
  static constexpr uint32_t kBreakableFlag = 1;

  virtual ~QdIScriptObject();

  // The scene root of the object's world; null without a world.
  virtual NiNode* GetWorldSceneRoot() const = 0;
  // The object as an actor; null when it is none.
  virtual IActionActor* GetActor() = 0;
  virtual Kt::GUID GetParentGroupGUID() const = 0;
  virtual int32_t GetVerticalLocation() const = 0;
  virtual NiPoint3 GetRidingObjectPosition(float fTime) const = 0;
  virtual uint32_t GetObjectFlags() const = 0;
  // Releases the collision shapes and leaves the breakable group.
  virtual void Break() = 0;

  NiAVObject* GetAttachedNode() const { return m_pkAttachedNode; }
  void SetAttachedNode(NiAVObject* pkNode) { m_pkAttachedNode = pkNode; }

 private:
  NiAVObject* m_pkAttachedNode = nullptr;
};
