// A private accessibility bus, as a desktop session has one: a session bus of
// its own (dbus-daemon) with the AT-SPI bus launcher on it, which gives every
// program that asks the address of the accessibility bus. Both end with this
// object (or with the test process). Programs started afterwards find it
// through DBUS_SESSION_BUS_ADDRESS, which Start() sets for this process.
#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>

class TAccessibilityBus {
public:
    TAccessibilityBus() = default;
    ~TAccessibilityBus();
    TAccessibilityBus(const TAccessibilityBus&) = delete;
    TAccessibilityBus& operator=(const TAccessibilityBus&) = delete;

    // Starts the session bus in Dir (its socket and logs) and the launcher,
    // and waits until the launcher answers. False, with Error() saying why,
    // when either cannot be started or does not answer.
    bool Start(const std::string& Dir);

    const std::string& Address() const { return FAddress; }
    const std::string& Error() const { return FError; }

private:
    bool Fail(const std::string& Why);

    std::unique_ptr<TChildProcess> FSessionBus;
    std::unique_ptr<TChildProcess> FLauncher;
    std::string FAddress;
    std::string FError;
};
