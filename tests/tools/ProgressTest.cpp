// The solver's progress line as a terminal gets it: nothing in the first
// second, then the line redrawn in place, erased while other output is
// written and at the end; nothing at all when the stream is not a terminal.
#include "Progress.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Appends what arrives on Fd to Got until Done() holds, the other end is
// closed, or 10 s pass.
template <class TDone>
void ReadFrom(int Fd, std::string& Got, TDone Done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Done() && std::chrono::steady_clock::now() < deadline) {
        pollfd wait{Fd, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(Fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        Got.append(buffer, static_cast<std::size_t>(n));
    }
}

// A pipe whose writing end is a FILE* for TProgress and whose reading end the
// test reads with a deadline.
class Pipe {
public:
    Pipe()
    {
        int fds[2] = {-1, -1};
        if (pipe(fds) != 0)
            return;
        ReadFd = fds[0];
        Write = fdopen(fds[1], "w");
    }
    ~Pipe()
    {
        CloseWrite();
        if (ReadFd >= 0)
            close(ReadFd);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    std::FILE* Write = nullptr;

    void CloseWrite()
    {
        if (Write != nullptr)
            std::fclose(Write);
        Write = nullptr;
    }

    // Reads until Text has arrived, the writing end is closed, or 10 s pass.
    std::string ReadUntil(const std::string& Text)
    {
        ReadFrom(ReadFd, Got, [&] { return Got.find(Text) != std::string::npos; });
        return Got;
    }

    std::string ReadToEnd() { return ReadUntil(std::string(1, '\0')); }

private:
    int ReadFd = -1;
    std::string Got;
};

const std::string Erase = "\r\x1b[K";

TEST(ProgressTest, OnATerminalTheLineComesAfterASecondAndIsErasedAtTheEnd)
{
    Pipe pipe;
    ASSERT_NE(pipe.Write, nullptr);
    const std::string line =
        "\rsearching: 17 of 64 start squares done, longest path so far 21 squares\x1b[K";
    const auto start = std::chrono::steady_clock::now();
    {
        TProgress progress(pipe.Write, true);
        progress.SetStartSquaresDone(17);
        progress.SetBestSquares(21);
        const std::string shown = pipe.ReadUntil(line);
        EXPECT_GE(std::chrono::steady_clock::now() - start, TProgress::FirstDelay);
        EXPECT_EQ(shown.rfind(line, 0), 0u) << "the first thing written is the line";
    }
    pipe.CloseWrite();
    const std::string all = pipe.ReadToEnd();
    ASSERT_GE(all.size(), Erase.size());
    EXPECT_EQ(all.substr(all.size() - Erase.size()), Erase) << "the line is erased at the end";
    // Only whole lines, each one drawn over the one before.
    std::string rest = all.substr(0, all.size() - Erase.size());
    while (rest.rfind(line, 0) == 0)
        rest.erase(0, line.size());
    EXPECT_EQ(rest, "");
}

TEST(ProgressTest, TheLineIsErasedWhileOtherOutputIsWritten)
{
    Pipe pipe;
    ASSERT_NE(pipe.Write, nullptr);
    TProgress progress(pipe.Write, true);
    progress.SetStartSquaresDone(3);
    progress.SetBestSquares(9);
    pipe.ReadUntil("squares\x1b[K");
    progress.WhileErased([&] {
        const std::string got = pipe.ReadUntil("squares\x1b[K" + Erase);
        EXPECT_EQ(got.substr(got.size() - Erase.size()), Erase);
    });
}

TEST(ProgressTest, NothingWhenTheStreamIsNotATerminal)
{
    Pipe pipe;
    ASSERT_NE(pipe.Write, nullptr);
    {
        TProgress progress(pipe.Write, false);
        progress.SetStartSquaresDone(64);
        progress.WhileErased([] {});
    }
    pipe.CloseWrite();
    EXPECT_EQ(pipe.ReadToEnd(), "");
}

} // namespace

// On a real terminal (a pseudo-terminal) narrower than the line: each line
// is cut short of the last column, so it never wraps, and follows the width
// when the terminal is resized.
TEST(ProgressTest, TheLineIsCutToTheTerminalsWidth)
{
    int master = -1, slave = -1;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 40;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
    std::FILE* terminal = fdopen(slave, "w");
    ASSERT_NE(terminal, nullptr);
    std::string got;
    // Reads from the terminal until Count more lines have been drawn.
    auto readLines = [&](std::size_t Count) {
        const std::size_t before = got.size();
        ReadFrom(master, got, [&] {
            std::size_t n = 0;
            for (std::size_t at = got.find("\x1b[K", before); at != std::string::npos; at = got.find("\x1b[K", at + 1))
                ++n;
            return n >= Count;
        });
        return got.substr(before);
    };
    // The last whole line drawn in Text, without its "\r" and erase.
    auto lastLine = [](const std::string& Text) {
        const std::size_t end = Text.rfind("\x1b[K");
        const std::size_t start = Text.rfind('\r', end);
        return end == std::string::npos || start == std::string::npos ? std::string("(no line)")
                                                                       : Text.substr(start + 1, end - start - 1);
    };
    {
        TProgress progress(terminal, true);
        progress.SetStartSquaresDone(17);
        progress.SetBestSquares(21);
        EXPECT_EQ(lastLine(readLines(1)), "searching: 17 of 64 start squares done,");
        size.ws_col = 60;
        ASSERT_EQ(ioctl(slave, TIOCSWINSZ, &size), 0);
        // The line being drawn may be of the old width; the next one is not.
        EXPECT_EQ(lastLine(readLines(2)), "searching: 17 of 64 start squares done, longest path so far");
        size.ws_col = 120;
        ASSERT_EQ(ioctl(slave, TIOCSWINSZ, &size), 0);
        EXPECT_EQ(lastLine(readLines(2)), "searching: 17 of 64 start squares done, longest path so far 21 squares");
    }
    std::fclose(terminal);
    close(master);
}
