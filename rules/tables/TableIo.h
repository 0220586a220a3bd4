#pragma once
// Reading and writing one whole table in its stream form: a 32-bit count,
// then the rows. A read adds to what the table holds (a map keeps the rows of
// keys it already has) and goes as far as the bytes go: a count the bytes
// cannot hold adds nothing and leaves the read position past it, and rows
// cut short are kept with their defaults for what they could not read. True
// when the table read whole.
#include "base/text/Stream.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/TableWire.h"

template <typename Table>
bool PopTable(Kt::Stream& stream, Table& table) {
  return TableWire::PopContainerKeeping(stream, table);
}

// The nested event table: a count the bytes left cannot hold (8 for the
// smallest entry, a key and an empty inner table) reads no entries; else
// each entry is read and kept whether it read whole or not (a key already
// held keeps its inner table).
bool PopTable(Kt::Stream& stream, TableType<tablepos::kNestedEvents>& table);
// The skill lists of the pet classes: the entries are read one by one until
// one fails, and those read before it stay; each list is kept sorted by its
// first field, whatever the order on the wire.
bool PopTable(Kt::Stream& stream, TableType<tablepos::kDefClassPetSkill>& table);

template <typename Table>
void PushTable(Kt::Stream& stream, const Table& table) {
  TableWire::PushContainer(stream, table);
}
