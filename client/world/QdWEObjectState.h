#pragma once
// The client's record of one world-event object of a map: a puppet, a
// ridable map object, a camera, a scene node or an NPC, and the state and
// visibility the server last gave it. Every change is applied to the object
// in the current world at once.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "rules/events/QdWEClientObjectState.h"

class TiXmlElement;

class QdWEObjectState : public QdWEClientObjectState {
 public:
  enum EObjectType : int32_t { TYPE_NONE = 0, PUPPET = 1, RIDABLE_OBJECT = 2, CAMERA = 3, MAPOBJECT = 4, NPC = 5 };

  // A WORLDEVENT_OBJECT element; false, with the fault shown, for a record
  // that names no usable object.
  bool Parse(const TiXmlNode* node) override;
  // Hands the state and visibility to the object the record names; what
  // cannot be found is shown in a box.
  virtual void Apply();

  int32_t GetObjectType() const { return m_iObjectType; }
  const Kt::GUID& GetObjectGuid() const { return m_kObjectGuid; }
  const std::string& GetObjectName() const { return m_kObjectName; }

  void OnChanged() override { Apply(); }

 private:
  bool ReadObjectAttributes(const TiXmlElement& element);

  int32_t m_iObjectType = TYPE_NONE;
  Kt::GUID m_kObjectGuid;
  std::string m_kObjectName;
};
