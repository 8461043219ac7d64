// The X-session helper of the desktop tests: windows, input and screenshots.
#include "XSession.h"

#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Frees a reply of the X server, which xcb hands out from malloc.
struct TFree {
    // An xcb reply is one malloc block with its data behind it, so a single free releases both.
    // Pointers from accessors such as xcb_get_property_value lead into that block and must not
    // outlive the TReply.
    void operator()(void* P) const { std::free(P); }
};
template <class T>
using TReply = std::unique_ptr<T, TFree>;

// Runs one of the input tools; "" when it did its work, else what it said.
std::string Run(const std::vector<std::string>& Args)
{
    TProcessOptions options;
    options.TimeoutMs = 10000;
    const TProcessResult r = RunProcess("xdotool", Args, options);
    // A crash has no message of its own below: it ends in the last one, with the status and the
    // tool's error output.
    if (r.Started && !r.TimedOut && !r.Crashed && r.Status == 0)
        return {};
    std::string command = "xdotool";
    for (const std::string& a : Args)
        command += " " + a;
    if (!r.Started)
        return "`" + command + "` could not be started (install xdotool)";
    if (r.TimedOut)
        return "`" + command + "` did not finish within 10 s";
    return "`" + command + "` failed (status " + std::to_string(r.Status) + "): " + r.Err;
}

} // namespace

// A failure here throws nothing: it leaves its reason in FError and returns before FConnection is
// set, and a null FConnection is what the other methods test for.
TXSession::TXSession()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        FError = "DISPLAY is not set: the desktop tests need an X server. Run them with CTest, or "
                 "through scripts/with-service xvfb -- PROGRAM, which starts a private Xvfb.";
        return;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect hands back a connection object even when it fails, so failure has to be asked
    // for, and the failed object must still be disconnected to free it.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        FError = std::string("the X server on DISPLAY=") + display + " does not answer";
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // DISPLAY may name a screen after the dot: ":0.1" gives screenNumber 1, so the iterator, which
    // starts at screen 0, moves on once.
    for (int i = 0; i < screenNumber && it.rem > 0; ++i)
        xcb_screen_next(&it);
    FConnection = connection;
    FRoot = it.data->root;
    // Read once, on connecting: Screenshot and GrabRect work with this size from then on.
    FScreenSize = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
}

TXSession::~TXSession()
{
    if (FConnection)
        xcb_disconnect(FConnection);
}

