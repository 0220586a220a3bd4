#pragma once
// Requests that need no client object: programs to start, the game log,
// names and lists of the service's games, web addresses, session values and
// files. Each returns the call's result unless it says otherwise; a failed
// call leaves nothing behind but its result.
#include <cstddef>
#include <cstdint>
#include <vector>

class CZRGameCode;
class CZRGameServerCode;

uint32_t ExecuteLauncher(uint32_t value1, uint32_t value2, const char16_t* arguments, uint32_t value3);
uint32_t ExecutePatcher(const char16_t* text1, const char16_t* text2, const char16_t* arguments, uint32_t value1,
                        uint32_t value2);
uint32_t ExecuteTVLInstaller(uint32_t value1, uint32_t value2, uint32_t value3, const char16_t* text1,
                             const char16_t* text2, const char16_t* shortText);
uint32_t ExecuteTVLLauncher(uint32_t value1, uint32_t value2, const char16_t* arguments1, uint32_t value3,
                            const char16_t* arguments2);
uint32_t ExecuteTVLPatcher(uint32_t value1, const char16_t* text1, const char16_t* text2, const char16_t* arguments,
                           uint32_t value2, uint32_t value3, uint32_t value4, const char16_t* shortText,
                           uint32_t value5);
uint32_t GameLogInitialize(const char16_t* text1, const char16_t* text2, const char16_t* text3);
uint32_t GameLogFinalize();
uint32_t GameLogWriteErrorLog(uint32_t error, const char16_t* text);
uint32_t GameLogWriteStageLog(uint32_t stage, const char16_t* text);
uint32_t WriteToQuivpen(const char16_t* text);
uint32_t MinimizeAll(uint32_t option);
uint32_t IsGuestIDPassport(const char16_t* passport);
uint32_t SetSessionValue(const char16_t* name, const char16_t* value, uint32_t option);
uint32_t DownloadFile(const char16_t* text1, const char16_t* text2);
uint32_t DownloadGuildMarkFile(uint32_t value, uint32_t keyLow, uint32_t keyHigh, const char16_t* path);
uint32_t BringForwardStandAloneMsg();

// The library's answer, or 0 when the call failed.
uint32_t IsTVLInstalled();

// The game's names and a server's name, cut to the caller's array of 128
// units; 1, or 0 with the array untouched.
uint32_t GetGameFullName(uint32_t gameCode, char16_t* name, size_t capacity = 128);
uint32_t GetGameShortName(uint32_t gameCode, char16_t* name, size_t capacity = 128);
uint32_t GetGameFriendTitle(uint32_t selector, char16_t* title, size_t capacity = 128);
uint32_t GetGameServerName(uint32_t gameCode, uint32_t serverCode, char16_t* name, size_t capacity = 128);
// The reply's list replaces the caller's; 1, or 0 with the list untouched.
uint32_t GetGameServerList(uint32_t gameCode, std::vector<CZRGameServerCode>& servers);
uint32_t GetSupportGameList(std::vector<CZRGameCode>& games);

// A web address for one kind of target, cut to the caller's array of 1024
// units; 1 or 0. A null array (or target text) gives 0 without a request.
constexpr size_t kZRUrlCapacity = 1024;
uint32_t GetUrlExSelector1(uint32_t target, char16_t* url, uint32_t parameter, const char16_t* parameterText,
                           uint32_t flag1, uint32_t flag2, uint32_t flag3, uint32_t options);
uint32_t GetUrlExSelector2(uint32_t target, char16_t* url, uint32_t flag1, uint32_t flag2, uint32_t flag3,
                           uint32_t options);
uint32_t GetUrlExSelector3(uint32_t targetLow, uint32_t targetHigh, char16_t* url, uint32_t flag1, uint32_t flag2,
                           uint32_t flag3, uint32_t options);
// The first flag is always 1 for a target text.
uint32_t GetUrlExSelector4(const char16_t* target, char16_t* url, uint32_t flag2, uint32_t flag3, uint32_t options);

// The value named, cut to the caller's array of 256; 1, or 0 untouched.
uint32_t GetSessionValue(const char16_t* name, char16_t* value, size_t capacity = 256);
// The log's session identifier in the caller's array of 32, emptied when
// the call failed; the array either way.
char16_t* GameLogGetSessionID(char16_t* sessionId, size_t capacity = 32);
// The reply text in the caller's array of 1024; 1, or 0 with it emptied.
uint32_t UploadFile(const char16_t* text1, const char16_t* text2, const char16_t* text3, char16_t* result,
                    uint32_t option, size_t capacity = 1024);
