// A file size limit for the test's own process, as a disk with only so much
// room left looks to it.
#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, no file of this process grows past Bytes, as on a disk with
// that much room left: a write past it fails (with SIGXFSZ ignored) instead
// of ending the process. Any user may lower the limit and raise it again.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FBefore);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FBefore;
        limit.rlim_cur = Bytes;
        FSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FBefore);
        std::signal(SIGXFSZ, FSignal);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool Set() const { return FSet; }

private:
    rlimit FBefore{};
    void (*FSignal)(int) = SIG_DFL;
    bool FSet = false;
};
