#pragma once
// The faults of one demo build, each "file:line: what" (line 0 when the
// fault concerns the whole file). The build reads every source and reports
// every fault before it gives up, so one run shows all that is wrong.
#include <string>
#include <vector>

namespace demodata {

class DemoFaults {
 public:
  void Add(const std::string& file, int line, const std::string& what);
  bool Empty() const { return m_kFaults.empty(); }
  const std::vector<std::string>& All() const { return m_kFaults; }

 private:
  std::vector<std::string> m_kFaults;
};

}  // namespace demodata
