// Reading a player's public record against reading a monster's record, the
// two records a map sends most of when units come into view.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/QdMonster.h"
#include "rules/units/tests/FakeUnitDefinitions.h"

namespace {

constexpr int32_t kMonsterNo = 7;
constexpr int32_t kMonsterName = 888001;

// Fills the 16 bytes with consecutive values: GuidOf(0x10) holds 0x10 to 0x1F. Starting values
// 0x10 apart therefore give GUIDs with no byte in common.
Kt::GUID GuidOf(uint8_t first) {
  Kt::GUID guid;
  uint8_t bytes[16];
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  // Guards the memcpy below, which would otherwise leave part of the GUID unset or write past its
  // end if the type changed size.
  static_assert(sizeof(guid) == sizeof(bytes));
  std::memcpy(static_cast<void*>(&guid), bytes, sizeof(bytes));
  return guid;
}

// The class rows of class 1, levels 1 to 3, and the monster's definition
// with its name text, as the map's definitions would hold them.
class UnitDefinitions {
 public:
  // Fills process-wide singletons as well as its own member, so it is meant to run once, through
  // Definitions().
  UnitDefinitions() {
    CONT_DEFCLASS classes;
    CONT_DEFCLASS_ABIL abils;
    tagTblDefClassAbil abilRow;
    abilRow.rowNo = 1;
    abilRow.abilType[0] = 7113;
    abilRow.abilValue[0] = 100;
    abils[tagTBL_KEY<int>(1)] = abilRow;
    abils[tagTBL_KEY<int>(0)] = tagTblDefClassAbil();  // the row an unused slot names
    for (int16_t level = 1; level <= 3; ++level) {
      tagTblDefClass row;
      row.classNo = 1;
      row.level = level;
      // The values grow with the level: level 2 gets 200 in slot 0 and 100 in slot 3. With a
      // single class, the level alone serves as the key.
      row.m14[0] = static_cast<int16_t>(100 * level);
      row.m14[3] = static_cast<int16_t>(50 * level);
      row.abilRows[0] = 1;
      classes[tagTBL_KEY<int>(level)] = row;
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr().Build(&classes, &abils);

    TiXmlDocument names;
    names.Parse(u8"<TEXT ID=\"888001\" Text=\"Cave Wolf\"/>");
    // Stops the program if the name text is refused, so no timing is taken with incomplete
    // definitions.
    if (!Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(names.FirstChild())) std::abort();
    CMonsterDef& monster = m_kDefs.monsters[kMonsterNo];
    // The number has to equal the ID in the text parsed above, 888001.
    monster.SetNameNo(kMonsterName);
    monster.SetAbil(1, 5);
    monster.SetAbil(7001, 1000);
    monster.SetAbil(7021, 300);
  }

 private:
  FakeUnitDefinitions m_kDefs;
};

// The local static is built on the first call and reused afterwards, however often the library
// enters the benchmarks.
const UnitDefinitions& Definitions() {
  static const UnitDefinitions definitions;
  return definitions;
}

Kt::Stream PlayerRecord() {
  QdPlayer player;
  player.SetID(GuidOf(0x10));
  player.SetNetModule(GuidOf(0x20), SERVER_IDENTITY{1, 2, 3, 2});
  player.SetClassOrLevelRaw(2, 1);
  player.SetClassOrLevelRaw(1, 2);
  player.SetName(L"Bob");
  player.SetPos(POINT3(1.0f, 2.0f, 3.0f));
  player.SetPartyGuid(GuidOf(0x30));
  player.SetHomeAddress(SHomeAddr{3, 70000});
  player.SetAbil(101, 150, false, false);
  player.SetAbil(105, 90, false, false);
  player.SetMoveState(11, 0);
  Kt::Stream stream;
  player.WriteToPacket(stream, 2);
  return stream;
}

Kt::Stream MonsterRecord() {
  QdMonster monster;
  monster.SetID(GuidOf(0x30));
  // Stores the number under which UnitDefinitions filed the monster's definition.
  monster.SetAbil(2, kMonsterNo, false, false);
  monster.SetPos(POINT3(1.0f, 2.0f, -4.0f));
  monster.SetAbil(1, 5, false, false);
  monster.SetAbil(7003, 1000, false, false);
  monster.SetAbil(101, 900, false, false);
  Kt::Stream stream;
  monster.WriteToPacket(stream, 0);
  return stream;
}

// One unit serves the whole run, so its construction is not timed, and every read after the first
// goes into a unit that is already filled.
template <class Unit>
void ReadRecords(benchmark::State& state, const Kt::Stream& record) {
  Unit unit;
  for (auto _ : state) {
    // Reading advances the stream, so each iteration needs a fresh copy. The copy is part of the
    // measured time for both kinds of unit.
    Kt::Stream stream = record;
    unit.ReadFromPacket(stream);
    // Bytes left over mean that reader and writer disagree about the layout, so the run is
    // reported as an error instead of a time.
    if (stream.RemainSize() != 0) state.SkipWithError("the record did not read whole");
    benchmark::DoNotOptimize(unit.GetAbil(1));
  }
  // WrPos() is the written length of the record, so the rate counts record bytes, which lets
  // records of different lengths be compared.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * record.WrPos());
}

void BM_ReadPlayerPublicRecord(benchmark::State& state) {
  Definitions();
  // Built on the first entry only, and after Definitions(), so the definitions are in place when
  // the player is filled and written.
  static const Kt::Stream record = PlayerRecord();
  ReadRecords<QdPlayer>(state, record);
}
BENCHMARK(BM_ReadPlayerPublicRecord);

void BM_ReadMonsterRecord(benchmark::State& state) {
  Definitions();
  static const Kt::Stream record = MonsterRecord();
  ReadRecords<QdMonster>(state, record);
}
BENCHMARK(BM_ReadMonsterRecord);

}  // namespace
