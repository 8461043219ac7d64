// The table of gestures (tests/support/gestures.json) played on the real
// program: each case in a fresh window on the test's own X server, its steps
// given with real input (xdotool): a click on a square's centre, a drag that
// presses on its first square, moves through each following square's centre
// and releases on the last, a key to the focused window. After each step the
// play panel's text is read as a screen reader meets it, through the
// accessibility bus (atspi-client.py window): the status bar's first label,
// at its left end. Every case starts once the panel says the built-in
// board's longest length.
//
// The table:
//   {"cases": [{"name": "...",
//               "steps": [{"do": "click", "square": [col, row]},
//                         {"do": "drag", "squares": [[col, row], ...]},
//                         {"do": "key", "key": "Shift+Right"}],
//               "panels": ["the panel after step 1", ...]}]}
// with squares counted from 1 and the keys Shift+Left, Shift+Right,
// Shift+Up, Shift+Down, Backspace, Escape, Ctrl+Z, Ctrl+Y, Space and Return.
// DRAVOSH_GESTURES names another table (for the listing of the tests too).
#include "DesktopFixture.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Layout;

namespace {

constexpr const char* StartPanel = "Longest path: 20 squares. Click a square to start your path";

// One gesture of a case.
struct TStep {
    std::string Do;                           // click, drag or key
    std::vector<std::pair<int, int>> Squares; // the click's one square, the drag's squares (from 1)
    std::string Key;                          // as the table names it

