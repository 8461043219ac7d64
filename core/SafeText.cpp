// Escaping and cutting of outside text for messages.
#include "SafeText.h"

namespace {

constexpr const char* Ellipsis = "\u2026";

// The length of the valid UTF-8 sequence at the start of Text that encodes a
// character other than a C1 control, or 0 when there is none.
std::size_t PrintableSequence(std::string_view Text)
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
    return length;
}

void AppendEscaped(std::string& Out, unsigned char Byte)
{
    constexpr const char* Hex = "0123456789abcdef";
    Out += "\\x";
    Out += Hex[Byte >> 4];
    Out += Hex[Byte & 0xf];
}

} // namespace

std::string SafeText(std::string_view Text, std::size_t MaxBytes)
{
    std::string out;
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        // One character of Text: a printable ASCII byte, a whole UTF-8
        // sequence, or a single byte that gets escaped.
        std::size_t length = byte >= 0x80 ? PrintableSequence(Text.substr(i)) : 1;
        const bool escaped = length == 0 || byte < 0x20 || byte == 0x7f;
        if (length == 0)
            length = 1;
        if (i + length > MaxBytes)
            break;
        if (escaped)
            AppendEscaped(out, byte);
        else if (byte == '\\')
            out += "\\\\";
        else
            out.append(Text.substr(i, length));
        i += length;
    }
    if (i < Text.size())
        out += Ellipsis;
    return out;
}

std::string Quoted(std::string_view Text, std::size_t MaxBytes) { return "'" + SafeText(Text, MaxBytes) + "'"; }
