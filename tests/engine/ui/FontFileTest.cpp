/*
 * Checks which files the font loader accepts and what it logs for those it refuses. The default
 * font's bytes are copied into a private assets folder, whole or with one part damaged, and each
 * copy is requested by its path relative to that folder. Beside the damaged copies stand paths
 * that are no ordinary file, exceed the size limit, do not exist or lead out of the folder. A
 * refusal must give a null font and one exact message, however often the path is requested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/ui/Font.h"
#include "tests/support/PrivateFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads with a plain stream, not through the asset root, which the fixture has moved. A file that
// cannot be opened gives an empty vector, which the test's size check catches.
std::vector<unsigned char> DefaultFontBytes() {
  std::ifstream in(ui::Font::DefaultPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the highest byte first, the order TrueType uses. The four bytes must already exist, as
// nothing is grown here.
void Put32(std::vector<unsigned char>& bytes, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Where a table of the directory is said to start and how long it is.
size_t RecordOf(const std::vector<unsigned char>& bytes, const std::string& tag) {
  // The directory has a 12-byte header, with the table count in bytes 4 and 5, followed by 16-byte
  // records. Within a record the tag is at 0, the table's offset at 8 and its length at 12, which
  // is why callers add 8 or 12 to the result.
  const size_t tables = size_t(bytes[4]) << 8 | bytes[5];
  for (size_t i = 0; i < tables; ++i)
    if (std::string(bytes.begin() + 12 + 16 * i, bytes.begin() + 16 + 16 * i) == tag) return 12 + 16 * i;
  throw std::runtime_error("no table " + tag);
}

class FontFile : public ::testing::Test {
 protected:
  FontFile() {
    fs::create_directories(assets() / "fonts");
    data::Assets::SetRoot(assets());
  }
  // The asset root is shared by the whole process, so it is put back for the tests that run after
  // this one.
  ~FontFile() override { data::Assets::SetRoot("assets"); }
  fs::path assets() const { return folder.Path() / "assets"; }
  void Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    std::ofstream(assets() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  testing_support::PrivateFolder folder;
};

}  // namespace

TEST_F(FontFile, AFontIsAnAssetAndAnythingElseIsRefusedWithOneMessage) {
  const std::vector<unsigned char> good = DefaultFontBytes();
  ASSERT_GT(good.size(), 1000u);
  Write("fonts/Good.ttf", good);
  Write("fonts/Short.ttf", {good.begin(), good.begin() + 100});
  std::vector<unsigned char> outside = good;
  // Adding a length of 256 or more to this offset wraps around in 32 bits, so a bounds check done
  // in that width would let it pass.
  Put32(outside, RecordOf(outside, "glyf") + 8, 0xFFFFFF00u);  // a table beyond the end
  Write("fonts/Outside.ttf", outside);
  std::vector<unsigned char> shortHead = good;
  Put32(shortHead, RecordOf(shortHead, "head") + 12, 8);  // too short for the fields read from it
  Write("fonts/ShortHead.ttf", shortHead);
  std::vector<unsigned char> manyTables = good;
  // 65535 records need 12 + 65535 * 16 = 1048572 bytes, while the file written below keeps only
  // 2000.
  manyTables[4] = manyTables[5] = 0xFF;  // a directory longer than the file
  Write("fonts/ManyTables.ttf", {manyTables.begin(), manyTables.begin() + 2000});
  // The link lies inside the folder but resolves outside it, and its target never ends, so it has
  // to be refused before any reading.
  fs::create_symlink("/dev/zero", assets() / "fonts/Zero.ttf");
  fs::create_directories(assets() / "fonts/Folder.ttf");
  std::ofstream(assets() / "fonts/Huge.ttf").close();
  fs::resize_file(assets() / "fonts/Huge.ttf", ui::Font::MaxFileBytes + 1);  // sparse: takes no room

  EXPECT_NE(ui::Font::Get("fonts/Good.ttf"), nullptr);
  // A path with ".." is fine as long as it stays within the assets folder.
  EXPECT_NE(ui::Font::Get("fonts/../fonts/Good.ttf"), nullptr);
  const struct {
    const char* path;
    std::string message;
  } cases[] = {
      {"fonts/Short.ttf", "Not a TrueType font: " + (assets() / "fonts/Short.ttf").string()},
      {"fonts/Outside.ttf", "Not a TrueType font: " + (assets() / "fonts/Outside.ttf").string()},
      {"fonts/ShortHead.ttf", "Not a TrueType font: " + (assets() / "fonts/ShortHead.ttf").string()},
      {"fonts/ManyTables.ttf", "Not a TrueType font: " + (assets() / "fonts/ManyTables.ttf").string()},
      {"fonts/Zero.ttf", "Cannot open the font assets/fonts/Zero.ttf: the path \"fonts/Zero.ttf\" leaves the assets folder"},
      {"fonts/Folder.ttf", "Cannot open the font " + (assets() / "fonts/Folder.ttf").string() + ": not a file"},
      {"fonts/Huge.ttf", "Cannot open the font " + (assets() / "fonts/Huge.ttf").string() + ": 33554433 bytes, more "
                         "than the 33554432 a font may take"},
      {"fonts/None.ttf", "Cannot open the font " + (assets() / "fonts/None.ttf").string() + ": no such file"},
      {"../../../../etc/passwd", "Cannot open the font assets/../../../../etc/passwd: the path "
                                 "\"../../../../etc/passwd\" leaves the assets folder"},
      {"/etc/passwd", "Cannot open the font assets//etc/passwd: the path \"/etc/passwd\" leaves the assets folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A fresh capture for each case, so the count below covers this path alone. The second request
    // must fail again without logging again.
    LogCapture log;
    EXPECT_EQ(ui::Font::Get(c.path), nullptr);
    EXPECT_EQ(ui::Font::Get(c.path), nullptr);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);  // once per path
    EXPECT_EQ(log.Lines().front().text, c.message);
  }
}