    // As the table has it, for the messages.
    std::string Text() const
    {
        if (Do == "key")
            return "key " + Key;
        std::ostringstream out;
        out << Do;
        for (const auto& [col, row] : Squares)
            out << " (" << col << ", " << row << ")";
        return out.str();
    }
};

struct TGestureCase {
    std::string Name;     // as the table has it
    std::string TestName; // the test's name: letters, digits and underscores
    std::vector<TStep> Steps;
    std::vector<std::string> Panels;
    // Why the case cannot be played (a table that cannot be read, a step
    // that is not one of the gestures); empty when it can.
    std::string Error;
};

void PrintTo(const TGestureCase& C, std::ostream* Out) { *Out << '"' << C.Name << '"'; }

// The keys of the table as xdotool names them.
const std::map<std::string, std::string>& XKeys()
{
    static const std::map<std::string, std::string> keys{
        {"Shift+Left", "shift+Left"}, {"Shift+Right", "shift+Right"}, {"Shift+Up", "shift+Up"},
        {"Shift+Down", "shift+Down"}, {"Backspace", "BackSpace"},     {"Escape", "Escape"},
        {"Ctrl+Z", "ctrl+z"},         {"Ctrl+Y", "ctrl+y"},           {"Space", "space"},
        {"Return", "Return"}};
    return keys;
}

std::string TablePath()
{
    const char* other = std::getenv("DRAVOSH_GESTURES");
    return other && *other ? other : DRAVOSH_GESTURES;
}

// A square [col, row] of the board, else why not.
std::optional<std::pair<int, int>> SquareOf(const QJsonValue& Value, std::string& Error)
{
    const QJsonArray pair = Value.toArray();
    if (!Value.isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
        Error = "a square is not [column, row]";
        return std::nullopt;
    }
    const double col = pair[0].toDouble(), row = pair[1].toDouble();
    if (col != static_cast<int>(col) || row != static_cast<int>(row) || col < 1 || col > Cols || row < 1 ||
        row > Rows) {
        Error = "the square [" + QJsonDocument(pair).toJson(QJsonDocument::Compact).toStdString() +
                "] is not on the board (columns and rows 1 to 8)";
        return std::nullopt;
    }
    return std::pair{static_cast<int>(col), static_cast<int>(row)};
}

// One case of the table; Error says what is wrong with it.
TGestureCase CaseOf(const QJsonValue& Value, int Index)
{
    TGestureCase c;
    const QJsonObject object = Value.toObject();
    c.Name = object.value("name").toString().toStdString();
    if (c.Name.empty())
        c.Name = "case " + std::to_string(Index + 1);
    const auto wrong = [&](const std::string& Why) {
        if (c.Error.empty())
            c.Error = "case \"" + c.Name + "\" of " + TablePath() + ": " + Why;
    };
    if (!Value.isObject()) {
        wrong("not an object");
        return c;
    }
    if (!object.value("steps").isArray() || !object.value("panels").isArray()) {
        wrong("it needs \"steps\" and \"panels\", both lists");
        return c;
    }
    const QJsonArray steps = object.value("steps").toArray();
    for (int i = 0; i < steps.size(); ++i) {
        const QJsonObject s = steps[i].toObject();
        TStep step;
        step.Do = s.value("do").toString().toStdString();
        std::string error;
        const std::string which = "step " + std::to_string(i + 1) + ": ";
        if (step.Do == "click") {
            if (const auto square = SquareOf(s.value("square"), error))
                step.Squares.push_back(*square);
            else
                wrong(which + error);
        } else if (step.Do == "drag") {
            const QJsonArray squares = s.value("squares").toArray();
            if (squares.isEmpty())
                wrong(which + "a drag needs \"squares\"");
            for (const QJsonValue& v : squares) {
                if (const auto square = SquareOf(v, error))
                    step.Squares.push_back(*square);
                else
                    wrong(which + error);
            }
        } else if (step.Do == "key") {
            step.Key = s.value("key").toString().toStdString();
            if (XKeys().count(step.Key) == 0)
                wrong(which + "no such key: \"" + step.Key + "\"");
        } else {
            wrong(which + "\"do\" is \"" + step.Do + "\", not click, drag or key");
        }
        c.Steps.push_back(step);
    }
    for (const QJsonValue& panel : object.value("panels").toArray()) {
        if (!panel.isString())
            wrong("a panel is not a text");
        c.Panels.push_back(panel.toString().toStdString());
    }
    if (c.Panels.size() != c.Steps.size())
        wrong(std::to_string(c.Steps.size()) + " steps but " + std::to_string(c.Panels.size()) + " panels");
    return c;
}

// A test name for each case: its name's letters and digits, the words run
// together; a number after it when another case has the same.
void NameTests(std::vector<TGestureCase>& Cases)
{
    std::set<std::string> taken;
    for (TGestureCase& c : Cases) {
        std::string name;
        bool newWord = true;
        for (const char ch : c.Name) {
            if (std::isalnum(static_cast<unsigned char>(ch))) {
                name += newWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
                newWord = false;
            } else {
                newWord = true;
            }
        }
        if (name.empty())
            name = "Case";
        std::string unique = name;
        for (int n = 2; taken.count(unique) > 0; ++n)
            unique = name + "_" + std::to_string(n);
        taken.insert(unique);
        c.TestName = unique;
    }
}

// Every case of the table; one that fails with the reason when the table
// cannot be read or has no case.
std::vector<TGestureCase> LoadTable()
{
    const std::string path = TablePath();
    const auto unreadable = [&](const std::string& Why) {
        TGestureCase c;
        c.Name = "the table";
        c.TestName = "TheTable";
        c.Error = path + ": " + Why;
        return std::vector<TGestureCase>{c};
    };
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return unreadable("cannot be read (" + file.errorString().toStdString() + ")");
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    if (parsed.error != QJsonParseError::NoError)
        return unreadable("not JSON at offset " + std::to_string(parsed.offset) + ": " +
                          parsed.errorString().toStdString());
    const QJsonArray cases = document.object().value("cases").toArray();
    if (cases.isEmpty())
        return unreadable("no \"cases\"");
    std::vector<TGestureCase> table;
    for (int i = 0; i < cases.size(); ++i)
        table.push_back(CaseOf(cases[i], i));
    NameTests(table);
    return table;
}

// atspi-client.py's \n and \\ back to what they stand for.
std::string Unflatten(const std::string& Text)
{
    std::string out;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\\' && i + 1 < Text.size())
            out += Text[++i] == 'n' ? '\n' : Text[i];
        else
            out += Text[i];
    }
    return out;
}

