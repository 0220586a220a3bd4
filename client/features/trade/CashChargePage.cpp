/*
 * Builds the address of the charge page from the fields its caller has filled in. Address picks
 * the form by region, and for the signed region it adds the digest from Token. Query and digest
 * read the same account and time fields, so they agree within one call.
 */
#include "client/features/trade/CashChargePage.h"

#include <cstdio>

#include "base/files/MD5.h"
#include "base/text/TextConvert.h"
#include "client/net/DispatchLog.h"

namespace {

constexpr int32_t kKeyedRegion = 1;
constexpr int32_t kSignedRegion = 3;

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

std::wstring CashChargePage::PercentEncoded(const std::wstring& kText) {
  std::wstring kOut;
  // Reading the bytes as unsigned keeps values from 0x80 up positive, so each prints as two hex
  // digits.
  for (const unsigned char c : MB(kText)) {
    if (IsUnreserved(c)) {
      kOut += static_cast<wchar_t>(c);
      continue;
    }
    // Room for three characters and the terminating null: the byte 0xE9 becomes %E9.
    wchar_t acHex[4];
    std::swprintf(acHex, 4, L"%%%02X", c);
    kOut += acHex;
  }
  return kOut;
}

std::string CashChargePage::Token() const {
  // The account is hashed as plain bytes, not in the percent-encoded form the query carries.
  const std::string kSource = "525|" + std::to_string(i64Time) + "|qv|" + MB(kAccount) + "|0|" + kSecret;
  SMD5Context kContext;
  MD5Init(kContext);
  MD5Update(kContext, reinterpret_cast<const uint8_t*>(kSource.data()), static_cast<int32_t>(kSource.size()));
  uint8_t abyDigest[16];
  MD5Final(kContext, abyDigest);
  std::string kToken;
  for (const uint8_t byDigit : abyDigest) {
    char acHex[3];
    std::snprintf(acHex, sizeof acHex, "%02x", byDigit);
    kToken += acHex;
  }
  return kToken;
}

std::wstring CashChargePage::Address() const {
  if (kAddress.empty()) {
    DispatchDebugLine("[OpenCashChargeURL] no charge address is configured: nothing opens\n");
    return std::wstring();
  }
  if (iRegion == kKeyedRegion) return kAddress + kLauncherKey;
  if (iRegion != kSignedRegion) return kAddress;
  // No separator is added before APPID, so the configured address has to end with its own. The
  // token is hex digits and needs no encoding.
  return kAddress + L"APPID=525&USERNAME=" + PercentEncoded(kAccount) + L"&GAME=qv&SERVER_ID=0&TS=" +
         std::to_wstring(i64Time) + L"&TOKEN=" + UNI(Token());
}
