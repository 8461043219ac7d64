// A proxy on a Unix socket of its own in front of the private print server's
// socket, run on a thread of its own (so it goes on while the program under
// test blocks): it passes connections on to the server, or takes them and
// never answers, as a print service does that has stopped answering.
#pragma once

#include <QString>

#include <atomic>
#include <memory>

class QThread;

class TSocketProxy {
public:
    // Listens on Path and passes every connection on to Target.
    TSocketProxy(const QString& Path, const QString& Target);
    ~TSocketProxy();
    TSocketProxy(const TSocketProxy&) = delete;
    TSocketProxy& operator=(const TSocketProxy&) = delete;

    bool Listening() const { return FListening; }
    // Passes the next new connection on and holds every later one.
    void PassOneThenHold() { FPassesLeft = 1; }
    // Passes every new connection on again.
    void PassAll() { FPassesLeft = -1; }
    // Connections taken so far, passed on or held.
    int Passed() const { return FPassed; }
    int Held() const { return FHeld; }

    struct TWorker;

private:
    std::unique_ptr<QThread> FThread;
    TWorker* FWorker = nullptr; // lives on FThread, deleted there
    bool FListening = false;
    std::atomic<int> FPassesLeft{-1}; // -1: no limit
    std::atomic<int> FPassed{0};
    std::atomic<int> FHeld{0};
};
