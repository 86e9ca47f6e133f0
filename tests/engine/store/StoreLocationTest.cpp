// What stands at the store's path when it is not a store file of ours: nothing there is ever
// renamed or replaced, one error line says why, and the run keeps progress in memory.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct OddPath {
    const char* name;
    const char* says;
    // Makes the thing at path; false when this test run cannot (the test is skipped).
    std::function<bool(const fs::path&)> make;
};

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class StoreAtOddPath : public ::testing::TestWithParam<OddPath> {
  protected:
    testing::TempFolder folder;
    fs::path file = folder / "progress.db";
};

TEST_P(StoreAtOddPath, IsLeftWhereItIsAndTheRunKeepsProgressInMemory) {
    if (!GetParam().make(file)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    const fs::file_type before = fs::symlink_status(file).type();
    const auto entriesBefore = Entries(folder.Path());

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    ASSERT_NE(prefs, nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0].text;
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
    EXPECT_NE(line.find("left as it is"), std::string::npos) << line;

    prefs->SetInt("Tutorial", 1);
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    EXPECT_EQ(Entries(folder.Path()), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoreAtOddPath,
    ::testing::Values(OddPath{"Folder", "is a folder",
                              [](const fs::path& p) {
                                  fs::create_directory(p);
                                  std::ofstream(p / "inside") << "kept";
                                  return true;
                              }},
                      OddPath{"NamedPipe", "is a named pipe",
                              [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; }},
                      OddPath{"Socket", "is a socket",
                              [](const fs::path& p) {
                                  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                                  sockaddr_un address{};
                                  address.sun_family = AF_UNIX;
                                  if (p.string().size() >= sizeof address.sun_path) return false;
                                  p.string().copy(address.sun_path, sizeof address.sun_path - 1);
                                  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address),
                                                          sizeof address) == 0;
                                  close(fd);
                                  return bound;
                              }},
                      // The null device's own numbers; only root may make a device node.
                      OddPath{"CharacterDevice", "is a character device",
                              [](const fs::path& p) {
                                  return geteuid() == 0 &&
                                         mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                              }},
                      OddPath{"LinkToADevice", "is a character device",
                              [](const fs::path& p) {
                                  fs::create_symlink("/dev/null", p);
                                  return true;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorePermission, AStoreThisUserMayNotReadIsLeftInPlaceAndSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    testing::TempFolder folder;
    const fs::path file = folder / "progress.db";
    { OpenPreferenceStore(file)->SetInt("Tutorial", 1); }
    fs::permissions(file, fs::perms::none);

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("permission denied"), std::string::npos)
        << capture.Lines()[0].text;
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"progress.db"});
    prefs->SetInt("Tutorial", 5);  // held in memory for this run

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("Tutorial"), 1);
}

}  // namespace
}  // namespace engine
