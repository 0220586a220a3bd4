#pragma once
// The OX quiz event's one window "FRM_OX_QUIZ": the server's invitation,
// true-or-false questions with a count-down, and the result notices; the
// scripts pick and send an answer, tick the count-down and blink the
// lights.
#include <cstdint>

#include "base/text/Stream.h"

struct lua_State;

namespace OXQuiz {

constexpr uint16_t PT_C_M_ANS_OX_INVITE = 16402;
constexpr uint16_t PT_C_M_ANS_OX_ANSWER = 16408;

// The quiz packets the dispatcher forwards; a body that ends early is
// logged and dropped.
void RecvOXQuizPacket(uint16_t usType, Kt::Stream& kPacket);
void RegisterScripts(lua_State* L);

}  // namespace OXQuiz
