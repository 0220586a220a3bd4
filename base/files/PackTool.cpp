/*
 * Turns one command line into one call sequence on QdDataPackManager and an exit code. Run sets
 * the two global pack switches first, because opening and building packs depend on them, then
 * picks the command by its name and argument count. Commands that need a pack's index go through
 * Open, which leaves the pack in the manager's table for later calls. Failures end in Fail or
 * Usage, both giving kFailure. Build and Upgrade also lend the manager a progress callback and
 * take it back before returning.
 */
#include "base/files/PackTool.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>

#include "base/files/CPackInfo.h"
#include "base/files/DataPackSwitches.h"
#include "base/files/IFStream.h"
#include "base/files/PackHeader.h"
#include "base/files/ToLowerInPlace.h"
#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"
#include "platform/win32/Paths.h"

namespace Kt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: vaelorn-pack [--xor] <command> <arguments>\n"
    "  build <folder> <pack>          pack the folder's whole tree into one merged pack,\n"
    "                                 with the options of .\\DataPackConfig.ini here\n"
    "  list <pack>                    list the folders and files of a pack\n"
    "  extract <pack> <file> <out>    write the content of one file of a pack\n"
    "  upgrade <pack>                 turn an older-form pack into the newer form\n"
    "  version <pack>                 print the pack version\n"
    "  set-version <pack> <number>    write the pack version\n"
    "  check-version <pack> <number>  exit 0 when the pack has that version, 1 when not\n"
    "  compare <first> <second>       list files only in the first (-), only in the\n"
    "                                 second (+) and changed (*); exit 1 when any\n"
    "  --xor                          packs carry 64-bit checksums, as older packs do,\n"
    "                                 instead of SHA-256 digests\n";

// Arguments are taken as UTF-8; the manager's calls want wide strings.
std::wstring Wide(const std::string& text) { return UTF8ToUNI(text); }

// The folder as an absolute path without a trailing separator.
fs::path FolderPath(const std::string& folder) {
  fs::path path = fs::absolute(folder).lexically_normal();
  // A normalized path that ends in a separator has an empty filename, so "/data/tree/" becomes
  // "/data/tree". Without this step Build's parent_path() would give the folder itself instead of
  // the one containing it.
  if (path.filename().empty()) path = path.parent_path();
  return path;
}

// Takes digits only, because strtoull would also accept leading blanks and a sign, and would turn
// "-1" into the largest value.
bool ParseVersion(const std::string& text, uint64_t& version) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoull sets errno on overflow but does not clear it on success. 18446744073709551616, one
  // above the largest value, is refused here.
  errno = 0;
  version = std::strtoull(text.c_str(), nullptr, 10);
  return errno == 0;
}

const char* StageName(QdDataPackManager::EProgress stage) {
  switch (stage) {
    case QdDataPackManager::EProgress::Scan:
      return "scanning";
    case QdDataPackManager::EProgress::Write:
      return "packing";
    case QdDataPackManager::EProgress::Digest:
      return "digesting";
  }
  return "";
}

// Every entry of a map as "folder key + file key", sorted.
std::map<std::wstring, const PackFileInfo*> Entries(const PackFolderMap& map) {
  std::map<std::wstring, const PackFileInfo*> entries;
  for (const auto& [folderKey, folder] : map) {
    // The pointers refer to records owned by the map passed in, so it must outlive the result.
    for (const auto& [fileKey, info] : folder->files) entries.emplace(folderKey + fileKey, &info);
  }
  return entries;
}

// Two names in one folder of the tree that differ only in case, as
// "folder: name and NAME"; empty when there are none.
std::string CaseClash(const std::string& root) {
  // Keyed by parent folder and lower-case name, so "a\X.txt" and "b\x.txt" do not clash but two
  // spellings in one folder do. The value keeps the first spelling for the message.
  std::map<std::pair<fs::path, std::wstring>, fs::path> seen;
  std::error_code error;
  // A listing error ends the loop and yields an empty result, and Build then falls back to its
  // general message.
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::wstring key = Wide(it->path().filename().string());
    ToLowerInPlace(key);
    const auto [found, added] = seen.emplace(std::make_pair(it->path().parent_path(), key), it->path().filename());
    if (!added) {
      return it->path().parent_path().string() + ": " + found->second.string() + " and " +
             it->path().filename().string();
    }
  }
  return {};
}

