// A check for messages that must reach a terminal as one harmless line: valid
// UTF-8, no control characters (C0, DEL or C1), and of bounded length.
#pragma once

#include <cstddef>
#include <string_view>

// True when Text is one such line; Text holds no line end.
inline bool IsSafeLine(std::string_view Text, std::size_t MaxBytes = 2048)
{
    if (Text.empty() || Text.size() > MaxBytes)
        return false;
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        if (lead < 0x20 || lead == 0x7f)
            return false;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the least value it may encode, so
        // that over-long forms are refused.
        std::size_t length = 0;
        unsigned long least = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            least = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            least = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + length > Text.size())
            return false;
        unsigned long code = lead & (0x7fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(Text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3fu);
        }
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || (code >= 0x80 && code <= 0x9f))
            return false;
        i += length;
    }
    return true;
}
