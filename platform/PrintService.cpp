// The print service on libcups, with every wait bounded.
#include "PrintService.h"

#include "SafeText.h"
#include "TPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPageSize>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <cerrno>
#include <strings.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

const char PrintServiceDoesNotAnswer[] = "The print service does not answer";

namespace {

constexpr char NoDefaultPrinter[] = "There is no default printer currently selected";
constexpr char PrinterNotValid[] = "Printer selected is not valid";

// How long the print service gets to take the connection, and then to give
// each whole answer, counted from the moment the question is asked: pauses
// inside an answer shorter than that never fail it, and a service that
// trickles its answer a byte at a time is given up at that bound all the same.
constexpr int ConnectTimeoutMs = 5000;
constexpr int AnswerTimeoutMs = 8000;
// After the bound, how long the question's thread gets to end once its
// connection is shut down, before it is left to end on its own.
constexpr int GiveUpMs = 1000;

using TIpp = std::unique_ptr<ipp_t, decltype(&ippDelete)>;
using THttp = std::unique_ptr<http_t, decltype(&httpClose)>;

// A password asked for by the service is never typed in here: libcups would
// otherwise ask on the terminal, with the window frozen.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// The destination named in an lpoptions file's "Default NAME[/INSTANCE]"
// line, or "".
std::string LpoptionsDefault(const std::string& File)
{
    std::ifstream in(File);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string keyword, name;
        if (words >> keyword >> name && keyword == "Default")
            return name.substr(0, name.find('/'));
    }
    return {};
}

// The default destination that the client side names, as libcups would
// choose it, or "" when the service is to be asked.
std::string ClientDefault()
{
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const char* value = std::getenv(variable);
        // PRINTER=lp is the old System V default, which CUPS ignores too.
        if (value && *value && !(std::string(variable) == "PRINTER" && std::string(value) == "lp"))
            return value;
    }
    if (const char* home = std::getenv("HOME")) {
        std::string name = LpoptionsDefault(std::string(home) + "/.cups/lpoptions");
        if (!name.empty())
            return name;
    }
    const char* root = std::getenv("CUPS_SERVERROOT");
    return LpoptionsDefault(std::string(root ? root : "/etc/cups") + "/lpoptions");
}

const char* Text(ipp_t* Answer, const char* Name)
{
    const char* text = ippGetString(ippFindAttribute(Answer, Name, IPP_TAG_ZERO), 0, nullptr);
    return text ? text : "";
}

int Integer(ipp_t* Collection, const char* Name)
{
    return ippGetInteger(ippFindAttribute(Collection, Name, IPP_TAG_INTEGER), 0);
}

// Hundredths of a millimetre (IPP's unit of paper) in points, to a tenth.
double Points(int Hundredths) { return std::round(Hundredths * 72.0 / 2540.0 * 10) / 10; }

// The paper and margins of the destination's default media, from its
// media-col-default or else its media-default keyword; invalid if neither.
QPageLayout DefaultLayout(ipp_t* Answer, const std::string& Media)
{
    int width = 0, length = 0;
    QMarginsF margins;
    if (ipp_t* col = ippGetCollection(ippFindAttribute(Answer, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0)) {
        if (ipp_t* size = ippGetCollection(ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION), 0)) {
            width = Integer(size, "x-dimension");
            length = Integer(size, "y-dimension");
        }
        margins = QMarginsF(Points(Integer(col, "media-left-margin")), Points(Integer(col, "media-top-margin")),
                            Points(Integer(col, "media-right-margin")), Points(Integer(col, "media-bottom-margin")));
    }
    if ((width <= 0 || length <= 0) && !Media.empty())
        if (const pwg_media_t* media = pwgMediaForPWG(Media.c_str())) {
            width = media->width;
            length = media->length;
            margins = QMarginsF();
        }
    if (width <= 0 || length <= 0)
        return {};
    const QPageSize paper(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    return {paper, QPageLayout::Portrait, margins, QPageLayout::Point};
}

// An answer of the service, whatever its status, and what libcups said of
// the question.
struct TAnswer {
    TIpp Ipp{nullptr, ippDelete};
    ipp_status_t Status = IPP_STATUS_OK;
    std::string StatusText;
};

} // namespace

