#pragma once
// The tables a demo source may fill: each by the name a source gives in its
// "table" line, the position of the table in the table data packet, and its
// row written out as named columns in wire order. Unnamed stretches of a row
// are written as zeros; a source names only the columns it fills.
#include <cstdint>
#include <string>
#include <vector>

namespace demodata {

// FixedText: UTF-16 code units in a field of zeroBytes bytes, zero-padded,
// with room for at least one terminating zero.
enum class ColumnType { I8, U8, I16, U16, I32, U32, I64, F32, Text, FixedText, Zeros };

struct DemoColumn {
  std::string name;  // empty for Zeros
  ColumnType type = ColumnType::I32;
  uint32_t zeroBytes = 0;  // Zeros and FixedText: the field's size
  bool keyOnly = false;    // written in the key, not in the row
};

struct DemoTableSchema {
  std::string name;
  int packetPos = 0;
  // Columns written in front of each row as the key of a map table; empty
  // for a list. Each names a column of the row.
  std::vector<std::string> keyColumns;
  std::vector<DemoColumn> row;

  // The index of a named column in the row, or -1.
  int ColumnIndex(const std::string& column) const;
};

// Every table a demo source may name; null for an unknown name.
const DemoTableSchema* FindDemoTable(const std::string& name);
const std::vector<DemoTableSchema>& DemoTables();

}  // namespace demodata
