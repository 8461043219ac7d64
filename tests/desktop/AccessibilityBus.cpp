// A private session bus with the AT-SPI bus launcher on it.
#include "AccessibilityBus.h"

#include <QByteArray>
#include <QTest>

#include <filesystem>

namespace {

const char* const Launcher = "/usr/libexec/at-spi-bus-launcher";

// Asks the launcher, over the session bus, for the accessibility bus.
bool LauncherAnswers(const std::string& Address)
{
    TProcessOptions options;
    options.SetEnv = {{"DBUS_SESSION_BUS_ADDRESS", Address}};
    // This limits one question. The caller asks again until its own time is up.
    options.TimeoutMs = 5000;
    const TProcessResult r = RunProcess(
        "dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
        options);
    // A clean exit alone is not enough: the reply must also contain an address, which starts with
    // "unix:".
    return r.Started && !r.Crashed && r.Status == 0 && r.Out.find("unix:") != std::string::npos;
}

} // namespace

TAccessibilityBus::~TAccessibilityBus()
{
    // The launcher ends its accessibility bus and itself when the session bus
    // goes; only what is still running after that is killed.
    FSessionBus.reset();
    // There is no launcher when Start() failed before reaching it or was never called.
    if (FLauncher)
        FLauncher->WaitForExit(5000);
    FLauncher.reset();
}

bool TAccessibilityBus::Fail(const std::string& Why)
{
    // Keeps the reason for Error() and returns false, so that Start() can leave with a single
    // return statement.
    FError = Why;
    return false;
}

// The order is fixed: the bus must have printed its address before the launcher can be pointed at
// it. After a failure, whatever was already started stays until the destructor ends it.
bool TAccessibilityBus::Start(const std::string& Dir)
{
    std::error_code ec;
    std::filesystem::create_directories(Dir, ec);
    if (ec)
        return Fail("cannot create " + Dir + ": " + ec.message());

    TProcessOptions busOptions;
    busOptions.WorkingDirectory = Dir;
    // With --nofork the daemon stays the child process itself, so ending the child ends the bus.
    // It creates its socket under a name of its own in Dir and prints the full address to standard
    // output.
    FSessionBus = std::make_unique<TChildProcess>(
        "dbus-daemon", std::vector<std::string>{"--session", "--nofork", "--print-address=1", "--address=unix:dir=" + Dir},
        busOptions);
    if (!FSessionBus->Started())
        return Fail("dbus-daemon (the session bus) could not be started; is the package dbus-daemon installed?");
    QByteArray printed;
    QProcess& bus = FSessionBus->Process();
    const bool told = QTest::qWaitFor(
        [&] {
            // The address may arrive in pieces, so they are collected until the line end shows
            // that it is complete. A daemon that has exited ends the wait early.
            bus.waitForReadyRead(100);
            printed += bus.readAllStandardOutput();
            return printed.contains('\n') || bus.state() == QProcess::NotRunning;
        },
        10000);
    FAddress = printed.trimmed().toStdString();
    // Both checks are needed: a daemon that exits without printing ends the wait with told true
    // but leaves the address empty.
    if (!told || FAddress.empty())
        return Fail("dbus-daemon gave no address: " + bus.readAllStandardError().toStdString());
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(FAddress));

    TProcessOptions launcherOptions;
    launcherOptions.SetEnv = {{"DBUS_SESSION_BUS_ADDRESS", FAddress}};
    launcherOptions.StdoutFile = Dir + "/at-spi-bus-launcher.log";
    FLauncher = std::make_unique<TChildProcess>(Launcher, std::vector<std::string>{"--launch-immediately"},
                                                launcherOptions);
    if (!FLauncher->Started())
        return Fail(std::string(Launcher) + " could not be started; is the package at-spi2-core installed?");
    // The wait also ends when the launcher exits, so its state is checked once more afterwards to
    // tell an answer from an early exit.
    if (!QTest::qWaitFor([&] { return LauncherAnswers(FAddress) || !FLauncher->Running(); }, 15000) ||
        !FLauncher->Running())
        return Fail("the AT-SPI bus launcher does not answer on the session bus; see " + launcherOptions.StdoutFile);
    return true;
}
