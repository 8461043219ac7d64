// The clipboard's owner, asked of the X server itself.
#include "ClipboardOwner.h"

#include <QGuiApplication>
#include <QClipboard>

#include <cstdlib>
#include <memory>

#ifdef DRAVOSH_WITH_XCB
#include <xcb/xcb.h>
#endif

// Asks the X server for the CLIPBOARD atom and then for that selection's owner, and gives false as
// soon as a step yields nothing; an owner that is found counts as another program unless Qt says
// the clipboard is its own.
bool ClipboardOwnedByAnotherProgram()
{
#ifdef DRAVOSH_WITH_XCB
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static constexpr char name[] = "CLIPBOARD";
    // The 1 asks for the atom only if it exists already. The length leaves out the closing zero:
    // 10 - 1 = 9 letters.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_NONE)
        return false;
    // (Qt's clipboard window, when this program owns it.)
    return !QGuiApplication::clipboard()->ownsClipboard();
#else
    return false;
#endif
}
