// A check for messages that must reach a terminal as one harmless line: valid
// UTF-8, no control characters (C0, DEL or C1), and of bounded length.
//
// It is written from the table of well-formed byte sequences rather than by
// decoding, so that it checks the program's own escaping independently.
#pragma once

#include <cstddef>
#include <string_view>

namespace SafeLineDetail {

// A lead byte range, the range its second byte must be in, and the length of
// the sequence; every further byte is 80..BF. Over-long forms, surrogates and
// values above 10FFFF are left out by the ranges; so are the C1 controls
// (C2 80..C2 9F).
struct TLeadRange {
    unsigned char From, To, SecondFrom, SecondTo;
    std::size_t Length;
};

inline constexpr TLeadRange LeadRanges[] = {
    {0xc2, 0xc2, 0xa0, 0xbf, 2}, {0xc3, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3},
    {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3},
    {0xf0, 0xf0, 0x90, 0xbf, 4}, {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
};

inline bool Within(unsigned char Byte, unsigned char From, unsigned char To) { return Byte >= From && Byte <= To; }

// The length of the well-formed, printable sequence at the start of Text, or 0.
inline std::size_t SequenceLength(std::string_view Text)
{
    const auto lead = static_cast<unsigned char>(Text[0]);
    if (lead < 0x80)
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    for (const TLeadRange& range : LeadRanges) {
        if (!Within(lead, range.From, range.To))
            continue;
        if (Text.size() < range.Length || !Within(static_cast<unsigned char>(Text[1]), range.SecondFrom, range.SecondTo))
            return 0;
        for (std::size_t k = 2; k < range.Length; ++k)
            if (!Within(static_cast<unsigned char>(Text[k]), 0x80, 0xbf))
                return 0;
        return range.Length;
    }
    return 0;
}

} // namespace SafeLineDetail

// True when Text is one such line; Text holds no line end.
inline bool IsSafeLine(std::string_view Text, std::size_t MaxBytes = 2048)
{
    if (Text.empty() || Text.size() > MaxBytes)
        return false;
    while (!Text.empty()) {
        const std::size_t length = SafeLineDetail::SequenceLength(Text);
        if (length == 0)
            return false;
        Text.remove_prefix(length);
    }
    return true;
}
