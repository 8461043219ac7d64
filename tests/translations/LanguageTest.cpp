// The window in the user's language, on the real program as it is installed
// (its .qm files where `cmake --install` puts them, Qt's own from Debian's
// qt6-translations-l10n), read through the accessibility bus as a screen
// reader reads it (atspi-client.py window): for each language the captions, the
// credit, the memo's story, the board's name, the play panel and a square's
// description as that language has them;
// the language chosen from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as Qt reads
// them; Qt's own save dialog and its message box in German; Arabic laid out
// from right to left with the board's numbers as they are; and the C and an
// English locale exactly as the program's own texts have it. The expected
// texts are written here, not read from the translations.
#include "BuiltInRecords.h"
#include "ChildProcess.h"
#include "WindowTexts.h"

#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// One accessible object of the program's windows.
struct TObject {
    std::string Role, Name, Text, Description;
    QRect Box;
};

std::vector<std::string> Split(const std::string& Line, char Separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(Line);
    while (std::getline(in, part, Separator))
        parts.push_back(part);
    if (!Line.empty() && Line.back() == Separator)
        parts.emplace_back();
    return parts;
}

// atspi-client.py's \n and \\ back to what they stand for.
std::string Unflatten(const std::string& Text)
{
    std::string out;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '\\' && i + 1 < Text.size()) {
            out += Text[i + 1] == 'n' ? '\n' : Text[i + 1];
            ++i;
        } else {
            out += Text[i];
        }
    }
    return out;
}

// The locale settings a case starts the program with; every other locale
// variable is unset.
using TEnvironment = std::vector<std::pair<std::string, std::string>>;

// The installed program, started with Environment on the test's X server and
// accessibility bus, in a home of its own.
class TProgram {
public:
    explicit TProgram(const TEnvironment& Environment)
    {
        // A fresh folder of this run's own: another user's run may have
        // left one of the same process number in the shared /tmp.
        std::string folder = (std::filesystem::path(testing::TempDir()) / "dravosh-home-XXXXXX").string();
        if (!::mkdtemp(folder.data()))
            throw std::runtime_error("no home folder for the program: " + folder);
        FHome = folder;
        TProcessOptions options;
        options.UnsetEnv = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME",
                            "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
        options.SetEnv = {{"QT_QPA_PLATFORM", "xcb"}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                          {"HOME", FHome.string()}};
        options.SetEnv.insert(options.SetEnv.end(), Environment.begin(), Environment.end());
        options.StdoutFile = (FHome / "program.log").string();
        options.MergeOutput = true;
        FProcess = std::make_unique<TChildProcess>(DRAVOSH_INSTALLED_PROGRAM, std::vector<std::string>{}, options);
    }
    ~TProgram()
    {
        FProcess.reset();
        std::error_code ignored;
        std::filesystem::remove_all(FHome, ignored);
    }
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    bool Started() const { return FProcess->Started(); }
    const std::filesystem::path& Home() const { return FHome; }

