// quillon-radio-sim as `make demo` runs it: device path, link, answers on the device, saving.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "files/datafile.h"
#include "link/frames.h"

namespace quillon {
namespace {

using Bytes8 = std::vector<std::uint8_t>;

// Reads `count` bytes within `ms` milliseconds; fewer when they do not come.
Bytes8 readBytes(int fd, std::size_t count, int ms = 2000)
{
    Bytes8 bytes;
    // A poll runs before each read, so a radio that stops answering ends the loop after `ms` with
    // the bytes so far.
    while (bytes.size() < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            break;
        std::uint8_t buffer[64];
        // Asking only for the bytes still missing leaves anything after `count` unread on the
        // device.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

void writeBytes(int fd, const Bytes8 &bytes)
{
    // ASSERT_EQ returns only from this helper, so after a short write the test records the failure
    // and carries on.
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

TEST(RadioSimProgram, ServesOnItsLinkAndSavesWhatWasWritten)
{
    char dirTemplate[] = "/tmp/quillon-sim-XXXXXX";
    // mkdtemp fills in the XXXXXX of the template in place, so `dirTemplate` then names the new
    // directory.
    ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    const std::string memoryPath = dir + "/memory.bin", linkPath = dir + "/radio", savePath = dir + "/saved.dat";
    MemoryImage::Bytes memory{};
    // Bytes are i × 5 truncated to 8 bits, so neighbouring bytes differ and each expectation pins
    // real data.
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 5);
    std::ofstream(memoryPath, std::ios::binary).write(reinterpret_cast<const char *>(memory.data()), 4096);

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child sends its stdout into the pipe and runs the program; 127 reports an exec that
    // failed.
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::execl(QUILLON_RADIO_SIM, QUILLON_RADIO_SIM, "--link", linkPath.c_str(), "--save", savePath.c_str(),
                memoryPath.c_str(), static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    std::string device;
    char c;
    // The program's first output line is the device path it serves on.
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        device += c;
    ::close(out[0]);

    char target[256] = {};
    // readlink writes no terminating zero; reading at most 255 bytes into a zeroed buffer keeps
    // `target` a string.
    ASSERT_GT(::readlink(linkPath.c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(device, target);
    // rfind from position 0 tests that the path starts with /dev/.
    EXPECT_EQ(device.rfind("/dev/", 0), 0u);

    const int fd = ::open(linkPath.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    // Raw mode makes the terminal pass the frame bytes through unchanged.
    termios raw{};
    ::tcgetattr(fd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    writeBytes(fd, CloneFrame::Handshake());
    EXPECT_EQ(readBytes(fd, 1), Bytes8{0x06});
    writeBytes(fd, CloneFrame::Query());
    // The query is answered with the 16 bytes at 0xD00 of the loaded memory.
    EXPECT_EQ(readBytes(fd, 16), Bytes8(memory.begin() + 0xD00, memory.begin() + 0xD10));
    MemoryImage::Row row{};
    row.fill(0x5A);
    // Row 0x20 covers bytes 0x200 to 0x20F, the range the expected image changes.
    writeBytes(fd, CloneFrame::WriteBlock(0x20, row));
    EXPECT_EQ(readBytes(fd, 1), Bytes8{0x06});
    writeBytes(fd, CloneFrame::End());
    ::close(fd);

    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Only a normal exit with status 0 after SIGTERM passes, which shows the program handles the
    // signal itself.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(::access(linkPath.c_str(), F_OK), 0) << "the link is removed on exit";

    std::ifstream saved(savePath, std::ios::binary);
    const Bytes content((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    const auto image = DecodeDataFile(content);
    ASSERT_TRUE(image);
    MemoryImage::Bytes expected = memory;
    // Only the written row differs from the loaded memory.
    std::fill(expected.begin() + 0x200, expected.begin() + 0x210, 0x5A);
    EXPECT_EQ(*image, expected);
    std::remove(memoryPath.c_str());
    std::remove(savePath.c_str());
    ::rmdir(dir.c_str());
}

} // namespace
} // namespace quillon
