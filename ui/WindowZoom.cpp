// The main window's size: its layout shown larger in steps (View › Zoom In,
// Zoom Out, Actual Size), every control, the board's squares, the fonts and
// the status bar alike, and the step kept for the next start.
#include "U_Dravoshpaths.h"

#include "Translations.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The menu bar's height at 100 %: what the window's font needs, the same
// whatever fonts the system has, so that the window keeps its size.
constexpr int MenuBarHeight = 18;

// Where the step is kept.
const char* const ZoomKey = "Window/Zoom";

// A style sheet with each of its lengths in pixels at Scale.
QString ScaledStyle(const QString& Style, double Scale)
{
    static const QRegularExpression length(QStringLiteral("(\\d+)px"));
    QString scaled;
    qsizetype from = 0;
    for (auto it = length.globalMatch(Style); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        scaled += Style.mid(from, m.capturedStart() - from);
        scaled += QString::number(ScaledPixels(m.captured(1).toInt(), Scale)) + QStringLiteral("px");
        from = m.capturedEnd();
    }
    return scaled + Style.mid(from);
}

// The window's own font at Scale.
QFont WindowFont(double Scale)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(ScaledPixels(11, Scale));
    return font;
}

// The pixels a grid laid out so takes for its frame, cells and lines.
int GridUsed(const TGridLayout& Layout)
{
    return 2 * Layout.BorderWidth() + BoardSize * (Layout.ColWidth + Layout.LineWidth());
}

} // namespace

const std::vector<int>& TForm1::ZoomSteps()
{
    static const std::vector<int> steps = {100, 125, 150, 175, 200, 250};
    return steps;
}

void TForm1::TakePlaces()
{
    FClientSize = size();
    const QList<QWidget*> controls = centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::transform(controls.begin(), controls.end(), std::back_inserter(FPlaces),
                   [](QWidget* Control) { return TPlace{Control, Control->geometry()}; });
    const std::initializer_list<QWidget*> panels = {PlayPanel, BoardPanel, ClockPanel};
    std::transform(panels.begin(), panels.end(), std::back_inserter(FPanelWidths),
                   [](QWidget* Panel) { return TWidth{Panel, Panel->minimumWidth()}; });
    FGridCell = StringGrid1->DefaultColWidth();
    FAreaStyle = centralWidget()->styleSheet();
    FListStyle = ListBox1->styleSheet();
    FStatusHeight = StatusBar1->maximumHeight();
    const int kept = QSettings().value(QLatin1String(ZoomKey), 100).toInt();
    const std::vector<int>& steps = ZoomSteps();
    FZoom = std::find(steps.begin(), steps.end(), kept) != steps.end() ? kept : 100;
    ApplyZoom();
}

void TForm1::SetZoom(int Percent)
{
    const std::vector<int>& steps = ZoomSteps();
    if (std::find(steps.begin(), steps.end(), Percent) == steps.end())
        return;
    QSettings().setValue(QLatin1String(ZoomKey), Percent);
    if (Percent == FZoom)
        return;
    FZoom = Percent;
    ApplyZoom();
}

void TForm1::ZoomIn()
{
    const std::vector<int>& steps = ZoomSteps();
    const auto next = std::upper_bound(steps.begin(), steps.end(), FZoom);
    if (next != steps.end())
        SetZoom(*next);
}

void TForm1::ZoomOut()
{
    const std::vector<int>& steps = ZoomSteps();
    const auto before = std::lower_bound(steps.begin(), steps.end(), FZoom);
    if (before != steps.begin())
        SetZoom(*std::prev(before));
}

void TForm1::ApplyZoom()
{
    const double scale = FZoom / 100.0;
    const auto px = [scale](int Pixels) { return ScaledPixels(Pixels, scale); };

    // The fonts first: the controls' sizes do not follow them.
    // (Each only when its sizes change: a style sheet set again, though the
    // same, polishes every control under it anew.)
    for (const auto& [control, style] : {std::pair{centralWidget(), FAreaStyle}, std::pair{static_cast<QWidget*>(ListBox1), FListStyle}}) {
        const QString scaled = ScaledStyle(style, scale);
        if (control->styleSheet() != scaled)
            control->setStyleSheet(scaled);
    }
    for (const TPlace& place : FPlaces) {
        const QRect& r = place.Geometry;
        place.Control->setGeometry(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
    }
    // The board: its squares, and its lines, frame and numbers with them;
    // its side is what they take, with the room to spare it has at 100 %.
    TGridLayout own;
    own.ColWidth = FGridCell;
    StringGrid1->SetDefaultColWidth(px(FGridCell));
    StringGrid1->SetDefaultRowHeight(px(FGridCell));
    StringGrid1->SetScreenScale(scale);
    const int ownSide = std::find_if(FPlaces.begin(), FPlaces.end(), [this](const TPlace& Place) {
                            return Place.Control == StringGrid1;
                        })->Geometry.width();
    const int side = GridUsed(StringGrid1->ScreenLayout()) + px(ownSide - GridUsed(own));
    StringGrid1->resize(side, side);

    const QFont font = WindowFont(scale);
    StatusBar1->setFont(font);
    StatusBar1->setFixedHeight(px(FStatusHeight));
    for (const TWidth& panel : FPanelWidths)
        panel.Control->setMinimumWidth(px(panel.Width));
    menuBar()->setFont(font);
    menuBar()->setFixedHeight(px(MenuBarHeight));
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(font);

    // Right to left, the controls stand mirrored.
    MirrorFixedControls(*centralWidget(), px(FClientSize.width()));
    // The window's least size as the parts are now, not as they were: the
    // status bar lays out its panels anew first. (Before the window is
    // shown there is none yet; laid out now, its controls would be polished
    // before they are shown, in the palette of the moment for good.)
    if (isVisible() && layout()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->invalidate();
        layout()->activate();
    }
    resize(px(FClientSize.width()),
           px(MenuBarHeight) + px(FClientSize.height() - FStatusHeight) + px(FStatusHeight));
    // Grown past the edge of the screen, it moves back onto it as far as
    // it fits.
    if (isVisible() && screen()) {
        const QRect room = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
        const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
        if (QPoint(x, y) != frame.topLeft())
            move(x, y);
    }
}
