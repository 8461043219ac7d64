// Ctrl+V in the window, run in the test's own process on the real X server
// (its clipboard is the X server's, not the offscreen platform's): where no
// program holds the clipboard the board reader's message, and where the one
// that holds it never answers, the message that names it, after one request.
#include "SilentClipboardOwner.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class ClipboardTest : public WindowTest {};

} // namespace

TEST_F(ClipboardTest, PastingFromAClipboardWithNoBoardNamesWhy)
{
    const struct {
        const char* Name;
        bool SilentOwner;
        std::string Message;
        int Requests;
    } cases[] = {
        {"NoOwner", false, "no numbers, a board needs 64", 0},
        {"SilentOwner", true, "The clipboard's owner did not answer", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Errors.clear();
        std::optional<TSilentClipboardOwner> owner;
        if (c.SilentOwner) {
            owner.emplace();
            ASSERT_TRUE(owner->Owns()) << "the silent owner could not take the clipboard";
        }
        const std::string before = Grid()->CellText(0, 0);
        Grid()->setFocus();
        QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(Errors, std::vector<std::string>{c.Message});
        if (owner) {
            EXPECT_EQ(owner->Requests(), c.Requests) << "requests for the clipboard";
        }
        EXPECT_EQ(Grid()->CellText(0, 0), before);
    }
}
