// Reading a board from a file or a stream.
#include "BoardFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>
#include <utility>

namespace {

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
                throw EBoardFileError(Where + ": cannot read: " + std::strerror(errno));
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
    TInputFile(const std::string& Name, const std::string& Where) : Stream(std::fopen(Name.c_str(), "rb"))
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
