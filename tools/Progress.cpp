// The solver's progress line, drawn by a thread of its own.
#include "Progress.h"

#include "SearchEngine.h"

#include <string>

TProgress::TProgress(std::FILE* AStream, bool Terminal) : Stream(AStream)
{
    if (Terminal)
        Drawer = std::thread([this] { Draw(); });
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
        // Carriage return, the line, and erase to the end of the line.
        const std::string line = "\rsearching: " + std::to_string(Done.load()) + " of " + std::to_string(SquareCount) +
                                 " start squares done, " +
                                 "longest path so far " + std::to_string(Best.load()) + " squares\x1b[K";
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
