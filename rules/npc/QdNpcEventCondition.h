#pragma once
// One condition of an NPC event on the player: read from its XML element
// and checked on a unit. The kinds test a quest, an item or an effect.
#include <cstdint>
#include <functional>

class CUnit;
class TiXmlElement;

class QdNpcEventCondition {
 public:
  enum EBinding : int32_t { BINDING_NONE = 0, BINDING_AND = 1, BINDING_OR = 2 };

  virtual ~QdNpcEventCondition() = default;
  virtual bool ParseXml(const TiXmlElement* element);
  virtual bool Check(CUnit* unit) const;

  int32_t GetBinding() const { return m_iBinding; }

 protected:
  // Reads the attributes in document order while readOwn takes them (name,
  // value). The first other one ends the reading: BINDING succeeds (its
  // "AND" or "OR" is kept), any other name fails.
  bool ParseAttributes(const TiXmlElement* element, const std::function<bool(const char*, const char*)>& readOwn);

 private:
  int32_t m_iBinding = BINDING_NONE;
};
