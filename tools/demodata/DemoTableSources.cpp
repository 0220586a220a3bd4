/*
 * Turns demo table sources, written as text lines, into binary tables and then into the dump files
 * TB.BIN and TB2.BIN. ReadDemoTable takes the table and its columns from the first two lines and
 * serializes each later line as a row; DemoTableSources::Add keeps the result under its packet
 * position. WriteDump joins the kept tables in position order, puts an empty table wherever no
 * source was added, and has the table manager write the dump. A source added after WriteDump is
 * therefore not in its output. Problems are gathered in the caller's DemoFaults, and a source that
 * fails adds no table.
 */
#include "tools/demodata/DemoTableSources.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/PacketOrder.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoOutputs.h"
#include "tools/demodata/DemoTableSchema.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

// Both ends belong to the range: I8 is -128 to 127.
struct IntegerRange {
  int64_t low;
  int64_t high;
};

// int64_t holds every narrower range whole, U32's 4294967295 included, so one parse type serves
// all integer columns. The default case is I64; PushColumn handles the types that are not integers
// before it asks.
IntegerRange RangeOf(ColumnType type) {
  switch (type) {
    case ColumnType::I8:
      return {INT8_MIN, INT8_MAX};
    case ColumnType::U8:
      return {0, UINT8_MAX};
    case ColumnType::I16:
      return {INT16_MIN, INT16_MAX};
    case ColumnType::U16:
      return {0, UINT16_MAX};
    case ColumnType::I32:
      return {INT32_MIN, INT32_MAX};
    case ColumnType::U32:
      return {0, UINT32_MAX};
    default:
      return {INT64_MIN, INT64_MAX};
  }
}

// Appends a column's value: a source word, or the zero value when null.
bool PushColumn(const DemoColumn& column, const DemoWord* word, Kt::Stream& rows) {
  // Filler takes no value, but its bytes must be written to keep the columns after it at their
  // wire offsets.
  if (column.type == ColumnType::Zeros) {
    const Bytes zeros(column.zeroBytes, 0);
    rows.Push(zeros.data(), zeros.size());
    return true;
  }
  if (column.type == ColumnType::Text) {
    // A bare word such as 12 is refused here, so a number put in the wrong column does not pass as
    // text.
    if (word != nullptr && !word->quoted) return false;
    rows.Push(word == nullptr ? std::wstring() : UTF8ToUNI(word->text));
    return true;
  }
  if (column.type == ColumnType::FixedText) {
    if (word != nullptr && !word->quoted) return false;
    const std::wstring text = word == nullptr ? std::wstring() : UTF8ToUNI(word->text);
    // The added unit is the terminating zero: a field of 32 bytes takes 15 units, while 16 would
    // need 34 bytes. This also keeps the writes below inside the field.
    if ((text.size() + 1) * 2 > column.zeroBytes) return false;
    Bytes field(column.zeroBytes, 0);
    for (size_t i = 0; i < text.size(); ++i) {
      // wchar_t can be wider than 16 bits; a character that does not fit one unit is refused, not
      // cut.
      if (static_cast<uint32_t>(text[i]) > 0xFFFF) return false;
      // Low byte first: U+0416 is stored as 16 04.
      field[2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
      field[2 * i + 1] = static_cast<uint8_t>((text[i] >> 8) & 0xFF);
    }
    rows.Push(field.data(), field.size());
    return true;
  }
  if (column.type == ColumnType::F32) {
    float value = 0.0f;
    if (word != nullptr && !ParseDemoFloat(*word, value)) return false;
    rows.Push(value);
    return true;
  }
  // The range is applied while parsing, so the casts below lose nothing: 300 for a U8 column is
  // refused and does not become 44.
  const IntegerRange range = RangeOf(column.type);
  int64_t value = 0;
  if (word != nullptr && !ParseDemoInteger(*word, range.low, range.high, value)) return false;
  // The cast selects the Push for the column's own type; pushing the int64_t itself would write a
  // narrow column too wide.
  switch (column.type) {
    case ColumnType::I8:
      rows.Push(static_cast<int8_t>(value));
      break;
    case ColumnType::U8:
      rows.Push(static_cast<uint8_t>(value));
      break;
    case ColumnType::I16:
      rows.Push(static_cast<int16_t>(value));
      break;
    case ColumnType::U16:
      rows.Push(static_cast<uint16_t>(value));
      break;
    case ColumnType::I32:
      rows.Push(static_cast<int32_t>(value));
      break;
    case ColumnType::U32:
      rows.Push(static_cast<uint32_t>(value));
      break;
    default:
      rows.Push(value);
      break;
  }
  return true;
}

std::string TypeName(const DemoColumn& column) {
  switch (column.type) {
    case ColumnType::I8:
      return "an 8-bit number";
    case ColumnType::U8:
      return "an unsigned 8-bit number";
    case ColumnType::I16:
      return "a 16-bit number";
    case ColumnType::U16:
      return "an unsigned 16-bit number";
    case ColumnType::I32:
      return "a 32-bit number";
    case ColumnType::U32:
      return "an unsigned 32-bit number";
    case ColumnType::I64:
      return "a 64-bit number";
    case ColumnType::F32:
      return "a decimal number";
    case ColumnType::FixedText:
      // The same limit as in PushColumn: 32 bytes give 32 / 2 - 1 = 15.
      return "a text in double quotes of at most " + std::to_string(column.zeroBytes / 2 - 1) + " characters";
    default:
      return "a text in double quotes";
  }
}

// True when the stream holds exactly one whole table of the position.
bool FitsTable(int packetPos, const Kt::Stream& table) {
  const TableOps& ops = TableOpsOf(SlotOfPosition(packetPos));
  void* made = ops.make();
  // Reading uses up the stream, so it is done on a copy.
  Kt::Stream copy(table);
  // Bytes left over mean that the columns written are wider than the table's own reader expects.
  const bool read = ops.pop(made, copy) && copy.RemainSize() == 0;
  ops.destroy(made);
  return read;
}

}  // namespace

