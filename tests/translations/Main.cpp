// The translation tests' main: an application object, so that QTest::qWaitFor
// and the child processes have an event loop to run, then every test.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
