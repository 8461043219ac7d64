// The proxy on Qt's local sockets.
#include "SocketProxy.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

// Lives on the proxy's thread, where its sockets and timers run off that thread's event loop. The
// test's thread reaches it only through blocking calls and the owner's atomic fields.
struct TSocketProxy::TWorker : QObject {
    TWorker(TSocketProxy& Proxy, QString Target) : Owner(Proxy), TargetPath(std::move(Target)) {}

    bool Listen(const QString& Path)
    {
        // A socket file left by an earlier run would make listen fail, so it is removed first.
        QLocalServer::removeServer(Path);
        connect(&Server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = Server.nextPendingConnection())
                Take(client);
        });
        return Server.listen(Path);
    }

    void Take(QLocalSocket* Client)
    {
        int left = Owner.FPassesLeft.load();
        // Takes one pass without losing a change the test's thread makes meanwhile. With
        // FPassesLeft at 1, the first connection swaps it to 0 but keeps left at 1 and is passed
        // on; the next reads 0 and is held. A negative count skips the loop and is never used up.
        while (left > 0 && !Owner.FPassesLeft.compare_exchange_weak(left, left - 1)) {
        }
        if (left == 0) {
            // Held: open, read and never answered, until the proxy ends.
            ++Owner.FHeld;
            connect(Client, &QLocalSocket::readyRead, Client, [Client] { Client->readAll(); });
            return;
        }
        ++Owner.FPassed;
        // Both the server socket and the pipe are children of Client, so deleting Client ends all
        // three.
        auto* server = new QLocalSocket(Client);
        auto* pipe = new TPipe(Owner, Client, server);
        connect(Client, &QLocalSocket::readyRead, pipe, &TPipe::FromClient);
        // Questions that come before the server socket is connected stay unread in Client; this
        // signal fetches them.
        connect(server, &QLocalSocket::connected, pipe, &TPipe::FromClient);
        connect(server, &QLocalSocket::readyRead, pipe, [pipe, server] { pipe->FromServer(server->readAll()); });
        connect(Client, &QLocalSocket::disconnected, pipe, &TPipe::ClientGone);
        connect(server, &QLocalSocket::disconnected, pipe, &TPipe::ServerGone);
        server->connectToServer(TargetPath);
    }

    // One connection passed on: the questions go to the server as they
    // come, the answers come back as the proxy's mode says.
    struct TPipe : QObject {
        TPipe(TSocketProxy& AOwner, QLocalSocket* AClient, QLocalSocket* AServer)
            : QObject(AClient), Owner(AOwner), Client(AClient), Server(AServer)
        {
            Release.setSingleShot(true);
            connect(&Release, &QTimer::timeout, this, &TPipe::Send);
        }

        void FromClient()
        {
            if (Dropped || Server->state() != QLocalSocket::ConnectedState)
                return;
            const QByteArray data = Client->readAll();
            Server->write(data);
            QuestionBytes += data.size();
            const int dropAfter = Owner.FDropAfter;
            // The count runs over the whole connection, and reaching the limit is not enough: with
            // 1000 set, 1000 bytes pass and the 1001st drops it.
            if (dropAfter > 0 && QuestionBytes > dropAfter) {
                Dropped = true;
                ++Owner.FDropped;
                Server->abort();
                Client->abort();
            }
        }

        void FromServer(const QByteArray& Data)
        {
            Held += Data;
            // A running timer means a pause or a trickle step is under way, so new bytes only
            // queue up until its timeout calls Send.
            if (!Release.isActive())
                Send();
        }

        // Sends what the mode lets go now, and waits for the rest.
        void Send()
        {
            if (Client->state() != QLocalSocket::ConnectedState)
                return;
            if (const int trickle = Owner.FTrickleMs; trickle > 0) {
                if (!Held.isEmpty()) {
                    Client->write(Held.left(1));
                    Held.remove(0, 1);
                    // Starts even when the last byte has just gone, so a byte arriving right after
                    // it still waits its turn.
                    Release.start(trickle);
                }
                return;
            }
            const int pause = Owner.FPauseMs;
            while (!Held.isEmpty()) {
                if (pause <= 0 || InBody) {
                    // The rest of this answer; a next one starts with its
                    // status line.
                    const qsizetype next = Held.indexOf("HTTP/1.", 1);
                    const qsizetype upTo = next < 0 ? Held.size() : next;
                    Client->write(Held.left(upTo));
                    Held.remove(0, upTo);
                    if (next >= 0)
                        InBody = false;
                    continue;
                }
                const qsizetype end = Held.indexOf("\r\n\r\n");
                if (end < 0)
                    return; // the headers are not all here yet
                const bool interim = Held.startsWith("HTTP/1.1 100") || Held.startsWith("HTTP/1.0 100");
                // The blank line goes with the headers: "HTTP/1.1 200 OK" and its blank line have
                // end at 15, so 19 bytes are sent.
                Client->write(Held.left(end + 4));
                Held.remove(0, end + 4);
                if (!interim) {
                    // Set before the wait, so that the Send called by the timeout takes the body
                    // branch.
                    InBody = true;
                    Release.start(pause);
                    return;
                }
            }
        }

        void ClientGone()
        {
            if (!Held.isEmpty() || Release.isActive())
                ++Owner.FAbandoned;
            // Emptied and stopped before the server is disconnected, so that ServerGone finds
            // nothing to wait for.
            Held.clear();
            Release.stop();
            Server->disconnectFromServer();
            // Deferred because this runs inside a signal of Client itself.
            Client->deleteLater();
        }

        void ServerGone()
        {
            // What is still held back goes first.
            if (Held.isEmpty() && !Release.isActive())
                Client->disconnectFromServer();
            else
                connect(&Release, &QTimer::timeout, this, [this] {
                    // Send was connected to this timer first, so it has already run here. With two
                    // bytes left to trickle, the first timeout leaves one and the second leaves
                    // none and closes.
                    if (Held.isEmpty())
                        Client->disconnectFromServer();
                });
        }

        TSocketProxy& Owner;
        QLocalSocket* Client;
        QLocalSocket* Server;
        QByteArray Held;
        QTimer Release;
        // Kept between calls: the headers of the current answer are out, and what follows is its
        // body until another status line shows up.
        bool InBody = false;
        bool Dropped = false;
        qint64 QuestionBytes = 0;
    };

    TSocketProxy& Owner;
    QString TargetPath;
    // As a child of the worker it moves to the proxy's thread along with it.
    QLocalServer Server{this};
};

TSocketProxy::TSocketProxy(const QString& Path, const QString& Target) : FThread(std::make_unique<QThread>())
{
    FWorker = new TWorker(*this, Target);
    // Must come before Listen, so that the server listens and takes its connections on the new
    // thread. The blocking call also means FListening is set before the constructor returns.
    FWorker->moveToThread(FThread.get());
    FThread->start();
    QMetaObject::invokeMethod(
        FWorker, [this, Path] { FListening = FWorker->Listen(Path); }, Qt::BlockingQueuedConnection);
}

TSocketProxy::~TSocketProxy()
{
    // The sockets and timers must go on the thread they belong to, while its event loop still
    // runs. Only then may the loop quit, and the wait keeps the QThread from being destroyed while
    // running.
    QMetaObject::invokeMethod(FWorker, [this] { delete FWorker; }, Qt::BlockingQueuedConnection);
    FThread->quit();
    FThread->wait();
}
