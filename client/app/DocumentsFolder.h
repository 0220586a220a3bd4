#pragma once
// The user's documents folder, as the desktop names it: where the client
// keeps its screenshots and per-character records. Empty without a home.
#include <string>

std::string DocumentsFolder();
