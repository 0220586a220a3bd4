#pragma once
// The program's handle on the messenger library: one operation per request.
// Each builds its request on its own stack, sends it through the call path
// and reads back what it needs; failures are results (0, or a log-in result
// of 20000 when no reply came).
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "messenger/records/CZRGuildOnlineInfoEx.h"
#include "messenger/records/CZRRealUserInfo.h"

class CZRCateFriendInfo;
class CZRChatMessage;
class CZRChatRoomInfoEx;
class CZRChatRoomMemberInfo;
class CZRConnConfig;
class CZRCustomNotifyData;
class CZRFilePath;
class CZRFriendInfo;
struct CZRFriendKey;
class CZRGameListData;
class CZRGuildListExInfo;
struct CZRKeyPair;
class CZRNoteInfo;
class CZRNoteInfo2;
class CZRRejectedUser;
class CZRServerEntry;
struct CZRShortUserKey;
class CZRVirtualUserInfo;
struct CZRUserRef;

class CZRClient {
 public:
  static constexpr size_t kTextCapacity = 1024;

  static CZRClient& GetInstance();

  uint32_t Initialize(uint32_t gameCode);
  // Sent only after the library's plain call accepted the values; 0 when it
  // refused them.
  uint32_t SetLocale(uint32_t localeId);
  uint32_t SetLocaleAndRegion(uint32_t localeId, uint32_t regionCode);
  uint32_t SetConnConfig(const CZRConnConfig& config);
  uint32_t RegisterCallbackMessage(uint32_t window, uint32_t message);
  uint32_t ResetCallback(uint32_t window);
  uint32_t SetServerInfo(const std::vector<CZRServerEntry>& servers);
  uint32_t SetPatchOption(uint32_t value);
  uint32_t SetUseFriendModuleOption(uint32_t value);

  // The log-in result: 0 logged in, 20000 when no reply came, else the
  // library's error code.
  uint32_t LoginAuth(const char16_t* account, const char16_t* password, uint32_t option, const char16_t* extra);
  uint32_t LoginAuthByPassport(const char16_t* passport, uint32_t option);
  uint32_t LoginAuthSecondary(const char16_t* account, const char16_t* password);
  uint32_t LoginAuthMatrix(const char16_t* first, const char16_t* second);
  uint32_t LogoutAuth();
  uint32_t LogoutAuthSecondary();

  // Fill the caller's array of `capacity` units with the reply text (cut to
  // capacity - 1) and return it; on failure empty it and return null.
  char16_t* GetMatrixInfo(char16_t* text, size_t capacity = kTextCapacity);
  char16_t* GetMirevoPassport(char16_t* passport, size_t capacity = kTextCapacity);
  char16_t* GetMirevoPassportSelector1(char16_t* passport, size_t capacity = kTextCapacity);

  uint32_t LoginMessenger(uint32_t companion);
  uint32_t LogoutMessenger();
  uint32_t LoginPassport(const char16_t* first, const char16_t* second, const uint8_t* passport, uint32_t length,
                         uint32_t companion, uint32_t last);
  uint32_t LoginVirtual(const char16_t* first, uint32_t value, const char16_t* text);
  uint32_t LogoutVirtual();

  // Own information and settings.
  // Both send their leading pair of words as 0.
  uint32_t ChangeMyLevel(uint32_t value1, uint32_t value2);
  uint32_t ChangeMyPosition(const char16_t* position);
  // A null text gives 0 without a request.
  uint32_t ChangeNickname(uint32_t lead1, uint32_t lead2, const char16_t* nickname);
  uint32_t ChangeMetaData(uint32_t lead1, uint32_t lead2, const char16_t* metaData);
  // The text cut to the caller's array; 1, or 0 with the array untouched.
  uint32_t GetLocalConfig(uint32_t key, char16_t* text, size_t capacity = kTextCapacity);
  uint32_t ChangeLocalConfig(uint32_t key, const char16_t* text);
  // The reply's count (version), or 0 when the call failed.
  uint32_t GetCount();
  uint64_t GetVersion0();
  uint64_t GetVersion1();
  // 1 with the reply's list, or 0 with the record untouched; a null record
  // gives 0 without a request.
  uint32_t GetGameList(CZRGameListData* games);
  uint32_t CheckNews(uint32_t value1, uint32_t value2, uint32_t value3);
  uint32_t RequestNews();
  uint32_t SendRefreshMessage(uint32_t value);
  uint32_t LogReportSync(uint16_t value);
  uint32_t GetUserInfo(const char16_t* userId, uint32_t value);

  // Characters.
  uint32_t CharacterLogin(const char16_t* characterId, uint32_t value, uint32_t serial);
  uint32_t CharacterLogout(const char16_t* characterId, uint32_t value, uint32_t serial);
  uint32_t CharacterChangeName(uint32_t key1, uint32_t key2, const char16_t* name, uint32_t serial);
  uint32_t CharacterRemove(uint32_t key1, uint32_t key2, const char16_t* name, uint32_t serial);

