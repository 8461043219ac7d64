// The solver's progress line: while a search has run for about a second, one
// line on standard error, redrawn in place, says how many start squares are
// done and how long the longest path so far is, cut to the terminal's width;
// it is erased at the end. Where no thread can be had for the drawing, there
// is no line.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

class TProgress {
public:
    // Shown only if Terminal says that Stream is a terminal; otherwise nothing
    // is ever written.
    TProgress(std::FILE* AStream, bool Terminal);
    // Stops the drawing and erases the line.
    ~TProgress();
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    void SetStartSquaresDone(int Count) { Done = Count; }
    void SetBestSquares(int Count) { Best = Count; }

    // Runs Write with the line erased and not drawn, so that other output to
    // the same terminal is not mixed into it.
    template <class TWrite>
    void WhileErased(TWrite Write)
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        EraseLocked();
        Write();
    }

    // Wait this long before the first line, and this long between lines.
    static constexpr std::chrono::milliseconds FirstDelay{1000};
    static constexpr std::chrono::milliseconds Interval{200};

private:
    std::FILE* Stream;
    std::atomic<int> Done{0};
    std::atomic<int> Best{0};
    std::mutex Mutex; // guards Ending, Shown and the writing to Stream
    std::condition_variable Wake;
    bool Ending = false;
    bool Shown = false;
    std::thread Drawer; // last: started when everything else is ready

    void Draw();
    void EraseLocked();
};