// Returns to the working folder the builder leaves.
class WorkingFolder {
 public:
  WorkingFolder() : m_path(fs::current_path()) {}
  ~WorkingFolder() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw; if the folder
    // is gone, the process stays where it is.
    fs::current_path(m_path, ignored);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path m_path;
};

}  // namespace

// Both streams are held by reference and must outlive the tool.
PackTool::PackTool(std::ostream& out, std::ostream& err, bool showProgress)
    : m_out(out), m_err(err), m_showProgress(showProgress) {}

// For {"--xor", "list", "a.pack"} the index moves to 1, the command is "list" and one argument
// remains. "--xor" counts only in first place, and a known command with the wrong number of
// arguments ends in Usage. Both switches are assigned on every run, so nothing carries over from
// an earlier one.
int PackTool::Run(const std::vector<std::string>& args) {
  size_t at = 0;
  const bool xorDigests = !args.empty() && args[0] == "--xor";
  if (xorDigests) ++at;
  g_bDataPackSHA256 = !xorDigests;
  g_bDataPackNewHeader = true;
  if (at >= args.size()) return Usage();
  const std::string& command = args[at];
  const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
  const size_t count = rest.size();
  if (command == "build" && count == 2) return Build(rest[0], rest[1]);
  if (command == "list" && count == 1) return List(rest[0]);
  if (command == "extract" && count == 3) return Extract(rest[0], rest[1], rest[2]);
  if (command == "upgrade" && count == 1) return Upgrade(rest[0]);
  if (command == "version" && count == 1) return Version(rest[0]);
  if (command == "set-version" && count == 2) return SetVersion(rest[0], rest[1]);
  if (command == "check-version" && count == 2) return CheckVersion(rest[0], rest[1]);
  if (command == "compare" && count == 2) return Compare(rest[0], rest[1]);
  return Usage();
}

// Checks everything that can be checked cheaply before packing starts: the options, the folder,
// the count of files and the place of the pack. The count also serves as the total of the progress
// line.
int PackTool::Build(const std::string& folder, const std::string& pack) {
  CPackInfo info;
  // The file is looked up relative to the working folder, so this must happen before PackFolder
  // moves it. Its absence is only reported.
  if (!win32::ResolveExistingPath(L".\\DataPackConfig.ini")) {
    m_err << "no DataPackConfig.ini in the working folder: packing with the default options\n";
  }
  if (!info.ReadConfig()) return Fail("DataPackConfig.ini names an entry twice in one list");
  PackFolder check;
  if (info.CheckFolder(Wide(folder), check) != 0) return Fail("DataPackConfig.ini leaves " + folder + " out");
  // PackFolder takes no options argument, so they are handed to the manager beforehand.
  QdDataPackManager::SetPackInfo(info);

  PackFolderMap counted;
  uint32_t total = 0;
  const uint32_t scanAll =
      QdDataPackManager::kScanFolders | QdDataPackManager::kScanFiles | QdDataPackManager::kScanSubFolders;
  if (!QdDataPackManager::CountFolderFiles(Wide(folder), counted, total, scanAll, L"")) {
    // A name clash is looked for only after counting has failed, to give a more exact reason.
    const std::string clash = CaseClash(folder);
    if (!clash.empty()) return Fail("names that differ only in case cannot both be packed: " + clash);
    return Fail("cannot list " + folder);
  }
  if (total == 0) return Fail("nothing to pack in " + folder);
  if (!win32::ResolvePathForCreate(Wide(pack))) return Fail("cannot create " + pack + ": no such folder");

  // The builder writes its pack beside the folder, as "..\" + name from
  // inside it; any other place is reached from there.
  const fs::path folderPath = FolderPath(folder);
  // Must be computed while the working folder is still the caller's, since a relative pack path is
  // resolved against it.
  const fs::path packPath = fs::absolute(pack).lexically_normal();
  // For the folder /data/tree, the pack /data/a.pack gives "a.pack" and /out/a.pack gives
  // "../out/a.pack". With the builder's "..\" in front, both lead from /data/tree to the right
  // place.
  const std::string fromFolder = packPath.lexically_relative(folderPath.parent_path()).string();
  QdDataPackManager::SetProgress(
      [this, total](QdDataPackManager::EProgress stage, const std::wstring&) { ShowProgress(stage, total); });
  bool built = false;
  {
    // The block ends right after the build, so the caller's working folder is back before anything
    // else runs.
    const WorkingFolder working;
    built = QdDataPackManager::PackFolder(Wide(folder), Wide(fromFolder));
  }
  // The callback holds a pointer to this tool and must not stay in the manager after it.
  QdDataPackManager::SetProgress(nullptr);
  EndProgress();
  if (!built) {
    return Fail("cannot build " + pack + ": a file could not be read or changed while packing, or the pack " +
                "would reach 2 GiB; any pack there before is unchanged");
  }
  // EndProgress leaves m_done alone, so this is the count of the last stage reported.
  m_out << "packed " << m_done << " files into " << pack << "\n";
  return kSuccess;
}

