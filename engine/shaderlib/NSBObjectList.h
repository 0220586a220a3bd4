#pragma once
// The objects (lights, effect maps) a text shader declares, found by name
// ignoring letter case.
#include <cstdint>
#include <string>
#include <vector>

class NSBObjectList {
 public:
  struct Object {
    std::string name;
    uint32_t type = 0;
    uint32_t index = 0;
  };

  // Fails when the name exists in any letter case.
  bool AddObject(const std::string& name, uint32_t type, uint32_t index);
  const Object* FindObject(const std::string& name) const;
  uint32_t GetObjectCount() const { return static_cast<uint32_t>(m_kObjects.size()); }

 private:
  std::vector<Object> m_kObjects;
};
