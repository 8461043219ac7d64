// What the Windows tests do with files and the programs' output: whole files
// read and written as bytes, and Windows' line ends (CR LF) made plain LF.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& Path, const std::string& Text)
{
    std::ofstream out(Path, std::ios::binary);
    out << Text;
}

// Text with every CR LF turned into LF; a CR on its own stays.
inline std::string WithoutCr(const std::string& Text)
{
    std::string plain;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (!(Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n'))
            plain += Text[i];
    return plain;
}
