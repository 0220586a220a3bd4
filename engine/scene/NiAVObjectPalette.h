#pragma once
// Maps object names to the scene objects that carry them, so that code which
// knows only names (animation sequences above all) finds its targets. The
// palette streams no field of its own.
#include "engine/scene/NiObject.h"

class NiAVObject;

class NiAVObjectPalette : public NiObject {
  NiDeclareTypeRecord

 public:
  // The object of that name, or null.
  virtual NiAVObject* GetAVObject(const char* pcName) = 0;
  // A null object removes the name.
  virtual void SetAVObject(const char* pcName, NiAVObject* pkObject) = 0;

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiAVObjectPalette* pkDest, NiCloneContext& kContext);
};
