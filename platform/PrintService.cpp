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

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

const char PrintServiceDoesNotAnswer[] = "The print service does not answer";

namespace {

constexpr char NoDefaultPrinter[] = "There is no default printer currently selected";
constexpr char PrinterNotValid[] = "Printer selected is not valid";

// How long the print service gets to take the connection, and then to answer
// each question.
constexpr int ConnectTimeoutMs = 5000;
constexpr int AnswerTimeoutMs = 5000;

using TIpp = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// Called by libcups every tenth of a second while it waits to send or for
// the answer: the window repaints meanwhile (no user input is handled, so no
// command runs); true (1) goes on waiting.
int WaitForAnswer(http_t*, void* Deadline)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    return static_cast<const QDeadlineTimer*>(Deadline)->hasExpired() ? 0 : 1;
}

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

} // namespace

// One connection to the service, made on the first question and given up
// after a question that got no answer.
struct TPrintService::TConnection {
    TConnection() { cupsSetPasswordCB2(NoPassword, nullptr); }

    // Asks the question (sending File after it, if given) and gives the
    // answer, whatever its status. Raises PrintServiceDoesNotAnswer when no
    // answer comes in time or the service cannot be reached.
    TIpp Ask(ipp_t* Question, const std::string& Resource, const char* File = nullptr)
    {
        TIpp question(Question, ippDelete);
        if (!Http) {
            Http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                    ConnectTimeoutMs, nullptr));
            if (!Http)
                throw EPrinter(PrintServiceDoesNotAnswer);
        }
        QDeadlineTimer deadline(AnswerTimeoutMs);
        httpSetTimeout(Http.get(), 0.1, WaitForAnswer, &deadline);
        // cupsDo(File)Request frees the question.
        TIpp answer(File ? cupsDoFileRequest(Http.get(), question.release(), Resource.c_str(), File)
                         : cupsDoRequest(Http.get(), question.release(), Resource.c_str()),
                    ippDelete);
        const ipp_status_t status = cupsLastError();
        if (!answer && (deadline.hasExpired() || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
                        status == IPP_STATUS_ERROR_INTERNAL)) {
            Http.reset();
            throw EPrinter(PrintServiceDoesNotAnswer);
        }
        if (Http)
            httpSetTimeout(Http.get(), 0, nullptr, nullptr);
        return answer;
    }

    std::unique_ptr<http_t, decltype(&httpClose)> Http{nullptr, httpClose};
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

bool Failed(ipp_t* Answer) { return !Answer || ippGetStatusCode(Answer) > IPP_STATUS_OK_EVENTS_COMPLETE; }

// What the service said of a failed question, fit for a message.
std::string Reason(ipp_t* Answer)
{
    const char* said = Answer ? Text(Answer, "status-message") : "";
    return SafeText(*said ? said : cupsLastErrorString(), 200);
}

} // namespace

TPrintDestination TPrintService::DefaultDestination()
{
    static const char* const wanted[] = {"printer-name",          "media-default",         "media-col-default",
                                         "printer-state-message", "printer-is-accepting-jobs"};
    const std::string named = ClientDefault();
    ipp_t* question = named.empty() ? NewRequest(IPP_OP_CUPS_GET_DEFAULT, {})
                                    : NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, LocalUri(named));
    ippAddStrings(question, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(wanted)), nullptr, wanted);
    const TIpp answer = FConnection->Ask(question, "/");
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
    destination.Layout = DefaultLayout(answer.get(), destination.Media);
    if (!destination.Layout.isValid())
        throw EPrinter(PrinterNotValid);
    return destination;
}

void TPrintService::Submit(const TPrintDestination& Destination, const QString& PdfFile, const std::string& Title)
{
    ipp_t* create = NewRequest(IPP_OP_CREATE_JOB, Destination.Uri);
    if (!Title.empty())
        ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, Title.c_str());
    if (!Destination.Media.empty())
        ippAddString(create, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, Destination.Media.c_str());
    const TIpp created = FConnection->Ask(create, Destination.Resource);
    if (Failed(created.get())) {
        const ipp_status_t status = created ? ippGetStatusCode(created.get()) : cupsLastError();
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
            std::string message = "The printer " + Quoted(Destination.Name, 200) + " does not accept jobs";
            if (!Destination.StateMessage.empty())
                message += ": " + SafeText(Destination.StateMessage, 200);
            throw EPrinter(message);
        }
        throw EPrinter("The print service refused the job: " + Reason(created.get()));
    }
    const int job = Integer(created.get(), "job-id");

    ipp_t* send = NewRequest(IPP_OP_SEND_DOCUMENT, Destination.Uri);
    ippAddInteger(send, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(send, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
    ippAddBoolean(send, IPP_TAG_OPERATION, "last-document", 1);
    const QByteArray file = QFile::encodeName(PdfFile);
    const TIpp sent = FConnection->Ask(send, Destination.Resource, file.constData());
    if (Failed(sent.get())) {
        const std::string reason = Reason(sent.get());
        // The job waits for its document: take it back.
        ipp_t* cancel = NewRequest(IPP_OP_CANCEL_JOB, Destination.Uri);
        ippAddInteger(cancel, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        FConnection->Ask(cancel, Destination.Resource);
        throw EPrinter("The print service refused the job: " + reason);
    }
    const int state = ippGetInteger(ippFindAttribute(sent.get(), "job-state", IPP_TAG_ENUM), 0);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
        const char* why = Text(sent.get(), "job-state-message");
        throw EPrinter(std::string("The print service dropped the job: ") +
                       SafeText(*why ? why : Text(sent.get(), "job-state-reasons"), 200));
    }
}