namespace {

// One row of a source line; false, with a fault, for a bad value.
bool AddDemoRow(const DemoTableSchema& table, const std::vector<int>& columns, const DemoLine& line,
                const std::string& file, Kt::Stream& rows, DemoFaults& faults) {
  if (line.words.size() != columns.size()) {
    faults.Add(file, line.number,
               std::to_string(line.words.size()) + " values for " + std::to_string(columns.size()) + " columns");
    return false;
  }
  // Indexed by row column, not by source order; an entry left null becomes the column's zero
  // value.
  std::vector<const DemoWord*> values(table.row.size(), nullptr);
  // With columns {2, 0}, the line's first word goes to row column 2 and its second to column 0.
  for (size_t i = 0; i < columns.size(); ++i) values[columns[i]] = &line.words[i];
  // Built apart and appended only when whole, so a refused line leaves no partial row in rows.
  Kt::Stream row;
  for (const std::string& key : table.keyColumns) {
    const int index = table.ColumnIndex(key);
    PushColumn(table.row[index], values[index], row);
  }
  for (size_t i = 0; i < table.row.size(); ++i) {
    // A key column without this mark is written twice, in the key and again in the row.
    if (table.row[i].keyOnly) continue;
    if (!PushColumn(table.row[i], values[i], row)) {
      faults.Add(file, line.number,
                 "column " + table.row[i].name + " needs " + TypeName(table.row[i]) + ", not " + values[i]->text);
      return false;
    }
  }
  rows.Push(row.Data().data(), row.Data().size());
  return true;
}

// The table a source's first two lines name, with the indexes of its
// columns; null, with a fault, when they do not.
const DemoTableSchema* ReadDemoTableHead(const std::string& file, const std::vector<DemoLine>& lines,
                                         std::vector<int>& columns, DemoFaults& faults) {
  // The size tests stand before the word tests they guard, so no missing line or word is indexed.
  if (lines.size() < 2 || lines[0].words.size() != 2 || lines[0].words[0].text != "table" || lines[1].words.empty() ||
      lines[1].words[0].text != "columns") {
    faults.Add(file, lines.empty() ? 0 : lines[0].number,
               "a table source starts with \"table NAME\" and \"columns ...\"");
    return nullptr;
  }
  const DemoTableSchema* table = FindDemoTable(lines[0].words[1].text);
  if (table == nullptr) {
    faults.Add(file, lines[0].number, "unknown table " + lines[0].words[1].text);
    return nullptr;
  }
  // Word 0 is "columns" itself. The indexes keep the source's order, which AddDemoRow relies on to
  // match values to columns.
  for (size_t i = 1; i < lines[1].words.size(); ++i) {
    const int index = table->ColumnIndex(lines[1].words[i].text);
    if (index < 0) {
      faults.Add(file, lines[1].number, "table " + table->name + " has no column " + lines[1].words[i].text);
      return nullptr;
    }
    columns.push_back(index);
  }
  return table;
}

}  // namespace

