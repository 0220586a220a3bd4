#pragma once
// The base of every object the XML loader makes from a definition: its ID
// text and its object kind (1 player, 2 NPC, 3 pet, 4 monster, 5 boss,
// 6 puppet, 8 drop box, 9 entity, 11 sub-player; 0 until someone sets it),
// and the reading of its element.
#include <cstdint>
#include <string>

class TiXmlNode;

class QdIXmlObject {
 public:
  virtual ~QdIXmlObject() = default;

  // Reads the object's element; the argument and the flag are the caller's.
  virtual bool ParseXml(const TiXmlNode* node, void* argument = nullptr, bool flag = false) = 0;

  const std::string& GetID() const { return m_kID; }
  void SetID(const std::string& id) { m_kID = id; }
  int32_t GetObjectKind() const { return m_iObjectKind; }
  void SetObjectKind(int32_t kind) { m_iObjectKind = kind; }

 private:
  std::string m_kID;
  int32_t m_iObjectKind = 0;
};
