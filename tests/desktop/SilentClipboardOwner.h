// A program that takes the X server's clipboard and never answers a request
// for it, as a hung one does: its own connection to the server that DISPLAY
// names, a window of its own that owns CLIPBOARD, and a count of the requests
// it was sent.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>

class TSilentClipboardOwner {
public:
    TSilentClipboardOwner() : FConnection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(FConnection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data;
        FWindow = xcb_generate_id(FConnection);
        xcb_create_window(FConnection, XCB_COPY_FROM_PARENT, FWindow, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        static constexpr char name[] = "CLIPBOARD";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(FConnection, xcb_intern_atom(FConnection, 0, sizeof name - 1, name), nullptr);
        if (!atom)
            return;
        FClipboard = atom->atom;
        std::free(atom);
        xcb_set_selection_owner(FConnection, FWindow, FClipboard, XCB_CURRENT_TIME);
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            FConnection, xcb_get_selection_owner(FConnection, FClipboard), nullptr);
        FOwns = owner && owner->owner == FWindow;
        std::free(owner);
    }
    ~TSilentClipboardOwner() { xcb_disconnect(FConnection); }
    TSilentClipboardOwner(const TSilentClipboardOwner&) = delete;
    TSilentClipboardOwner& operator=(const TSilentClipboardOwner&) = delete;

    bool Owns() const { return FOwns; }
    // The requests for the clipboard it has been sent so far.
    int Requests()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(FConnection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                ++FRequests;
            std::free(event);
        }
        return FRequests;
    }

private:
    xcb_connection_t* FConnection;
    xcb_window_t FWindow = 0;
    xcb_atom_t FClipboard = 0;
    bool FOwns = false;
    int FRequests = 0;
};

