/*
 * Ties each table position of the packet to a container type at compile time; no table data lives
 * here. TableAt is specialised once for each position from 1 to 208, and its base TableEntry
 * supplies the packet position, the dump position and the container. ListOfPositions gathers the
 * specialisations into PacketTables in packet order, while DumpOnlyTables adds the tables that
 * have no packet position. Code that walks a list learns everything from the entry types, so a
 * wrong number here can tie a table to the wrong data and still compile.
 */
#pragma once
// Every definition table in the order of the table packet: its position there,
// its position in "TB.BIN" and its container, which names the key and row types.
// A map holds its rows, and writes them, in the order of its key: a TableMap
// for the tables the packet and the dump fill, a std::map for the three the
// manager fills itself, row by row and in any order of keys.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/RawValue.h"
#include "rules/tables/Records005To059.h"
#include "rules/tables/Records066To117.h"
#include "rules/tables/Records118To163.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/TableMap.h"
#include "rules/tables/WorldRecords.h"

// Zero is free for this because the positions in "TB.BIN" start at 1. They run to 145 without a
// gap, and each is named by one entry of the two lists below, apart from 133, which packet
// positions 184 and 194 share.
constexpr int kNotInDump = 0;
// The one table of "TB2.BIN".
constexpr int kInTb2 = -1;

// SameTableAs names the earlier position of a table that the packet carries
// twice; the dump holds it once.
template <int Pos, int DumpPos, typename Container, int SameTableAs = 0>
struct TableEntry {
  // Zero in the entries of DumpOnlyTables, which have no place in the packet.
  static constexpr int kPos = Pos;
  // A position in "TB.BIN" only when it is above zero: a test for non-zero would also let through
  // the table marked kInTb2.
  static constexpr int kDumpPos = DumpPos;
  // Zero means that the table stands for itself, which is unambiguous because no packet position
  // is 0.
  static constexpr int kSameTableAs = SameTableAs;
  using Type = Container;
};

// Carries a pack of entry types and no data; a template that matches Entries can expand the pack
// and handle the tables in order.
template <typename... Entries>
struct TableList {};

// An empty object that carries an entry type, so that an entry can be passed as a function
// argument and its type read back through Entry.
template <typename E>
struct TableEntryOf {
  using Entry = E;
};

// The entry of the table at a packet position.
template <int Pos>
struct TableAt;

