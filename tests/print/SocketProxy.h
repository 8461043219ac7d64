// A proxy on a Unix socket of its own in front of the private print server's
// socket, run on a thread of its own (so it goes on while the program under
// test blocks): it passes connections on to the server, or takes them and
// never answers, as a print service does that has stopped answering. What it
// passes on it may hold back as a slow service does: each answer's body held
// back for a while after its headers, or the answers trickled a byte at a
// time; or it drops a connection in the middle of a large question, as a
// service does that is killed while a job comes in.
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

    // Each answer passed on from now: its body held back Ms after its
    // headers (0: at once). An interim "100 Continue" answer has no body.
    void PauseAfterHeaders(int Ms) { FPauseMs = Ms; }
    // Every answer passed on from now, one byte every Ms (0: at once).
    void TrickleAnswers(int Ms) { FTrickleMs = Ms; }
    // Drops both ends of a connection once more than Bytes of questions have
    // come through it (0: never).
    void DropAfterQuestionBytes(int Bytes) { FDropAfter = Bytes; }
    // Connections that the program closed while answer bytes were still held
    // back for it, and those dropped by DropAfterQuestionBytes.
    int Abandoned() const { return FAbandoned; }
    int Dropped() const { return FDropped; }

    struct TWorker;

private:
    std::unique_ptr<QThread> FThread;
    TWorker* FWorker = nullptr; // lives on FThread, deleted there
    bool FListening = false;
    std::atomic<int> FPassesLeft{-1}; // -1: no limit
    std::atomic<int> FPassed{0};
    std::atomic<int> FHeld{0};
    std::atomic<int> FPauseMs{0};
    std::atomic<int> FTrickleMs{0};
    std::atomic<int> FDropAfter{0};
    std::atomic<int> FAbandoned{0};
    std::atomic<int> FDropped{0};
};
