// The functions of libcups that the print service uses, each resolved from
// the library when it is first called: the program opens libcups (and the
// twenty libraries it needs, GnuTLS, Kerberos, Avahi...) only when it first
// prints, so that they do not hold its window back at start-up.
#include "TPrinter.h"

#include <cups/cups.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

// The library, opened once, for the life of the process.
void* Library()
{
    static void* library = nullptr;
    static std::once_flag opened;
    // RTLD_NOW makes a symbol the library lacks fail here and not in the middle of a later call;
    // RTLD_LOCAL keeps its names out of the global lookup. A failed opening is not tried again:
    // library stays null and each later call throws too.
    std::call_once(opened, [] { library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL); });
    if (!library) {
        // dlerror gives a failure's text once, so a later call may have to do without the reason.
        const char* why = dlerror();
        throw EPrinter(std::string("The print service's library libcups.so.2 cannot be loaded")
            + (why ? std::string(": ") + why : std::string()));
    }
    return library;
}

// The library's own function of that name and type.
template <class TFunction>
TFunction* Resolve(const char* Name)
{
    // Looked up through the library's own handle, so that it finds the library's function and not
    // the one of the same name defined below.
    void* symbol = dlsym(Library(), Name);
    if (!symbol)
        throw EPrinter(std::string("The print service's library has no ") + Name);
    // dlsym knows nothing of types: the type comes from the declaration in the cups headers, by
    // way of DRAVOSH_CUPS.
    return reinterpret_cast<TFunction*>(symbol);
}

} // namespace

// Each resolved once; the library stays loaded, so the address stays valid.
#define DRAVOSH_CUPS(Name) static auto* const real = Resolve<decltype(::Name)>(#Name)

// This and the functions below have the names and types that the cups headers declare, so
// PrintService.cpp calls them as if it were linked to libcups. The first call of each resolves its
// function, under the lock that C++ puts on a static local. If that throws EPrinter, the static
// stays unset and the next call tries again, so callers must expect EPrinter from any first call.
http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family, http_encryption_t encryption,
    int blocking, int msec, int* cancel)
{
    DRAVOSH_CUPS(httpConnect2);
    return real(host, port, addrlist, family, encryption, blocking, msec, cancel);
}

// THttp uses this as its deleter, for a connection that httpConnect2 made, so the library is
// loaded by then.
void httpClose(http_t* http)
{
    DRAVOSH_CUPS(httpClose);
    real(http);
}

int httpGetFd(http_t* http)
{
    DRAVOSH_CUPS(httpGetFd);
    return real(http);
}

const char* httpGetField(http_t* http, http_field_t field)
{
    DRAVOSH_CUPS(httpGetField);
    return real(http, field);
}

void httpSetTimeout(http_t* http, double timeout, http_timeout_cb_t cb, void* user_data)
{
    DRAVOSH_CUPS(httpSetTimeout);
    real(http, timeout, cb, user_data);
}

http_uri_status_t httpAssembleURI(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
    const char* username, const char* host, int port, const char* resource)
{
    DRAVOSH_CUPS(httpAssembleURI);
    return real(encoding, uri, urilen, scheme, username, host, port, resource);
}

// The form with a format for the resource: formatted here, then assembled.
http_uri_status_t httpAssembleURIf(http_uri_coding_t encoding, char* uri, int urilen, const char* scheme,
    const char* username, const char* host, int port, const char* resourcef, ...)
{
    char resource[1024];
    va_list arguments;
    va_start(arguments, resourcef);
    // Variable arguments cannot be handed on to another function that takes "...", hence the
    // formatting here: "/printers/%s" with "Office" gives "/printers/Office".
    const int length = std::vsnprintf(resource, sizeof resource, resourcef, arguments);
    va_end(arguments);
    // vsnprintf returns the length the whole text needs, without its closing zero: 1023 characters
    // still fit, 1024 would be cut short and are refused.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof resource) {
        // The caller's buffer must hold a string even now: LocalUri turns it into its result.
        if (uri && urilen > 0)
            *uri = '\0';
        return HTTP_URI_STATUS_OVERFLOW;
    }
    return httpAssembleURI(encoding, uri, urilen, scheme, username, host, port, resource);
}