// One question in flight: asked on a thread of its own with libcups' plain
// blocking calls (whose waits for the rest of an answer cannot be bounded
// from outside), while the window's thread waits for it, repainting, up to
// the bound, and then shuts its connection down. Shared by both threads, so
// that a thread left to end on its own still has all it uses.
struct TQuestion {
    THttp Http{nullptr, httpClose};
    int Guard = -1; // a duplicate of the connection's socket, to shut it down
    TIpp Question{nullptr, ippDelete};
    std::string Resource;
    std::optional<std::string> File; // sent after the question

    std::mutex Lock;
    std::condition_variable Answered;
    bool Done = false;
    TAnswer Answer;

    TQuestion() = default;
    ~TQuestion()
    {
        if (Guard >= 0)
            ::close(Guard);
    }
    TQuestion(const TQuestion&) = delete;
    TQuestion& operator=(const TQuestion&) = delete;
    TQuestion(TQuestion&&) = delete;
    TQuestion& operator=(TQuestion&&) = delete;

    // On the question's thread.
    void Ask()
    {
        // A write to a connection that the service (or the bound) closed
        // must not end the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        // libcups keeps these for each thread.
        cupsSetPasswordCB2(NoPassword, nullptr);
        // cupsDo(File)Request frees the question.
        ipp_t* answer = File ? cupsDoFileRequest(Http.get(), Question.release(), Resource.c_str(), File->c_str())
                             : cupsDoRequest(Http.get(), Question.release(), Resource.c_str());
        const std::lock_guard<std::mutex> hold(Lock);
        Answer.Ipp.reset(answer);
        Answer.Status = cupsLastError();
        Answer.StatusText = cupsLastErrorString() ? cupsLastErrorString() : "";
        Done = true;
        Answered.notify_all();
    }
};

// True when the service has neither closed the connection nor said that it
// will after its last answer.
bool StillOpen(http_t* Http)
{
    const char* connection = httpGetField(Http, HTTP_FIELD_CONNECTION);
    if (connection && strcasecmp(connection, "close") == 0)
        return false;
    char byte = 0;
    const ssize_t count = ::recv(httpGetFd(Http), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

// One connection to the service, made on the first question and given up
// after a question that got no answer.
struct TPrintService::TConnection {
    // Asks the question (sending File after it, if given) and gives the
    // answer, whatever its status. Raises PrintServiceDoesNotAnswer when the
    // whole answer has not come within the bound or the service cannot be
    // reached.
    TAnswer Ask(ipp_t* Question, const std::string& Resource, const char* File = nullptr)
    {
        TIpp question(Question, ippDelete);
        // A connection that the service has closed meanwhile is made anew
        // here, not by libcups on the question's thread, where the bound
        // could not shut it down.
        if (Http && !StillOpen(Http.get()))
            Http.reset();
        if (!Http) {
            Http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                    ConnectTimeoutMs, nullptr));
            if (!Http)
                throw EPrinter(PrintServiceDoesNotAnswer);
            // Each of libcups' own waits is longer than the bound: the bound
            // decides.
            httpSetTimeout(Http.get(), AnswerTimeoutMs / 1000.0 + 1, nullptr, nullptr);
        }
        const QDeadlineTimer deadline(AnswerTimeoutMs);
        auto asked = std::make_shared<TQuestion>();
        asked->Guard = ::dup(httpGetFd(Http.get()));
        asked->Http = std::move(Http);
        asked->Question = std::move(question);
        asked->Resource = Resource;
        if (File)
            asked->File = File;
        std::thread thread([asked] { asked->Ask(); });

        std::unique_lock<std::mutex> hold(asked->Lock);
        while (!asked->Done && !deadline.hasExpired()) {
            // The window repaints meanwhile (no user input is handled, so
            // no command runs).
            hold.unlock();
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
            hold.lock();
            asked->Answered.wait_for(hold, std::chrono::milliseconds(50), [&] { return asked->Done; });
        }
        if (!asked->Done) {
            // No whole answer in time: the connection goes, which ends the
            // question's waits at once.
            if (asked->Guard >= 0)
                ::shutdown(asked->Guard, SHUT_RDWR);
            asked->Answered.wait_for(hold, std::chrono::milliseconds(GiveUpMs), [&] { return asked->Done; });
        }
        const bool done = asked->Done;
        hold.unlock();
        if (!done) {
            // (Only where libcups opened a connection of its own meanwhile.)
            thread.detach();
            throw EPrinter(PrintServiceDoesNotAnswer);
        }
        thread.join();
        TAnswer answer = std::move(asked->Answer);
        if (deadline.hasExpired() || (!answer.Ipp && (answer.Status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
                                                      answer.Status == IPP_STATUS_ERROR_INTERNAL)))
            throw EPrinter(PrintServiceDoesNotAnswer);
        Http = std::move(asked->Http);
        return answer;
    }

    THttp Http{nullptr, httpClose};
};

