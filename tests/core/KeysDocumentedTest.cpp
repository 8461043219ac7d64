// The keys that the README and the manual page name, against the command
// table: every key of every command is named in the README's opening (where
// it tells how to play and which key does what) and in the manual page's
// KEYS section, and every Ctrl key they name there is one of the table's.
// The files are read where the source tree has them (DRAVOSH_README,
// DRAVOSH_MAN_PAGE).
#include "Commands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const char* Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The README's text up to its first "## " heading.
std::string ReadmeOpening(const std::string& Text)
{
    const std::size_t heading = Text.find("\n## ");
    return Text.substr(0, heading);
}

// The text of the manual page's section Name, from its ".SH" line to the
// next one, without troff's escapes for fonts, hyphens and nothing.
std::string ManSection(const std::string& Text, const std::string& Name)
{
    const std::string start = "\n.SH " + Name + "\n";
    const std::size_t from = Text.find(start);
    if (from == std::string::npos)
        return {};
    const std::size_t to = Text.find("\n.SH ", from + start.size());
    const std::size_t begin = from + start.size();
    std::string section = Text.substr(begin, to == std::string::npos ? std::string::npos : to - begin);
    section = std::regex_replace(section, std::regex(R"(\\f(\(..|\[[^\]]*\]|.))"), "");
    section = std::regex_replace(section, std::regex(R"(\\-)"), "-");
    section = std::regex_replace(section, std::regex(R"(\\&)"), "");
    return section;
}

// How the texts write a key that the table gives in Qt's portable form
// ("Shift+Ins"): each of its names as people read it ("Shift+Insert"); the four
// arrows are "arrow" (the arrow keys, Shift+arrow).
std::string Written(const std::string& Key)
{
    static const std::map<std::string, std::string> words = {
        {"Esc", "Escape"}, {"Return", "Enter"}, {"Ins", "Insert"}, {"Up", "arrow"},
        {"Down", "arrow"}, {"Left", "arrow"},   {"Right", "arrow"},
    };
    std::string written;
    std::size_t from = 0;
    while (true) {
        const std::size_t plus = Key.find('+', from);
        const std::string name = Key.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        const auto word = words.find(name);
        written += word == words.end() ? name : word->second;
        if (plus == std::string::npos)
            return written;
        written += '+';
        from = plus + 1;
    }
}

bool KeyCharacter(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '+'; }

// Whether Text names Key on its own, not inside a longer key ("End"
// in "Ctrl+End", "Shift+Z" in "Ctrl+Shift+Z", "F1" in "F10").
bool NamesKey(const std::string& Text, const std::string& Key)
{
    for (std::size_t at = Text.find(Key); at != std::string::npos; at = Text.find(Key, at + 1)) {
        const bool startsAlone = at == 0 || !KeyCharacter(Text[at - 1]);
        const std::size_t end = at + Key.size();
        const bool endsAlone = end == Text.size() || !KeyCharacter(Text[end]);
        if (startsAlone && endsAlone)
            return true;
    }
    return false;
}

struct TNamesKeyCase {
    const char* Text;
    const char* Key;
    bool Named;
};

const TNamesKeyCase NamesKeyCases[] = {
    {"the arrow keys, Home, End, Ctrl+Home", "End", true},
    {"Ctrl+Home and Ctrl+End move", "End", false},
    {"Ctrl+Shift+Z", "Shift+Z", false},
    {"Ctrl+Shift+Z", "Ctrl+Shift+Z", true},
    {"**Ctrl+V** (or Shift+Insert)", "Ctrl+V", true},
    {"**Ctrl+V** (or Shift+Insert)", "Insert", false},
    {"F10", "F1", false},
    {".BR Ctrl+Shift+Z \", \" Ctrl+Y", "Ctrl+Y", true},
    {"Shift+arrow steps", "arrow", false},
};

class NamesKeyTest : public testing::TestWithParam<TNamesKeyCase> {};

struct TDocument {
    const char* Name;
    std::string (*Keys)(); // its text that names the keys
};

std::string ReadmeKeys() { return ReadmeOpening(ReadFile(DRAVOSH_README)); }
std::string ManPageKeys() { return ManSection(ReadFile(DRAVOSH_MAN_PAGE), "KEYS"); }

const TDocument Documents[] = {
    {"Readme", ReadmeKeys},
    {"ManPage", ManPageKeys},
};

void PrintTo(const TDocument& Document, std::ostream* Out) { *Out << Document.Name; }

class KeysDocumentedTest : public testing::TestWithParam<TDocument> {};

} // namespace

TEST_P(NamesKeyTest, AKeyCountsOnlyOnItsOwn)
{
    const TNamesKeyCase& c = GetParam();
    EXPECT_EQ(NamesKey(c.Text, c.Key), c.Named) << c.Key << " in " << c.Text;
}

INSTANTIATE_TEST_SUITE_P(Texts, NamesKeyTest, testing::ValuesIn(NamesKeyCases));

TEST(KeysWrittenTest, QtsKeyNamesAsTheTextsWriteThem)
{
    EXPECT_EQ(Written("Esc"), "Escape");
    EXPECT_EQ(Written("Shift+Ins"), "Shift+Insert");
    EXPECT_EQ(Written("Ctrl+Ins"), "Ctrl+Insert");
    EXPECT_EQ(Written("Shift+Up"), "Shift+arrow");
    EXPECT_EQ(Written("Return"), "Enter");
    EXPECT_EQ(Written("Ctrl+Shift+Z"), "Ctrl+Shift+Z");
}

TEST(ManPageKeysTest, TheKeysSectionIsFoundAndEndsAtTheNextSection)
{
    const std::string keys = ManPageKeys();
    ASSERT_FALSE(keys.empty()) << "no .SH KEYS in " << DRAVOSH_MAN_PAGE;
    EXPECT_EQ(keys.find(".SH"), std::string::npos);
}

TEST_P(KeysDocumentedTest, EveryKeyOfEveryCommandIsNamed)
{
    const std::string text = GetParam().Keys();
    ASSERT_FALSE(text.empty());
    std::vector<std::string> missing;
    for (const TCommandInfo& command : Commands())
        for (const char* key : command.Keys)
            if (!NamesKey(text, Written(key)))
                missing.push_back(Written(key));
    std::string list;
    for (const std::string& key : missing)
        list += " " + key;
    EXPECT_TRUE(missing.empty()) << "keys of the command table not named:" << list;
}

TEST_P(KeysDocumentedTest, EveryCtrlKeyNamedIsTheTables)
{
    const std::string text = GetParam().Keys();
    std::set<std::string> table;
    for (const TCommandInfo& command : Commands())
        for (const char* key : command.Keys)
            table.insert(Written(key));
    const std::regex ctrlKey(R"(Ctrl\+(Shift\+)?[A-Za-z0-9]+)");
    std::string unknown;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), ctrlKey); match != std::sregex_iterator(); ++match)
        if (table.count(match->str()) == 0)
            unknown += " " + match->str();
    EXPECT_TRUE(unknown.empty()) << "named, but no key of the command table:" << unknown;
}

INSTANTIATE_TEST_SUITE_P(Texts, KeysDocumentedTest, testing::ValuesIn(Documents),
                         [](const testing::TestParamInfo<TDocument>& Info) { return std::string(Info.param.Name); });