// packetPos and table are set only on success; after a failure they hold what the caller put
// there.
bool ReadDemoTable(const std::string& file, const std::string& text, int& packetPos, Kt::Stream& table,
                   DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  std::vector<int> columns;
  const DemoTableSchema* schema = ReadDemoTableHead(file, lines, columns, faults);
  if (schema == nullptr) return false;
  Kt::Stream rows;
  uint32_t count = 0;
  // Holds the place of the row count, which is known only after the rows are read.
  rows.Push(count);
  bool whole = true;
  // Goes on after a bad row, so that one run reports the faults of all rows.
  for (size_t i = 2; i < lines.size(); ++i) {
    if (AddDemoRow(*schema, columns, lines[i], file, rows, faults)) {
      ++count;
    } else {
      whole = false;
    }
  }
  if (!whole) return false;
  // Overwrites the leading count in place: after three rows it changes from 0 to 3.
  rows.ModifyData(0, &count, sizeof(count));
  if (!FitsTable(schema->packetPos, rows)) {
    faults.Add(file, 0, "the rows do not make a table " + schema->name + " (its column list is wrong)");
    return false;
  }
  packetPos = schema->packetPos;
  table = rows;
  return true;
}

void DemoTableSources::Add(const std::string& file, const std::string& text, DemoFaults& faults) {
  int packetPos = 0;
  Kt::Stream table;
  if (!ReadDemoTable(file, text, packetPos, table, faults)) return;
  // The position is known only once the source is read. The first source of a table stays; a later
  // one is a fault.
  if (m_kTables.count(packetPos) != 0) {
    faults.Add(file, 1, "its table has another source already");
    return;
  }
  m_kTables[packetPos] = table;
}

bool DemoTableSources::WriteDump(const std::string& folder, DemoOutputs& outputs, DemoFaults& faults) const {
  Kt::Stream packet;
  // Positions start at 1 and include kPacketTableCount. Tables follow each other with no length
  // between them, so a gap left unfilled would make the reader take the next table's bytes for the
  // missing one.
  for (int pos = 1; pos <= kPacketTableCount; ++pos) {
    const auto found = m_kTables.find(pos);
    if (found != m_kTables.end()) {
      packet.Push(found->second.Data().data(), found->second.Data().size());
      continue;
    }
    const TableOps& ops = TableOpsOf(SlotOfPosition(pos));
    void* empty = ops.make();
    ops.push(empty, packet);
    ops.destroy(empty);
  }
  // The manager keeps what it reads of a table that does not read whole:
  // the tables are read once apart first, so that such a table is a fault.
  Kt::Stream check(packet);
  // Only the outcome of this read counts; the manager reads the packet again for itself.
  DefTables read;
  if (!PopPacketTables(read, check) || check.RemainSize() != 0) {
    faults.Add(folder, 0, "the table manager refuses the tables");
    return false;
  }
  CTableDataManager manager;
  manager.DataFromPacket(packet);
  // mkdtemp replaces the six X's in place, so scratch then holds the name of the folder it made.
  std::string scratch = (std::filesystem::temp_directory_path() / "vaelorn-demodata-XXXXXX").string();
  if (mkdtemp(scratch.data()) == nullptr || !manager.Dump(UTF8ToUNI(scratch + "/"))) {
    faults.Add(folder, 0, "the table dump cannot be written");
    return false;
  }
  // The manager dumps to disk, so both files are read back and handed on under the caller's folder
  // name.
  for (const char* name : {"TB.BIN", "TB2.BIN"}) {
    Bytes dump;
    Kt::ReadWholeFile(UTF8ToUNI(scratch + "/" + name), dump);
    outputs.Add(folder + "/" + name, dump);
  }
  // With an error code, remove_all does not throw on a file system error; a leftover scratch
  // folder does not fail a dump already in outputs.
  std::error_code failure;
  std::filesystem::remove_all(scratch, failure);
  return true;
}

}  // namespace demodata
