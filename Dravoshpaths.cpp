// Dravosh Paths: the program entry.
#include "TApplication.h"
#include "U_Dravoshpaths.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it finds no display; say so plainly instead.
bool DisplayAvailable()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!DisplayAvailable()) {
        std::fputs("dravoshpaths: no display found; run it on a desktop, or use dravoshpaths-solve "
                   "to search a board on the command line\n",
                   stderr);
        return 1;
    }
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
    TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    return TApplication::exec();
}
