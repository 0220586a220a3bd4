#pragma once
// The player rankings, fetched from the operator's web service one list at a
// time and kept by (realm, type, class) until the next 06:00 on the game
// clock; "./RANK.DAT" carries them across a restart within that period. The
// ranking window's script functions are the only callers (main thread).
//
// The download is synchronous, as the window expects its rows at once; the
// Internet backend bounds it by its connect and total timeouts and its body
// cap, and the answer is refused above kMaxBodyBytes or kMaxTotalCount.
// One for the program: Kt::TSingleton<QdRankingMgr>. The lists are saved at
// shut-down (InstallRanking), not by the destructor, when the game clock may
// be gone.
#include <cstdint>
#include <map>
#include <string>

#include "base/util/HResult.h"
#include "client/features/ranking/SRankingItem.h"
#include "client/features/ranking/SRankingKey.h"

class TiXmlElement;

namespace XUI {
class CXUI_Wnd;
}

class QdRankingMgr {
 public:
  using CONT_RANKING = std::map<SRankingKey, CONT_RANKING_ITEM>;

  // The service answered with nothing usable.
  static constexpr Kt::HRESULT E_ABORT = static_cast<Kt::HRESULT>(0x80004004);

  static constexpr size_t kMaxBodyBytes = 1 << 20;
  static constexpr int64_t kMaxTotalCount = 10000;
  static constexpr size_t kMinCachedEntryBytes = 38;
  static constexpr int64_t kDayTicks = 864000000000LL;
  static constexpr size_t kRowsPerPage = 18;

  QdRankingMgr() = default;
  QdRankingMgr(const QdRankingMgr&) = delete;
  QdRankingMgr& operator=(const QdRankingMgr&) = delete;
  virtual ~QdRankingMgr() = default;

  // The address format from the configuration; one that is not accepted
  // turns the ranking off (every request fails) and is logged.
  void SetAddressFormat(const std::wstring& kFormat);
  const std::wstring& GetAddressFormat() const { return m_kAddressFormat; }
  // Where the cache lives ("./RANK.DAT").
  void SetCachePath(const std::wstring& kPath) { m_kCachePath = kPath; }

  bool LoadRanking();
  // Saves the lists; on success forgets them and is no longer initialised.
  void ClearRanking();
  bool HasRefreshTime() const { return m_i64RefreshTime > 0; }
  // The key's list, downloaded when missing; null with the code of a failed
  // download.
  const CONT_RANKING_ITEM* GetRankingList(const SRankingKey& kKey, int64_t i64Now, Kt::HRESULT& hrResult);
  // The key's list when it was fetched already.
  const CONT_RANKING_ITEM* FindRankingList(const SRankingKey& kKey) const;
  Kt::HRESULT RequestRanking(const SRankingKey& kKey, CONT_RANKING_ITEM& kList) const;
  void SetRefreshTime(int64_t i64Time);
  bool ReadCacheFile();
  bool WriteCacheFile();
  void SetRankingType(int32_t iType) { m_iRankingType = iType; }
  int32_t GetRankingType() const { return m_iRankingType; }
  int64_t GetRefreshTime() const { return m_i64RefreshTime; }
  int64_t GetSaveTime() const { return m_i64SaveTime; }
  const CONT_RANKING& GetRankings() const { return m_kRankingCont; }

  // The window's side.
  bool ShowRanking(SRankingKey kKey);
  bool UpdateRankingForm(XUI::CXUI_Wnd* pkWnd, SRankingKey kKey);
  bool CheckClassFilter(SRankingKey& kKey) const;
  bool RefreshRanking(int32_t iPage);
  Kt::HRESULT FindRankByGuid(const Kt::GUID& kCharacterID);
  Kt::HRESULT FindRankByName(const std::wstring& kName);
  void UpDateClassType(XUI::CXUI_Wnd* pkWnd, int32_t iType) const;

 private:
  // Appends the entries of the document; the count it announces.
  static int64_t ReadRankingDocument(const TiXmlElement* pkFirst, CONT_RANKING_ITEM& kList);
  static SRankingItem ReadRankingItem(const TiXmlElement* pkItems);
  static Kt::HRESULT ParseRankingBody(std::string kBody, CONT_RANKING_ITEM& kList);
  // Finds the entry, shows its page and gives its 1-based position; 0 when
  // absent, -1 without window, key or list.
  template <class Match>
  int64_t ShowEntryPage(const Match& kMatch, XUI::CXUI_Wnd*& pkWnd);

  int32_t m_iRankingType = 0;
  CONT_RANKING m_kRankingCont;
  int64_t m_i64SaveTime = 0;
  int64_t m_i64RefreshTime = 0;
  std::wstring m_kAddressFormat;
  std::wstring m_kCachePath = L"./RANK.DAT";
};
