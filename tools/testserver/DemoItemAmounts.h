#pragma once
// How many pieces of an item one bag slot holds, by item number, read from
// the table dump the client loads (TB.BIN and TB2.BIN of the run folder's
// Table folder): the item definitions' maximum amount. An item the dump
// does not define, or none loaded, holds one piece a slot.
#include <cstdint>
#include <map>
#include <string>

namespace testserver {

class DemoItemAmounts {
 public:
  // The folder ends with its separator. False with the reason when the dump
  // cannot be read or its item definitions cannot be built.
  bool Load(const std::string& folder, std::string& error);
  int32_t MaxAmount(int32_t itemNo) const;

 private:
  std::map<int32_t, int32_t> m_kAmounts;  // by item number, each at least 1
};

}  // namespace testserver
