#pragma once
// Whether a definition table holds a number; the readers that check numbers
// against the item, monster and quest tables take their tables this way.
#include <cstdint>

class IDefTable {
 public:
  virtual ~IDefTable() = default;
  virtual bool Has(int32_t number) const = 0;
};

// A table of the table manager (a map keyed by tagTBL_KEY<int>).
template <class Map>
class TDefTable : public IDefTable {
 public:
  explicit TDefTable(const Map& map) : m_kMap(map) {}
  bool Has(int32_t number) const override { return m_kMap.count(typename Map::key_type(number)) != 0; }

 private:
  const Map& m_kMap;
};
