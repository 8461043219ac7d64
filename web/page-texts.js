// The page's own words: each in the context "Page" of the translations
// (translations/*.ts), as lupdate finds it here; web/texts.py takes it into
// the site, where the page looks it up by its English text. The page shows
// these words from its own tables and calls of T() (page.js,
// progress.js); the site does not carry this file. A word the page gains goes
// here too: the test translations.page_texts checks that every word the page
// looks up has its translations in the site.
// The page's other words are the core's (the game's messages and the keys'
// help, core/*.cpp) and those of the window's stored layout (the buttons, the
// story, ui/U_Dravoshpaths.ui); web/texts.py takes those, these, the
// layout's direction and no other texts of the translations.

// The command bar, the board number field, the board's text, the keys'
// help and Search's question (page.js, PageTexts).
QT_TRANSLATE_NOOP("Page", "New board");
QT_TRANSLATE_NOOP("Page", "Easy");
QT_TRANSLATE_NOOP("Page", "Normal");
QT_TRANSLATE_NOOP("Page", "Hard");
QT_TRANSLATE_NOOP("Page", "Board of the Day");
QT_TRANSLATE_NOOP("Page", "Restart");
QT_TRANSLATE_NOOP("Page", "Undo");
QT_TRANSLATE_NOOP("Page", "Redo");
QT_TRANSLATE_NOOP("Page", "Hint");
QT_TRANSLATE_NOOP("Page", "Help");
QT_TRANSLATE_NOOP("Page", "Board number");
QT_TRANSLATE_NOOP("Page", "Go");
QT_TRANSLATE_NOOP("Page", "Board text");
QT_TRANSLATE_NOOP("Page", "Use this board");
QT_TRANSLATE_NOOP("Page", "Copy the board");
QT_TRANSLATE_NOOP("Page", "Open a board file");
QT_TRANSLATE_NOOP("Page", "Keys");
QT_TRANSLATE_NOOP("Page", "Close");
QT_TRANSLATE_NOOP("Page", "Show");
QT_TRANSLATE_NOOP("Page", "Keep playing");

// The Statistics button and its dialog (progress.js, Texts).
QT_TRANSLATE_NOOP("Page", "Statistics");
QT_TRANSLATE_NOOP("Page", "Boards solved");
QT_TRANSLATE_NOOP("Page", "Current daily run");
QT_TRANSLATE_NOOP("Page", "Longest daily run");
QT_TRANSLATE_NOOP("Page", "Best times");
QT_TRANSLATE_NOOP("Page", "Board");
QT_TRANSLATE_NOOP("Page", "Time");
QT_TRANSLATE_NOOP("Page", "Hints");
QT_TRANSLATE_NOOP("Page", "None yet");
QT_TRANSLATE_NOOP("Page", "Last solve times");
QT_TRANSLATE_NOOP("Page", "Game");

// The clock's name and the win's question (page.js, T()).
QT_TRANSLATE_NOOP("Page", "Next board");
QT_TRANSLATE_NOOP("Page", "Stay");

// A square's description, and what is wrong with a board number typed or
// with the page's address (page.js, T()).
QT_TRANSLATE_NOOP("Page", "column %1, row %2");
QT_TRANSLATE_NOOP("Page", ", on the path, step %1 of %2");
QT_TRANSLATE_NOOP("Page", ", on your path, step %1 of %2");
QT_TRANSLATE_NOOP("Page", ", marked by the hint");
QT_TRANSLATE_NOOP("Page", "A board number is a whole number from 0 to 4294967295, not %1");
QT_TRANSLATE_NOOP("Page", "The address's board number must be a whole number from 0 to 4294967295, not %1");
QT_TRANSLATE_NOOP("Page", "The address's values are not a board: %1");
