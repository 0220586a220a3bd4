#pragma once
// The item conversions the client knows, by material item number, read
// from the table dump the client loads (TB.BIN and TB2.BIN of the run
// folder's Table folder): the soul taken and the scroll given, with their
// counts a conversion. A row whose counts are not above 0 is refused.
#include <cstdint>
#include <map>
#include <string>

namespace testserver {

struct DemoConversion {
  int32_t soulNo = 0;
  int32_t scrollNo = 0;
  int32_t soulCount = 0;
  int32_t scrollCount = 0;
};

class DemoConversions {
 public:
  // The folder ends with its separator. False with the reason when the dump
  // cannot be read or a row is refused.
  bool Load(const std::string& folder, std::string& error);
  // The conversion of the material; none loaded gives nullptr.
  const DemoConversion* Find(int32_t materialNo) const;

 private:
  std::map<int32_t, DemoConversion> m_kRows;
};

}  // namespace testserver
