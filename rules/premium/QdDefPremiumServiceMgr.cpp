/*
 * Joins service rows with kind rows into definitions and hands out grants made from them. Build
 * resolves the kind numbers of a service, has CreatePremiumServiceType make each object and fills
 * it from its row. GetPremiumService then gives a player the definition's own objects, or clones
 * where a kind carries player data.
 */
#include "rules/premium/QdDefPremiumServiceMgr.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "base/text/TimeStamp.h"
#include "base/util/FileTime.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/time/GameTimeFunctions.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr int kTypeRows = 30;
constexpr int kValuePairs = 10;

// The fields of one kind row.
struct SPremiumTypeRow {
  uint16_t wServiceType = 0;
  uint16_t wParam = 0;
  int32_t iValueType[kValuePairs] = {};
  int32_t iValue[kValuePairs] = {};
};

SPremiumTypeRow UnpackPremiumTypeRow(const tagTblDefTable203& row) {
  SPremiumTypeRow out;
  // Type and parameter are cut to their low 16 bits.
  out.wServiceType = static_cast<uint16_t>(row.m4[0]);
  out.wParam = static_cast<uint16_t>(row.m4[1]);
  static_assert(sizeof(out.iValueType) == sizeof(row.m8) && sizeof(out.iValue) == sizeof(row.m48));
  std::memcpy(out.iValueType, row.m8, sizeof(out.iValueType));
  std::memcpy(out.iValue, row.m48, sizeof(out.iValue));
  return out;
}

SPremiumServiceTypePtr MakeKind(const SPremiumTypeRow& row) {
  SPremiumServiceTypePtr kind = CreatePremiumServiceType(row.wServiceType);
  if (kind == nullptr) return nullptr;
  kind->Type = row.wServiceType;
  kind->Param = row.wParam;
  // Pairs are passed in row order, which matters: a rate kind given value type 1 twice keeps the
  // last value, while S_PST_ApplyEffect appends its effects in this order.
  for (int j = 0; j < kValuePairs; ++j) kind->SetValue(row.iValueType[j], row.iValue[j]);
  return kind;
}

}  // namespace

bool QdDefPremiumServiceMgr::Build(const CONT_DEF_PREMIUM_SERVICE& services, const CONT_DEF_PREMIUM_TYPE& types) {
  // Definitions and kinds of an earlier build stay.
  for (const auto& [key, row] : services) {
    // A service number already present keeps its grade, days and name; the row can only add kinds
    // to it.
    const auto [it, created] = m_kDef.try_emplace(row.f1);
    SPremiumServiceDef& def = it->second;
    if (created) {
      def.ServiceNo = row.f1;
      def.Grade = row.f2[1];
      def.UseDays = static_cast<uint16_t>(row.f4);
      def.Name = row.f6;
    }
    int32_t typeNos[kTypeRows];
    static_assert(sizeof(typeNos) == sizeof(row.f5));
    std::memcpy(typeNos, row.f5, sizeof(typeNos));
    for (int32_t typeNo : typeNos) {
      const auto typeRow = types.find(typeNo);
      if (typeRow == types.end()) continue;
      SPremiumServiceTypePtr kind = MakeKind(UnpackPremiumTypeRow(typeRow->second));
      // The key is the kind's type, not the row number, so two different rows of one type collide
      // and the first stays. Null never enters the map, which lets GetPremiumService use each
      // entry unchecked.
      if (kind != nullptr) def.Services.emplace(kind->Type, std::move(kind));
    }
  }
  return true;
}

const SPremiumServiceDef* QdDefPremiumServiceMgr::GetDef(int32_t serviceNo) const {
  const auto found = m_kDef.find(serviceNo);
  return found == m_kDef.end() ? nullptr : &found->second;
}

bool QdDefPremiumServiceMgr::GetPremiumService(int32_t serviceNo, Kt::TimeStamp& start, Kt::TimeStamp& end,
                                               CONT_PREMIUM_SERVICE_TYPE& shared,
                                               CONT_PREMIUM_SERVICE_TYPE& custom) const {
  const SPremiumServiceDef* def = GetDef(serviceNo);
  if (def == nullptr) return false;
  win32::SYSTEMTIME now{};
  // Start and end come from this one clock reading, so they lie exactly the service's days apart.
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now);
  start = Kt::TimeStamp(now);
  win32::SYSTEMTIME until = now;
  // The product is formed in 64 bits. With UseDays 30 the end is 30 days after the start; with 0
  // they are equal.
  AddToSystemTime(until, def->UseDays * static_cast<int64_t>(Kt::kTicksPerDay));
  end = Kt::TimeStamp(until);
  for (const auto& [typeId, kind] : def->Services) {
    if (kind->IsCustomData()) {
      SPremiumServiceTypePtr clone = kind->Clone();
      if (clone != nullptr) custom.emplace(kind->Type, std::move(clone));
    } else {
      // Copies only the pointer: a change to this object would show for the definition and every
      // player holding it.
      shared.emplace(kind->Type, kind);
    }
  }
  return true;
}
