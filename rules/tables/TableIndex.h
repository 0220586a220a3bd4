#pragma once
// Every definition table in the order of the table packet: its position there,
// its position in "TB.BIN" and its container, which names the key and row types.
// A map holds its rows, and writes them, in the order of its key.
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/text/GUID.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/WorldRecords.h"
#include "rules/tables/Records005To059.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/RawValue.h"
#include "rules/tables/TableKeys.h"

constexpr int kNotInDump = 0;
// The one table of "TB2.BIN".
constexpr int kInTb2 = -1;

// SameTableAs names the earlier position of a table that the packet carries
// twice; the dump holds it once.
template <int Pos, int DumpPos, typename Container, int SameTableAs = 0>
struct TableEntry {
  static constexpr int kPos = Pos;
  static constexpr int kDumpPos = DumpPos;
  static constexpr int kSameTableAs = SameTableAs;
  using Type = Container;
};

template <typename... Entries>
struct TableList {};

template <typename E>
struct TableEntryOf {
  using Entry = E;
};

using PacketTables = TableList<
    TableEntry<1, 1, std::map<tagTBL_KEY<int>, tagTblDefClass>>,
    TableEntry<2, 2, std::map<tagTBL_KEY<int>, tagTblDefClassAbil>>,
    TableEntry<3, 3, std::map<tagTBL_KEY<int>, tagTblDefClassPet>>,
    TableEntry<4, 4, std::map<tagTblDefClassPetLevelKey, tagTblDefClassPetLevel>>,
    TableEntry<5, 5, std::map<int32_t, std::vector<tagTblDefTable005Elem>>>,
    TableEntry<6, 6, std::map<tagTblDefClassPetLevelKey, tagTblDefTable006>>,
    TableEntry<7, 7, std::map<tagTBL_KEY<int>, tagTblDefClassPetAbil>>,
    TableEntry<9, 9, std::map<tagTBL_KEY<int>, tagTblDefTable009>>,
    TableEntry<10, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable010>>,
    TableEntry<12, 11, std::map<tagTBL_KEY<int>, tagTblDefItemAbil>>,
    TableEntry<14, 13, std::map<tagTBL_KEY<int>, tagTblDefTable014>>,
    TableEntry<15, 14, std::map<tagTBL_KEY<int>, tagTblDefTable015>>,
    TableEntry<16, 15, std::map<tagTBL_KEY<int>, tagTblDefMap>>,
    TableEntry<17, 16, std::map<tagTBL_KEY<int>, tagTblDefMapAbil>>,
    TableEntry<18, 17, std::map<tagTblDefTable018Key, tagTblDefTable018>>,
    TableEntry<19, kInTb2, std::map<tagTBL_KEY<int>, tagTblDefTable019>>,
    TableEntry<20, 18, std::map<tagTBL_KEY<int>, tagTblDefMonster>>,
    TableEntry<21, 19, std::map<tagTBL_KEY<int>, tagTblDefMonsterAbil>>,
    TableEntry<22, 20, std::map<tagTblDefTable022Key, tagTblDefTable022>>,
    TableEntry<23, 21, std::map<tagTBL_KEY<int>, tagTblDefTable023>>,
    TableEntry<24, 22, std::map<tagTBL_KEY<int>, tagTblDefTable024>>,
    TableEntry<25, 23, std::map<tagTBL_KEY<int>, tagTblDefSkill>>,
    TableEntry<26, 24, std::map<tagTBL_KEY<int>, tagTblDefSkillAbil>>,
    TableEntry<27, 25, std::map<tagTBL_KEY<int>, tagTblDefTable027>>,
    TableEntry<28, 26, std::map<tagTBL_KEY<int>, tagTblDefRes>>,
    TableEntry<29, kNotInDump, std::map<int32_t, tagTblDefTable029>>,
    TableEntry<30, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefStrings>>,
    TableEntry<31, 27, std::map<tagTBL_KEY<int>, tagTBL_DEF_EFFECT>>,
    TableEntry<32, 28, std::map<tagTBL_KEY<int>, tagTBL_DEF_EFFECTABIL>>,
    TableEntry<33, 29, std::map<tagTBL_KEY<int>, tagTblDefUpgradeClass>>,
    TableEntry<35, 31, std::map<tagTBL_KEY<int>, tagTblDefTable035>>,
    TableEntry<36, 32, std::map<tagTblDefTable036Key, tagTblDefTable036>>,
    TableEntry<37, 33, std::map<tagTBL_KEY<int>, tagTblDefTable037>>,
    TableEntry<38, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable038>>,
    TableEntry<39, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable039>>,
    TableEntry<40, 34, std::map<tagTblDefTable040Key, tagTblDefTable040>>,
    TableEntry<41, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable041>>,
    TableEntry<43, 36, std::map<tagTBL_KEY<int>, tagTblDefTable043>>,
    TableEntry<44, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable044>>,
    TableEntry<47, 40, std::map<tagTBL_KEY<int>, tagTblDefTable047>>,
    TableEntry<48, 39, std::map<tagTBL_KEY<int>, tagTblDefTable048>>,
    TableEntry<50, 59, std::map<tagTBL_KEY<int>, tagTblDefObject>>,
    TableEntry<51, 60, std::map<tagTBL_KEY<int>, tagTblDefObjectAbil>>,
    TableEntry<59, 53, std::map<tagTblDefTable059Key, tagTblDefTable059>>,
    TableEntry<60, kNotInDump, std::map<tagTblShortKey, tagTblDefStore>>,
    TableEntry<61, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefStore>>,
    TableEntry<62, kNotInDump, std::map<tagTblDefTable062Key, tagTblDefStore>>,
    TableEntry<74, 50, std::map<tagTBL_KEY<int>, tagTblDefQuestReward>>,
    TableEntry<78, 65, std::map<tagTBL_KEY<int>, tagTblDefTable078>>,
    TableEntry<80, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefDynamicAbilRateAbil>>,
    TableEntry<81, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefDynamicAbilRateBag>>,
    TableEntry<83, 56, std::map<tagTBL_KEY<int>, tagTblDefSpendMoney>>,
    TableEntry<87, 61, std::map<tagTblDefPropertyKey, tagTblDefProperty>>,
    TableEntry<88, kNotInDump, std::vector<TBL_DEF_MAP_EFFECT>>,
    TableEntry<118, 87, std::map<int64_t, int32_t>>,
    TableEntry<119, 88, std::map<int32_t, int64_t>>,
    TableEntry<131, 100, std::map<tagTblDefTable131Key, int32_t>>,
    TableEntry<132, 101, std::map<tagTblDefTable132Key, int32_t>>,
    TableEntry<133, kNotInDump, std::vector<int16_t>>,
    TableEntry<136, kNotInDump, std::map<int64_t, std::vector<RawValue<16>>>>,
    TableEntry<137, kNotInDump, std::map<int32_t, Kt::GUID>>,
    TableEntry<138, kNotInDump, std::map<std::wstring, uint8_t>>,
    TableEntry<141, kNotInDump, std::map<int64_t, uint8_t>>,
    TableEntry<148, 104, std::map<int32_t, int32_t>>,
    TableEntry<150, 105, std::map<int16_t, int32_t>>,
    TableEntry<151, kNotInDump, std::map<int16_t, int32_t>>,
    TableEntry<152, 106, std::map<int16_t, int32_t>>,
    TableEntry<153, 107, std::map<int16_t, int32_t>>,
    TableEntry<154, kNotInDump, std::map<int32_t, Kt::GUID>>,
    TableEntry<159, 108, std::map<uint8_t, int32_t>>,
    TableEntry<164, 120, std::map<int32_t, tagTblDefTable164>>,
    TableEntry<165, 111, std::map<int32_t, tagTblDefTable165>>,
    TableEntry<166, 112, std::vector<tagTblDefTable166>>,
    TableEntry<167, 113, std::map<uint8_t, int16_t>>,
    TableEntry<168, 114, std::map<int32_t, int32_t>>,
    TableEntry<169, 115, std::map<tagTBL_KEY<int>, tagTblDefTable169>>,
    TableEntry<170, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable170>>,
    TableEntry<171, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefSuperGround>>,
    TableEntry<172, 116, std::map<int32_t, tagTblDefTable172>>,
    TableEntry<173, 117, std::map<int32_t, tagTblDefTable173>>,
    TableEntry<174, 118, std::map<tagTblDefTable174Key, tagTblDefTable174>>,
    TableEntry<175, 119, std::map<int32_t, tagTblDefTable175>>,
    TableEntry<176, 121, std::map<int32_t, std::vector<RawValue<21>>>>,
    TableEntry<177, 122, std::map<int32_t, tagTblDefTable177>>,
    TableEntry<178, kNotInDump, std::map<int32_t, std::vector<tagTblDefTable178>>>,
    TableEntry<179, kNotInDump, std::map<int64_t, tagTblDefTable179>>,
    TableEntry<180, kNotInDump, std::map<int32_t, tagTblDefTable180>>,
    TableEntry<181, 123, std::vector<tagTblDefTable181>>,
    TableEntry<182, 124, std::map<int32_t, tagTblDefTable182>>,
    TableEntry<183, 125, std::map<int32_t, std::vector<RawValue<8>>>>,
    TableEntry<184, 133, std::map<int32_t, tagTblDefTable184>>,
    TableEntry<185, 129, std::map<int32_t, tagTblDefTable185>>,
    TableEntry<186, 128, std::map<int32_t, tagTblDefJobSkillSaveIdx>>,
    TableEntry<187, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefJobSkillLocationItem>>,
    TableEntry<188, 126, std::map<tagTBL_KEY<int>, tagTblDefTable188>>,
    TableEntry<189, 127, std::vector<tagTblDefTable189>>,
    TableEntry<190, 130, std::map<tagTBL_KEY<int>, tagTblDefTable190>>,
    TableEntry<191, kNotInDump, std::map<int32_t, tagTblDefStore>>,
    TableEntry<192, 131, std::map<tagTblDefTable192Key, tagTblDefTable192>>,
    TableEntry<193, 132, std::map<int32_t, tagTblDefTable193>>,
    TableEntry<194, 133, std::map<int32_t, tagTblDefTable184>, 184>,
    TableEntry<195, 134, std::vector<tagTblDefTable195>>,
    TableEntry<196, 135, std::vector<tagTblDefTable196>>,
    TableEntry<197, 136, std::map<Kt::GUID, tagTblDefTable197>>,
    TableEntry<198, kNotInDump, std::map<int32_t, std::vector<int32_t>>>,
    TableEntry<199, kNotInDump, std::map<int32_t, tagTblDefTable199>>,
    TableEntry<200, kNotInDump, std::map<int32_t, std::map<int32_t, tagTblDefTable200Elem>>>,
    TableEntry<201, kNotInDump, std::map<int32_t, std::vector<RawValue<16>>>>,
    TableEntry<202, 137, std::map<int32_t, tagTblDefTable202>>,
    TableEntry<203, 138, std::map<int32_t, tagTblDefTable203>>,
    TableEntry<204, 141, std::map<int32_t, tagTblDefTable204>>,
    TableEntry<205, 142, std::map<int32_t, tagTblDefTable205>>,
    TableEntry<206, 143, std::map<int32_t, tagTblDefTable206>>,
    TableEntry<207, 144, std::map<int32_t, tagTblDefTable207>>,
    TableEntry<208, 145, std::vector<tagTblDefTable208>>>;

// Tables that only "TB.BIN" holds (at its positions 139 and 140).
using DumpOnlyTables = TableList<
    TableEntry<0, 139, std::map<int32_t, tagTblDefTableB139>>,
    TableEntry<0, 140, std::map<int32_t, std::vector<tagTblDefTableB140Elem>>>>;

// The entry of the table at a packet position.
template <int Pos, typename List>
struct FindTable;
template <int Pos, typename First, typename... Rest>
struct FindTable<Pos, TableList<First, Rest...>>
    : std::conditional_t<First::kPos == Pos, TableEntryOf<First>, FindTable<Pos, TableList<Rest...>>> {};

template <int Pos>
using TableAt = typename FindTable<Pos, PacketTables>::Entry;