TPrintService::TPrintService() : FConnection(std::make_unique<TConnection>()) {}

TPrintService::~TPrintService() = default;

namespace {

ipp_t* NewRequest(ipp_op_t Operation, const std::string& Uri)
{
    ipp_t* request = ippNewRequest(Operation);
    if (!Uri.empty())
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, Uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

std::string LocalUri(const std::string& Name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     Name.c_str());
    return uri;
}

// Every code of IPP's "successful" class, 0x0000 to 0x00FF (RFC 8011), is a
// success, whatever it adds (attributes ignored or substituted, or in
// conflict; codes named later or a vendor's); every other class is a failure.
bool Failed(ipp_t* Answer)
{
    constexpr int LastSuccessful = 0x00FF;
    return !Answer || ippGetStatusCode(Answer) < IPP_STATUS_OK || ippGetStatusCode(Answer) > LastSuccessful;
}

// What the service said of a failed question, fit for a message; Said is
// what libcups said of it where the answer says nothing.
std::string Reason(ipp_t* Answer, const std::string& Said)
{
    const char* said = Answer ? Text(Answer, "status-message") : "";
    return SafeText(*said ? said : Said, 200);
}

// A job's state reason as the user reads it: the service's keywords
// ("processing-to-stop-point") in words.
std::string ReasonInWords(const std::string& Keyword)
{
    static const std::pair<const char*, const char*> words[] = {
        {"processing-to-stop-point", "it was cancelled"},
        {"job-canceled-by-user", "it was cancelled by its owner"},
        {"job-canceled-by-operator", "it was cancelled by the printer's operator"},
        {"job-canceled-at-device", "it was cancelled at the printer"},
        {"aborted-by-system", "the print service gave it up"},
        {"document-format-error", "the printer cannot read the page"},
        {"document-unprintable-error", "the printer cannot print the page"},
        {"unsupported-document-format", "the printer cannot print this kind of document"},
        {"job-completed-with-errors", "the printer reported errors"},
        {"printer-stopped", "the printer is stopped"},
    };
    for (const auto& [keyword, text] : words)
        if (Keyword == keyword)
            return text;
    // Any other keyword: its words, without the hyphens between them.
    std::string text = Keyword;
    std::replace(text.begin(), text.end(), '-', ' ');
    return text;
}

// The keywords of the job's job-state-reasons, in the answer's order.
std::vector<std::string> StateReasons(ipp_t* Answer)
{
    ipp_attribute_t* reasons = ippFindAttribute(Answer, "job-state-reasons", IPP_TAG_KEYWORD);
    std::vector<std::string> keywords;
    for (int i = 0; i < ippGetCount(reasons); ++i)
        if (const char* keyword = ippGetString(reasons, i, nullptr))
            keywords.emplace_back(keyword);
    return keywords;
}

// The job's reasons in words, one after the other; "none" says nothing.
std::string ReasonsInWords(ipp_t* Answer)
{
    std::string text;
    for (const std::string& keyword : StateReasons(Answer))
        if (keyword != "none")
            text += (text.empty() ? "" : "; ") + ReasonInWords(keyword);
    return text;
}

bool HasReason(ipp_t* Answer, const char* Keyword)
{
    const std::vector<std::string> reasons = StateReasons(Answer);
    return std::find(reasons.begin(), reasons.end(), Keyword) != reasons.end();
}

} // namespace

