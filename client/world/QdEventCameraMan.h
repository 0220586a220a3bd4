#pragma once
// The named event objects of the loaded map: scene objects whose animation
// a script plays once (an opening gate, a collapsing bridge) or stops. The
// loading of a map's scene clears those of the map before and registers
// its own; a world that goes takes its objects with it.
#include <map>
#include <string>

#include "engine/system/NiPointer.h"

class NiAVObject;
class NiCamera;

class QdEventCameraMan {
 public:
  static QdEventCameraMan& Instance();

  // The owner is the world whose scene holds the object. A name already
  // registered keeps its first object: of two same-named entities of a map
  // the first one is played.
  void AddObject(const std::string& kName, NiAVObject* pkObject, const void* pkOwner = nullptr);
  void Clear() { m_kObjects.clear(); }
  // Drops the objects the owner registered.
  void Forget(const void* pkOwner);
  // Shows the object and plays all its animations once from the time;
  // false for a name not registered.
  bool Start(const std::string& kName, float fTime);
  // Stops all its animations; false for a name not registered.
  bool Stop(const std::string& kName);

  // Null for a name not registered.
  NiAVObject* GetObject(const std::string& kName) const;
  NiCamera* GetCamera(const std::string& kName) const;
  // The object itself when it is a camera, else the first camera below it.
  static NiCamera* FindFirstCamera(NiAVObject* pkObject);

 private:

  struct SEntry {
    NiPointer<NiAVObject> spObject;
    const void* pkOwner = nullptr;
  };
  std::map<std::string, SEntry> m_kObjects;
};