    // Every accessible object of its windows now; empty while it is not on
    // the bus.
    std::vector<TObject> Read()
    {
        TProcessOptions options;
        options.TimeoutMs = 30000;
        const TProcessResult r = RunProcess(
            "/usr/bin/python3", {DRAVOSH_ATSPI_CLIENT, "window", std::to_string(FProcess->Pid())}, options);
        FLastError = r.Err;
        std::vector<TObject> objects;
        if (r.Status != 0)
            return objects;
        std::istringstream in(r.Out);
        for (std::string line; std::getline(in, line);) {
            const std::vector<std::string> f = Split(line, '\t');
            if (f.size() < 7)
                continue;
            objects.push_back({f[0], f[1], Unflatten(f[6]), f.size() > 7 ? Unflatten(f[7]) : std::string(),
                               QRect(std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]))});
        }
        return objects;
    }

    // The objects once Ready holds for them (read over and over, up to 30 s).
    std::vector<TObject> ReadWhen(const std::function<bool(const std::vector<TObject>&)>& Ready)
    {
        std::vector<TObject> objects;
        // (Whether it came to hold or not, the caller checks the objects.)
        static_cast<void>(QTest::qWaitFor(
            [&] {
                objects = Read();
                return Ready(objects);
            },
            30000));
        return objects;
    }

    // Keys (xdotool key names) to the program's window named Title.
    void Keys(const std::string& Keys, const std::string& Title)
    {
        const TProcessResult window = RunProcess(
            "xdotool", {"search", "--sync", "--onlyvisible", "--pid", std::to_string(FProcess->Pid()), "--name",
                        "^" + Title + "$"});
        // (The last window of that name is the one shown last: the dialog
        // rather than the window it belongs to.)
        std::string id;
        std::istringstream ids(window.Out);
        for (std::string line; std::getline(ids, line);)
            if (!line.empty())
                id = line;
        RunProcess("xdotool", {"windowfocus", "--sync", id});
        RunProcess("xdotool", {"key", "--clearmodifiers", Keys});
    }

    std::string LastError() const { return FLastError; }

private:
    std::filesystem::path FHome;
    std::unique_ptr<TChildProcess> FProcess;
    std::string FLastError;
};

const TObject* Find(const std::vector<TObject>& Objects, const std::string& Role, const std::string& Name)
{
    for (const TObject& o : Objects)
        if (o.Role == Role && o.Name == Name)
            return &o;
    return nullptr;
}

const TObject* FindRole(const std::vector<TObject>& Objects, const std::string& Role)
{
    for (const TObject& o : Objects)
        if (o.Role == Role)
            return &o;
    return nullptr;
}

std::vector<std::string> Names(const std::vector<TObject>& Objects, const std::string& Role)
{
    std::vector<std::string> names;
    for (const TObject& o : Objects)
        if (o.Role == Role)
            names.push_back(o.Name);
    std::sort(names.begin(), names.end());
    return names;
}

bool MainWindowUp(const std::vector<TObject>& Objects) { return Names(Objects, "push_button").size() >= 4; }

std::string Describe(const std::vector<TObject>& Objects)
{
    std::string text;
    for (const TObject& o : Objects)
        if (o.Role != "table_cell")
            text += "  " + o.Role + " '" + o.Name + "'\n";
    return text.empty() ? "  (nothing on the bus)\n" : text;
}

// What the window says in one language.
struct TLanguageCase {
    const char* Name;
    TEnvironment Environment;
    std::vector<std::string> Buttons; // Search, Reset, Random Board, Print Grid
    std::string Credit;               // the status bar's
    std::string Board;                // the board's accessible name
    std::string StoryStart;           // how the memo's text begins
    std::string StoryEnd;             // and ends
    std::string PlayPanel;            // once the built-in board's longest path (20 squares) is known
    std::string FirstSquare;          // the description of the square in column 1, row 1
};

void PrintTo(const TLanguageCase& Case, std::ostream* Out) { *Out << Case.Name; }

TEnvironment Lang(const std::string& Locale) { return {{"LANG", Locale}}; }

const std::string EnglishStory =
    "This program solves a puzzle from\na published book of number\npuzzles, a collection of brain\nteasers for "
    "the curious.\n\n\"The grid of numbers is Dravosh\nCity, and every Dravosh in it\ncarries a bomb. The bomb "
    "notes\nthe number of each square that\nits bearer steps on, and when it\nmeets a number for the second\ntime "
    "it explodes, killing him.\nSo a Dravosh must choose his\nwalk through the city with care.\n\nYou may step "
    "horizontally or\nvertically, but not diagonally.\nHow long a path can you walk\nthrough the city without "
    "dying?\"\n\nThe Search button finds the\nlongest path for any grid. The\nPrint Grid button prints the "
    "grid\non the default printer, for those\nwho want to try it by hand.";

const std::vector<std::string> EnglishButtons{SearchCaption, ResetCaption, RandomBoardCaption, PrintGridCaption};