TPrintDestination TPrintService::DefaultDestination()
{
    static const char* const wanted[] = {"printer-name",          "media-default",
                                         "media-col-default",     "printer-state-message",
                                         "printer-state",         "printer-is-accepting-jobs"};
    const std::string named = ClientDefault();
    ipp_t* question = named.empty() ? NewRequest(IPP_OP_CUPS_GET_DEFAULT, {})
                                    : NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, LocalUri(named));
    ippAddStrings(question, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(wanted)), nullptr, wanted);
    const TIpp answer = FConnection->Ask(question, "/").Ipp;
    // Not found: the service has no default, or no destination of that name.
    if (Failed(answer.get()))
        throw EPrinter(NoDefaultPrinter);

    TPrintDestination destination;
    destination.Name = Text(answer.get(), "printer-name");
    if (destination.Name.empty())
        throw EPrinter(NoDefaultPrinter);
    destination.Uri = LocalUri(destination.Name);
    destination.Resource = "/printers/" + destination.Name;
    destination.Media = Text(answer.get(), "media-default");
    destination.StateMessage = Text(answer.get(), "printer-state-message");
    destination.Stopped =
        ippGetInteger(ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM), 0) == IPP_PSTATE_STOPPED;
    destination.Layout = DefaultLayout(answer.get(), destination.Media);
    if (!destination.Layout.isValid())
        throw EPrinter(PrinterNotValid);
    return destination;
}

void TPrintService::Submit(const TPrintDestination& Destination, const QString& PdfFile, const std::string& Title)
{
    // One question with the document in it: the service makes the job only
    // once it has the whole document, so that a connection lost on the way
    // leaves no empty job behind.
    ipp_t* print = NewRequest(IPP_OP_PRINT_JOB, Destination.Uri);
    if (!Title.empty())
        ippAddString(print, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, Title.c_str());
    ippAddString(print, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
    if (!Destination.Media.empty())
        ippAddString(print, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, Destination.Media.c_str());
    const QByteArray file = QFile::encodeName(PdfFile);
    const TAnswer answer = FConnection->Ask(print, Destination.Resource, file.constData());
    ipp_t* sent = answer.Ipp.get();
    if (Failed(sent)) {
        const ipp_status_t status = sent ? ippGetStatusCode(sent) : answer.Status;
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            std::string message = "The printer " + Quoted(Destination.Name, 200) + " does not accept jobs";
            if (!Destination.StateMessage.empty())
                message += ": " + SafeText(Destination.StateMessage, 200);
            throw EPrinter(message);
        }
        throw EPrinter("The print service refused the job: " + Reason(sent, answer.StatusText));
    }
    const int state = ippGetInteger(ippFindAttribute(sent, "job-state", IPP_TAG_ENUM), 0);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
        const char* said = Text(sent, "job-state-message");
        std::string why = *said ? SafeText(said, 200) : SafeText(ReasonsInWords(sent), 200);
        if (why.empty())
            why = state == IPP_JSTATE_CANCELED ? "it was cancelled" : "the print service gave it up";
        throw EPrinter("The print service dropped the job: " + why);
    }
    // Taken, but nothing comes out until the printer is started again.
    if (Destination.Stopped || HasReason(sent, "printer-stopped")) {
        std::string message = "The printer " + Quoted(Destination.Name, 200) +
                              " is stopped: the page waits in its queue until the printer is started again";
        if (!Destination.StateMessage.empty())
            message += " (" + SafeText(Destination.StateMessage, 200) + ")";
        throw EPrinter(message);
    }
}
