// How the printer takes the print service's status codes: every code of
// IPP's "successful" class (0x0000 to 0x00FF, RFC 8011 appendix B: among them
// successful-ok-ignored-or-substituted-attributes, 0x0001, and
// successful-ok-conflicting-attributes, 0x0002) is a success, and a code of
// any other class (informational, redirection, client-error, server-error) is
// not. The private CUPS server does the work, behind a proxy of the test's own
// that changes nothing of its answers but the status code of the one answer it
// is told to: CUPS itself answers the program's questions with successful-ok
// alone (where it substitutes an attribute, as margins a page size does not
// have, it says so in status-message and still answers successful-ok), so the
// other codes are written into its real answers. Each job the service took is
// waited for, so that the queue is empty for the next case.
#include "EnvironmentSetting.h"
#include "PrintServer.h"
#include "TPrinter.h"
#include "WindowTexts.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// IPP operations as the questions carry them.
constexpr int PrintJob = 0x0002;
constexpr int GetPrinterAttributes = 0x000B;
constexpr int CupsGetDefault = 0x4001;

// A proxy on a Unix socket of its own in front of the print server's, on a
// thread of its own (the program waits for its answers on the window's
// thread): each connection is passed on as it is, but the answer to a
// question of the operations named has its status code replaced. An IPP
// message is its version (two bytes), then the operation of a question or
// the status of an answer (two bytes, most significant first), then the rest;
// over HTTP it is a POST's body, or an answer's, the first chunk of it where
// it comes in chunks.
class TStatusProxy {
public:
    TStatusProxy(const QString& Path, const QString& Target);
    ~TStatusProxy();
    TStatusProxy(const TStatusProxy&) = delete;
    TStatusProxy& operator=(const TStatusProxy&) = delete;

    bool Listening() const { return FListening; }
    // From now on the answers to questions of operation First or Second
    // carry Status; -1: none is changed.
    void Answer(int First, int Second, int Status)
    {
        FStatus = Status;
        FFirst = First;
        FSecond = Second;
    }
    // The answers changed so far.
    int Changed() const { return FChanged; }

private:
    struct TWorker;
    std::unique_ptr<QThread> FThread;
    TWorker* FWorker = nullptr; // lives on FThread, deleted there
    bool FListening = false;
    std::atomic<int> FFirst{-1}, FSecond{-1}, FStatus{-1};
    std::atomic<int> FChanged{0};
};

// Where an HTTP message's body starts in Data, the headers' end being at
// End, skipping the first chunk's size line where it comes in chunks; -1
// while that line is not all here.
qsizetype BodyStart(const QByteArray& Data, qsizetype End)
{
    const QByteArray headers = Data.left(End).toLower();
    if (!headers.contains("transfer-encoding: chunked"))
        return End + 4;
    const qsizetype line = Data.indexOf("\r\n", End + 4);
    return line < 0 ? -1 : line + 2;
}

// The Content-Length of an HTTP message's headers, -1 without one.
qsizetype ContentLength(const QByteArray& Data, qsizetype End)
{
    const QByteArray headers = Data.left(End).toLower();
    const qsizetype at = headers.indexOf("\r\ncontent-length:");
    if (at < 0)
        return -1;
    const qsizetype from = at + 17;
    const qsizetype to = headers.indexOf("\r\n", from);
    return headers.mid(from, to < 0 ? -1 : to - from).trimmed().toLongLong();
}

int TwoBytes(const QByteArray& Data, qsizetype At)
{
    return (static_cast<unsigned char>(Data[At]) << 8) | static_cast<unsigned char>(Data[At + 1]);
}

struct TStatusProxy::TWorker : QObject {
    TWorker(TStatusProxy& AOwner, QString ATarget) : Owner(AOwner), Target(std::move(ATarget)) {}

