#pragma once
// The timed start of a soul transfer: the start check, the progress bars
// filled over the confirmed duration, the request sent when they are full
// and the server's answer.
#include <cstdint>

struct lua_State;
namespace Kt {
class Stream;
}

namespace SoulTransferProgress {

// The duration the start confirmation gives.
constexpr float kDuration = 4.0f;

bool CanStartSoulTransProgress();
void StartSoulTransProgress(float fDuration);
bool IsEndSoulTransProgress();
void UpdateSoulTransProgress();
void SetProgressMain(float fPercent);
void SetProgressInsurance(float fPercent);
void SetProgressRateUp(float fPercent);
// The record zeroed and the three bars empty.
void ResetProgress();

void SendSoulAbilExtract();
void SendSoulAbilInsert();
// The answers 20703 and 20704.
void RecvSoulAbilAnswer(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace SoulTransferProgress
