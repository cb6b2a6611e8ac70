// The built game renders a scripted session offscreen to a PNG.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "DriverFixture.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string; for the picture, the size check in the test
// turns that into a failure.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its integers with the highest byte first: 00 00 02 1C is 2 * 256 + 28 = 540. The cast
// to unsigned char keeps bytes above 127 from being sign-extended. The caller makes sure that four
// bytes follow the offset.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Ties the folder to the scope of the test, so it is removed as well when an assertion or a skip
// returns early.
class ScratchDir {
public:
    ScratchDir()
        : _path(fs::temp_directory_path() / ("viewcount-shot-" + std::to_string(::getpid()))) {
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

TEST(Screenshot, ARecordingSessionRendersToAFullPicture) {
    const fs::path binary = fs::path(VC_TEST_BINARY_DIR) / "viewcount";
    ASSERT_TRUE(fs::exists(binary)) << binary;
    ScratchDir dir;
    const fs::path script = dir.Path() / "session.txt";
    const fs::path png = dir.Path() / "shot.png";
    const fs::path errors = dir.Path() / "stderr.txt";
    {
        // The inner block closes the stream, so the script is completely written before the game
        // reads it.
        std::ofstream out(script);
        for (const std::string& line : DriverFixture::SetUpAccountScript("Screenshot")) {
            out << line << '\n';
        }
        // Three seconds into a first video of 34 s, the recording is still running when the script
        // ends.
        out << "tap " << kRecordButton << "\ntap " << kFirstTopic << "\nadvance 3\n";
    }
    // Mesa's software driver keeps a few allocations to the end and is unloaded by then, so the
    // leak checker can neither name nor suppress them; the game's own leaks are checked
    // in-process by the other tests.
    const std::string command =
        "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" +
        binary.string() + "' --screenshot '" + png.string() + "' --script '" + script.string() +
        "' --data-dir '" + (dir.Path() / "data").string() + "' >/dev/null 2>'" + errors.string() +
        "'";
    // Waits for the game to exit, so the error text and the picture can be read right after it.
    const int status = std::system(command.c_str());
    const std::string stderrText = ReadFile(errors);
    // Just this message leads to a skip; any other non-zero status fails the test below with the
    // error text.
    if (status != 0 && stderrText.find("cannot open a window") != std::string::npos) {
        GTEST_SKIP() << "no display can be made here: " << stderrText;
    }
    ASSERT_EQ(status, 0) << stderrText;

    const std::string bytes = ReadFile(png);
    // The signature takes 8 bytes, the chunk length and type 4 each, and width and height 4 each:
    // 24 in all, the furthest the header checks read.
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian32(bytes, 16), 540u);
    EXPECT_EQ(BigEndian32(bytes, 20), 960u);

    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 requests RGB whatever the file holds, which is why the loop below steps by three
    // bytes per pixel.
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    std::set<std::uint32_t> colours;
    for (int i = 0; i < width * height; ++i) {
        const stbi_uc* p = pixels + 3 * i;
        // Packs a pixel into one number, so 255, 128, 0 becomes 0xFF8000 and the set counts
        // distinct colours.
        colours.insert((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    // Room, widgets, text and icons: far more than a cleared or letterboxed frame has.
    EXPECT_GT(colours.size(), 50u);
}

}  // namespace
}  // namespace vc::test
