#pragma once
// Puts the locale settings in a service region while in scope; afterwards
// no region is set and the process locale is the one before.
#include <clocale>
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "testing/TempDir.h"

namespace vtest {

class ServiceRegionScope {
 public:
  explicit ServiceRegionScope(const std::string& region) : locale_(std::setlocale(LC_ALL, nullptr)) { Write(region); }
  ~ServiceRegionScope() {
    Write("");
    std::setlocale(LC_ALL, locale_.c_str());
  }
  ServiceRegionScope(const ServiceRegionScope&) = delete;
  ServiceRegionScope& operator=(const ServiceRegionScope&) = delete;

 private:
  void Write(const std::string& region) {
    const std::string lines = region.empty() ? "" : "NATION_CODE=" + region + "\r\nSERVICE_REGION=" + region + "\r\n";
    WriteFile(dir_ / "settings.ini", "[LOCAL_INFO]\r\nLANGUAGE=C.UTF-8\r\n" + lines);
    Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(Wide(dir_ / "settings.ini"), L"kor");
  }

  TempDir dir_;
  std::string locale_;
};

}  // namespace vtest
