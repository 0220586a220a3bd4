#include "rules/realm/QdRestrict.h"

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "base/text/SYSTEMTIME.h"
#include "base/memory/TSingleton.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

bool InRange(int32_t value, const SRestrictOption& option) {
  return option.iValue1 <= value && value <= option.iValue2;
}

}  // namespace

bool QdRestrict::Set(const CONT_DEF_RESTRICTION& table, const SChannelRestriction& row) {
  std::vector<SRestrictOption> options;
  options.reserve(row.kOptionIds.size());
  for (int32_t id : row.kOptionIds) {
    const auto found = table.find(id);
    if (found == table.end()) {
      rulelog::VerifyInfo(0, "QdRestrict::Set", 32,
                          Kt::vstring(L"Not Found Option ID[") << id << L"] Realm[" << row.nRealm << L"] Channel["
                                                               << row.nChannel << L"]");
      return false;
    }
    options.push_back(found->second);
  }
  m_iMaxUser = row.iMaxUser;
  m_kOptions.swap(options);
  return true;
}

int32_t QdRestrict::CheckAccess(const SRestrictUser& user) const {
  if (m_iMaxUser <= m_iUserCount) return kFull;
  for (const SRestrictOption& option : m_kOptions) {
    if (!CheckOption(option, user)) return option.iErrorMsg;
  }
  return 0;
}

bool QdRestrict::CheckOption(const SRestrictOption& option, const SRestrictUser& user) {
  win32::SYSTEMTIME now{};
  switch (option.nType) {
    case 1:
      return option.iValue1 == static_cast<int32_t>(user.byAttribute);
    case 2: {
      Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now);
      int32_t age = static_cast<int32_t>(now.wYear) - user.nBirthYear;
      if (user.nBirthMonth > static_cast<int32_t>(now.wMonth)) --age;
      return InRange(age, option);
    }
    case 3:
      Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now);
      return InRange(static_cast<int32_t>(now.wYear) - user.nBirthYear + 1, option);
    case 4:
      return (static_cast<uint16_t>(option.iValue1) & user.wFlags) != 0;
    default:
      return true;
  }
}

void QdRestrict::WriteToPacket(Kt::Stream& stream) const { stream.Push(m_kOptions); }

bool QdRestrict::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(m_kOptions); }
