#include "tools/demodata/tests/FailedPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "tools/demodata/tests/ClientOutput.h"

namespace demodata {

namespace fs = std::filesystem;

FailedPictures::FailedPictures(std::string folder) : m_kFolder(std::move(folder)) {}

FailedPictures::~FailedPictures() {
  if (!::testing::Test::HasFailure()) return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  const fs::path kept = fs::current_path() / "failed-pictures";
  std::error_code failure;
  fs::create_directories(kept, failure);
  const std::vector<std::string> shots = ScreenShots(m_kFolder);
  for (size_t i = 0; i < shots.size(); ++i) {
    const fs::path copy = kept / (name + "-" + std::to_string(i + 1) + ".jpg");
    fs::copy_file(shots[i], copy, fs::copy_options::overwrite_existing, failure);
    std::cout << "the failed run's picture " << (failure ? "could not be kept: " + failure.message() : copy.string())
              << "\n";
  }
}

}  // namespace demodata
