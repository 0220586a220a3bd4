#pragma once
// The world-event client objects of a map by number, over the object kind a
// side holds. Reading a list hands each element to ParseWEClientObject.
#include <tinyxml.h>

#include <cstdint>
#include <cstring>
#include <map>

#include "base/text/Stream.h"

template <class T>
class QdWEClientObjectBaseMgr {
 public:
  using CONT_OBJECT = std::map<uint16_t, T>;

  virtual ~QdWEClientObjectBaseMgr() = default;

  // Reads nothing here.
  virtual bool ParseWEClientObject(const TiXmlNode*) { return true; }

  // Every child element is read, also after one fails; true when all were.
  bool ParseObjectList(const TiXmlNode* node) {
    if (node == nullptr || node->Value() == nullptr || std::strcmp(node->Value(), "WORLDEVENT_OBJECT_LIST") != 0) {
      return false;
    }
    bool all = true;
    for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
      all = ParseWEClientObject(child) && all;
    }
    return all;
  }

  bool FindObject(uint16_t id, T*& out) {
    const auto found = m_kObjects.find(id);
    if (found == m_kObjects.end()) return false;
    out = &found->second;
    return true;
  }

  void WriteToPacket(Kt::Stream& stream) const {
    stream.Push(static_cast<uint32_t>(m_kObjects.size()));
    for (const auto& [id, object] : m_kObjects) object.WriteToPacket(stream);
  }

  void CopyTo(QdWEClientObjectBaseMgr& other) const {
    other.m_kObjects.clear();
    for (const auto& [id, object] : m_kObjects) other.m_kObjects.emplace(id, object);
  }

  const CONT_OBJECT& GetObjects() const { return m_kObjects; }

 protected:
  CONT_OBJECT m_kObjects;
};