int PackTool::List(const std::string& pack) {
  // The shared pointer keeps the pack alive while its folders are walked.
  const std::shared_ptr<DataPack> opened = Open(pack);
  if (!opened) return kFailure;
  uint64_t version = 0;
  QdDataPackManager::ReadPackVersion(Wide(pack), version);
  m_out << "pack version " << version << ", " << opened->Folders().size() << " folders\n";
  for (const auto& [folderKey, folder] : opened->Folders()) {
    m_out << MB(folderKey) << (folder->merge != 0 ? " (merged)" : "") << "\n";
    for (const auto& [fileKey, info] : folder->files) {
      m_out << "  " << MB(fileKey) << "  " << info.contentSize << " bytes, stored " << info.storedSize
            << (info.compressed != 0 ? ", compressed" : "") << (info.encoded != 0 ? ", enciphered" : "") << "\n";
    }
  }
  return kSuccess;
}

int PackTool::Extract(const std::string& pack, const std::string& file, const std::string& target) {
  // Opened first because IsInPack answers false both for an unreadable pack and for a file that is
  // not there. Once both checks have passed, a failing LoadFile points to the entry's data.
  if (!Open(pack)) return kFailure;
  std::vector<uint8_t> content;
  if (!QdDataPackManager::IsInPack(Wide(pack), Wide(file))) return Fail(file + " is not in " + pack);
  if (!QdDataPackManager::LoadFile(Wide(pack), Wide(file), content, true)) {
    return Fail(file + " in " + pack + " is damaged: cut short, failing its check or not inflating to its size");
  }
  // Reached only with the whole content in memory, so a damaged entry leaves an existing target as
  // it was.
  if (!WriteWholeFile(Wide(target), content, false)) return Fail("cannot write " + target);
  m_out << "extracted " << content.size() << " bytes to " << target << "\n";
  return kSuccess;
}

int PackTool::Upgrade(const std::string& pack) {
  PackHeader header;
  {
    // The block closes the file before UpgradePack has to replace it.
    IFStream file(Wide(pack));
    if (!file.IsOpen() || header.Read(file) == 0) return Fail("cannot read the header of " + pack);
  }
  if (header.newForm != 0) {
    m_out << pack << " is of the newer form already: nothing to do\n";
    return kSuccess;
  }
  QdDataPackManager::SetProgress(
      [this](QdDataPackManager::EProgress stage, const std::wstring&) { ShowProgress(stage, 0); });
  const bool upgraded = QdDataPackManager::UpgradePack(Wide(pack));
  QdDataPackManager::SetProgress(nullptr);
  EndProgress();
  if (!upgraded) return Fail("cannot upgrade " + pack + ": its index is damaged or it cannot be replaced");
  m_out << "upgraded " << pack << " to the newer form with SHA-256 digests\n";
  return kSuccess;
}

int PackTool::Version(const std::string& pack) {
  uint64_t version = 0;
  if (!QdDataPackManager::ReadPackVersion(Wide(pack), version)) return Fail("cannot read the header of " + pack);
  m_out << version << "\n";
  return kSuccess;
}

int PackTool::SetVersion(const std::string& pack, const std::string& version) {
  uint64_t value = 0;
  // Parsed before the pack is touched, so a malformed number changes nothing.
  if (!ParseVersion(version, value)) return Fail("not a version number: " + version);
  if (!QdDataPackManager::WritePackVersion(Wide(pack), value)) return Fail("cannot write the version of " + pack);
  m_out << pack << " has version " << value << "\n";
  return kSuccess;
}

