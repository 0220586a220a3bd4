#pragma once
// Puts the locale settings in a service region while in scope.
#include <clocale>
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "testing/TempDir.h"

class ServiceRegionScope {
 public:
  explicit ServiceRegionScope(const std::string& region) : locale_(std::setlocale(LC_ALL, nullptr)) { Write(region); }
  ~ServiceRegionScope() {
    Write("");
    std::setlocale(LC_ALL, locale_.c_str());
  }

 private:
  void Write(const std::string& region) {
    const std::string lines = region.empty() ? "" : "NATION_CODE=" + region + "\r\nSERVICE_REGION=" + region + "\r\n";
    vtest::WriteFile(dir_ / "settings.ini", "[LOCAL_INFO]\r\nLANGUAGE=C.UTF-8\r\n" + lines);
    Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(UNI(dir_ / "settings.ini"), L"kor");
  }

  vtest::TempDir dir_;
  std::string locale_;
};