    bool Listen(const QString& Path)
    {
        QLocalServer::removeServer(Path);
        connect(&Server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = Server.nextPendingConnection())
                Take(client);
        });
        return Server.listen(Path);
    }

    // One connection: its questions one after the other, each answered
    // before the next is asked.
    struct TPipe : QObject {
        TPipe(TStatusProxy& AOwner, QLocalSocket* AClient, QLocalSocket* AServer)
            : QObject(AClient), Owner(AOwner), Client(AClient), Server(AServer)
        {
        }

        void FromClient()
        {
            if (Server->state() != QLocalSocket::ConnectedState)
                return;
            const QByteArray data = Client->readAll();
            Server->write(data);
            if (Answered) {
                // The next question.
                Answered = false;
                Operation = -1;
                Question.clear();
                Answer.clear();
                Passing = false;
            }
            if (Operation >= 0)
                return;
            Question += data;
            const qsizetype end = Question.indexOf("\r\n\r\n");
            const qsizetype body = end < 0 ? -1 : BodyStart(Question, end);
            if (body >= 0 && Question.size() >= body + 4) {
                Operation = TwoBytes(Question, body + 2);
                Question.clear();
            }
        }

        void FromServer(const QByteArray& Data)
        {
            if (Passing) {
                Client->write(Data);
                return;
            }
            Answer += Data;
            for (;;) {
                const qsizetype end = Answer.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                if (Answer.startsWith("HTTP/1.1 100") || Answer.startsWith("HTTP/1.0 100")) {
                    // An interim answer, with no body.
                    Client->write(Answer.left(end + 4));
                    Answer.remove(0, end + 4);
                    continue;
                }
                const qsizetype body = BodyStart(Answer, end);
                const qsizetype length = ContentLength(Answer, end);
                if (length >= 0 && length < 4) {
                    Pass();
                    return;
                }
                if (body < 0 || Answer.size() < body + 4)
                    return;
                const int status = Owner.FStatus;
                if (status >= 0 && (Operation == Owner.FFirst || Operation == Owner.FSecond)) {
                    Answer[body + 2] = static_cast<char>(status >> 8);
                    Answer[body + 3] = static_cast<char>(status & 0xff);
                    ++Owner.FChanged;
                }
                Pass();
                return;
            }
        }

        void Pass()
        {
            Client->write(Answer);
            Answer.clear();
            Passing = true;
            Answered = true;
        }

        TStatusProxy& Owner;
        QLocalSocket* Client;
        QLocalSocket* Server;
        QByteArray Question, Answer;
        int Operation = -1; // the question's, once its start is here
        bool Passing = false;
        bool Answered = false;
    };

    void Take(QLocalSocket* Client)
    {
        auto* server = new QLocalSocket(Client);
        auto* pipe = new TPipe(Owner, Client, server);
        connect(Client, &QLocalSocket::readyRead, pipe, &TPipe::FromClient);
        connect(server, &QLocalSocket::connected, pipe, &TPipe::FromClient);
        connect(server, &QLocalSocket::readyRead, pipe, [pipe, server] { pipe->FromServer(server->readAll()); });
        connect(Client, &QLocalSocket::disconnected, server, [server] { server->disconnectFromServer(); });
        connect(server, &QLocalSocket::disconnected, Client, [Client] {
            Client->disconnectFromServer();
            Client->deleteLater();
        });
        server->connectToServer(Target);
    }

    TStatusProxy& Owner;
    QString Target;
    QLocalServer Server{this};
};

TStatusProxy::TStatusProxy(const QString& Path, const QString& Target) : FThread(std::make_unique<QThread>())
{
    FWorker = new TWorker(*this, Target);
    FWorker->moveToThread(FThread.get());
    FThread->start();
    QMetaObject::invokeMethod(
        FWorker, [this, Path] { FListening = FWorker->Listen(Path); }, Qt::BlockingQueuedConnection);
}

TStatusProxy::~TStatusProxy()
{
    QMetaObject::invokeMethod(FWorker, [this] { delete FWorker; }, Qt::BlockingQueuedConnection);
    FThread->quit();
    FThread->wait();
}

// A status code and what the printer must make of it.
struct TStatusCase {
    const char* Name;
    int Status;
    bool Success;
};

// The codes of every class at its ends and in its vendors' half (0x0n80 up).
const TStatusCase StatusCases[] = {
    {"SuccessfulOk", 0x0000, true},
    {"SuccessfulOkIgnoredOrSubstitutedAttributes", 0x0001, true},
    {"SuccessfulOkConflictingAttributes", 0x0002, true},
    {"SuccessfulOkIgnoredSubscriptions", 0x0003, true},
    {"SuccessfulOkTooManyEvents", 0x0005, true},
    {"SuccessfulOkEventsComplete", 0x0007, true},
    {"SuccessfulNotYetNamed", 0x0008, true},
    {"SuccessfulOfAVendor", 0x0080, true},
    {"TheLastSuccessful", 0x00FF, true},
    {"Informational", 0x0100, false},
    {"RedirectionOtherSite", 0x0200, false},
    {"ClientErrorBadRequest", 0x0400, false},
    {"ClientErrorForbidden", 0x0401, false},
    {"ClientErrorAttributesOrValuesNotSupported", 0x040B, false},
    {"ClientErrorOfAVendor", 0x0480, false},
    {"TheLastClientError", 0x04FF, false},
    {"ServerErrorInternal", 0x0500, false},
    {"ServerErrorBusy", 0x0507, false},
    {"TheLastServerError", 0x05FF, false},
};

void PrintTo(const TStatusCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The template of a short private folder for a socket: under
// XDG_RUNTIME_DIR, which scripts/with-service keeps short, else in /tmp.
QString ShortSocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (runtime.isEmpty() ? QStringLiteral("/tmp") : runtime) + QStringLiteral("/dravosh-status-XXXXXX");
}