const char* cupsServer()
{
    DRAVOSH_CUPS(cupsServer);
    return real();
}

const char* cupsUser()
{
    DRAVOSH_CUPS(cupsUser);
    return real();
}

http_encryption_t cupsEncryption()
{
    DRAVOSH_CUPS(cupsEncryption);
    return real();
}

void cupsSetPasswordCB2(cups_password_cb2_t cb, void* user_data)
{
    DRAVOSH_CUPS(cupsSetPasswordCB2);
    real(cb, user_data);
}

// The request is used up by the call, so the caller must give up its ownership first, as
// TQuestion::Ask does with release().
ipp_t* cupsDoRequest(http_t* http, ipp_t* request, const char* resource)
{
    DRAVOSH_CUPS(cupsDoRequest);
    return real(http, request, resource);
}

ipp_t* cupsDoFileRequest(http_t* http, ipp_t* request, const char* resource, const char* filename)
{
    DRAVOSH_CUPS(cupsDoFileRequest);
    return real(http, request, resource, filename);
}

// libcups keeps the last error for each thread, so this and cupsLastErrorString must be called on
// the thread that asked the question.
ipp_status_t cupsLastError()
{
    DRAVOSH_CUPS(cupsLastError);
    return real();
}

const char* cupsLastErrorString()
{
    DRAVOSH_CUPS(cupsLastErrorString);
    return real();
}

int ippPort()
{
    DRAVOSH_CUPS(ippPort);
    return real();
}

ipp_t* ippNewRequest(ipp_op_t op)
{
    DRAVOSH_CUPS(ippNewRequest);
    return real(op);
}

void ippDelete(ipp_t* ipp)
{
    DRAVOSH_CUPS(ippDelete);
    real(ipp);
}

ipp_attribute_t* ippAddString(
    ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, const char* language, const char* value)
{
    DRAVOSH_CUPS(ippAddString);
    return real(ipp, group, value_tag, name, language, value);
}

// num_values must match the array, which carries no end mark; DefaultDestination passes
// std::size(wanted), 6.
ipp_attribute_t* ippAddStrings(ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, int num_values,
    const char* language, const char* const* values)
{
    DRAVOSH_CUPS(ippAddStrings);
    return real(ipp, group, value_tag, name, num_values, language, values);
}

ipp_attribute_t* ippFindAttribute(ipp_t* ipp, const char* name, ipp_tag_t value_tag)
{
    DRAVOSH_CUPS(ippFindAttribute);
    return real(ipp, name, value_tag);
}

ipp_status_t ippGetStatusCode(ipp_t* ipp)
{
    DRAVOSH_CUPS(ippGetStatusCode);
    return real(ipp);
}

int ippGetCount(ipp_attribute_t* attr)
{
    DRAVOSH_CUPS(ippGetCount);
    return real(attr);
}

int ippGetInteger(ipp_attribute_t* attr, int element)
{
    DRAVOSH_CUPS(ippGetInteger);
    return real(attr, element);
}

ipp_t* ippGetCollection(ipp_attribute_t* attr, int element)
{
    DRAVOSH_CUPS(ippGetCollection);
    return real(attr, element);
}

// The text belongs to the message that attr is part of, so it must be copied or used up before
// that message is deleted.
const char* ippGetString(ipp_attribute_t* attr, int element, const char** language)
{
    DRAVOSH_CUPS(ippGetString);
    return real(attr, element, language);
}

// The sizes are in hundredths of a millimetre: A4 is 21000 by 29700, which DefaultLayout divides
// by 100 to get 210 by 297. The entry stays the library's and is not freed by the caller.
pwg_media_t* pwgMediaForPWG(const char* pwg)
{
    DRAVOSH_CUPS(pwgMediaForPWG);
    return real(pwg);
}