  // Friends, categories and rejected users. Lists and records are replaced
  // by the reply's when the call succeeds (1) and left alone otherwise (0).
  uint32_t GetFriendList(std::vector<CZRCateFriendInfo>& categories, std::vector<CZRFriendInfo>& friends,
                         uint32_t first, uint32_t second);
  // Every friend when the flag is set; else the library's other selection.
  uint32_t GetFriendListByFlag(std::vector<CZRCateFriendInfo>& categories, std::vector<CZRFriendInfo>& friends,
                               uint32_t flag);
  uint32_t GetFriendInfo(const CZRFriendKey& friendKey, CZRFriendInfo& info);
  uint32_t RequestNewFriend(const char16_t* userId, const char16_t* message, uint32_t a, uint32_t b, uint32_t c,
                            uint32_t d);
  uint32_t ConfirmNewFriend(uint32_t requestId, uint32_t answer);
  uint32_t BlockFriend(const CZRFriendKey& friendKey, uint32_t trailing);
  uint32_t ChangeFriendMemoEx(const CZRFriendKey& friendKey, const char16_t* memo);
  uint32_t AddFriendToCategory(const CZRFriendKey& friendKey, uint32_t category, uint32_t trailing);
  uint32_t DeleteFriendFromCategory(const CZRFriendKey& friendKey, uint32_t category, uint32_t trailing);
  uint32_t MoveFriendCategory(const CZRFriendKey& friendKey, uint32_t firstCategory, uint32_t secondCategory,
                              uint32_t trailing);
  uint32_t AddCategory(uint32_t first, uint32_t second, const char16_t* name, uint32_t property, uint32_t allowType);
  uint32_t DeleteCategory(uint32_t category, uint32_t trailing);
  uint32_t ChangeCategoryName(uint32_t category, const char16_t* name, uint32_t trailing);
  uint32_t ChangeCategoryProperty(uint32_t category, uint32_t property, uint32_t trailing);
  uint32_t ChangeCategoryAllowType(uint32_t category, uint32_t allowType, uint32_t trailing);
  uint32_t GetRejectedUserList(std::vector<CZRRejectedUser>& users);
  uint32_t AppendRejectedUser(const CZRRejectedUser& user);
  uint32_t RemoveRejectedUser(const CZRRejectedUser& user);

  // Notes, notices, reports and restricted words.
  // The reply's notes whatever the call returned (none without a reply).
  std::vector<CZRNoteInfo>& GetNoteBox(std::vector<CZRNoteInfo>& notes, uint32_t box, uint32_t first);
  // The call's result; the notes are replaced only when it is not 0.
  uint32_t GetNoteBox2(uint32_t box, uint32_t first, std::vector<CZRNoteInfo2>& notes);
  // The two keys travel only when the first is not 0.
  uint32_t SendNoteMsg(uint32_t value2, uint32_t value3, uint32_t firstKey, uint32_t secondKey,
                       const char16_t* receivers, const char16_t* noteText, const char16_t* extraText1,
                       const char16_t* extraText2, uint32_t option);
  uint32_t SendNoteExMsg(uint32_t number, const char16_t* text);
  uint32_t ProcessNoteAction0(uint32_t note);
  uint32_t ProcessNoteAction1(uint32_t note);
  uint32_t ProcessNoteAction2(uint32_t note);
  uint32_t SendReportMsg(uint32_t flag1, uint32_t flag2, const char16_t* text, const char16_t* longText,
                         const char16_t* longestText, uint32_t value3, uint32_t value4);
  uint32_t CustomNotify(const CZRCustomNotifyData& notice);
  uint32_t CustomNotifyText(uint32_t number, const char16_t* text, uint32_t last);
  // The library's verdict on the text; 0 when the call failed or for null.
  uint32_t CheckRestrictedWords(const char16_t* text);
  // Replaces the caller's text (an array of `size` units) by the library's
  // cleaned text: 1, or 0 with the text untouched.
  uint32_t ReplaceRestrictedWords(char16_t* text, size_t size);

  // Guilds.
  // The reply's guilds whatever the call returned.
  CZRGuildListExInfo& GetMyGuildListEx(CZRGuildListExInfo& guilds);
  uint32_t MonitorGuildOnlineInfoEx(uint64_t guildKey, uint32_t option);
  uint32_t MonitorGuildOnlineInfoExForGuild(const CZRUserRef& guild, uint32_t value, uint32_t option);
  uint32_t SendGuildChatMessage(uint64_t guildKey, uint32_t messageByte, const CZRChatMessage& message);

