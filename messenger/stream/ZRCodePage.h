#pragma once
// The code page of the messenger's narrow texts. It is a library setting
// chosen for the service region at start-up (CP932 for the Japanese
// region), never the process locale.
#include <string>

std::string ZRCodePage();
void SetZRCodePage(const std::string& codePage);