std::vector<std::string> Fields(const std::string& Line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(Line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    if (!Line.empty() && Line.back() == '\t')
        fields.emplace_back();
    return fields;
}

class GesturesTest : public DesktopTest, public testing::WithParamInterface<TGestureCase> {
protected:
    // The play panel's text as the accessibility bus gives it now: the
    // leftmost label inside the status bar. None while the window is not on
    // the bus (FLastRead says why).
    std::optional<std::string> Panel()
    {
        TProcessOptions options;
        options.TimeoutMs = 20000;
        const TProcessResult r = RunProcess(
            "/usr/bin/python3", {DRAVOSH_ATSPI_CLIENT, "window", std::to_string(FProgram->Pid())}, options);
        if (r.Status != 0) {
            FLastRead = "(the accessibility bus did not answer: " + r.Err + ")";
            return std::nullopt;
        }
        QRect bar;
        std::optional<std::pair<int, std::string>> leftmost; // x, text
        std::istringstream in(r.Out);
        for (std::string line; std::getline(in, line);) {
            const std::vector<std::string> f = Fields(line);
            if (f.size() < 6)
                continue;
            const QRect box(std::atoi(f[2].c_str()), std::atoi(f[3].c_str()), std::atoi(f[4].c_str()),
                            std::atoi(f[5].c_str()));
            if (f[0] == "status_bar" && bar.isNull())
                bar = box;
            else if (f[0] == "label" && !bar.isNull() && bar.contains(box) && (!leftmost || box.x() < leftmost->first))
                leftmost = std::pair{box.x(), Unflatten(f[1])};
        }
        if (!leftmost) {
            FLastRead = "(no label in a status bar on the accessibility bus)";
            return std::nullopt;
        }
        FLastRead = "\"" + leftmost->second + "\"";
        return leftmost->second;
    }

    // The panel says Text, on two readings in a row, within TimeoutMs.
    bool PanelSays(const std::string& Text, int TimeoutMs)
    {
        int inARow = 0;
        return QTest::qWaitFor(
            [&] {
                inARow = Panel() == Text ? inARow + 1 : 0;
                return inARow >= 2;
            },
            TimeoutMs);
    }

    QPoint Centre(std::pair<int, int> Square) const
    {
        return {CellLeft(Square.first - 1) + CellSize / 2, CellTop(Square.second - 1) + CellSize / 2};
    }

    // Gives the step with real input; an empty string, else what went wrong.
    std::string Play(const TStep& Step)
    {
        if (Step.Do == "click")
            return X.Click(FWindow, Centre(Step.Squares.front()));
        if (Step.Do == "drag") {
            std::vector<QPoint> points;
            for (const auto& square : Step.Squares)
                points.push_back(Centre(square));
            return X.Trace(FWindow, points);
        }
        return X.Key(XKeys().at(Step.Key));
    }

    std::string FLastRead;
};

} // namespace

TEST_P(GesturesTest, GivesThePanelsOfTheTable)
{
    const TGestureCase& c = GetParam();
    ASSERT_TRUE(c.Error.empty()) << c.Error;
    TXLaunch launch;
    launch.SetEnv = {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}};
    ASSERT_TRUE(StartProgram("gestures-" + c.TestName + ".log", launch));
    ASSERT_TRUE(PanelSays(StartPanel, 30000))
        << "case \"" << c.Name << "\", before its first step: the panel says " << FLastRead << ", not \""
        << StartPanel << "\"";
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
        const std::string where = "case \"" + c.Name + "\", step " + std::to_string(i + 1) + " of " +
                                  std::to_string(c.Steps.size()) + " (" + c.Steps[i].Text() + ")";
        ASSERT_EQ(Play(c.Steps[i]), "") << where;
        // A moment for the window to take the input before the panel is read.
        QTest::qWait(100);
        if (!PanelSays(c.Panels[i], 5000)) {
            Keep(Shot(), "gestures-" + c.TestName + "-step-" + std::to_string(i + 1) + ".png");
            FAIL() << where << ": the panel says " << FLastRead << ", not \"" << c.Panels[i] << "\""
                   << (i + 1 < c.Steps.size() ? "; the steps after it were not played" : "");
        }
    }
    Keep(Shot(), "gestures-" + c.TestName + ".png");
}

INSTANTIATE_TEST_SUITE_P(EachGesture, GesturesTest, testing::ValuesIn(LoadTable()),
                         [](const testing::TestParamInfo<TGestureCase>& I) { return I.param.TestName; });