// The 0 lets the server create an atom for a name it doesn't know yet, so NONE comes back only
// when the request itself fails. Each call is a round trip to the server.
std::uint32_t TXSession::Atom(const char* Name) const
{
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        FConnection, xcb_intern_atom(FConnection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

// Reads at most 16 values. A property that is absent, of another type or not made of 32-bit items
// gives an empty vector, as does a window that has gone, so callers test for emptiness or for the
// size they need.
std::vector<std::uint32_t> TXSession::Values32(TXWindow Window, const char* Property, std::uint32_t Type) const
{
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        FConnection, xcb_get_property(FConnection, 0, Window, Atom(Property), Type, 0, 16), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: the four frame extents take 16 bytes, and 16 / 4 gives 4 values.
    return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool TXSession::WindowManagerRunning() const
{
    if (!FConnection)
        return false;
    // An EWMH window manager names a window of its own on the root window,
    // and the same window names itself.
    const std::vector<std::uint32_t> check = Values32(FRoot, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    // The second reading matters because the root's property can outlive the window manager that
    // set it: the window it names is then gone, the reading is empty and the comparison fails.
    return !check.empty() && Values32(check.front(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) == check;
}

std::vector<TXWindow> TXSession::WindowsOf(qint64 Pid) const
{
    std::vector<TXWindow> found;
    if (!FConnection || Pid <= 0)
        return found;
    // Depth first through the whole tree: under a window manager the
    // program's windows are children of its frames, not of the root.
    std::vector<TXWindow> pending{FRoot};
    while (!pending.empty()) {
        const TXWindow parent = pending.back();
        pending.pop_back();
        const TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(FConnection, xcb_query_tree(FConnection, parent), nullptr));
        // Windows can vanish between being listed and being asked about; such a one is skipped and
        // the walk goes on.
        if (!tree)
            continue;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        // Topmost last in the reply; pushed so that the bottom one comes out first.
        for (int i = count - 1; i >= 0; --i) {
            const TXWindow child = children[i];
            const TReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
                FConnection, xcb_get_window_attributes(FConnection, child), nullptr));
            // Viewable means mapped with all ancestors mapped, so nothing below a window skipped
            // here could be viewable either.
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const std::vector<std::uint32_t> pid = Values32(child, "_NET_WM_PID", XCB_ATOM_CARDINAL);
            // A match is not searched further, so child windows inside a program's window are not
            // listed separately. Windows with another process id, or none, are searched, since a
            // frame belongs to the window manager.
            if (!pid.empty() && pid.front() == Pid)
                found.push_back(child);
            else
                pending.push_back(child);
        }
    }
    return found;
}

TXWindow TXSession::FirstWindowOf(qint64 Pid) const
{
    const std::vector<TXWindow> windows = WindowsOf(Pid);
    return windows.empty() ? 0 : windows.front();
}

TXWindow TXSession::WaitForWindowOf(const TChildProcess& Program, int TimeoutMs) const
{
    TXWindow window = 0;
    // The wait also ends when the program does, so an early exit doesn't cost the whole timeout.
    // The window is then still 0, the same answer as after a timeout.
    const bool done = QTest::qWaitFor(
        [&] {
            window = FirstWindowOf(Program.Pid());
            return window != 0 || !Program.Running();
        },
        TimeoutMs);
    return done ? window : 0;
}

std::string TXSession::Title(TXWindow Window) const
{
    if (!FConnection)
        return {};
    // The length counts 4-byte units, so up to 4096 bytes of title are read. The value has no
    // terminating zero, which is why the string is built with its length.
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        FConnection,
        xcb_get_property(FConnection, 0, Window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 1024), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

QRect TXSession::ClientRect(TXWindow Window) const
{
    if (!FConnection)
        return {};
    const TReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, Window), nullptr));
    // The geometry's own x and y are relative to the parent, which under a window manager is the
    // frame. Translating the window's (0,0) to the root gives the place on the screen.
    const TReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        FConnection, xcb_translate_coordinates(FConnection, Window, FRoot, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QRect TXSession::FrameRect(TXWindow Window) const
{
    const QRect client = ClientRect(Window);
    // Left, right, top and bottom, set by a window manager that frames it.
    const std::vector<std::uint32_t> extents = Values32(Window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (client.isNull() || extents.size() != 4)
        return client;
    // The extents come as left, right, top, bottom but adjusted takes left, top, right, bottom,
    // hence the indexes 0, 2, 1, 3. The casts come before the minus because the values are
    // unsigned. A 400x300 client at (100,120) with extents 4, 4, 24, 4 gives a 408x328 frame at
    // (96,96).
    return client.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                           static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// The window's place is asked for at each click, so it may have moved since the last. The click
// goes to whatever is topmost at that point, as the window isn't raised first.
std::string TXSession::Click(TXWindow Window, QPoint InClient, int Button) const
{
    const QRect client = ClientRect(Window);
    if (client.isNull())
        return "window " + std::to_string(Window) + " is not on the screen";
    const QPoint at = client.topLeft() + InClient;
    return Run({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", std::to_string(Button)});
}

// Keys are separated by white space and pressed in turn: "Tab Tab Return" is three presses. No
// window is named, so they go to the one with the keyboard focus.
std::string TXSession::Key(const std::string& Keys) const
{
    std::vector<std::string> args{"key", "--clearmodifiers", "--"};
    std::istringstream in(Keys);
    for (std::string key; in >> key;)
        args.push_back(key);
    return Run(args);
}

// The text stays one argument, so its spaces are typed. At 20 ms a character, Run's limit of 10 s
// is reached at about 500 characters.
std::string TXSession::Type(const std::string& Text) const { return Run({"type", "--delay", "20", "--", Text}); }

std::string TXSession::Drag(TXWindow From, QPoint InFrom, TXWindow To, QPoint InTo) const
{
    const QRect from = ClientRect(From), to = ClientRect(To);
    if (from.isNull() || to.isNull())
        return "window " + std::to_string(from.isNull() ? From : To) + " is not on the screen";
    const QPoint a = from.topLeft() + InFrom, b = to.topLeft() + InTo;
    const auto x = [](const QPoint& P) { return std::to_string(P.x()); };
    const auto y = [](const QPoint& P) { return std::to_string(P.y()); };
    // The drag starts with the press and follows the pointer; the target
    // hears of it while the pointer moves over it, so it moves a few times
    // there before the release, with pauses for the two programs to talk.
    const QPoint half = (a + b) / 2;
    // The last step goes 2 pixels to the right, so InTo must lie at least that far inside the
    // target's right edge. From (100,100) to (300,200) the pointer passes (200,150) and lets go at
    // (302,200). The four pauses add 1.2 s.
    return Run({"mousemove", x(a), y(a), "mousedown", "1", "sleep", "0.3", "mousemove", x(half), y(half), "sleep",
                "0.3", "mousemove", x(b), y(b), "sleep", "0.3", "mousemove", std::to_string(b.x() + 2), y(b), "sleep",
                "0.3", "mouseup", "1"});
}

// Presses the left button at the first point, moves through the rest with it held and releases it
// at the last. The pointer jumps from point to point, so a caller who wants a dense line must give
// dense points. At 0.05 s each, 200 points would use up Run's 10 s.
std::string TXSession::Trace(TXWindow Window, const std::vector<QPoint>& InClient) const
{
    const QRect client = ClientRect(Window);
    if (client.isNull())
        return "window " + std::to_string(Window) + " is not on the screen";
    if (InClient.empty())
        return "no points to trace";
    std::vector<std::string> args;
    for (std::size_t i = 0; i < InClient.size(); ++i) {
        const QPoint at = client.topLeft() + InClient[i];
        args.insert(args.end(), {"mousemove", std::to_string(at.x()), std::to_string(at.y()), "sleep", "0.05"});
        if (i == 0)
            args.insert(args.end(), {"mousedown", "1"});
    }
    args.insert(args.end(), {"mouseup", "1"});
    return Run(args);
}

// Asks as a window manager's close button does, so the program may still put up a question or
// refuse. An empty result means that the request was sent, not that the window has closed.
std::string TXSession::RequestClose(TXWindow Window) const
{
    if (!FConnection)
        return FError;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = Window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window. The checked form waits for the server's verdict, so a window that no longer exists
    // is reported here.
    const TReply<xcb_generic_error_t> error(xcb_request_check(
        FConnection, xcb_send_event_checked(FConnection, 0, Window, XCB_EVENT_MASK_NO_EVENT,
                                            reinterpret_cast<const char*>(&message))));
    return error ? "the close request could not be sent to window " + std::to_string(Window) : std::string();
}

// Unlike RequestClose this doesn't ask the program: the server destroys the window under it.
std::string TXSession::DestroyFromOutside(TXWindow Window) const
{
    return Run({"windowclose", std::to_string(Window)});
}

std::string TXSession::EmptyClipboards() const
{
    if (!FConnection)
        return FError;
    // PRIMARY holds the text last selected, CLIPBOARD what was copied. The first failure ends the
    // loop, so PRIMARY is left alone when CLIPBOARD fails.
    for (const char* selection : {"CLIPBOARD", "PRIMARY"}) {
        const TReply<xcb_generic_error_t> error(xcb_request_check(
            FConnection, xcb_set_selection_owner_checked(FConnection, XCB_NONE, Atom(selection), XCB_CURRENT_TIME)));
        if (error)
            return std::string("the owner of ") + selection + " could not be taken away";
    }
    return {};
}

QImage TXSession::Screenshot() const { return GrabRect(QRect(QPoint(0, 0), FScreenSize)); }

QImage TXSession::Grab(TXWindow Window) const { return GrabRect(ClientRect(Window)); }

// Copies from the root window, so the image shows what is on the screen there, including other
// windows lying over the one meant.
QImage TXSession::GrabRect(const QRect& OnScreen) const
{
    // The server refuses an area that reaches off the screen. A 400-pixel-wide window at x = -10
    // gives an image 390 wide whose column 0 is the window's column 10. The null rectangle of a
    // missing window becomes empty and yields a null image.
    const QRect area = OnScreen & QRect(QPoint(0, 0), FScreenSize);
    if (!FConnection || area.isEmpty())
        return {};
    const TReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        FConnection,
        xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot, static_cast<std::int16_t>(area.x()),
                      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), ~0u),
        nullptr));
    // Xvfb's 24-bit screens hand out 32 bits a pixel, blue in the lowest
    // byte: the layout of QImage::Format_RGB32 but for the unused top byte.
    const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * 4;
    // Any other pixel layout gives a null image instead of wrong colours, and the exact length
    // keeps the row copies below inside the reply.
    if (!reply || reply->depth != 24 || xcb_get_setup(FConnection)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) != rowBytes * area.height())
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::memcpy(line, data + rowBytes * static_cast<std::size_t>(y), rowBytes);
        // Format_RGB32 expects 0xff in the top byte, while the server leaves that byte undefined.
        for (int x = 0; x < area.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return image;
}

// The lambda runs while FProcess is being initialised and reads FSettings, so FSettings must be
// declared before FProcess in the class.
TXProgram::TXProgram(const std::string& Program, const TXLaunch& Launch)
    : FProcess(Program, Launch.Args, [this, &Launch] {
          TProcessOptions options;
          // A real window on this X server, whatever the caller's platform.
          options.SetEnv.emplace_back("QT_QPA_PLATFORM", "xcb");
          // Unless the caller chooses a configuration directory, the program gets the one in
          // FSettings, so it neither reads nor changes the settings of the user running the tests.
          if (std::none_of(Launch.SetEnv.begin(), Launch.SetEnv.end(),
                           [](const auto& Variable) { return Variable.first == "XDG_CONFIG_HOME"; }))
              options.SetEnv.emplace_back("XDG_CONFIG_HOME", FSettings.path().toStdString());
          options.SetEnv.insert(options.SetEnv.end(), Launch.SetEnv.begin(), Launch.SetEnv.end());
          options.UnsetEnv = Launch.UnsetEnv;
          options.StdoutFile = Launch.LogFile;
          options.MergeOutput = true;
          return options;
      }())
{
}