TLanguageCase English(const char* Name, TEnvironment Environment)
{
    return {Name,         std::move(Environment),     EnglishButtons,   StatusText, "Board", EnglishStory,
            EnglishStory, "Longest path: 20 squares. Click a square to start your path", "column 1, row 1"};
}

const TLanguageCase LanguageCases[] = {
    {"German", Lang("de_DE.UTF-8"), {"Suchen", "Zurücksetzen", "Zufallsbrett", "Brett drucken"},
     "Dravosh Paths: der längste Weg durch eine Stadt aus Zahlen", "Spielbrett",
     "Dieses Programm löst ein Rätsel", "von Hand versuchen wollen.",
     "Längster Weg: 20 Felder. Klicken Sie auf ein Feld, um Ihren Weg zu beginnen", "Spalte 1, Zeile 1"},
    {"French", Lang("fr_FR.UTF-8"), {"Chercher", "Effacer", "Grille au hasard", "Imprimer"},
     "Dravosh Paths\u00a0: la plus longue promenade dans une ville de nombres", "Grille",
     "Ce programme résout une énigme", "s’y essayer à la main.",
     "Plus long chemin\u00a0: 20 cases. Cliquez sur une case pour commencer votre chemin", "colonne 1, ligne 1"},
    {"Spanish", Lang("es_ES.UTF-8"), {"Buscar", "Borrar", "Tablero al azar", "Imprimir"},
     "Dravosh Paths: el paseo más largo por una ciudad de números", "Tablero",
     "Este programa resuelve un acertijo", "para quien quiera intentarlo a mano.",
     "Camino más largo: 20 casillas. Haz clic en una casilla para empezar tu camino", "columna 1, fila 1"},
    {"Italian", Lang("it_IT.UTF-8"), {"Cerca", "Azzera", "Griglia casuale", "Stampa griglia"},
     "Dravosh Paths: la passeggiata più lunga in una città di numeri", "Griglia",
     "Questo programma risolve un enigma", "per chi vuole provarci a mano.",
     "Percorso più lungo: 20 caselle. Fai clic su una casella per iniziare il tuo percorso", "colonna 1, riga 1"},
    {"Brazilian Portuguese", Lang("pt_BR.UTF-8"), {"Buscar", "Limpar", "Novo tabuleiro", "Imprimir"},
     "Dravosh Paths: o passeio mais longo por uma cidade de números", "Tabuleiro",
     "Este programa resolve um enigma", "para quem quiser tentar resolver à mão.",
     "Caminho mais longo: 20 casas. Clique numa casa para começar o seu caminho", "coluna 1, linha 1"},
    {"Polish", Lang("pl_PL.UTF-8"), {"Szukaj", "Wyczyść", "Losowa plansza", "Drukuj planszę"},
     "Dravosh Paths: najdłuższy spacer po mieście liczb", "Plansza", "Ten program rozwiązuje zagadkę",
     "chcą spróbować własnoręcznie.",
     "Długość najdłuższej ścieżki: 20. Kliknij pole, aby zacząć wyznaczać ścieżkę", "kolumna 1, wiersz 1"},
    {"Russian", Lang("ru_RU.UTF-8"), {"Искать", "Сбросить", "Случайное поле", "Печать поля"},
     "Dravosh Paths: самая длинная прогулка по городу чисел", "Поле", "Эта программа решает задачу",
     "решить задачу вручную.",
     "Длина самого длинного пути: 20. Щёлкните клетку, чтобы начать свой путь", "столбец 1, строка 1"},
    {"Japanese", Lang("ja_JP.UTF-8"), {"探索", "リセット", "ランダム盤面", "盤面を印刷"},
     "Dravosh Paths：数字の街を歩く最長の道", "盤面", "このプログラムは、出版された数字パズルの本",
     "盤面を既定のプリンターで印刷します。", "最長の道：20マス。マスをクリックして道をたどり始めてください", "1列目、1行目"},
    {"Simplified Chinese", Lang("zh_CN.UTF-8"), {"搜索", "重置", "随机棋盘", "打印棋盘"},
     "Dravosh Paths：穿行数字之城的最长路线", "棋盘", "本程序解答的谜题出自一本已出版的数字谜题书",
     "供想亲手一试的人使用。", "最长路径：20 格。单击一个方格，开始走你的路径", "第 1 列，第 1 行"},
    {"Arabic", Lang("ar_EG.UTF-8"), {"بحث", "إعادة تعيين", "لوحة عشوائية", "طباعة اللوحة"},
     "Dravosh Paths: أطول نزهة في مدينة من الأرقام", "اللوحة", "يحلّ هذا البرنامج لغزًا",
     "لمن يريد أن يحاول حلّها بيده.", "طول أطول مسار: 20. انقر مربعًا لتبدأ مسارك", "العمود 1، الصف 1"},
    // Which setting counts, as Qt reads them: LANGUAGE before the rest, then
    // LC_ALL, then LC_MESSAGES, then LANG.
    {"LANGUAGE before LANG", {{"LANGUAGE", "ja"}, {"LANG", "de_DE.UTF-8"}},
     {"探索", "リセット", "ランダム盤面", "盤面を印刷"}, "Dravosh Paths：数字の街を歩く最長の道", "盤面",
     "このプログラムは", "印刷します。", "最長の道：20マス。マスをクリックして道をたどり始めてください", "1列目、1行目"},
    {"LC_ALL before LANG", {{"LC_ALL", "pl_PL.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     {"Szukaj", "Wyczyść", "Losowa plansza", "Drukuj planszę"}, "Dravosh Paths: najdłuższy spacer po mieście liczb",
     "Plansza", "Ten program", "własnoręcznie.",
     "Długość najdłuższej ścieżki: 20. Kliknij pole, aby zacząć wyznaczać ścieżkę", "kolumna 1, wiersz 1"},
    {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     {"Искать", "Сбросить", "Случайное поле", "Печать поля"}, "Dravosh Paths: самая длинная прогулка по городу чисел",
     "Поле", "Эта программа", "вручную.",
     "Длина самого длинного пути: 20. Щёлкните клетку, чтобы начать свой путь", "столбец 1, строка 1"},
    // A language without a translation is passed over for the next one.
    {"LANGUAGE with an untranslated language first", {{"LANGUAGE", "sv:it"}, {"LANG", "sv_SE.UTF-8"}},
     {"Cerca", "Azzera", "Griglia casuale", "Stampa griglia"},
     "Dravosh Paths: la passeggiata più lunga in una città di numeri", "Griglia", "Questo programma",
     "provarci a mano.",
     "Percorso più lungo: 20 caselle. Fai clic su una casella per iniziare il tuo percorso", "colonna 1, riga 1"},
    // English and the C locale: the program's own texts, exactly.
    English("C locale", {{"LC_ALL", "C"}, {"LANG", "C"}}),
    English("C.UTF-8 locale", Lang("C.UTF-8")),
    English("English locale", Lang("en_GB.UTF-8")),
    English("English before German in LANGUAGE", {{"LANGUAGE", "en_US:de"}, {"LANG", "de_DE.UTF-8"}}),
    English("no locale set at all", {}),
};

class WindowLanguage : public testing::TestWithParam<TLanguageCase> {};

TEST_P(WindowLanguage, CaptionsCreditStoryBoardAndPlayReadInIt)
{
    const TLanguageCase& c = GetParam();
    TProgram program(c.Environment);
    ASSERT_TRUE(program.Started()) << DRAVOSH_INSTALLED_PROGRAM;
    const std::vector<TObject> objects = program.ReadWhen(MainWindowUp);
    ASSERT_TRUE(MainWindowUp(objects)) << program.LastError() << Describe(objects);

    std::vector<std::string> buttons = c.Buttons;
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(Names(objects, "push_button"), buttons) << Describe(objects);
    EXPECT_NE(Find(objects, "label", c.Credit), nullptr) << Describe(objects);
    EXPECT_NE(Find(objects, "table", c.Board), nullptr) << Describe(objects);
    const TObject* window = FindRole(objects, "frame");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name, WindowCaption);

    const TObject* memo = FindRole(objects, "text");
    ASSERT_NE(memo, nullptr) << Describe(objects);
    EXPECT_EQ(memo->Text.rfind(c.StoryStart, 0), 0u) << memo->Text;
    ASSERT_GE(memo->Text.size(), c.StoryEnd.size()) << memo->Text;
    EXPECT_EQ(memo->Text.substr(memo->Text.size() - c.StoryEnd.size()), c.StoryEnd) << memo->Text;
    if (c.StoryStart == EnglishStory) {
        EXPECT_EQ(memo->Name, "Instructions");
        EXPECT_NE(Find(objects, "list", "Result"), nullptr) << Describe(objects);
        EXPECT_NE(Find(objects, "status_bar", "Status"), nullptr) << Describe(objects);
    }

    // The play panel once the search beside the window knows how long the
    // longest path is, and the top left square as a screen reader hears it
    // (the built-in board's first number, whichever side it stands on).
    const auto panelShown = [&](const std::vector<TObject>& O) { return Find(O, "label", c.PlayPanel) != nullptr; };
    const std::vector<TObject> later = program.ReadWhen(panelShown);
    EXPECT_TRUE(panelShown(later)) << c.PlayPanel << "\n" << Describe(later);
    const auto first = std::find_if(later.begin(), later.end(), [&](const TObject& o) {
        return o.Role == "table_cell" && o.Description == c.FirstSquare;
    });
    ASSERT_TRUE(first != later.end()) << "no square described as " << c.FirstSquare;
    EXPECT_EQ(first->Name, BuiltInTopRow[0]);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage, testing::ValuesIn(LanguageCases),
                         [](const testing::TestParamInfo<TLanguageCase>& Info) {
                             std::string name = Info.param.Name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// Where the window's parts stand, left to right: memo, board, buttons, list
// in a language written from left to right, the other way round in Arabic.
struct TDirectionCase {
    const char* Name;
    TEnvironment Environment;
    bool RightToLeft;
};

void PrintTo(const TDirectionCase& Case, std::ostream* Out) { *Out << Case.Name; }

class WindowDirection : public testing::TestWithParam<TDirectionCase> {};

TEST_P(WindowDirection, ControlsMirrorButTheBoardsNumbersStay)
{
    const TDirectionCase& c = GetParam();
    TProgram program(c.Environment);
    ASSERT_TRUE(program.Started());
    const std::vector<TObject> objects = program.ReadWhen(MainWindowUp);
    ASSERT_TRUE(MainWindowUp(objects)) << program.LastError() << Describe(objects);
    const TObject* window = FindRole(objects, "frame");
    const TObject* memo = FindRole(objects, "text");
    const TObject* board = FindRole(objects, "table");
    const TObject* list = FindRole(objects, "list");
    ASSERT_TRUE(window && memo && board && list) << Describe(objects);

    // The places of the window's parts, measured from its left or its right.
    const int left = window->Box.left(), right = window->Box.right();
    const auto from = [&](const QRect& Box) { return c.RightToLeft ? right - Box.right() : Box.left() - left; };
    EXPECT_EQ(from(memo->Box), 8);
    EXPECT_EQ(from(board->Box), 240);
    EXPECT_EQ(from(list->Box), 456);
    for (const TObject& o : objects) {
        if (o.Role == "push_button") {
            EXPECT_EQ(from(o.Box), 304) << o.Name;
        }
    }

    // The board's first row as the screen shows it, left to right: the
    // built-in board's, column 1 first, in either direction.
    int firstRow = board->Box.bottom();
    for (const TObject& o : objects)
        if (o.Role == "table_cell" && o.Box.width() > 0)
            firstRow = std::min(firstRow, o.Box.top());
    std::vector<const TObject*> cells;
    for (const TObject& o : objects)
        if (o.Role == "table_cell" && o.Box.top() == firstRow && o.Box.width() > 0)
            cells.push_back(&o);
    std::sort(cells.begin(), cells.end(), [](const TObject* a, const TObject* b) { return a->Box.x() < b->Box.x(); });
    std::vector<std::string> row, builtIn(BuiltInTopRow, BuiltInTopRow + 8);
    for (const TObject* cell : cells)
        row.push_back(cell->Name);
    EXPECT_EQ(row, builtIn);
}

INSTANTIATE_TEST_SUITE_P(Directions, WindowDirection,
                         testing::Values(TDirectionCase{"Arabic", Lang("ar_EG.UTF-8"), true},
                                         TDirectionCase{"German", Lang("de_DE.UTF-8"), false},
                                         TDirectionCase{"C", {{"LC_ALL", "C"}}, false}),
                         [](const testing::TestParamInfo<TDirectionCase>& Info) { return Info.param.Name; });

// Qt's own dialogs speak the window's language: the save dialog of Ctrl+S
// and, for a file that is there already, Qt's question whether to replace it.
struct TDialogCase {
    const char* Name;
    TEnvironment Environment;
    std::string Title;                   // the program's own, translated
    std::vector<std::string> SaveButtons; // Qt's
    std::vector<std::string> AskButtons;  // Qt's message box's
    std::string AskText;                  // part of the question
};

void PrintTo(const TDialogCase& Case, std::ostream* Out) { *Out << Case.Name; }

class QtDialogs : public testing::TestWithParam<TDialogCase> {};

TEST_P(QtDialogs, SpeakTheWindowsLanguage)
{
    const TDialogCase& c = GetParam();
    TProgram program(c.Environment);
    ASSERT_TRUE(program.Started());
    // The sheet's file name that the dialog offers is there already.
    std::ofstream(program.Home() / "Dravosh Paths.pdf") << "%PDF-1.4\n";
    std::vector<TObject> objects = program.ReadWhen(MainWindowUp);
    ASSERT_TRUE(MainWindowUp(objects)) << program.LastError() << Describe(objects);

    program.Keys("ctrl+s", WindowCaption);
    const auto dialogUp = [&](const std::vector<TObject>& O) { return Find(O, "dialog", c.Title) != nullptr; };
    objects = program.ReadWhen(dialogUp);
    ASSERT_TRUE(dialogUp(objects)) << program.LastError() << Describe(objects);
    for (const std::string& button : c.SaveButtons)
        EXPECT_NE(Find(objects, "push_button", button), nullptr) << button << "\n" << Describe(objects);

    program.Keys("Return", c.Title);
    const auto asked = [&](const std::vector<TObject>& O) {
        return std::all_of(c.AskButtons.begin(), c.AskButtons.end(),
                           [&](const std::string& b) { return Find(O, "push_button", b) != nullptr; });
    };
    objects = program.ReadWhen(asked);
    EXPECT_TRUE(asked(objects)) << Describe(objects);
    bool question = false;
    for (const TObject& o : objects)
        question = question || o.Name.find(c.AskText) != std::string::npos ||
                   o.Text.find(c.AskText) != std::string::npos;
    EXPECT_TRUE(question) << c.AskText << "\n" << Describe(objects);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, QtDialogs,
    testing::Values(TDialogCase{"German", Lang("de_DE.UTF-8"), "Blatt als PDF speichern", {"Speichern", "Abbrechen"},
                                {"Ja", "Nein"}, "existiert bereits"},
                    TDialogCase{"C", {{"LC_ALL", "C"}}, "Save Sheet as PDF", {"Save", "Cancel"}, {"Yes", "No"},
                                "already exists"}),
    [](const testing::TestParamInfo<TDialogCase>& Info) { return Info.param.Name; });

} // namespace
