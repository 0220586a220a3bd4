/*
 * Fills the single launcher-argument object from slash-separated name:value pieces of the command
 * line, then from the environment, which is read second so that its non-empty values replace the
 * stored ones. Both passes find their target field through FieldNamed and the name table. The
 * service region decides how a piece is cut and which fields IsValid asks for.
 */
#include "client/app/QdLauncherArgs.h"

#include <cstdlib>
#include <list>

#include "base/text/SplitByString.h"
#include "base/text/TextConvert.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/ServiceRegionOf.h"
#include "platform/crt/WideString.h"

namespace {

constexpr int32_t kRegionWithSessionKey = 1;
constexpr int32_t kRegionWithPassport = 7;
constexpr size_t kEnvironmentValueLimit = 259;

struct LauncherName {
  const wchar_t* pcName;
  const char* pcVariable;
  bool bSecret;
};

// The order must match apkFields in FieldNamed, which pairs the two by index.
constexpr LauncherName kLauncherNames[] = {
    {L"MirevoPassport", "MirevoPassport", true},
    {L"SessKey", "SessKey", true},
    {L"ServerAddr", "ServerAddr", false},
    {L"MacAddr", "MacAddr", false},
};

}  // namespace

QdLauncherArgs& QdLauncherArgs::Instance() {
  static QdLauncherArgs kArgs;
  return kArgs;
}

void QdLauncherArgs::Reset() { *this = QdLauncherArgs(); }

std::wstring* QdLauncherArgs::FieldNamed(const std::wstring& kName) {
  std::wstring* const apkFields[] = {&m_kPassport, &m_kSessionKey, &m_kServerAddress, &m_kNetworkAddress};
  for (size_t i = 0; i < 4; ++i) {
    if (crt::_wcsicmp(kName.c_str(), kLauncherNames[i].pcName) == 0) return apkFields[i];
  }
  return nullptr;
}

bool QdLauncherArgs::ReadCommandLine(const std::wstring& kLine) {
  // Region 7 cuts at the first colon only, so a value may hold colons: "SessKey:a:b" gives "a:b"
  // there and "a" elsewhere.
  const bool bWholeValue = CurrentServiceRegion() == kRegionWithPassport;
  std::list<std::wstring> kPieces;
  SplitByString(kLine, L"/", kPieces);
  for (const std::wstring& kPiece : kPieces) {
    std::wstring kName;
    std::wstring kText;
    if (bWholeValue) {
      const size_t uiColon = kPiece.find(L':');
      kName = kPiece.substr(0, uiColon);
      kText = uiColon == std::wstring::npos ? kPiece : kPiece.substr(uiColon + 1);
    } else {
      std::list<std::wstring> kParts;
      SplitByString(kPiece, L":", kParts);
      if (kParts.empty()) continue;
      kName = kParts.front();
      if (kParts.size() > 1) kText = *std::next(kParts.begin());
    }
    std::wstring* pkField = FieldNamed(kName);
    std::wstring kValue;
    // An unknown name or a refused value leaves the field as it was; for a repeated name the last
    // accepted piece wins.
    if (pkField && LoginPieceValue(kText, kValue)) *pkField = kValue;
  }
  ReadEnvironment();
  return true;
}

void QdLauncherArgs::ReadEnvironment() {
  for (const LauncherName& kName : kLauncherNames) {
    const char* pcValue = std::getenv(kName.pcVariable);
    // An empty variable counts as not given, so the command-line value survives.
    if (!pcValue || !*pcValue) continue;
    std::wstring kValue = UNI(pcValue);
    if (kValue.size() > kEnvironmentValueLimit) kValue.resize(kEnvironmentValueLimit);
    *FieldNamed(kName.pcName) = kValue;
    // Removed only after the copy, because getenv points into the environment itself.
    if (kName.bSecret) ::unsetenv(kName.pcVariable);
  }
}

bool QdLauncherArgs::IsValid() const {
  switch (CurrentServiceRegion()) {
    case kRegionWithSessionKey: return !m_kSessionKey.empty() && !m_kServerAddress.empty();
    case kRegionWithPassport: return !m_kPassport.empty();
    default: return false;
  }
}
