#pragma once
// Re-pointing a plain back pointer after a clone: the copy made of the
// object in the same operation, else the object itself (null stays null).
#include "engine/scene/NiCloneContext.h"

template <class T>
T* NiPSysCloneOrSame(const NiCloneContext& kContext, T* pkObject) {
  NiObject* pkClone = pkObject ? kContext.GetClone(pkObject) : nullptr;
  return pkClone ? static_cast<T*>(pkClone) : pkObject;
}
