#pragma once
// The cash shop's three tables as the server sends them (one block of
// packet 4002): maps from a 32-bit key to a record. What the fields mean is
// the cash shop's business; they are named by their place here.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/tables/FieldRecord.h"

// The first map's record. The two lists are the cash shop's own, filled when
// it builds its item tables, never read from the wire.
struct SCashShopRecord1 : FieldRecord<SCashShopRecord1> {
  uint8_t byValue1 = 0;
  uint8_t byValue2 = 0;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  uint8_t byValue3 = 0;
  std::wstring kText;
  std::vector<int32_t> kList1;
  std::vector<int32_t> kList2;

  using Fields = FieldList<Field<&SCashShopRecord1::byValue1>, Field<&SCashShopRecord1::byValue2>,
                           Field<&SCashShopRecord1::iValue1>, Field<&SCashShopRecord1::iValue2>,
                           Field<&SCashShopRecord1::byValue3>, Field<&SCashShopRecord1::kText>>;
};

// The second record's blocks: 5-byte keys to 28-byte values. A count the
// bytes left cannot hold leaves the map empty; an entry cut short, or whose
// key came before, ends the map there (the entries before it stay).
struct SCashShopBlockMap {
  using Key = std::array<uint8_t, 5>;
  using Block = std::array<uint8_t, 28>;

  // All or nothing: false, the map and read position as they were, where
  // ReadFresh would not read whole.
  bool ReadFromPacket(Kt::Stream& stream);
  // Into an empty map as far as the entries go; true when every entry
  // announced was read and kept.
  bool ReadFresh(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
  static constexpr uint64_t MinWireSize() { return sizeof(uint32_t); }

  std::map<Key, Block> kBlocks;
};

struct SCashShopRecord2 : FieldRecord<SCashShopRecord2> {
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  uint8_t byValue1 = 0;
  uint8_t byValue2 = 0;
  uint8_t byValue3 = 0;
  std::wstring kText1;
  std::wstring kText2;
  std::wstring kText3;
  uint8_t byValue4 = 0;
  uint8_t byValue5 = 0;
  uint32_t dwValue1 = 0;
  uint32_t dwValue2 = 0;
  int32_t iValue3 = 0;
  uint8_t byValue6 = 0;
  uint16_t wValue = 0;
  std::vector<uint64_t> kValues;
  SCashShopBlockMap kBlocks;

  using Fields =
      FieldList<Field<&SCashShopRecord2::iValue1>, Field<&SCashShopRecord2::iValue2>,
                Field<&SCashShopRecord2::byValue1>, Field<&SCashShopRecord2::byValue2>,
                Field<&SCashShopRecord2::byValue3>, Field<&SCashShopRecord2::kText1>,
                Field<&SCashShopRecord2::kText2>, Field<&SCashShopRecord2::kText3>,
                Field<&SCashShopRecord2::byValue4>, Field<&SCashShopRecord2::byValue5>,
                Field<&SCashShopRecord2::dwValue1>, Field<&SCashShopRecord2::dwValue2>,
                Field<&SCashShopRecord2::iValue3>, Field<&SCashShopRecord2::byValue6>,
                Field<&SCashShopRecord2::wValue>, Field<&SCashShopRecord2::kValues>,
                Field<&SCashShopRecord2::kBlocks>>;
};

struct SCashShopRecord3 : FieldRecord<SCashShopRecord3> {
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  int32_t iValue3 = 0;

  using Fields = FieldList<Field<&SCashShopRecord3::iValue1>, Field<&SCashShopRecord3::iValue2>,
                           Field<&SCashShopRecord3::iValue3>>;
};

using CONT_CASHSHOP_TABLE1 = std::map<int32_t, SCashShopRecord1>;
using CONT_CASHSHOP_TABLE2 = std::map<int32_t, SCashShopRecord2>;
using CONT_CASHSHOP_TABLE3 = std::map<int32_t, SCashShopRecord3>;

// The three maps of a block in their order, each read as far as its bytes
// go: a map whose count the bytes left cannot hold stays empty, rows read
// are kept (a field past the end at its default), a key that comes again
// keeps its first row. False when anything did not read whole.
struct SCashShopTables {
  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;

  CONT_CASHSHOP_TABLE1 kTable1;
  CONT_CASHSHOP_TABLE2 kTable2;
  CONT_CASHSHOP_TABLE3 kTable3;
};
