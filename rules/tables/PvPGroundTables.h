#pragma once
// The two ground tables of the PvP rooms: the grounds offered per PvP type
// and player count, and each ground's definition. Reached through
// Kt::TSingleton<PvPGroundTables>; whatever loads them sets them, and a
// table that was never set is absent (null).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

// The PvP types a ground allows (one bit each), the definition string of
// its name and its preview picture.
struct SPvPGroundDef {
  uint16_t typeMask = 0;
  int32_t nameNo = 0;
  std::wstring previewPath;
};

// Type mask -> player count -> ground number -> text number of its name.
using CONT_PVP_GROUND_LIST = std::map<uint32_t, std::map<uint32_t, std::map<uint32_t, int32_t>>>;
using CONT_PVP_GROUND_DEF = std::map<uint32_t, SPvPGroundDef>;

class PvPGroundTables {
 public:
  const CONT_PVP_GROUND_LIST* GetPvPGroundList() const { return list_ ? &*list_ : nullptr; }
  const CONT_PVP_GROUND_DEF* GetPvPGroundDef() const { return defs_ ? &*defs_ : nullptr; }
  void SetPvPGroundList(CONT_PVP_GROUND_LIST table) { list_ = std::move(table); }
  void SetPvPGroundDef(CONT_PVP_GROUND_DEF table) { defs_ = std::move(table); }
  void Clear() {
    list_.reset();
    defs_.reset();
  }

 private:
  std::optional<CONT_PVP_GROUND_LIST> list_;
  std::optional<CONT_PVP_GROUND_DEF> defs_;
};
