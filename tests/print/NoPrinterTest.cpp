// The printer when the system has no printer at all. Runs in a process of its
// own whose CUPS_SERVER names a socket where nothing listens (libcups keeps
// the server it first talked to for the life of the process).
#include "PrintServer.h"
#include "TPrinter.h"
#include "WindowTexts.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <exception>

TEST(NoPrinter, ServerIsAbsent)
{
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    ASSERT_FALSE(server.isEmpty()) << "CUPS_SERVER must name a socket where no print server listens";
    const TRunResult running = RunProgram(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    ASSERT_TRUE(running.Output.contains(QLatin1String("scheduler is not running")))
        << "a print server answers at " << server.toStdString() << ": " << running.Output.toStdString();
}

TEST(NoPrinter, ConstructingAsksNothing)
{
    TPrinter printer;
    EXPECT_FALSE(printer.Printing());
}

TEST(NoPrinter, PageWidthRaisesNoPrintService)
{
    TPrinter printer;
    EXPECT_EQ(RaisedBy([&] { printer.PageWidth(); }), NoPrintService);
    // Asked again, the same answer: nothing half-made was kept.
    EXPECT_EQ(RaisedBy([&] { printer.PageWidth(); }), NoPrintService);
}

TEST(NoPrinter, BeginDocRaisesNoPrintService)
{
    TPrinter printer;
    EXPECT_EQ(RaisedBy([&] { printer.BeginDoc(); }), NoPrintService);
    EXPECT_FALSE(printer.Printing());
}

TEST(NoPrinter, TheErrorIsAnEPrinter)
{
    TPrinter printer;
    EXPECT_THROW(printer.PageWidth(), EPrinter);
    EXPECT_THROW(printer.BeginDoc(), EPrinter);
}
