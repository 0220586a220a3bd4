#include "messenger/util/ZRPaths.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "messenger/caller/ZRCall.h"
#include "messenger/requests/ZRInfoRequests.h"
#include "messenger/util/ZRClientUtil.h"

namespace {

char16_t* FetchPath(uint32_t kind, char16_t* path) {
  CZRGetPathFunc request(kind);
  const uint32_t result = SendZRRequest(request);
  return ReplyTextOrNull(result, request.m_path, path, kZRPathCapacity);
}

// Appends the pieces in turn behind what the array holds; refuses the
// whole result when one does not fit.
char16_t* AppendPieces(char16_t* path, std::initializer_list<const char16_t*> pieces) {
  size_t length = std::char_traits<char16_t>::length(path);
  for (const char16_t* piece : pieces) {
    if (AppendText(path, kZRPathCapacity, piece, &length) == 0) {
      path[0] = u'\0';
      return nullptr;
    }
  }
  return path;
}

// The address comes from the server: a back slash also ends a folder, so
// the name cannot lead out of the folder.
const char16_t* FileNameOf(const char16_t* address) {
  const char16_t* name = address;
  for (const char16_t* c = address; *c != u'\0'; ++c) {
    if (*c == u'/' || *c == u'\\') name = c + 1;
  }
  return name;
}

char16_t* FolderFile(char16_t* path, const char16_t* folder, const char16_t* address) {
  if (address == nullptr) return nullptr;
  const std::u16string_view name = FileNameOf(address);
  if (name == u"." || name == u"..") {
    path[0] = u'\0';
    return nullptr;
  }
  FetchPath(2, path);
  return AppendPieces(path, {folder, u"\\", name.data()});
}

}  // namespace

char16_t* GetPath0(char16_t* path) { return FetchPath(0, path); }

char16_t* GetPath2(char16_t* path) { return FetchPath(2, path); }

char16_t* GetBannerDirectory(char16_t* path) {
  FetchPath(2, path);
  return AppendPieces(path, {u"\\Banner"});
}

char16_t* GetBannerFilePath(char16_t* path, const char16_t* address) {
  return FolderFile(path, u"\\Banner", address);
}

char16_t* GetGameButtonDirectory(char16_t* path) {
  FetchPath(2, path);
  return AppendPieces(path, {u"\\GameButton"});
}

char16_t* GetGameButtonFilePath(char16_t* path, const char16_t* address) {
  return FolderFile(path, u"\\GameButton", address);
}
