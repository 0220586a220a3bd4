#pragma once
// The table sources of the demo: one text file per table,
//
//   table CLASS
//   columns class level abil1
//   1 1 101
//
// naming a table of DemoTableSchema, the columns its rows fill (the others
// are 0 or empty) and one row a line. The rows become the table dump
// ("TB.BIN", "TB2.BIN") through the table manager's own writer; every table
// no source names is written empty.
#include <map>
#include <string>

#include "base/text/Stream.h"

namespace demodata {

class DemoFaults;
class DemoOutputs;

// Reads one table source into the table's stream form (a 32-bit count, then
// the rows: for a map table each row's key columns in front of it). False,
// with its faults, when the source is broken.
bool ReadDemoTable(const std::string& file, const std::string& text, int& packetPos, Kt::Stream& table,
                   DemoFaults& faults);

class DemoTableSources {
 public:
  // Reads one source; its faults, with file and line, go to the list.
  void Add(const std::string& file, const std::string& text, DemoFaults& faults);
  // Adds the two dump files under the folder (relative to the run folder);
  // false, with a fault, when the manager refuses the tables.
  bool WriteDump(const std::string& folder, DemoOutputs& outputs, DemoFaults& faults) const;

 private:
  // Each table's stream form by packet position.
  std::map<int, Kt::Stream> m_kTables;
};

}  // namespace demodata
