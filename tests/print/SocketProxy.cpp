// The proxy on Qt's local sockets.
#include "SocketProxy.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

struct TSocketProxy::TWorker : QObject {
    TWorker(TSocketProxy& Proxy, QString Target) : Owner(Proxy), TargetPath(std::move(Target)) {}

    bool Listen(const QString& Path)
    {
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
        while (left > 0 && !Owner.FPassesLeft.compare_exchange_weak(left, left - 1)) {
        }
        if (left == 0) {
            // Held: open, read and never answered, until the proxy ends.
            ++Owner.FHeld;
            connect(Client, &QLocalSocket::readyRead, Client, [Client] { Client->readAll(); });
            return;
        }
        ++Owner.FPassed;
        auto* server = new QLocalSocket(Client);
        connect(Client, &QLocalSocket::readyRead, server, [Client, server] { server->write(Client->readAll()); });
        connect(server, &QLocalSocket::readyRead, Client, [Client, server] { Client->write(server->readAll()); });
        connect(server, &QLocalSocket::connected, server, [Client, server] { server->write(Client->readAll()); });
        connect(Client, &QLocalSocket::disconnected, Client, &QObject::deleteLater);
        connect(server, &QLocalSocket::disconnected, Client, [Client] { Client->disconnectFromServer(); });
        server->connectToServer(TargetPath);
    }

    TSocketProxy& Owner;
    QString TargetPath;
    QLocalServer Server{this};
};

TSocketProxy::TSocketProxy(const QString& Path, const QString& Target) : FThread(std::make_unique<QThread>())
{
    FWorker = new TWorker(*this, Target);
    FWorker->moveToThread(FThread.get());
    FThread->start();
    QMetaObject::invokeMethod(
        FWorker, [this, Path] { FListening = FWorker->Listen(Path); }, Qt::BlockingQueuedConnection);
}

TSocketProxy::~TSocketProxy()
{
    QMetaObject::invokeMethod(FWorker, [this] { delete FWorker; }, Qt::BlockingQueuedConnection);
    FThread->quit();
    FThread->wait();
}
