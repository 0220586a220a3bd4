#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/features/dispatch/DispatchActor.h"

namespace {

class PlateRecordingActor : public QdActor {
 public:
  bool UpdateName(const std::wstring& kName) override {
    plates.push_back(kName);
    return true;
  }
  std::vector<std::wstring> plates;
};

TEST(DispatchActorTest, ANamePlateCallReachesTheActor) {
  NiPointer<PlateRecordingActor> actor = new PlateRecordingActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  port.UpdateName(L"");
  port.UpdateName(L"Rex");
  EXPECT_EQ(actor->plates, (std::vector<std::wstring>{L"", L"Rex"}));
}

}  // namespace
