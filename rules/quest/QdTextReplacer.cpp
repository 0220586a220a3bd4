/*
 * Rewrites a text by scanning for braces from left to right, cutting each placeholder at '/' and
 * expanding every piece on its own. ReplaceOne splits a piece at '=' and picks the source by kind:
 * TEXT goes to the virtual GetText, tag kinds are put back in braces, and the rest lead to a
 * definition-string number that is then looked up. The base class ignores errors and leaves
 * text-table texts empty; derived classes can override both methods.
 */
#include "rules/quest/QdTextReplacer.h"

#include <algorithm>
#include <list>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/SplitByString.h"
#include "rules/skills/TextFunctions.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TableNames.h"

namespace QdQuestInfoUtil {
namespace {

// The non-empty pieces between the separators.
std::vector<std::wstring> Pieces(const std::wstring& text, const wchar_t* separator) {
  std::list<std::wstring> pieces;
  SplitByString(text, separator, pieces);
  return std::vector<std::wstring>(pieces.begin(), pieces.end());
}

void RemoveAll(std::wstring& text, wchar_t c) { text.erase(std::remove(text.begin(), text.end(), c), text.end()); }

// The definition-string number of the name of the definition a kind and
// number name; false when there is none.
bool ReplacerNameNo(const std::wstring& kind, int32_t number, int32_t& nameNo) {
  // The caller passes nameNo as 0: a MISSION search without a match leaves it untouched, and the
  // final test then answers false.
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  const tagTBL_KEY<int> key(number);
  if (kind == L"ITEM") {
    const auto found = tables.Table<11>().find(key);
    if (found == tables.Table<11>().end()) return false;
    nameNo = found->second.m0[1];
  } else if (kind == L"MON") {
    const auto found = tables.Table<20>().find(key);
    if (found == tables.Table<20>().end()) return false;
    nameNo = found->second.nameNo;
  } else if (kind == L"MAP") {
    const auto found = tables.Table<16>().find(key);
    if (found == tables.Table<16>().end()) return false;
    nameNo = found->second.f2[2];
  } else if (kind == L"MISSION") {
    // Keyed otherwise: the last row carrying the mission number names it.
    for (const auto& [rowKey, row] : tables.Table<57>()) {
      if (row.m96[0] == number) nameNo = row.m96[1];
    }
  }
  return nameNo != 0;
}

bool ReplacerDefString(int32_t number, std::wstring& out) {
  const std::wstring* text = nullptr;
  if (!GetDefString(number, text)) return false;
  out = *text;
  return true;
}

}  // namespace

void QdTextReplacer::OnError(const std::wstring&, const std::wstring&) {}

void QdTextReplacer::GetText(int32_t, std::wstring&) {}

void QdTextReplacer::Replace() {
  std::wstring text = m_kText;
  size_t open = text.find(L'{');
  while (open != std::wstring::npos) {
    const size_t close = text.find(L'}', open);
    if (close == std::wstring::npos) {
      OnError(text, L"is not terminated '}'");
      break;
    }
    std::wstring result;
    for (const std::wstring& piece : Pieces(text.substr(open + 1, close - open - 1), L"/")) {
      std::wstring expanded;
      // The answer can be ignored because a failed piece puts its message into expanded, which
      // joins the result like any other text.
      ReplaceOne(piece, expanded);
      result += expanded;
    }
    text.replace(open, close - open + 1, result);
    // The search resumes behind the inserted text, so braces in it are not expanded again: "{C=5}"
    // becomes "{C=5/}" and scanning goes on six characters after the opening brace.
    open = text.find(L'{', open + result.size());
  }
  m_kText = text;
}

bool QdTextReplacer::ReplaceOne(const std::wstring& piece, std::wstring& out) {
  out.clear();
  if (piece.empty()) return false;
  const auto fail = [&](const std::wstring& message) {
    out = message;
    OnError(piece, message);
    return false;
  };
  const std::vector<std::wstring> parts = Pieces(piece, L"=");
  // The split drops empty parts, so "ITEM=" gives one part and "ITEM=1=2" gives three; both end
  // here.
  if (parts.size() != 2) return fail(L"wrong Replacer Argument Count [" + piece + L"]");
  const std::wstring& kind = parts[0];
  const int32_t number = AtoiWString(parts[1]);
  if (kind == L"TEXT") {
    GetText(number, out);
    return true;
  }
  if (kind == L"C" || kind == L"O" || kind == L"T") {
    out = L"{" + piece + L"/}";
    return true;
  }
  int32_t stringNo = 0;
  std::wstring text;
  if (kind == L"ITEM" || kind == L"MON" || kind == L"MAP" || kind == L"MISSION") {
    // A failed lookup leaves stringNo at 0, which the check after this chain turns into the error
    // text.
    ReplacerNameNo(kind, number, stringNo);
  } else if (kind == L"NPC" || kind == L"DEFSTR") {
    // For these kinds the number is itself the definition-string number, so it only has to exist.
    if (ReplacerDefString(number, text)) stringNo = number;
  } else {
    return fail(L"wrong Replacer Type[" + kind + L"]");
  }
  if (stringNo == 0) return fail(L"Can't Find Def[" + piece + L"]");
  if (!ReplacerDefString(stringNo, text)) return fail(L"Can't Find DefStr[" + piece + L"]");
  if (kind == L"NPC") {
    RemoveAll(text, L'\n');
    RemoveAll(text, L'\r');
  }
  out = text;
  return true;
}

}  // namespace QdQuestInfoUtil
