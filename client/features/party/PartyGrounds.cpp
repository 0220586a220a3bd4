#include "client/features/party/PartyGrounds.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"

namespace PartyGrounds {

const tagTblDefMap* Find(int32_t iGroundNo) {
  const CONT_DEFMAP& kGrounds = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto kFound = kGrounds.find(tagTBL_KEY<int>(iGroundNo));
  return kFound != kGrounds.end() ? &kFound->second : nullptr;
}

int32_t Attributes(const tagTblDefMap& kGround) { return kGround.f2[1]; }

bool Name(int32_t iGroundNo, std::wstring& kOut) {
  const tagTblDefMap* pkGround = Find(iGroundNo);
  const wchar_t* pcName = nullptr;
  if (!GetDefString(pkGround != nullptr ? pkGround->f2[2] : iGroundNo, pcName) || pcName == nullptr) return false;
  kOut = pcName;
  return true;
}

}  // namespace PartyGrounds