  // Sessions, chat rooms and peers.
  // The session requests go out with the extra value 0.
  uint32_t RequestChatSession(const CZRShortUserKey& userKey);
  uint32_t RequestChatSessionEx(const CZRFriendKey& userKey);
  uint32_t RequestMultiChatSession(uint32_t first, uint32_t second, const std::vector<CZRShortUserKey>& keys);
  uint32_t RequestMultiChatSessionEx(uint32_t first, uint32_t second, const std::vector<CZRFriendKey>& keys);
  uint32_t RequestFileUploadSession(const CZRShortUserKey& userKey, const std::vector<CZRFilePath>& files);
  uint32_t RequestFileUploadSessionEx(const CZRFriendKey& userKey, const std::vector<CZRFilePath>& files);
  uint32_t RequestSessionToOther(uint32_t number1, uint32_t number2, const char16_t* text);
  uint32_t RequestSessionToOtherWithList(uint32_t number1, uint32_t number2, const char16_t* text,
                                         const std::vector<CZRFilePath>& files);
  uint32_t CreateChatRoomEx(uint32_t value1, uint32_t value2Low, uint32_t value2High, const char16_t* firstText,
                            const char16_t* longText, uint32_t value7, uint32_t value8, uint32_t value9,
                            const char16_t* secondText, const char16_t* address, uint16_t port, uint32_t last);
  uint32_t JoinToChatRoomEx(uint32_t value2Low, uint32_t value2High, uint32_t value3, const char16_t* secondText,
                            const char16_t* address, uint16_t port, uint32_t value9, uint32_t last);
  // The peer operations return the reply's first value.
  uint32_t P2PLogin(const char16_t* text);
  uint32_t P2PLogout();
  uint32_t P2PSendData(uint32_t serialKey, const CZRKeyPair& firstKey, const CZRKeyPair& secondKey,
                       const uint8_t* data, uint32_t length, uint32_t context);
  // The reply's second value goes through `reply2` when it is not null.
  uint32_t P2PMultiSendData(const CZRKeyPair& sender, const CZRKeyPair* targets, const uint8_t* data,
                            uint32_t length, uint32_t* reply2, uint32_t context);
  uint32_t P2PMultiSendDataCount(const CZRKeyPair& sender, const CZRKeyPair* targets, uint32_t targetCount,
                                 const uint8_t* data, uint32_t length, uint32_t* reply2, uint32_t context);

  // Virtual users.
  uint32_t GetMyVirtualUserList(std::vector<CZRVirtualUserInfo>& users, uint32_t selector);
  uint32_t RemoveMyVirtualUser(uint32_t first, uint32_t second);


  // Read from the cached own information; no request.
  uint64_t GetMyUserKey() const;
  // The cached nickname, cut to the caller's array of `capacity` units.
  char16_t* GetMyNameText(char16_t* name, size_t capacity) const;
  // The option's value, or 0 when the call failed.
  uint32_t GetConfigOption1();
  uint32_t GetConfigOption2();
  uint32_t GetConfigOption3();
  uint32_t GetConfigOption4();

  // Changes the items of the own information that are given: a first
  // number of 0, a null text and a second number of 0xFFFFFFFF stay out.
  uint32_t ChangeMyInfo(uint32_t firstNumber, const char16_t* firstText, const char16_t* secondText,
                        uint32_t secondNumber);
  uint32_t ChangeMyInfoFirstNumber(uint32_t number);
  uint32_t ChangeMyInfoFirstText(const char16_t* text);
  uint32_t ChangeMyInfoSecondText(const char16_t* text);
  uint32_t ChangeMyInfoSecondNumber(uint32_t number);
  // A value of 0 cannot be sent: it leaves its option out.
  uint32_t ChangeConfigOption1(uint32_t value);
  uint32_t ChangeConfigOption2(uint32_t value);
  uint32_t ChangeConfigOption3(uint32_t value);
  uint32_t ChangeConfigOption4(uint32_t value);

  // Asks the library for the own information and caches it when the call
  // succeeds; the caller gets a copy of the cache either way.
  CZRRealUserInfo& GetMyInfo(CZRRealUserInfo& info);
  // The first cached guild whose last value and guild key halves match; 0 when none does.
  uint32_t FindGuildOnlineInfo(uint32_t value, uint32_t keyHigh, uint32_t keyLow, CZRGuildOnlineInfoEx& info);
  uint32_t FindGuildOnlineInfoByGuildKey(uint32_t keyLow, uint32_t keyHigh, CZRGuildOnlineInfoEx& info);
  // Overwrites the first cached guild with the same guild key, or appends.
  void StoreGuildOnlineInfo(const CZRGuildOnlineInfoEx& info);
  void ClearGuildOnlineInfo();
  // Forgets the own information and the guilds.
  void ResetUserInfo();

 private:
  CZRClient() = default;
  // The first cached guild the predicate accepts, or null; called under the lock.
  template <class Match>
  const CZRGuildOnlineInfoEx* FindGuild(Match match) const;

  // Guards the two caches only; never held across a library call.
  mutable std::mutex m_lock;
  CZRRealUserInfo m_myInfo;
  std::vector<CZRGuildOnlineInfoEx> m_guildOnline;
  char16_t* FetchPassport(uint32_t selector, char16_t* passport, size_t capacity);
};
