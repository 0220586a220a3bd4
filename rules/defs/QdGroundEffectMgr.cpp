#include "rules/defs/QdGroundEffectMgr.h"

#include <cstring>
#include <string>

#include "rules/units/RuleLog.h"

namespace {

// The fields of one 100-byte map-effect row.
struct SMapEffectRow {
  int32_t iEffectNo = 0;
  int32_t iGroundNo = 0;
  int32_t iType[10] = {};
  int32_t iValue[10] = {};
  int32_t iExtraType = 0;
  int64_t i64ExtraValue = 0;
};

SMapEffectRow UnpackMapEffectRow(const TBL_DEF_MAP_EFFECT& row) {
  SMapEffectRow out;
  out.iEffectNo = row.m0[0];
  out.iGroundNo = row.m0[1];
  std::memcpy(out.iType, row.m8, sizeof(out.iType));
  std::memcpy(out.iValue, row.m48, sizeof(out.iValue));
  std::memcpy(&out.iExtraType, row.m88, sizeof(out.iExtraType));
  std::memcpy(&out.i64ExtraValue, row.m88 + 4, sizeof(out.i64ExtraValue));
  return out;
}

}  // namespace

bool QdGroundEffectMgr::Build(const CONT_DEF_MAP_EFFECT& effects, const CONT_DEFMAP* maps) {
  Clear();
  if (maps == nullptr) {
    rulelog::VerifyInfo(4, "QdGroundEffectMgr::Build", __LINE__, L"[TBL_DEF_MAP_EFFECT] No map table");
    return false;
  }
  bool result = true;
  for (const TBL_DEF_MAP_EFFECT& raw : effects) {
    const SMapEffectRow row = UnpackMapEffectRow(raw);
    if (maps->count(tagTBL_KEY<int>(row.iGroundNo)) == 0) {
      rulelog::VerifyInfo(4, "QdGroundEffectMgr::Build", 66,
                          L"[TBL_DEF_MAP_EFFECT] Bad GroundNo<" + std::to_wstring(row.iGroundNo) + L"> EffectNo<" +
                              std::to_wstring(row.iEffectNo) + L">");
      result = false;
      continue;
    }
    QdGroundEffect* effect = m_kPool.New();
    effect->SetEffectNo(row.iEffectNo);
    effect->SetGroundNo(row.iGroundNo);
    for (int i = 0; i < 10; ++i) {
      if (row.iValue[i] != 0) effect->SetAbil(static_cast<uint16_t>(row.iType[i]), row.iValue[i]);
    }
    // The abilities are 32-bit: the further value keeps its low half.
    if (row.i64ExtraValue != 0) {
      effect->SetAbil(static_cast<uint16_t>(row.iExtraType),
                      static_cast<int32_t>(static_cast<uint64_t>(row.i64ExtraValue)));
    }
    m_kEffects[row.iGroundNo].push_back(effect);
  }
  return result;
}

const QdGroundEffect* QdGroundEffectMgr::GetEffect(int32_t position, int32_t groundNo) const {
  const auto found = m_kEffects.find(groundNo);
  if (found == m_kEffects.end() || position < 0 || static_cast<size_t>(position) >= found->second.size())
    return nullptr;
  return found->second[static_cast<size_t>(position)];
}

void QdGroundEffectMgr::Clear() {
  for (auto& [ground, list] : m_kEffects) {
    for (QdGroundEffect*& effect : list) m_kPool.Delete(effect);
  }
  m_kEffects.clear();
}
