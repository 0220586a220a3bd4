#pragma once
// The named event objects of the loaded map: scene objects whose animation
// a script plays once (an opening gate, a collapsing bridge) or stops. The
// loading of a map's scene clears those of the map before and registers
// its own.
#include <map>
#include <string>

#include "engine/system/NiPointer.h"

class NiAVObject;

class QdEventCameraRegistry {
 public:
  static QdEventCameraRegistry& Instance();

  void Register(const std::string& kName, NiAVObject* pkObject);
  void Clear() { m_kObjects.clear(); }
  // Shows the object and plays all its animations once from the time;
  // false for a name not registered.
  bool Start(const std::string& kName, float fTime);
  // Stops all its animations; false for a name not registered.
  bool Stop(const std::string& kName);

 private:
  NiAVObject* Find(const std::string& kName) const;

  std::map<std::string, NiPointer<NiAVObject>> m_kObjects;
};
