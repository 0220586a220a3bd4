#pragma once
// A unit's skill filters, one per active effect whose definition makes one
// (ability 210 the kind, 211-220 and 300-399 the list). Filters come from and
// go back to one pool per kind.
#include <cstdint>
#include <list>
#include <map>

#include "rules/skills/SSkillCheckResult.h"

namespace Kt {
class Stream;
}
class QdSkillFilter;

class QdSkillFilterMgr {
 public:
  QdSkillFilterMgr() = default;
  QdSkillFilterMgr(const QdSkillFilterMgr&) = delete;
  QdSkillFilterMgr& operator=(const QdSkillFilterMgr&) = delete;
  ~QdSkillFilterMgr() { Init(); }

  void Init();
  // Files the filter the effect's definition makes; false when it makes
  // none. A second filter for the same effect goes back to its pool.
  bool AdaptEffect(int32_t effectNo);
  void RemoveEffect(int32_t effectNo);
  // Kind 0 asks every filter but those of kinds 3, 4 and 6; another kind
  // only the filters of that kind. A refusal names the filter's effect.
  bool CheckFilter(int32_t skillNo, SSkillCheckResult* result, uint16_t kind) const;
  QdSkillFilter* GetFilter(int32_t effectNo) const;

  // The effect numbers of the filters, or those that made no filter when
  // they were read.
  void WriteToPacket(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream);

  static QdSkillFilter* CreateNew(int32_t effectNo, uint16_t kind);
  static void RemovePool(QdSkillFilter* filter);

 private:
  std::map<int32_t, QdSkillFilter*> m_kFilters;
  std::list<int32_t> m_kUnresolved;
};
