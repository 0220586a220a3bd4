#pragma once
// Every definition table of the game in one program-wide object, reached
// through Kt::TSingleton<CTableDataManager>::Instance(). The client fills it
// once at start-up (definition strings, then the table dump) and only reads
// it afterwards, from any thread and without locking; whatever writes takes
// the write side of the lock for the whole operation.
#include <cstdint>
#include <string>

#include "base/memory/CRecursiveRWLock.h"
#include "base/text/Stream.h"
#include "rules/tables/CashShopRecords.h"
#include "rules/tables/SPvPGroundDef.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/TablePositions.h"

class SDefTableSet;
class TiXmlAttribute;
class TiXmlNode;

class CTableDataManager {
 public:
  CTableDataManager() = default;
  virtual ~CTableDataManager() = default;
  CTableDataManager(const CTableDataManager&) = delete;
  CTableDataManager& operator=(const CTableDataManager&) = delete;

  // The one table of type T; a type that several tables share is refused at
  // compile time and is asked for by position instead.
  template <typename T>
  void GetContDef(const T*& out) const {
    static_assert(kSlotOfType<T> != 0, "no table or several tables of this type: ask by position");
    out = static_cast<const T*>(m_tables.Slot(kSlotOfType<T>));
  }
  // The table at a position of the packet order.
  template <int Pos>
  void GetContDef(const TableType<Pos>*& out) const {
    out = &Table<Pos>();
  }
  template <int Pos>
  const TableType<Pos>& Table() const {
    return m_tables.At<Pos>();
  }

  // The guild levels, keyed by level.
  const CONT_DEF_GUILD_LEVEL& GetGuildLevelDefs() const { return Table<84>(); }
  // The guild skills, keyed by skill.
  const CONT_DEF_GUILD_SKILL& GetGuildSkillDefs() const { return Table<85>(); }
  // The growth grades, keyed by grade.
  const CONT_DEF_GROWTH& GetGrowthTable() const { return Table<93>(); }

  // Empties the tables that a refill replaces; the definition strings and a
  // few tables no refill carries keep their rows. The argument is not used.
  void Clear(bool unused = false);
  // Exchanges the tables with another manager's, under this manager's lock
  // only; the definition strings and the event and dump-only tables stay.
  void Swap(CTableDataManager& other);

  // Reads "TB.BIN" and "TB2.BIN" from the folder, which ends with its
  // separator. False, with the reason logged, when a file is missing,
  // fails its check, or does not hold exactly its tables.
  bool LoadDump(const std::wstring& folder);
  // Hands the tables of the groups in updateType to the set, which keeps the
  // read side of the lock until it is destroyed.
  void GetDefTableSet(SDefTableSet& set, uint32_t updateType) const;

  // Appends every table of the packet order to the stream.
  void DataToPacket(Kt::Stream& stream) const;
  // Replaces the tables with a packet's, reading from the stream's read
  // position. Each table is read from where the one before it stopped: one
  // whose count the bytes left cannot hold takes no rows and the next reads
  // on from past that count; one cut inside rows of texts keeps the rows read,
  // the last of them and any after it at their defaults for what the bytes
  // lacked; the tables after a cut mostly come out empty. The flag is handed
  // to Clear.
  void DataFromPacket(Kt::Stream& stream, bool unused = false);
  // True after a packet was read, until the next Clear.
  bool IsFilledFromPacket() const { return m_bFilledFromPacket; }
  // True once a dump or a packet has filled the tables, until the next
  // Clear; a swap hands the state over with the tables.
  bool IsLoaded() const { return m_bLoaded; }

  // Writes "TB.BIN", "TB2.BIN" and the text export "DefStrings.xls" into the
  // folder, which ends with its separator. True when both dumps were written.
  bool Dump(const std::wstring& folder) const;

  // Reads the definition strings of a parsed document, from its first node.
  bool ParseDefStringNode(const TiXmlNode* node);
  // Adds the string of one TEXT element, given its first attribute.
  void ParseTEXTElement(const TiXmlAttribute* attribute);
  // Reads every "*.xml" file of the folder; false when there is none.
  bool LoadAllDefStringXMLInFolder(const std::wstring& folder);
  // The plain text of a definition string number.
  bool GetDefString(int number, std::wstring& out) const;

  // The PvP rooms' grounds: type mask -> player count -> ground -> its
  // name's text number; false, nothing listed, when the table is empty.
  bool GetPvPGroundList(CONT_PVP_GROUND_LIST& out) const;
  // One ground's PvP types, name and preview picture; false without it.
  bool GetPvPGroundDef(uint32_t ground, SPvPGroundDef& out) const;

  // The cash shop's three tables (packet 4002): each setter replaces its
  // table under the write side of the lock; the getters copy under the read
  // side, as other threads read them.
  void SetCashShopTable1(CONT_CASHSHOP_TABLE1 table);
  void SetCashShopTable2(CONT_CASHSHOP_TABLE2 table);
  void SetCashShopTable3(CONT_CASHSHOP_TABLE3 table);
  CONT_CASHSHOP_TABLE1 GetCashShopTable1() const;
  CONT_CASHSHOP_TABLE2 GetCashShopTable2() const;
  CONT_CASHSHOP_TABLE3 GetCashShopTable3() const;

 private:
  friend class SDefTableSet;

  // The achievements by save index, and the (group, save index) pairs by
  // group, made anew from the achievements; the first in number order stays.
  void RebuildAchievementIndexes();
  // One line per definition string: number, text, second text and the word
  // Memo, tab-separated, in the code page with Windows line ends.
  void ExportDefStrings(const std::wstring& path) const;

  template <int Pos>
  TableType<Pos>& Mutable() {
    return m_tables.At<Pos>();
  }

  DefTables m_tables;
  CONT_CASHSHOP_TABLE1 m_kCashShop1;
  CONT_CASHSHOP_TABLE2 m_kCashShop2;
  CONT_CASHSHOP_TABLE3 m_kCashShop3;
  // Set by a definition-string document that declares UTF-8, and kept.
  bool m_bDefStringUtf8 = false;
  mutable Kt::CRecursiveRWLock m_kLock;
  bool m_bFilledFromPacket = false;
  bool m_bLoaded = false;
};
