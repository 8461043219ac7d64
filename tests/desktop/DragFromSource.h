// A drag from another program, as a file manager or an editor makes one: the
// drag source (DragSource.cpp) on the same X server. For the test programs
// built with it, which DRAVOSH_DRAG_SOURCE names.
#pragma once

#include "ChildProcess.h"
#include "XSession.h"

#include <QPoint>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The drag source, started with Args, drags from its window to At in
// Target's client area; Result is what it wrote once it has ended, which it
// must within ExitTimeoutMs (the drag is over, its icon gone from the
// screen, when the source ends). Its failures are fatal: call it under
// ASSERT_NO_FATAL_FAILURE.
inline void DragFromSource(const TXSession& X, const std::vector<std::string>& Args, TXWindow Target, QPoint At,
                           int ExitTimeoutMs, TProcessResult& Result)
{
    TProcessOptions options;
    options.SetEnv = {{"QT_QPA_PLATFORM", "xcb"}};
    TChildProcess source(DRAVOSH_DRAG_SOURCE, Args, options);
    ASSERT_TRUE(source.Started());
    TXWindow sourceWindow = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (sourceWindow = X.FirstWindowOf(source.Pid())) != 0; }, 10000))
        << "the drag source did not appear";
    QTest::qWait(300); // until it takes the press
    ASSERT_EQ(X.Drag(sourceWindow, QPoint(100, 60), Target, At), "");
    ASSERT_TRUE(source.WaitForExit(ExitTimeoutMs));
    Result = source.Result();
}
