#pragma once
// The active-status window: free stat points spent on four stats in the
// window and confirmed with the server, and the stat-reset items. Pending
// points live only in the window.
#include <array>
#include <cstdint>

struct lua_State;
namespace Kt {
class Stream;
}

class QdActiveStatus {
 public:
  static constexpr uint16_t kModifyPacket = 50019;
  static constexpr uint16_t kAnswerPacket = 50020;
  static constexpr uint16_t kResetItemPacket = 12422;

  static QdActiveStatus& Instance();
  // Publishes the nine "_AS" globals.
  static void Register(lua_State* L);

  // Clears the pending points and reloads the remaining ones; answers them.
  int32_t InitUIData();
  void Call();
  void Update();
  void ModifyStat(int32_t type, bool increase);
  bool SendModifyAddStatus();
  bool UseInitStatusItem(int32_t type);
  bool UseInitAllStatusItem();
  int32_t GetAdditionalStatus(int32_t type) const;
  bool IsModifiedStatusInUI() const;
  // The reset item of a number; false for any other number.
  bool UseInitStatusItemByNo(int32_t itemNo);
  // The server's answer to the sent points (the stream after the type);
  // false when the result is not one this window answers.
  bool RecvAnswer(Kt::Stream& packet);

  int32_t Remaining() const { return remaining_; }

 private:
  void Redraw(int32_t type);
  bool UseResetItem(int32_t itemNo);

  int32_t remaining_ = 0;
  std::array<int32_t, 4> pending_{};
};
