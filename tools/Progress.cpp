// The solver's progress line, drawn by a thread of its own.
#include "Progress.h"

#include "SearchEngine.h"

#include <string>
#include <system_error>

#ifndef _WIN32
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// The width of the terminal that Stream writes to, in columns; 0 when it is
// not known.
std::size_t TerminalWidth(std::FILE* Stream)
{
#ifndef _WIN32
    winsize size{};
    if (ioctl(fileno(Stream), TIOCGWINSZ, &size) == 0)
        return size.ws_col;
#else
    (void)Stream;
#endif
    return 0;
}

} // namespace

TProgress::TProgress(std::FILE* AStream, bool Terminal) : Stream(AStream)
{
    if (!Terminal)
        return;
    try {
        Drawer = std::thread([this] { Draw(); });
    } catch (const std::system_error&) {
        // The system gives no thread for it (a limit on processes, say): the
        // search goes on without the line.
    }
}

TProgress::~TProgress()
{
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        Ending = true;
        EraseLocked();
    }
    Wake.notify_all();
    if (Drawer.joinable())
        Drawer.join();
}

void TProgress::Draw()
{
    std::unique_lock<std::mutex> lock(Mutex);
    if (Wake.wait_for(lock, FirstDelay, [this] { return Ending; }))
        return;
    do {
        std::string text = "searching: " + std::to_string(Done.load()) + " of " + std::to_string(SquareCount) +
                           " start squares done, longest path so far " + std::to_string(Best.load()) + " squares";
        // Cut to the terminal's width as it is now, short of the last column:
        // a line that reached the edge would wrap, and the next one would be
        // drawn a row further down.
        const std::size_t width = TerminalWidth(Stream);
        if (width > 0 && text.size() > width - 1)
            text.resize(width - 1);
        // Carriage return, the line, and erase to the end of the line.
        const std::string line = "\r" + text + "\x1b[K";
        std::fputs(line.c_str(), Stream);
        std::fflush(Stream);
        Shown = true;
    } while (!Wake.wait_for(lock, Interval, [this] { return Ending; }));
}

void TProgress::EraseLocked()
{
    if (!Shown)
        return;
    std::fputs("\r\x1b[K", Stream);
    std::fflush(Stream);
    Shown = false;
}
