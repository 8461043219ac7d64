// Reading a board from a file or a stream.
#include "BoardFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// The UTF-8 name as Windows' wide file functions take it: the narrow ones
// would read it in the system's code page, where most names do not fit.
std::wstring WideName(const std::string& Name)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, Name.data(), static_cast<int>(Name.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, Name.data(), static_cast<int>(Name.size()), wide.data(), size);
    return wide;
}
#endif

// The message of a read that failed with the error number Error; Where
// names the input.
std::string ReadFault(const std::string& Where, int Error = errno)
{
    return Where + ": cannot read: " + std::strerror(Error);
}

} // namespace

std::string BoardFileTooLarge(const std::string& Where)
{
    return Where + ": larger than " + std::to_string(MaxBoardFileBytes >> 20) + " MiB, too large for a board file";
}

namespace {

std::FILE* OpenForReading(const std::string& Name)
{
#ifdef _WIN32
    return _wfopen(WideName(Name).c_str(), L"rb");
#else
    return std::fopen(Name.c_str(), "rb");
#endif
}

// A stream read a buffer at a time; a read error ends the reading with its
// message. Where names the input in that message.
class TInputBuffer : public std::streambuf {
public:
    TInputBuffer(std::FILE* AStream, std::string AWhere) : Stream(AStream), Where(std::move(AWhere)) {}

protected:
    int_type underflow() override
    {
        const std::size_t count = std::fread(Buffer.data(), 1, Buffer.size(), Stream);
        if (count == 0) {
            if (std::ferror(Stream))
                throw EBoardFileError(ReadFault(Where));
            return traits_type::eof();
        }
        setg(Buffer.data(), Buffer.data(), Buffer.data() + count);
        return traits_type::to_int_type(Buffer[0]);
    }

private:
    std::FILE* Stream;
    std::string Where;
    std::array<char, 1 << 16> Buffer{};
};

// The open file, closed when it goes.
class TInputFile {
public:
    TInputFile(const std::string& Name, const std::string& Where) : Stream(OpenForReading(Name))
    {
        if (Stream == nullptr)
            throw EBoardFileError(Where + ": cannot open: " + std::strerror(errno));
    }
    ~TInputFile() { std::fclose(Stream); }
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;
    std::FILE* Get() const { return Stream; }

private:
    std::FILE* Stream;
};

#ifdef _WIN32
using TStat = struct _stat64;
int StatOf(int Fd, TStat& Status) { return _fstat64(Fd, &Status); }
int ReadSome(int Fd, char* Buffer, std::size_t Size) { return _read(Fd, Buffer, static_cast<unsigned>(Size)); }
int CloseFd(int Fd) { return _close(Fd); }
long long SeekStart(int Fd) { return _lseeki64(Fd, 0, SEEK_SET); }
#else
using TStat = struct stat;
int StatOf(int Fd, TStat& Status) { return ::fstat(Fd, &Status); }
ssize_t ReadSome(int Fd, char* Buffer, std::size_t Size) { return ::read(Fd, Buffer, Size); }
int CloseFd(int Fd) { return ::close(Fd); }
off_t SeekStart(int Fd) { return ::lseek(Fd, 0, SEEK_SET); }
#endif

// The file opened for reading, never waiting (TInputFd says why).
int OpenWithoutWaiting(const std::string& Name)
{
#ifdef _WIN32
    return _wopen(WideName(Name).c_str(), _O_RDONLY | _O_BINARY);
#else
    return ::open(Name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
#endif
}

// The open file descriptor, closed when it goes. It is opened without waiting:
// opening a named pipe otherwise waits for a writer, for good if none comes.
class TInputFd {
public:
    TInputFd(const std::string& Name, const std::string& Where) : Fd(OpenWithoutWaiting(Name))
    {
        if (Fd < 0)
            throw EBoardFileError(Where + ": cannot open: " + std::strerror(errno));
    }
    ~TInputFd() { CloseFd(Fd); }
    TInputFd(const TInputFd&) = delete;
    TInputFd& operator=(const TInputFd&) = delete;
    int Get() const { return Fd; }

private:
    int Fd = -1;
};

// What kind of file the status is of, for the message that refuses it.
const char* KindOf(const TStat& Status)
{
    switch (Status.st_mode & S_IFMT) {
#ifdef S_IFIFO
    case S_IFIFO:
        return "a named pipe";
#endif
    case S_IFCHR:
        return "a device";
#ifdef S_IFBLK
    case S_IFBLK:
        return "a block device";
#endif
#ifdef S_IFSOCK
    case S_IFSOCK:
        return "a socket";
#endif
    default:
        return "not a file of text";
    }
}

// True when the two statuses are of the same version of the file: its size
// and its last change.
bool SameVersion(const TStat& A, const TStat& B)
{
#if defined(_WIN32)
    return A.st_size == B.st_size && A.st_mtime == B.st_mtime;
#else
    return A.st_size == B.st_size && A.st_mtim.tv_sec == B.st_mtim.tv_sec && A.st_mtim.tv_nsec == B.st_mtim.tv_nsec &&
           A.st_ctim.tv_sec == B.st_ctim.tv_sec && A.st_ctim.tv_nsec == B.st_ctim.tv_nsec;
#endif
}

// The whole content of the open file from its start, at most Limit bytes
// and one more (which tells that there is more).
std::string ReadAll(int Fd, std::uint64_t Limit, const std::string& Where)
{
    if (SeekStart(Fd) != 0)
        throw EBoardFileError(ReadFault(Where));
    std::string text;
    std::array<char, 1 << 16> buffer{};
    while (text.size() <= Limit) {
        const auto count = ReadSome(Fd, buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw EBoardFileError(ReadFault(Where));
        }
        if (count == 0)
            break;
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

TBoardValues ReadBoardStream(std::FILE* Stream, const std::string& Where)
{
    TInputBuffer in(Stream, Where);
    try {
        return ReadBoardText(in);
    } catch (const EBoardTextError& e) {
        throw EBoardFileError(Where + ": " + e.what());
    }
}

TBoardValues ReadBoardFile(const std::string& Name, const std::string& Where)
{
    const TInputFile file(Name, Where);
    return ReadBoardStream(file.Get(), Where);
}

TBoardValues ReadBoardFileWhole(const std::string& Name, const std::string& Where)
{
    const TInputFd file(Name, Where);
    TStat before{};
    if (StatOf(file.Get(), before) != 0)
        throw EBoardFileError(ReadFault(Where));
    if ((before.st_mode & S_IFMT) == S_IFDIR)
        throw EBoardFileError(ReadFault(Where, EISDIR));
    if ((before.st_mode & S_IFMT) != S_IFREG)
        throw EBoardFileError(Where + ": not a regular file but " + std::string(KindOf(before)) +
                              ", which is not read as a board");
    if (static_cast<std::uint64_t>(before.st_size) > MaxBoardFileBytes)
        throw EBoardFileError(BoardFileTooLarge(Where));
    const std::string text = ReadAll(file.Get(), MaxBoardFileBytes, Where);
    if (text.size() > MaxBoardFileBytes)
        throw EBoardFileError(BoardFileTooLarge(Where));
    // One version of the file: the same size and time of change after the
    // reading as before it, and the same bytes when read once more (a change
    // within the clock's tick keeps the time). A file whose size the system
    // gives as 0 while it holds text is made as it is read (/proc/cpuinfo,
    // a file of /sys): the one reading is the one version there is.
    const bool madeWhenRead = before.st_size == 0 && !text.empty();
    TStat after{};
    if (StatOf(file.Get(), after) != 0)
        throw EBoardFileError(ReadFault(Where));
    if (!madeWhenRead && (!SameVersion(before, after) || static_cast<std::uint64_t>(after.st_size) != text.size() ||
                          ReadAll(file.Get(), MaxBoardFileBytes, Where) != text))
        throw EBoardFileError(Where + ": the file changed while it was read; open it again once it is written");
    try {
        return BoardFromText(text);
    } catch (const EBoardTextError& e) {
        throw EBoardFileError(Where + ": " + e.what());
    }
}
