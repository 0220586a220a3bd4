#pragma once
// The address of the cash charge web page: the configured address, in
// region 1 followed by the launcher's key, in region 3 signed with the
// account name, the time and an MD5 token over the portal's secret.
#include <cstdint>
#include <string>

struct CashChargePage {
  std::wstring kAddress;     // the configured address
  std::wstring kLauncherKey;
  std::wstring kAccount;
  int32_t iRegion = 0;
  int64_t i64Time = 0;       // seconds since 1970, UTC
  std::string kSecret;       // empty unless configured

  // The address to open; empty, with the reason logged, when there is none.
  std::wstring Address() const;
  // 32 lower-case hex digits of the MD5 of "525|time|qv|account|0|secret".
  std::string Token() const;
  // Characters outside A-Z a-z 0-9 - _ . ~ as %XX of their UTF-8 bytes.
  static std::wstring PercentEncoded(const std::wstring& kText);
};
