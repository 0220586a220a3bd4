#pragma once
// What tells the event box and the gamble box apart: their window, use
// type, request and script names.
#include <cstdint>

struct SDrawBoxKind {
  const wchar_t* pwcWindow;
  const char* pcWindow;
  int32_t iUseType;
  uint16_t usRequest;
  // The event box's request carries the server time.
  bool bSendsTime;
  // The gamble's result carries a byte and a text before the items.
  bool bResultHasText;
  const char* pcClass;
  const char* pcSend;
  const char* pcCount;
  // The script global that hands a used box to the window.
  const char* pcUpdate;
};
