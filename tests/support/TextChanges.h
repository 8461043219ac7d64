// A strict reader of a text format tried on texts changed at random here and
// there: it must never crash; each text is either refused with a reason in
// one line, or read as a value that writes back exactly the text read.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

// Read(text, why) gives an optional value, Write(value) its text again.
// Inserted: the characters that may be put in (those of the format).
template <class TRead, class TWrite>
void ExpectTextsChangedAtRandomRefusedOrReadWhole(const std::string& Text, const std::string& Inserted,
                                                  std::uint32_t Seed, TRead Read, TWrite Write)
{
    std::mt19937 random(Seed);
    for (int round = 0; round < 3000; ++round) {
        std::string text = Text;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes && !text.empty(); ++i) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            case 1: text.erase(at, 1 + random() % 8); break;
            default: text.insert(at, 1, Inserted[random() % Inserted.size()]); break;
            }
        }
        std::string why;
        const auto read = Read(text, why);
        if (read) {
            EXPECT_EQ(Write(*read), text);
        } else {
            EXPECT_FALSE(why.empty()) << text;
            EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        }
    }
}
