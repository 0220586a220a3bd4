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
#include "rules/tables/ItemRecords.h"
#include "rules/tables/RawValue.h"
#include "rules/tables/Records005To059.h"
#include "rules/tables/Records066To117.h"
#include "rules/tables/Records118To163.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"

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
    TableEntry<8, 8, std::map<int64_t, tagTblDefTable008>>,
    TableEntry<9, 9, std::map<tagTBL_KEY<int>, tagTblDefTable009>>,
    TableEntry<10, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable010>>,
    TableEntry<11, 10, std::map<tagTBL_KEY<int>, tagTblDefItem>>,
    TableEntry<12, 11, std::map<tagTBL_KEY<int>, tagTblDefItemAbil>>,
    TableEntry<13, 12, std::map<tagTBL_KEY<int>, tagTblDefItemRare>>,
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
    TableEntry<34, 30, std::map<tagItemEnchantKey, tagTblDefItemEnchant>>,
    TableEntry<35, 31, std::map<tagTBL_KEY<int>, tagTblDefTable035>>,
    TableEntry<36, 32, std::map<tagTblDefTable036Key, tagTblDefTable036>>,
    TableEntry<37, 33, std::map<tagTBL_KEY<int>, tagTblDefTable037>>,
    TableEntry<38, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable038>>,
    TableEntry<39, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable039>>,
    TableEntry<40, 34, std::map<tagTblDefTable040Key, tagTblDefTable040>>,
    TableEntry<41, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable041>>,
    TableEntry<42, 35, std::map<tagTBL_KEY<int>, tagTblDefTable042>>,
    TableEntry<43, 36, std::map<tagTBL_KEY<int>, tagTblDefTable043>>,
    TableEntry<44, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable044>>,
    TableEntry<45, 43, std::map<tagTBL_KEY<int>, tagTblDefTable045>>,
    TableEntry<46, 42, std::map<tagTBL_KEY<int>, tagTblDefTable046>>,
    TableEntry<47, 40, std::map<tagTBL_KEY<int>, tagTblDefTable047>>,
    TableEntry<48, 39, std::map<tagTBL_KEY<int>, tagTblDefTable048>>,
    TableEntry<49, 81, std::map<tagTBL_KEY<int>, tagTblDefTable049>>,
    TableEntry<50, 59, std::map<tagTBL_KEY<int>, tagTblDefObject>>,
    TableEntry<51, 60, std::map<tagTBL_KEY<int>, tagTblDefObjectAbil>>,
    TableEntry<52, 109, std::map<tagTBL_KEY<int>, tagTblDefTable052>>,
    TableEntry<53, 110, std::map<tagTBL_KEY<int>, tagTblDefTable053>>,
    TableEntry<54, 78, std::map<tagTBL_KEY<int>, tagTblDefTable054>>,
    TableEntry<55, 79, std::map<tagTBL_KEY<int>, tagTblDefTable055>>,
    TableEntry<56, 54, std::map<tagTBL_KEY<int>, tagTblDefTable056>>,
    TableEntry<57, 51, std::map<tagTBL_KEY<int>, tagTblDefTable057>>,
    TableEntry<58, 52, std::map<tagTBL_KEY<int>, tagTblDefTable058>>,
    TableEntry<59, 53, std::map<tagTblDefTable059Key, tagTblDefTable059>>,
    TableEntry<60, kNotInDump, std::map<tagTblShortKey, tagTblDefStore>>,
    TableEntry<61, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefStore>>,
    TableEntry<62, kNotInDump, std::map<tagTblDefTable062Key, tagTblDefStore>>,
    TableEntry<63, 37, std::vector<tagTblDefItemOption>>,
    TableEntry<64, 38, std::map<tagTBL_KEY<int>, tagTBL_DEF_ITEM_OPTION_ABIL>>,
    TableEntry<65, 41, std::map<tagTBL_KEY<int>, tagTblDefTable065>>,
    TableEntry<66, 44, std::map<int32_t, tagTblDefTable066>>,
    TableEntry<67, 45, std::map<tagTBL_KEY<int>, tagTblDefTable067>>,
    TableEntry<68, kNotInDump, std::vector<tagTblDefTable068>>,
    TableEntry<69, kNotInDump, std::map<int32_t, tagTblDefTable069>>,
    TableEntry<70, 46, std::map<int32_t, std::vector<RawValue<34>>>>,
    TableEntry<71, 47, std::map<tagTBL_KEY<int>, tagTblDefTable071>>,
    TableEntry<72, 48, std::map<tagTBL_KEY<int>, tagTblDefTable072>>,
    TableEntry<73, 49, std::map<tagTBL_KEY<int>, tagTblDefTable073>>,
    TableEntry<74, 50, std::map<tagTBL_KEY<int>, tagTblDefQuestReward>>,
    TableEntry<75, 63, std::vector<tagTblDefTable075>>,
    TableEntry<76, kNotInDump, std::vector<tagTblDefTable076>>,
    TableEntry<77, 64, std::map<tagTBL_KEY<int>, tagTblDefTable077>>,
    TableEntry<78, 65, std::map<tagTBL_KEY<int>, tagTblDefTable078>>,
    TableEntry<79, 66, std::map<tagTBL_KEY<int>, tagTblDefTable079>>,
    TableEntry<80, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefDynamicAbilRateAbil>>,
    TableEntry<81, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefDynamicAbilRateBag>>,
    TableEntry<82, 55, std::map<tagTBL_KEY<int>, tagTblDefItemSet>>,
    TableEntry<83, 56, std::map<tagTBL_KEY<int>, tagTblDefSpendMoney>>,
    TableEntry<84, 57, std::map<tagTblShortKey, tagTblDefTable084>>,
    TableEntry<85, 58, std::map<tagTBL_KEY<int>, tagTblDefTable085>>,
    TableEntry<86, 62, std::vector<tagTblDefTable086>>,
    TableEntry<87, 61, std::map<tagTblDefPropertyKey, tagTblDefProperty>>,
    TableEntry<88, kNotInDump, std::vector<TBL_DEF_MAP_EFFECT>>,
    TableEntry<89, kNotInDump, std::vector<tagTblDefTable089>>,
    TableEntry<90, 69, std::map<tagTBL_KEY<int>, tagTblDefTable090>>,
    TableEntry<91, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable091>>,
    TableEntry<92, 70, std::map<tagTBL_KEY<int>, tagTblDefTable092>>,
    TableEntry<93, 71, std::map<tagTblShortKey, tagTblDefTable093>>,
    TableEntry<94, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable094>>,
    TableEntry<95, 72, std::multimap<tagTBL_KEY<int>, tagTblDefTable095>>,
    TableEntry<96, 73, std::map<Kt::GUID, std::vector<tagTblDefTable096>>>,
    TableEntry<97, 74, std::map<int32_t, std::vector<tagTblDefTable097>>>,
    TableEntry<98, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable098>>,
    TableEntry<99, 75, std::map<Kt::GUID, tagTblDefTable099>>,
    TableEntry<100, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable100>>,
    TableEntry<101, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable101>>,
    TableEntry<102, 76, std::map<tagTBL_KEY<int>, tagTblDefTable102>>,
    TableEntry<103, 77, std::map<tagTBL_KEY<int>, tagTblDefTable103>>,
    TableEntry<104, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable103>>,
    TableEntry<105, 80, std::map<tagTBL_KEY<int>, tagTblDefTable105>>,
    TableEntry<106, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable106>>,
    TableEntry<107, 82, std::map<tagTBL_KEY<int>, tagTblDefTable107>>,
    TableEntry<108, 83, std::map<tagTBL_KEY<int>, tagTblDefTable108>>,
    TableEntry<109, 84, std::map<tagTBL_KEY<int>, tagTblDefTable109>>,
    TableEntry<110, 85, std::map<tagTblDefTable110Key, tagTblDefTable110>>,
    TableEntry<111, 86, std::map<tagTblDefTable111Key, tagTblDefTable111>>,
    TableEntry<112, kNotInDump, std::map<Kt::GUID, tagTblDefTable112>>,
    TableEntry<113, 67, std::map<Kt::GUID, tagTblDefTable113>>,
    TableEntry<114, 68, std::map<int64_t, tagTblDefTable114>>,
    TableEntry<115, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable115>>,
    TableEntry<116, kNotInDump, std::map<tagTblDefTable116Key, tagTblDefTable116>>,
    TableEntry<117, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable117>>,
    TableEntry<118, 87, std::map<int64_t, int32_t>>,
    TableEntry<119, 88, std::map<int32_t, int64_t>>,
    TableEntry<120, 89, std::multimap<int32_t, tagTblDefTable120>>,
    TableEntry<121, 90, std::map<int32_t, tagTblDefTable121>>,
    TableEntry<122, 91, std::map<tagTblDefTable122Key, tagTblDefTable122>>,
    TableEntry<123, 92, std::map<tagTblDefTable123Key, tagTblDefTable123>>,
    TableEntry<124, 93, std::map<tagTblDefTable124Key, tagTblDefTable124>>,
    TableEntry<125, 94, std::map<int64_t, tagTblDefTable125>>,
    TableEntry<126, 95, std::map<int64_t, tagTblDefTable126>>,
    TableEntry<127, 96, std::map<tagTblDefTable127Key, tagTblDefTable127>>,
    TableEntry<128, 97, std::map<tagTblDefTable128Key, tagTblDefTable128>>,
    TableEntry<129, 98, std::map<int32_t, tagTblDefTable129>>,
    TableEntry<130, 99, std::map<tagTBL_KEY<int>, tagTblDefTable130>>,
    TableEntry<131, 100, std::map<tagTblDefTable131Key, int32_t>>,
    TableEntry<132, 101, std::map<tagTblDefTable132Key, int32_t>>,
    TableEntry<133, kNotInDump, std::vector<int16_t>>,
    TableEntry<134, kNotInDump, std::map<int32_t, tagTblDefGamble>>,
    TableEntry<135, kNotInDump, std::map<int32_t, tagTblDefTable135>>,
    TableEntry<136, kNotInDump, std::map<int64_t, std::vector<RawValue<16>>>>,
    TableEntry<137, kNotInDump, std::map<int32_t, Kt::GUID>>,
    TableEntry<138, kNotInDump, std::map<std::wstring, uint8_t>>,
    TableEntry<139, kNotInDump, std::map<uint8_t, tagTblDefTable139>>,
    TableEntry<140, 102, std::map<int32_t, tagTblDefTable140>>,
    TableEntry<141, kNotInDump, std::map<int64_t, uint8_t>>,
    TableEntry<142, 103, std::map<int32_t, tagTblDefTable142>>,
    TableEntry<143, kNotInDump, std::map<int32_t, tagTblDefTable143>>,
    TableEntry<144, kNotInDump, std::map<int32_t, tagTblDefTable144>>,
    TableEntry<145, kNotInDump, std::map<Kt::GUID, tagTblDefTable145>>,
    TableEntry<146, kNotInDump, std::map<int32_t, tagTblDefTable146>>,
    TableEntry<147, kNotInDump, std::map<int32_t, tagTblDefTable147>>,
    TableEntry<148, 104, std::map<int32_t, int32_t>>,
    TableEntry<149, kNotInDump, std::map<tagTblDefTable149Key, tagTblDefTable149>>,
    TableEntry<150, 105, std::map<int16_t, int32_t>>,
    TableEntry<151, kNotInDump, std::map<int16_t, int32_t>>,
    TableEntry<152, 106, std::map<int16_t, int32_t>>,
    TableEntry<153, 107, std::map<int16_t, int32_t>>,
    TableEntry<154, kNotInDump, std::map<int32_t, Kt::GUID>>,
    TableEntry<155, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable155>>,
    TableEntry<156, kNotInDump, std::map<tagTblDefTable156Key, tagTblDefTable156>>,
    TableEntry<157, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable157>>,
    TableEntry<158, kNotInDump, std::map<tagTBL_KEY<int>, tagTblDefTable158>>,
    TableEntry<159, 108, std::map<uint8_t, int32_t>>,
    TableEntry<160, kNotInDump, std::map<int32_t, tagTblDefTable160>>,
    TableEntry<161, kNotInDump, std::map<int32_t, tagTblDefTable161>>,
    TableEntry<162, kNotInDump, std::map<int32_t, tagTblDefItemByLevel>>,
    TableEntry<163, kNotInDump, std::map<int32_t, tagTblDefTable163>>,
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
