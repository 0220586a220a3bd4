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
  // Beside the test program, in the build, whatever folder it was started
  // from: started by hand in the checkout, its working folder was the
  // checkout's root.
  std::error_code failure;
  const fs::path program = fs::read_symlink("/proc/self/exe", failure);
  if (failure) {
    std::cout << "the failed run's pictures could not be kept: " << failure.message() << "\n";
    return;
  }
  const fs::path kept = program.parent_path() / "failed-pictures";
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
