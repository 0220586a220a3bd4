#pragma once
// How many pieces of an item one bag slot holds, by item number, read from
// the table dump the client loads (TB.BIN and TB2.BIN of the run folder's
// Table folder): the item definitions' maximum amount. An item the dump
// does not define, or none loaded, holds one piece a slot. Beside them
// the limits of each piece of equipment on who wears it and where.
#include <cstdint>
#include <map>
#include <string>

namespace testserver {

struct DemoWearLimits {
  int32_t slot = 0;         // the worn slot (inventory 7) it goes to
  int32_t level = 0;        // the lowest level wearing it
  uint64_t classes = 0;     // bit c for class c; 0 for every class
  int32_t genders = 0;      // bit 1 male, bit 2 female; 0 for both
};

class DemoItemAmounts {
 public:
  // The folder ends with its separator. False with the reason when the dump
  // cannot be read or its item definitions cannot be built.
  bool Load(const std::string& folder, std::string& error);
  int32_t MaxAmount(int32_t itemNo) const;
  // The limits of the item when it is equipment; null when it is not.
  const DemoWearLimits* Wearing(int32_t itemNo) const;

 private:
  std::map<int32_t, int32_t> m_kAmounts;  // by item number, each at least 1
  std::map<int32_t, DemoWearLimits> m_kWearing;  // by item number, the equipment only
};

}  // namespace testserver
