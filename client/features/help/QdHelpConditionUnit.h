#pragma once
// The objects one condition shows, in file order; the system owns them.
#include <string>
#include <vector>

class QdHelpObject;

class QdHelpConditionUnit {
 public:
  virtual ~QdHelpConditionUnit() = default;

  std::string m_kConditionName;
  std::vector<QdHelpObject*> m_kObjects;
};
