// Escaping and cutting of outside text for messages.
#include "SafeText.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* Ellipsis = "\u2026";

// The length of the valid UTF-8 sequence at the start of Text that encodes a
// character other than a C1 control, or 0 when there is none; Code becomes
// the character.
std::size_t PrintableSequence(std::string_view Text, char32_t& Code)
{
    const auto lead = static_cast<unsigned char>(Text[0]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        least = 0xa0; // 0x80 to 0x9f are the C1 controls
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (Text.size() < length)
        return 0;
    char32_t code = lead & (0x7fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(Text[k]);
        if ((next & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3fu);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    Code = code;
    return length;
}

// Characters that show nothing, or break the line, where they stand: the
// format characters (general category Cf: zero-width space and joiners,
// direction marks and overrides, the byte-order mark, ...) and the line and
// paragraph separators.
bool IsInvisible(char32_t Code)
{
    struct TRange {
        char32_t First, Last;
    };
    static constexpr TRange Ranges[] = {
        {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},
        {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},   {0x200b, 0x200f},   {0x2028, 0x202e},
        {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
        {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
        {0xe0020, 0xe007f},
    };
    return std::any_of(std::begin(Ranges), std::end(Ranges),
                       [Code](const TRange& Range) { return Code >= Range.First && Code <= Range.Last; });
}

// \uXXXX, or \UXXXXXXXX beyond the first plane.
std::string CodeEscape(char32_t Code)
{
    constexpr const char* Hex = "0123456789abcdef";
    const int digits = Code > 0xffff ? 8 : 4;
    std::string out = digits == 8 ? "\\U" : "\\u";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += Hex[(Code >> shift) & 0xf];
    return out;
}

void AppendEscaped(std::string& Out, unsigned char Byte)
{
    constexpr const char* Hex = "0123456789abcdef";
    Out += "\\x";
    Out += Hex[Byte >> 4];
    Out += Hex[Byte & 0xf];
}

std::string Escaped(std::string_view Text, std::size_t MaxBytes, bool KeepBackslash)
{
    std::string out;
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        // One character of Text: a printable ASCII byte, a whole UTF-8
        // sequence, or a single byte that gets escaped.
        char32_t code = byte;
        std::size_t length = byte >= 0x80 ? PrintableSequence(Text.substr(i), code) : 1;
        const bool escaped = length == 0 || byte < 0x20 || byte == 0x7f;
        if (length == 0)
            length = 1;
        if (i + length > MaxBytes)
            break;
        if (escaped)
            AppendEscaped(out, byte);
        else if (IsInvisible(code))
            out += CodeEscape(code);
        else if (byte == '\\' && !KeepBackslash)
            out += "\\\\";
        else
            out.append(Text.substr(i, length));
        i += length;
    }
    if (i < Text.size())
        out += Ellipsis;
    return out;
}

} // namespace

std::string SafeText(std::string_view Text, std::size_t MaxBytes) { return Escaped(Text, MaxBytes, false); }

std::string SafeFileName(std::string_view Name, std::size_t MaxBytes)
{
#ifdef _WIN32
    return Escaped(Name, MaxBytes, true);
#else
    return Escaped(Name, MaxBytes, false);
#endif
}

std::string Quoted(std::string_view Text, std::size_t MaxBytes) { return "'" + SafeText(Text, MaxBytes) + "'"; }
