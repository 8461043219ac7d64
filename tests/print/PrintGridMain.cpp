// The window's print tests run inside the program's application object.
#include "TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Dravosh Paths"));
    return RUN_ALL_TESTS();
}
