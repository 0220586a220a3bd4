#pragma once
// Reading and writing one whole table in its stream form: a 32-bit count,
// then the rows. A read adds to what the table holds (a map keeps the rows of
// keys it already has) and takes nothing when it fails.
#include "base/text/Stream.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/TableWire.h"

template <typename Table>
bool PopTable(Kt::Stream& stream, Table& table) {
  return TableWire::PopContainer(stream, table);
}

// The skill list of each pet class is kept sorted by its first field,
// whatever the order on the wire.
bool PopTable(Kt::Stream& stream, TableType<tablepos::kDefClassPetSkill>& table);

template <typename Table>
void PushTable(Kt::Stream& stream, const Table& table) {
  TableWire::PushContainer(stream, table);
}