// A malformed number or an unreadable pack gives kFailure, so a script can tell them from a real
// difference. Versions are compared as numbers: "007" matches version 7.
int PackTool::CheckVersion(const std::string& pack, const std::string& version) {
  uint64_t wanted = 0;
  uint64_t actual = 0;
  if (!ParseVersion(version, wanted)) return Fail("not a version number: " + version);
  if (!QdDataPackManager::ReadPackVersion(Wide(pack), actual)) return Fail("cannot read the header of " + pack);
  if (actual != wanted) {
    m_out << pack << " has version " << actual << ", not " << wanted << "\n";
    return kDifferent;
  }
  m_out << pack << " has version " << actual << "\n";
  return kSuccess;
}

int PackTool::Compare(const std::string& first, const std::string& second) {
  const std::shared_ptr<DataPack> a = Open(first);
  // The second pack is not opened when the first fails, which keeps it to one message.
  const std::shared_ptr<DataPack> b = a ? Open(second) : nullptr;
  if (!a || !b) return kFailure;
  PackFolderMap onlyFirst;
  PackFolderMap onlySecond;
  PackFolderMap changed;
  // The same flag serves both directions: with the packs swapped, "only in second" means only in
  // the first pack.
  QdDataPackManager::DiffFolderMaps(b->Folders(), a->Folders(), onlyFirst, QdDataPackManager::kDiffOnlyInSecond);
  QdDataPackManager::DiffFolderMaps(a->Folders(), b->Folders(), onlySecond, QdDataPackManager::kDiffOnlyInSecond);
  // With an empty first map the comparison would take all of the second.
  if (!a->Folders().empty()) {
    QdDataPackManager::DiffFolderMaps(a->Folders(), b->Folders(), changed, QdDataPackManager::kDiffChanged);
  }
  size_t differences = 0;
  // Differences come out in three groups, removed, added and changed, each sorted by path.
  for (const auto& [mark, map] : {std::pair{"- ", &onlyFirst}, {"+ ", &onlySecond}, {"* ", &changed}}) {
    for (const auto& [path, info] : Entries(*map)) {
      m_out << mark << MB(path) << "\n";
      ++differences;
    }
  }
  if (differences == 0) {
    m_out << "the packs hold the same files\n";
    return kSuccess;
  }
  m_out << differences << " differences\n";
  return kDifferent;
}

int PackTool::Usage() {
  m_err << kUsage;
  return kFailure;
}

// Returns the exit code so that a command can report and leave in one statement.
int PackTool::Fail(const std::string& message) {
  m_err << "vaelorn-pack: " << message << "\n";
  return kFailure;
}

std::shared_ptr<DataPack> PackTool::Open(const std::string& pack) {
  std::shared_ptr<DataPack> opened = QdDataPackManager::OpenPack(Wide(pack), false);
  // A null check is not enough: the manager keeps a pack whose opening failed and hands it out on
  // the next call, so a pack without a data area is refused too.
  if (!opened || opened->DataStart() == 0) {
    Fail("cannot read " + pack + ": missing, damaged, or with records of the other digest width (see --xor)");
    return nullptr;
  }
  return opened;
}

// Called once per file. The count restarts when the stage changes or after EndProgress; m_counting
// is needed because m_stage alone cannot tell a new run that begins with the stage of the last
// one.
void PackTool::ShowProgress(QdDataPackManager::EProgress stage, uint32_t total) {
  if (!m_counting || stage != m_stage) {
    EndProgress();
    m_stage = stage;
    m_done = 0;
    m_counting = true;
  }
  // Counted even when nothing is shown, since Build prints m_done at the end.
  ++m_done;
  if (!m_showProgress) return;
  // Keeps a long run below 400 updates: 1000 files give a step of 5, 399 a step of 1. A total of 0
  // also gives 1, which avoids a division by zero below.
  const uint32_t step = total > 200 ? total / 200 : 1;
  // The last file is shown even off the step: of 1001 files, both 1000 and 1001 are printed.
  if (m_done % step != 0 && m_done != total) return;
  // The carriage return overwrites the previous count, which is never longer within a stage.
  m_err << "\r" << StageName(stage) << " " << m_done;
  if (total != 0) m_err << "/" << total;
  m_err << std::flush;
  m_progressShown = true;
}

// Harmless to call twice: the line break is written only when a progress line stands open.
void PackTool::EndProgress() {
  if (m_progressShown) m_err << "\n";
  m_progressShown = false;
  m_counting = false;
}

}  // namespace Kt
