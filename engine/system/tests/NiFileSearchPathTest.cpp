/*
 * Checks which candidate paths the search offers, in what order, and how it treats unusable input.
 * A file path and a reference path go in, and the candidates are then drawn one by one until the
 * search reports that none is left.
 */
#include "engine/system/NiFileSearchPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Draws until the search ends, which also uses it up. uiSize is the size the search is told and
// must not exceed the 260 bytes of the local buffer.
std::vector<std::string> Candidates(NiFileSearchPath& kPath, uint32_t uiSize = 260) {
  std::vector<std::string> kResult;
  char acPath[260];
  while (kPath.GetNextSearchPath(acPath, uiSize)) kResult.push_back(acPath);
  return kResult;
}

TEST(NiFileSearchPath, CandidatesInOrder) {
  NiFileSearchPath kPath;
  kPath.SetFilePath("c:/art/textures/stone.dds");
  kPath.SetReferencePath("d:\\game\\scenes\\room.nif");
  // The scene's file name is cut off; the folder keeps its last separator.
  EXPECT_STREQ(kPath.GetReferencePath(), "d:\\game\\scenes\\");
  // First the path itself with backslashes, then the bare name, then both below the reference
  // folder, where the drive "c:" is dropped.
  std::vector<std::string> kExpected = {"c:\\art\\textures\\stone.dds", "stone.dds",
                                        "d:\\game\\scenes\\art\\textures\\stone.dds", "d:\\game\\scenes\\stone.dds"};
  EXPECT_EQ(Candidates(kPath), kExpected);
  // Exhausted until reset.
  EXPECT_TRUE(Candidates(kPath).empty());
  kPath.Reset();
  EXPECT_EQ(Candidates(kPath), kExpected);
}

TEST(NiFileSearchPath, EmptyReferenceFolderAndDefaultFolder) {
  NiFileSearchPath kPath;
  kPath.SetFilePath("textures\\stone.dds");
  NiFileSearchPath::SetDefaultPath("e:\\shared");
  // With no reference folder the third and fourth candidates repeat the first two. The default
  // folder adds a fifth, joined with a separator it was not given.
  std::vector<std::string> kExpected = {"textures\\stone.dds", "stone.dds", "textures\\stone.dds", "stone.dds",
                                        "e:\\shared\\stone.dds"};
  EXPECT_EQ(Candidates(kPath), kExpected);
  // The default folder is shared by all searches, so leaving it set would add a candidate in later
  // tests.
  NiFileSearchPath::SetDefaultPath("");
}

TEST(NiFileSearchPath, CandidatesThatDoNotFitArePassedOver) {
  NiFileSearchPath kPath;
  kPath.SetFilePath("textures\\stone.dds");
  kPath.SetReferencePath("d:\\a\\very\\long\\folder\\room.nif");
  // The two candidates below the reference folder are longer than 19.
  std::vector<std::string> kExpected = {"textures\\stone.dds", "stone.dds"};
  // "textures\stone.dds" is 18 characters and needs 19 bytes, so it still fits in 20.
  EXPECT_EQ(Candidates(kPath, 20), kExpected);
}

TEST(NiFileSearchPath, NullAndOverlongPaths) {
  NiFileSearchPath kPath;
  kPath.SetFilePath(nullptr);
  EXPECT_STREQ(kPath.GetFilePath(), "");
  std::string kLong(400, 'a');
  kPath.SetFilePath(kLong.c_str());
  // 259 characters and the terminator fill 260 bytes.
  EXPECT_EQ(std::string(kPath.GetFilePath()), kLong.substr(0, 259));
  kPath.SetReferencePath(nullptr);
  EXPECT_STREQ(kPath.GetReferencePath(), "");
}

}  // namespace
