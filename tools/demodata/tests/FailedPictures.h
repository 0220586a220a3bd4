#pragma once
// The pictures of a failed end-to-end run outlive its run folder: copied
// into failed-pictures/ beside the test program (in the build, wherever the
// program was started from), named after the test, for a failure seen only
// on another machine to be looked at.
#include <string>

namespace demodata {

class FailedPictures {
 public:
  // The folder the client saves its pictures into.
  explicit FailedPictures(std::string folder);
  // Copies them when the running test has failed.
  ~FailedPictures();

  FailedPictures(const FailedPictures&) = delete;
  FailedPictures& operator=(const FailedPictures&) = delete;

 private:
  std::string m_kFolder;
};

}  // namespace demodata