class PrintAnswer : public testing::TestWithParam<TStatusCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Server.Usable());
        ASSERT_TRUE(Proxy().Listening());
        // The printer in this process asks through the proxy from now on
        // (libcups keeps the server it was first given: every test of the
        // process goes through the same proxy).
        qputenv("CUPS_SERVER", QFile::encodeName(ProxyPath()));
        Proxy().Answer(-1, -1, -1);
    }
    void TearDown() override
    {
        Proxy().Answer(-1, -1, -1);
        qputenv("CUPS_SERVER", FServer);
    }

    static QString ProxyPath()
    {
        static const QTemporaryDir folder(ShortSocketFolder());
        return folder.filePath(QStringLiteral("status-print-server.sock"));
    }
    TStatusProxy& Proxy()
    {
        static TStatusProxy proxy(ProxyPath(), QFile::decodeName(FServer));
        return proxy;
    }

    // What the test asks the private server itself (lpstat), past the proxy.
    template <class TAsk>
    auto Direct(TAsk Ask)
    {
        const TEnvironmentSetting server("CUPS_SERVER", FServer);
        return Ask();
    }

    // A page printed as the window prints one: what the printer raised, or
    // "" when it raised nothing.
    static std::string PrintAPage()
    {
        return Raised([] {
            TPrinter printer;
            TPrintJob job(printer);
            printer.Painter().fillRect(QRect(0, 0, 600, 600), Qt::black);
            job.Finish();
        });
    }
    template <class TCall>
    static std::string Raised(TCall Call)
    {
        try {
            Call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    QByteArray FServer = qgetenv("CUPS_SERVER"); // the private server itself
    TPrintServer Server;
};

} // namespace

// The job's answer: with a successful code the page is printed and nothing
// is said; with any other the service's refusal is the message.
TEST_P(PrintAnswer, TheJobsStatusIsASuccessExactlyInTheSuccessfulClass)
{
    const TStatusCase& c = GetParam();
    const QSet<int> before = Direct([this] { return Server.AllJobs(); });
    const int changed = Proxy().Changed();
    Proxy().Answer(PrintJob, PrintJob, c.Status);
    const std::string raised = PrintAPage();
    Proxy().Answer(-1, -1, -1);
    EXPECT_EQ(Proxy().Changed(), changed + 1) << "the job's answer did not come through the proxy";
    if (c.Success)
        EXPECT_EQ(raised, "") << "a job answered with status " << c.Status;
    else
        EXPECT_EQ(raised.rfind("The print service refused the job: ", 0), 0u) << "'" << raised << "'";
    // The service took the job whatever the proxy said of it.
    int job = 0;
    EXPECT_TRUE(Direct([&] { return Server.WaitForNewJob(before, job); }));
}

// The default destination's answer: with a successful code it names the
// default printer (the A4 queue, 9517 printer pixels wide); with any other
// there is none.
TEST_P(PrintAnswer, TheDestinationsStatusIsASuccessExactlyInTheSuccessfulClass)
{
    const TStatusCase& c = GetParam();
    const int changed = Proxy().Changed();
    Proxy().Answer(CupsGetDefault, GetPrinterAttributes, c.Status);
    int width = 0;
    const std::string raised = Raised([&] {
        TPrinter printer;
        width = printer.PageWidth();
    });
    Proxy().Answer(-1, -1, -1);
    EXPECT_EQ(Proxy().Changed(), changed + 1) << "the destination's answer did not come through the proxy";
    if (c.Success) {
        EXPECT_EQ(raised, "");
        EXPECT_EQ(width, 9517);
    } else {
        EXPECT_EQ(raised, NoDefaultPrinter);
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, PrintAnswer, testing::ValuesIn(StatusCases),
                         [](const testing::TestParamInfo<TStatusCase>& Info) { return std::string(Info.param.Name); });

namespace {

class PrintAnswerNotAccepting : public PrintAnswer {};

} // namespace

// server-error-not-accepting-jobs has a message of its own, which names the
// printer; the answer of the proxy says so of a queue that does take jobs, and
// the service still prints the page.
TEST_F(PrintAnswerNotAccepting, NamesThePrinter)
{
    const QSet<int> before = Direct([this] { return Server.AllJobs(); });
    Proxy().Answer(PrintJob, PrintJob, 0x0506);
    const std::string raised = PrintAPage();
    Proxy().Answer(-1, -1, -1);
    EXPECT_EQ(raised.rfind("The printer '" + Server.Queue().toStdString() + "' does not accept jobs", 0), 0u)
        << "'" << raised << "'";
    int job = 0;
    EXPECT_TRUE(Direct([&] { return Server.WaitForNewJob(before, job); }));
}
