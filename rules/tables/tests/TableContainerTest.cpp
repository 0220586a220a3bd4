// Container forms beyond the single map: nested containers, multimaps with
// equal keys and the sorted skill lists of the pet classes, each against
// bytes written by hand.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "rules/tables/RawValue.h"
#include "rules/tables/TableIo.h"
#include "rules/tables/tests/TableTestUtil.h"
#include "testing/Fixture.h"

namespace {

using tabletest::StreamOf;
using tabletest::Written;
using vtest::Bytes;

RawValue<12> Words(uint8_t a, uint8_t b, uint8_t c) {
  RawValue<12> value;
  value.bytes[0] = a;
  value.bytes[4] = b;
  value.bytes[8] = c;
  return value;
}

template <typename Table>
void ExpectRoundTrip(const Bytes& bytes, const Table& expected) {
  Kt::Stream in = StreamOf(bytes);
  Table back;
  ASSERT_TRUE(PopTable(in, back));
  EXPECT_EQ(in.RemainSize(), 0u);
  EXPECT_EQ(Written(back), bytes);
  EXPECT_EQ(back.size(), expected.size());
}

TEST(TableContainerTest, NestedContainersFollowTheirKeys) {
  const Bytes vectors = vtest::Fixture("rules/tables/tests/data/nested_containers.hex");
  const std::map<int32_t, std::vector<int16_t>> table{{3, {4, 6}}, {8, {}}};
  EXPECT_EQ(Written(table), vectors);
  Kt::Stream in = StreamOf(vectors);
  std::map<int32_t, std::vector<int16_t>> back;
  ASSERT_TRUE(PopTable(in, back));
  EXPECT_EQ(back, table);

  const Bytes maps = vtest::Fixture("rules/tables/tests/data/map_of_maps.hex");
  const std::map<int32_t, std::map<int32_t, int16_t>> nested{{1, {{2, 0x0A0B}}}, {5, {}}};
  EXPECT_EQ(Written(nested), maps);
  ExpectRoundTrip(maps, nested);
}

TEST(TableContainerTest, MultimapKeepsEqualKeysInStreamOrder) {
  const Bytes bytes = vtest::Fixture("rules/tables/tests/data/multimap_equal_keys.hex");
  Kt::Stream in = StreamOf(bytes);
  std::multimap<int32_t, RawValue<12>> table;
  ASSERT_TRUE(PopTable(in, table));
  ASSERT_EQ(table.size(), 3u);
  auto sevens = table.equal_range(7);
  ASSERT_EQ(std::distance(sevens.first, sevens.second), 2);
  EXPECT_EQ(sevens.first->second.bytes[0], 0x71);
  EXPECT_EQ(std::next(sevens.first)->second.bytes[0], 0x74);
  EXPECT_EQ(Written(table), bytes);

  // A second read adds its rows after those of equal keys already held.
  std::multimap<int32_t, RawValue<12>> more{{7, Words(1, 2, 3)}};
  Kt::Stream again = StreamOf(bytes);
  ASSERT_TRUE(PopTable(again, more));
  ASSERT_EQ(more.count(7), 3u);
  EXPECT_EQ(more.find(7)->second.bytes[0], 1);
}

// A pet skill list: 78-byte rows ordered by their leading 16-bit number.
Bytes PetSkills(int32_t classNo, std::initializer_list<int16_t> firsts) {
  Bytes bytes;
  vtest::PutU32(bytes, 1);
  vtest::PutU32(bytes, static_cast<uint32_t>(classNo));
  vtest::PutU32(bytes, static_cast<uint32_t>(firsts.size()));
  for (int16_t first : firsts) {
    vtest::PutU16(bytes, static_cast<uint16_t>(first));
    bytes.resize(bytes.size() + 76, static_cast<uint8_t>(first));
  }
  return bytes;
}

std::vector<int16_t> Firsts(const std::vector<tagTblDefTable005Elem>& rows) {
  std::vector<int16_t> firsts;
  for (const auto& row : rows) firsts.push_back(row.m0);
  return firsts;
}

TEST(TableContainerTest, PetSkillListsComeBackSorted) {
  TableType<tablepos::kDefClassPetSkill> table;
  Kt::Stream in = StreamOf(PetSkills(4, {3, 9, -1}));
  ASSERT_TRUE(PopTable(in, table));
  EXPECT_EQ(Firsts(table.at(4)), (std::vector<int16_t>{-1, 3, 9}));
  EXPECT_EQ(tabletest::Val(table.at(4)[0].m74), -1);

  // A class already present keeps its list; a refused read changes nothing.
  Kt::Stream same = StreamOf(PetSkills(4, {5}));
  ASSERT_TRUE(PopTable(same, table));
  EXPECT_EQ(Firsts(table.at(4)), (std::vector<int16_t>{-1, 3, 9}));
  Bytes cut = PetSkills(6, {2, 1});
  cut.pop_back();
  Kt::Stream short_ = StreamOf(cut);
  EXPECT_FALSE(PopTable(short_, table));
  EXPECT_EQ(table.size(), 1u);
}

TEST(TableContainerTest, EmptyContainersAreTheirCountAlone) {
  const Bytes empty = vtest::HexBytes("00 00 00 00");
  ExpectRoundTrip(empty, std::multimap<int32_t, RawValue<12>>{});
  ExpectRoundTrip(empty, TableType<tablepos::kDefClassPetSkill>{});
  ExpectRoundTrip(empty, std::map<int32_t, std::map<int32_t, int16_t>>{});
}

TEST(TableContainerTest, HugeCountOfLargeRowsIsRefusedBeforeAllocating) {
  // 0x7FFFFFFF rows of 2220 bytes need far more than 32 bits can count.
  Kt::Stream in = StreamOf(vtest::HexBytes("FF FF FF 7F  01 00 00 00"));
  TableType<10> table;
  EXPECT_FALSE(PopTable(in, table));
  EXPECT_TRUE(table.empty());
}

TEST(TableContainerTest, InnerCountsAreCheckedAgainstWhatRemains) {
  // Outer and inner counts of a map of containers: each must fit the bytes
  // left, so neither level allocates from a count the stream cannot hold. A
  // count refused takes nothing and leaves the read past it; an entry whose
  // inner count is refused is kept, empty.
  struct Case {
    const char* name;
    const char* hex;
    uint32_t endPos;
    std::vector<int32_t> keysAdded;
  };
  const Case cases[] = {
      {"outer count beyond the entries", "03 00 00 00  01 00 00 00  00 00 00 00", 4, {}},
      {"inner count beyond the rows", "01 00 00 00  01 00 00 00  FF FF FF 7F  02 00 00 00 05 00", 12, {1}},
      {"inner vector one short", "01 00 00 00  01 00 00 00  02 00 00 00  05 00", 12, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kt::Stream maps = StreamOf(vtest::HexBytes(c.hex));
    std::map<int32_t, std::map<int32_t, int16_t>> nested{{9, {}}};
    EXPECT_FALSE(PopTable(maps, nested));
    EXPECT_EQ(maps.RdPos(), c.endPos);
    std::vector<int32_t> nestedAdded;
    for (const auto& [key, inner] : nested) {
      EXPECT_TRUE(inner.empty()) << key;
      if (key != 9) nestedAdded.push_back(key);
    }
    EXPECT_EQ(nestedAdded, c.keysAdded);
    Kt::Stream vectors = StreamOf(vtest::HexBytes(c.hex));
    std::map<int32_t, std::vector<int16_t>> lists;
    EXPECT_FALSE(PopTable(vectors, lists));
    EXPECT_EQ(vectors.RdPos(), c.endPos);
    std::vector<int32_t> listsAdded;
    for (const auto& [key, list] : lists) {
      EXPECT_TRUE(list.empty()) << key;
      listsAdded.push_back(key);
    }
    EXPECT_EQ(listsAdded, c.keysAdded);
  }
}

}  // namespace