// The general template is only declared, so using the members of a position without a
// specialisation, such as TableAt<209>, does not compile. Each specialisation gives its number
// twice, once for TableAt and once for TableEntry. Nothing here compares the two, so they have to
// be changed together.
template <>
struct TableAt<1> : TableEntry<1, 1, TableMap<tagTBL_KEY<int>, tagTblDefClass>> {};
template <>
struct TableAt<2> : TableEntry<2, 2, TableMap<tagTBL_KEY<int>, tagTblDefClassAbil>> {};
template <>
struct TableAt<3> : TableEntry<3, 3, TableMap<tagTBL_KEY<int>, tagTblDefClassPet>> {};
template <>
struct TableAt<4> : TableEntry<4, 4, TableMap<tagTblDefClassPetLevelKey, tagTblDefClassPetLevel>> {};
// One key leads to a list of elements instead of a single row. Elements that are equal are kept,
// and their order in the vector is part of the data.
template <>
struct TableAt<5> : TableEntry<5, 5, TableMap<int32_t, std::vector<tagTblDefTable005Elem>>> {};
template <>
struct TableAt<6> : TableEntry<6, 6, TableMap<tagTblDefClassPetLevelKey, tagTblDefTable006>> {};
template <>
struct TableAt<7> : TableEntry<7, 7, TableMap<tagTBL_KEY<int>, tagTblDefClassPetAbil>> {};
// The key is 64 bits wide, unlike the int keys around it; narrowing it to int before a lookup
// could make different keys look the same.
template <>
struct TableAt<8> : TableEntry<8, 8, TableMap<int64_t, tagTblDefTable008>> {};
template <>
struct TableAt<9> : TableEntry<9, 9, TableMap<tagTBL_KEY<int>, tagTblDefTable009>> {};
// The first table that the dump leaves out. From here on the two numberings part: position 11 of
// the packet is 10 in the dump, and the distance changes again wherever another table is left out
// or moved.
template <>
struct TableAt<10> : TableEntry<10, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable010>> {};
template <>
struct TableAt<11> : TableEntry<11, 10, TableMap<tagTBL_KEY<int>, tagTblDefItem>> {};
template <>
struct TableAt<12> : TableEntry<12, 11, TableMap<tagTBL_KEY<int>, tagTblDefItemAbil>> {};
template <>
struct TableAt<13> : TableEntry<13, 12, TableMap<tagTBL_KEY<int>, tagTblDefItemRare>> {};
template <>
struct TableAt<14> : TableEntry<14, 13, TableMap<tagTBL_KEY<int>, tagTblDefTable014>> {};
template <>
struct TableAt<15> : TableEntry<15, 14, TableMap<tagTBL_KEY<int>, tagTblDefTable015>> {};
template <>
struct TableAt<16> : TableEntry<16, 15, TableMap<tagTBL_KEY<int>, tagTblDefMap>> {};
template <>
struct TableAt<17> : TableEntry<17, 16, TableMap<tagTBL_KEY<int>, tagTblDefMapAbil>> {};
template <>
struct TableAt<18> : TableEntry<18, 17, TableMap<tagTblDefTable018Key, tagTblDefTable018>> {};
// Takes no number in "TB.BIN", so the dump positions run on from 17 at packet position 18 to 18 at
// packet position 20.
template <>
struct TableAt<19> : TableEntry<19, kInTb2, TableMap<tagTBL_KEY<int>, tagTblDefTable019>> {};
template <>
struct TableAt<20> : TableEntry<20, 18, TableMap<tagTBL_KEY<int>, tagTblDefMonster>> {};
template <>
struct TableAt<21> : TableEntry<21, 19, TableMap<tagTBL_KEY<int>, tagTblDefMonsterAbil>> {};
template <>
struct TableAt<22> : TableEntry<22, 20, TableMap<tagTblDefTable022Key, tagTblDefTable022>> {};
template <>
struct TableAt<23> : TableEntry<23, 21, TableMap<tagTBL_KEY<int>, tagTblDefTable023>> {};
template <>
struct TableAt<24> : TableEntry<24, 22, TableMap<tagTBL_KEY<int>, tagTblDefTable024>> {};
template <>
struct TableAt<25> : TableEntry<25, 23, TableMap<tagTBL_KEY<int>, tagTblDefSkill>> {};
template <>
struct TableAt<26> : TableEntry<26, 24, TableMap<tagTBL_KEY<int>, tagTblDefSkillAbil>> {};
template <>
struct TableAt<27> : TableEntry<27, 25, TableMap<tagTBL_KEY<int>, tagTblDefTable027>> {};
template <>
struct TableAt<28> : TableEntry<28, 26, TableMap<tagTBL_KEY<int>, tagTblDefRes>> {};
// This position and the next are both left out of the dump, so packet position 31 continues at 27,
// right after the 26 of position 28.
template <>
struct TableAt<29> : TableEntry<29, kNotInDump, TableMap<int32_t, tagTblDefTable029>> {};
// One of the three std::map tables, with 104 and 106. Rows may be added here one at a time and in
// any order of keys, which is what sets these apart from the TableMap tables.
template <>
struct TableAt<30> : TableEntry<30, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefStrings>> {};
template <>
struct TableAt<31> : TableEntry<31, 27, TableMap<tagTBL_KEY<int>, tagTBL_DEF_EFFECT>> {};
template <>
struct TableAt<32> : TableEntry<32, 28, TableMap<tagTBL_KEY<int>, tagTBL_DEF_EFFECTABIL>> {};
template <>
struct TableAt<33> : TableEntry<33, 29, TableMap<tagTBL_KEY<int>, tagTblDefUpgradeClass>> {};
template <>
struct TableAt<34> : TableEntry<34, 30, TableMap<tagItemEnchantKey, tagTblDefItemEnchant>> {};
template <>
struct TableAt<35> : TableEntry<35, 31, TableMap<tagTBL_KEY<int>, tagTblDefTable035>> {};
template <>
struct TableAt<36> : TableEntry<36, 32, TableMap<tagTblDefTable036Key, tagTblDefTable036>> {};
template <>
struct TableAt<37> : TableEntry<37, 33, TableMap<tagTBL_KEY<int>, tagTblDefTable037>> {};
template <>
struct TableAt<38> : TableEntry<38, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable038>> {};
template <>
struct TableAt<39> : TableEntry<39, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable039>> {};
template <>
struct TableAt<40> : TableEntry<40, 34, TableMap<tagTblDefTable040Key, tagTblDefTable040>> {};
template <>
struct TableAt<41> : TableEntry<41, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable041>> {};
template <>
struct TableAt<42> : TableEntry<42, 35, TableMap<tagTBL_KEY<int>, tagTblDefTable042>> {};
template <>
struct TableAt<43> : TableEntry<43, 36, TableMap<tagTBL_KEY<int>, tagTblDefTable043>> {};
template <>
struct TableAt<44> : TableEntry<44, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable044>> {};
// From here to position 48 the dump runs backwards through the packet order: 43, 42, 40, 39. The
// number 41 missing in between belongs to packet position 65.
template <>
struct TableAt<45> : TableEntry<45, 43, TableMap<tagTBL_KEY<int>, tagTblDefTable045>> {};
template <>
struct TableAt<46> : TableEntry<46, 42, TableMap<tagTBL_KEY<int>, tagTblDefTable046>> {};
template <>
struct TableAt<47> : TableEntry<47, 40, TableMap<tagTBL_KEY<int>, tagTblDefTable047>> {};
template <>
struct TableAt<48> : TableEntry<48, 39, TableMap<tagTBL_KEY<int>, tagTblDefTable048>> {};
// Far from its neighbours in the dump: 81 falls between packet positions 105 and 107, which are 80
// and 82 there. A walk in packet order therefore does not meet the dump tables in file order.
template <>
struct TableAt<49> : TableEntry<49, 81, TableMap<tagTBL_KEY<int>, tagTblDefTable049>> {};
template <>
struct TableAt<50> : TableEntry<50, 59, TableMap<tagTBL_KEY<int>, tagTblDefObject>> {};
template <>
struct TableAt<51> : TableEntry<51, 60, TableMap<tagTBL_KEY<int>, tagTblDefObjectAbil>> {};
// This table and the next sit at 109 and 110 in the dump, between packet positions 159 (108) and
// 165 (111).
template <>
struct TableAt<52> : TableEntry<52, 109, TableMap<tagTBL_KEY<int>, tagTblDefTable052>> {};
template <>
struct TableAt<53> : TableEntry<53, 110, TableMap<tagTBL_KEY<int>, tagTblDefTable053>> {};
template <>
struct TableAt<54> : TableEntry<54, 78, TableMap<tagTBL_KEY<int>, tagTblDefTable054>> {};
template <>
struct TableAt<55> : TableEntry<55, 79, TableMap<tagTBL_KEY<int>, tagTblDefTable055>> {};
// The dump has this table after the three that follow it here: positions 57, 58 and 59 are 51, 52
// and 53, and this one is 54.
template <>
struct TableAt<56> : TableEntry<56, 54, TableMap<tagTBL_KEY<int>, tagTblDefTable056>> {};
template <>
struct TableAt<57> : TableEntry<57, 51, TableMap<tagTBL_KEY<int>, tagTblDefTable057>> {};
template <>
struct TableAt<58> : TableEntry<58, 52, TableMap<tagTBL_KEY<int>, tagTblDefTable058>> {};
template <>
struct TableAt<59> : TableEntry<59, 53, TableMap<tagTblDefTable059Key, tagTblDefTable059>> {};
// Positions 60, 61, 62 and 191 share the row type tagTblDefStore under four different key types. A
// row alone does not tell which of these tables it came from, and a key of one cannot stand in for
// a key of another.
template <>
struct TableAt<60> : TableEntry<60, kNotInDump, TableMap<tagTblShortKey, tagTblDefStore>> {};
template <>
struct TableAt<61> : TableEntry<61, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefStore>> {};
template <>
struct TableAt<62> : TableEntry<62, kNotInDump, TableMap<tagTblDefTable062Key, tagTblDefStore>> {};
// A vector table has no key of its own: rows are reached by index or by a search, equal rows can
// stand side by side, and the order of the rows is the order in which they were added. Code that
// handles all tables has to treat this shape apart from the maps.
template <>
struct TableAt<63> : TableEntry<63, 37, std::vector<tagTblDefItemOption>> {};
template <>
struct TableAt<64> : TableEntry<64, 38, TableMap<tagTBL_KEY<int>, tagTBL_DEF_ITEM_OPTION_ABIL>> {};
template <>
struct TableAt<65> : TableEntry<65, 41, TableMap<tagTBL_KEY<int>, tagTblDefTable065>> {};
template <>
struct TableAt<66> : TableEntry<66, 44, TableMap<int32_t, tagTblDefTable066>> {};
template <>
struct TableAt<67> : TableEntry<67, 45, TableMap<tagTBL_KEY<int>, tagTblDefTable067>> {};
template <>
struct TableAt<68> : TableEntry<68, kNotInDump, std::vector<tagTblDefTable068>> {};
template <>
struct TableAt<69> : TableEntry<69, kNotInDump, TableMap<int32_t, tagTblDefTable069>> {};
// The number is part of the RawValue type, so the rows here do not mix with those of positions 136
// and 201 (16), 176 (21) or 183 (8). Changing it changes the type of the elements and of the whole
// table.
template <>
struct TableAt<70> : TableEntry<70, 46, TableMap<int32_t, std::vector<RawValue<34>>>> {};
template <>
struct TableAt<71> : TableEntry<71, 47, TableMap<tagTBL_KEY<int>, tagTblDefTable071>> {};
template <>
struct TableAt<72> : TableEntry<72, 48, TableMap<tagTBL_KEY<int>, tagTblDefTable072>> {};
template <>
struct TableAt<73> : TableEntry<73, 49, TableMap<tagTBL_KEY<int>, tagTblDefTable073>> {};
template <>
struct TableAt<74> : TableEntry<74, 50, TableMap<tagTBL_KEY<int>, tagTblDefQuestReward>> {};
// Starts a stretch of the dump from 63 to 66 that continues with packet positions 77, 78 and 79;
// position 76 lies between them in the packet but is not in the dump.
template <>
struct TableAt<75> : TableEntry<75, 63, std::vector<tagTblDefTable075>> {};
template <>
struct TableAt<76> : TableEntry<76, kNotInDump, std::vector<tagTblDefTable076>> {};
template <>
struct TableAt<77> : TableEntry<77, 64, TableMap<tagTBL_KEY<int>, tagTblDefTable077>> {};
template <>
struct TableAt<78> : TableEntry<78, 65, TableMap<tagTBL_KEY<int>, tagTblDefTable078>> {};
template <>
struct TableAt<79> : TableEntry<79, 66, TableMap<tagTBL_KEY<int>, tagTblDefTable079>> {};
// Neither this table nor the next is in the dump, so a program that has read nothing but the dump
// has no rows from it for them.
template <>
struct TableAt<80> : TableEntry<80, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefDynamicAbilRateAbil>> {};
template <>
struct TableAt<81> : TableEntry<81, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefDynamicAbilRateBag>> {};
template <>
struct TableAt<82> : TableEntry<82, 55, TableMap<tagTBL_KEY<int>, tagTblDefItemSet>> {};
template <>
struct TableAt<83> : TableEntry<83, 56, TableMap<tagTBL_KEY<int>, tagTblDefSpendMoney>> {};
template <>
struct TableAt<84> : TableEntry<84, 57, TableMap<tagTblShortKey, tagTblDefTable084>> {};
template <>
struct TableAt<85> : TableEntry<85, 58, TableMap<tagTBL_KEY<int>, tagTblDefTable085>> {};
// This table and the next change places in the dump, where 87 comes first as 61 and this one
// follows as 62.
template <>
struct TableAt<86> : TableEntry<86, 62, std::vector<tagTblDefTable086>> {};
template <>
struct TableAt<87> : TableEntry<87, 61, TableMap<tagTblDefPropertyKey, tagTblDefProperty>> {};
template <>
struct TableAt<88> : TableEntry<88, kNotInDump, std::vector<TBL_DEF_MAP_EFFECT>> {};
template <>
struct TableAt<89> : TableEntry<89, kNotInDump, std::vector<tagTblDefTable089>> {};
template <>
struct TableAt<90> : TableEntry<90, 69, TableMap<tagTBL_KEY<int>, tagTblDefTable090>> {};
template <>
struct TableAt<91> : TableEntry<91, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable091>> {};
template <>
struct TableAt<92> : TableEntry<92, 70, TableMap<tagTBL_KEY<int>, tagTblDefTable092>> {};
template <>
struct TableAt<93> : TableEntry<93, 71, TableMap<tagTblShortKey, tagTblDefTable093>> {};
template <>
struct TableAt<94> : TableEntry<94, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable094>> {};
// Several rows may share a key, and rows with equal keys keep the order in which they were
// inserted. A find returns just one of them, so a reader that wants all rows of a key needs
// equal_range, and there is no operator[] to write through.
template <>
struct TableAt<95> : TableEntry<95, 72, std::multimap<tagTBL_KEY<int>, tagTblDefTable095>> {};
// Each GUID leads to a sorted set, so the elements need an ordering, two elements that compare as
// equivalent count as one, and an element cannot be changed in place once it is in the set.
template <>
struct TableAt<96> : TableEntry<96, 73, TableMap<Kt::GUID, std::set<tagTblDefTable096>>> {};
template <>
struct TableAt<97> : TableEntry<97, 74, TableMap<int32_t, std::set<tagTblDefTable097>>> {};
template <>
struct TableAt<98> : TableEntry<98, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable098>> {};
template <>
struct TableAt<99> : TableEntry<99, 75, TableMap<Kt::GUID, tagTblDefTable099>> {};
template <>
struct TableAt<100> : TableEntry<100, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable100>> {};
template <>
struct TableAt<101> : TableEntry<101, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable101>> {};
template <>
struct TableAt<102> : TableEntry<102, 76, TableMap<tagTBL_KEY<int>, tagTblDefTable102>> {};
template <>
struct TableAt<103> : TableEntry<103, 77, TableMap<tagTBL_KEY<int>, tagTblDefTable103>> {};
// Has the row type of position 103 but is a table of its own: its container is a std::map, it has
// no dump position, and kSameTableAs stays 0. Changing the row type alters both tables.
template <>
struct TableAt<104> : TableEntry<104, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable103>> {};
template <>
struct TableAt<105> : TableEntry<105, 80, TableMap<tagTBL_KEY<int>, tagTblDefTable105>> {};
// The last of the three std::map tables; like the other two it is absent from the dump.
template <>
struct TableAt<106> : TableEntry<106, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable106>> {};
template <>
struct TableAt<107> : TableEntry<107, 82, TableMap<tagTBL_KEY<int>, tagTblDefTable107>> {};
template <>
struct TableAt<108> : TableEntry<108, 83, TableMap<tagTBL_KEY<int>, tagTblDefTable108>> {};
template <>
struct TableAt<109> : TableEntry<109, 84, TableMap<tagTBL_KEY<int>, tagTblDefTable109>> {};
template <>
struct TableAt<110> : TableEntry<110, 85, TableMap<tagTblDefTable110Key, tagTblDefTable110>> {};
template <>
struct TableAt<111> : TableEntry<111, 86, TableMap<tagTblDefTable111Key, tagTblDefTable111>> {};
template <>
struct TableAt<112> : TableEntry<112, kNotInDump, TableMap<Kt::GUID, tagTblDefTable112>> {};
// The dump numbers fall back here: after 85 and 86 at packet positions 110 and 111, this table and
// the next are 67 and 68, ahead of position 90 at 69.
template <>
struct TableAt<113> : TableEntry<113, 67, TableMap<Kt::GUID, tagTblDefTable113>> {};
template <>
struct TableAt<114> : TableEntry<114, 68, TableMap<int64_t, tagTblDefTable114>> {};
template <>
struct TableAt<115> : TableEntry<115, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable115>> {};
template <>
struct TableAt<116> : TableEntry<116, kNotInDump, TableMap<tagTblDefTable116Key, tagTblDefTable116>> {};
template <>
struct TableAt<117> : TableEntry<117, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable117>> {};
// Maps plain numbers with no row struct, from 64 bits to 32. The next table has the widths the
// other way round, so the two container types are not interchangeable although both hold pairs of
// integers.
template <>
struct TableAt<118> : TableEntry<118, 87, TableMap<int64_t, int32_t>> {};
template <>
struct TableAt<119> : TableEntry<119, 88, TableMap<int32_t, int64_t>> {};
// The second multimap, this time with a plain int32_t key: again a key can have more than one row.
template <>
struct TableAt<120> : TableEntry<120, 89, std::multimap<int32_t, tagTblDefTable120>> {};
template <>
struct TableAt<121> : TableEntry<121, 90, TableMap<int32_t, tagTblDefTable121>> {};
template <>
struct TableAt<122> : TableEntry<122, 91, TableMap<tagTblDefTable122Key, tagTblDefTable122>> {};
template <>
struct TableAt<123> : TableEntry<123, 92, TableMap<tagTblDefTable123Key, tagTblDefTable123>> {};
template <>
struct TableAt<124> : TableEntry<124, 93, TableMap<tagTblDefTable124Key, tagTblDefTable124>> {};
template <>
struct TableAt<125> : TableEntry<125, 94, TableMap<int64_t, tagTblDefTable125>> {};
template <>
struct TableAt<126> : TableEntry<126, 95, TableMap<int64_t, tagTblDefTable126>> {};
template <>
struct TableAt<127> : TableEntry<127, 96, TableMap<tagTblDefTable127Key, tagTblDefTable127>> {};
template <>
struct TableAt<128> : TableEntry<128, 97, TableMap<tagTblDefTable128Key, tagTblDefTable128>> {};
template <>
struct TableAt<129> : TableEntry<129, 98, TableMap<int32_t, tagTblDefTable129>> {};
template <>
struct TableAt<130> : TableEntry<130, 99, TableMap<tagTBL_KEY<int>, tagTblDefTable130>> {};
// A composite key with a bare int32_t as its value, as at position 132. The key types differ, so
// the two tables cannot be confused by the compiler even though their values look alike.
template <>
struct TableAt<131> : TableEntry<131, 100, TableMap<tagTblDefTable131Key, int32_t>> {};
template <>
struct TableAt<132> : TableEntry<132, 101, TableMap<tagTblDefTable132Key, int32_t>> {};
// A set with no values: all it can tell is whether a number is present. Iterating it gives bare
// numbers instead of key and value pairs, so code written for the maps does not fit it. It also
// opens a run of seven tables, up to position 139, that the dump leaves out; position 140 goes on
// at 102 after the 101 of position 132.
template <>
struct TableAt<133> : TableEntry<133, kNotInDump, std::set<int16_t>> {};
template <>
struct TableAt<134> : TableEntry<134, kNotInDump, TableMap<int32_t, tagTblDefGamble>> {};
template <>
struct TableAt<135> : TableEntry<135, kNotInDump, TableMap<int32_t, tagTblDefTable135>> {};
template <>
struct TableAt<136> : TableEntry<136, kNotInDump, TableMap<int64_t, std::vector<RawValue<16>>>> {};
template <>
struct TableAt<137> : TableEntry<137, kNotInDump, TableMap<int32_t, Kt::GUID>> {};
// The one table with a text key.
template <>
struct TableAt<138> : TableEntry<138, kNotInDump, TableMap<std::wstring, uint8_t>> {};
// With an 8-bit unsigned key the table cannot hold more than 256 rows, and a larger number
// converted to the key type wraps: 260 would look up row 4.
template <>
struct TableAt<139> : TableEntry<139, kNotInDump, TableMap<uint8_t, tagTblDefTable139>> {};
template <>
struct TableAt<140> : TableEntry<140, 102, TableMap<int32_t, tagTblDefTable140>> {};
template <>
struct TableAt<141> : TableEntry<141, kNotInDump, TableMap<int64_t, uint8_t>> {};
template <>
struct TableAt<142> : TableEntry<142, 103, TableMap<int32_t, tagTblDefTable142>> {};
template <>
struct TableAt<143> : TableEntry<143, kNotInDump, TableMap<int32_t, tagTblDefTable143>> {};
template <>
struct TableAt<144> : TableEntry<144, kNotInDump, TableMap<int32_t, tagTblDefTable144>> {};
template <>
struct TableAt<145> : TableEntry<145, kNotInDump, TableMap<Kt::GUID, tagTblDefTable145>> {};
template <>
struct TableAt<146> : TableEntry<146, kNotInDump, TableMap<int32_t, tagTblDefTable146>> {};
template <>
struct TableAt<147> : TableEntry<147, kNotInDump, TableMap<int32_t, tagTblDefTable147>> {};
template <>
struct TableAt<148> : TableEntry<148, 104, TableMap<int32_t, int32_t>> {};
template <>
struct TableAt<149> : TableEntry<149, kNotInDump, TableMap<tagTblDefTable149Key, tagTblDefTable149>> {};
// Positions 150 to 153 have the very same container type, so the type cannot identify a table and
// only the position tells them apart. Three of them are in the dump, at 105, 106 and 107; position
// 151 is not. Swapping two of these numbers would compile without complaint.
template <>
struct TableAt<150> : TableEntry<150, 105, TableMap<int16_t, int32_t>> {};
template <>
struct TableAt<151> : TableEntry<151, kNotInDump, TableMap<int16_t, int32_t>> {};
template <>
struct TableAt<152> : TableEntry<152, 106, TableMap<int16_t, int32_t>> {};
template <>
struct TableAt<153> : TableEntry<153, 107, TableMap<int16_t, int32_t>> {};
// The GUID is the value here, as at position 137, while positions 96, 99, 112, 113, 145 and 197
// use it as the key.
template <>
struct TableAt<154> : TableEntry<154, kNotInDump, TableMap<int32_t, Kt::GUID>> {};
template <>
struct TableAt<155> : TableEntry<155, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable155>> {};
template <>
struct TableAt<156> : TableEntry<156, kNotInDump, TableMap<tagTblDefTable156Key, tagTblDefTable156>> {};
template <>
struct TableAt<157> : TableEntry<157, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable157>> {};
template <>
struct TableAt<158> : TableEntry<158, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable158>> {};
template <>
struct TableAt<159> : TableEntry<159, 108, TableMap<uint8_t, int32_t>> {};
template <>
struct TableAt<160> : TableEntry<160, kNotInDump, TableMap<int32_t, tagTblDefTable160>> {};
template <>
struct TableAt<161> : TableEntry<161, kNotInDump, TableMap<int32_t, tagTblDefTable161>> {};
template <>
struct TableAt<162> : TableEntry<162, kNotInDump, TableMap<int32_t, tagTblDefItemByLevel>> {};
template <>
struct TableAt<163> : TableEntry<163, kNotInDump, TableMap<int32_t, tagTblDefTable163>> {};
// Comes later in the dump than the packet order suggests: it is 120, after the tables from 165 to
// 175, which fill 111 to 119.
template <>
struct TableAt<164> : TableEntry<164, 120, TableMap<int32_t, tagTblDefTable164>> {};
template <>
struct TableAt<165> : TableEntry<165, 111, TableMap<int32_t, tagTblDefTable165>> {};
template <>
struct TableAt<166> : TableEntry<166, 112, std::vector<tagTblDefTable166>> {};
template <>
struct TableAt<167> : TableEntry<167, 113, TableMap<uint8_t, int16_t>> {};
template <>
struct TableAt<168> : TableEntry<168, 114, TableMap<int32_t, int32_t>> {};
template <>
struct TableAt<169> : TableEntry<169, 115, TableMap<tagTBL_KEY<int>, tagTblDefTable169>> {};
template <>
struct TableAt<170> : TableEntry<170, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefTable170>> {};
template <>
struct TableAt<171> : TableEntry<171, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefSuperGround>> {};
template <>
struct TableAt<172> : TableEntry<172, 116, TableMap<int32_t, tagTblDefTable172>> {};
template <>
struct TableAt<173> : TableEntry<173, 117, TableMap<int32_t, tagTblDefTable173>> {};
template <>
struct TableAt<174> : TableEntry<174, 118, TableMap<tagTblDefTable174Key, tagTblDefTable174>> {};
template <>
struct TableAt<175> : TableEntry<175, 119, TableMap<int32_t, tagTblDefTable175>> {};
template <>
struct TableAt<176> : TableEntry<176, 121, TableMap<int32_t, std::vector<RawValue<21>>>> {};
template <>
struct TableAt<177> : TableEntry<177, 122, TableMap<int32_t, tagTblDefTable177>> {};
template <>
struct TableAt<178> : TableEntry<178, kNotInDump, TableMap<int32_t, std::vector<tagTblDefTable178>>> {};
template <>
struct TableAt<179> : TableEntry<179, kNotInDump, TableMap<int64_t, tagTblDefTable179>> {};
template <>
struct TableAt<180> : TableEntry<180, kNotInDump, TableMap<int32_t, tagTblDefTable180>> {};
template <>
struct TableAt<181> : TableEntry<181, 123, std::vector<tagTblDefTable181>> {};
template <>
struct TableAt<182> : TableEntry<182, 124, TableMap<int32_t, tagTblDefTable182>> {};
template <>
struct TableAt<183> : TableEntry<183, 125, TableMap<int32_t, std::vector<RawValue<8>>>> {};
// Shares its dump position with packet position 194, which names this entry through SameTableAs.
// The container type and the dump position of the two have to stay equal.
template <>
struct TableAt<184> : TableEntry<184, 133, TableMap<int32_t, tagTblDefTable184>> {};
// The dump order turns round again in this stretch: positions 185 and 186 are 129 and 128, while
// 188 and 189 come before them as 126 and 127.
template <>
struct TableAt<185> : TableEntry<185, 129, TableMap<int32_t, tagTblDefTable185>> {};
template <>
struct TableAt<186> : TableEntry<186, 128, TableMap<int32_t, tagTblDefJobSkillSaveIdx>> {};
template <>
struct TableAt<187> : TableEntry<187, kNotInDump, TableMap<tagTBL_KEY<int>, tagTblDefJobSkillLocationItem>> {};
template <>
struct TableAt<188> : TableEntry<188, 126, TableMap<tagTBL_KEY<int>, tagTblDefTable188>> {};
template <>
struct TableAt<189> : TableEntry<189, 127, std::vector<tagTblDefTable189>> {};
template <>
struct TableAt<190> : TableEntry<190, 130, TableMap<tagTBL_KEY<int>, tagTblDefTable190>> {};
template <>
struct TableAt<191> : TableEntry<191, kNotInDump, TableMap<int32_t, tagTblDefStore>> {};
template <>
struct TableAt<192> : TableEntry<192, 131, TableMap<tagTblDefTable192Key, tagTblDefTable192>> {};
template <>
struct TableAt<193> : TableEntry<193, 132, TableMap<int32_t, tagTblDefTable193>> {};
// The only entry that sets SameTableAs. The packet carries this table again after position 184,
// and the dump has it once at 133, so a walk over all entries meets dump position 133 twice and
// has to skip entries with a non-zero kSameTableAs if it wants each dump table once.
template <>
struct TableAt<194> : TableEntry<194, 133, TableMap<int32_t, tagTblDefTable184>, 184> {};
template <>
struct TableAt<195> : TableEntry<195, 134, std::vector<tagTblDefTable195>> {};
template <>
struct TableAt<196> : TableEntry<196, 135, std::vector<tagTblDefTable196>> {};
template <>
struct TableAt<197> : TableEntry<197, 136, TableMap<Kt::GUID, tagTblDefTable197>> {};
// Each key leads to a plain list of numbers, which may be empty or repeat a number.
template <>
struct TableAt<198> : TableEntry<198, kNotInDump, TableMap<int32_t, std::vector<int32_t>>> {};
template <>
struct TableAt<199> : TableEntry<199, kNotInDump, TableMap<int32_t, tagTblDefTable199>> {};
// Two levels of keys: the outer number selects a std::map, the inner number an element in it. An
// element is unique for its pair of keys, and the inner elements are kept in ascending order of
// the inner key.
template <>
struct TableAt<200> : TableEntry<200, kNotInDump, TableMap<int32_t, std::map<int32_t, tagTblDefTable200Elem>>> {};
template <>
struct TableAt<201> : TableEntry<201, kNotInDump, TableMap<int32_t, std::vector<RawValue<16>>>> {};
template <>
struct TableAt<202> : TableEntry<202, 137, TableMap<int32_t, tagTblDefTable202>> {};
template <>
struct TableAt<203> : TableEntry<203, 138, TableMap<int32_t, tagTblDefTable203>> {};
// The dump goes from 138 at position 203 to 141 here, because 139 and 140 belong to the two tables
// of DumpOnlyTables.
template <>
struct TableAt<204> : TableEntry<204, 141, TableMap<int32_t, tagTblDefTable204>> {};
template <>
struct TableAt<205> : TableEntry<205, 142, TableMap<int32_t, tagTblDefTable205>> {};
template <>
struct TableAt<206> : TableEntry<206, 143, TableMap<int32_t, tagTblDefTable206>> {};
template <>
struct TableAt<207> : TableEntry<207, 144, TableMap<int32_t, tagTblDefTable207>> {};
// The last position of the packet and also the last of the dump, at 145. A table added after it
// needs a specialisation here, a larger count in PacketTables and a larger kPositions in
// SDefTableSet, whose 209 slots cover the positions 1 to 208 and an unused slot 0.
template <>
struct TableAt<208> : TableEntry<208, 145, std::vector<tagTblDefTable208>> {};

namespace tableindex {

// Never defined, because decltype needs nothing but its return type. The sequence counts from 0
// and positions count from 1, hence the added 1: the 208 offsets 0 to 207 become TableAt<1> to
// TableAt<208>, in that order.
template <int... Offsets>
TableList<TableAt<Offsets + 1>...> ListOfPositions(std::integer_sequence<int, Offsets...>);

}  // namespace tableindex

using PacketTables = decltype(tableindex::ListOfPositions(std::make_integer_sequence<int, 208>{}));

// Tables that only "TB.BIN" holds (at its positions 139 and 140).
using DumpOnlyTables = TableList<
    TableEntry<0, 139, TableMap<int32_t, tagTblDefTableB139>>,
    TableEntry<0, 140, TableMap<int32_t, std::set<tagTblDefTableB140Elem>>>>;
