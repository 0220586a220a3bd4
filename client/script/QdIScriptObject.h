#pragma once
// A placed object of a map as the scripts reach it: its actor, its parent
// group and level, its path for riding, the scene node it marks and its
// breaking. The world's map objects implement it.
#include <cstdint>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class IActionActor;

class QdIScriptObject {
 public:
  virtual ~QdIScriptObject();

  // The object as an actor; null when it is none.
  virtual IActionActor* GetActor() = 0;
  virtual const Kt::GUID& GetParentGroupGUID() const = 0;
  virtual int32_t GetVerticalLocation() const = 0;
  virtual NiPoint3 GetRidingObjectPosition(float fTime) = 0;
  // (-1, -1, -1) while no node is attached.
  virtual NiPoint3 GetAttachedObjectPos() const = 0;
  // The node of the name in the world's scene, hidden and tied to the
  // object; nothing without a world or such a node.
  virtual void SetAttachedObject(const char* pcName) = 0;
  // A breakable object releases its collision shapes and leaves its group;
  // any other is left alone.
  virtual void Break() = 0;
};
