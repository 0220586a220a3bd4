#pragma once
// The base of every object made from an XML definition: it reads its
// definition from an element and keeps the id it was made under and its
// object kind (1 player, 2 NPC, 3 pet, 4 monster, 5 boss, 6 puppet, 8 drop
// box, 9 entity, 11 sub-player; 0 until someone sets it).
#include <cstdint>
#include <string>

class TiXmlNode;

class QdIXmlObject {
 public:
  virtual ~QdIXmlObject() = default;
  // The argument pointer and the UTF-8 flag are the loader's; readers that
  // need neither ignore them.
  virtual bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) = 0;

  const std::string& GetID() const { return m_kID; }
  void SetID(const std::string& kID) { m_kID = kID; }
  int32_t GetObjectKind() const { return m_iObjectKind; }
  void SetObjectKind(int32_t iKind) { m_iObjectKind = iKind; }

 private:
  std::string m_kID;
  int32_t m_iObjectKind = 0;
};
