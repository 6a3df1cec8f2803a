/*
 * Shows modal message boxes and sounds the beep. Both box functions build a QMessageBox with a
 * single button and pass it to runBox, which blocks until the box is closed and then reactivates
 * the window that was active before. An event filter centres the box as it is shown. The beep goes
 * through one replaceable hook shared by the whole process.
 */
#include "vcl/messagebox.h"

#include "vcl/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace vcl {

namespace {

std::function<void()> &beepHook()
{
    // Built on the first call, so a hook can be set even during static initialisation.
    static std::function<void()> hook;
    return hook;
}

void centreOnScreen(QWidget *box)
{
    const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = box->frameGeometry().size().expandedTo(box->size());
    // On a 1920x1080 screen at x 1920, a 400x200 box goes to (2680, 440). A box larger than the
    // screen starts at its top left edge, as the offset never goes below 0.
    box->move(area.x() + std::max(0, (area.width() - size.width()) / 2),
              area.y() + std::max(0, (area.height() - size.height()) / 2));
}

// The box settles its size as it is shown: centre it then.
class CentreOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            centreOnScreen(static_cast<QWidget *>(watched));
        return false;
    }
};

// Runs a box modally; every other window of the program ignores input meanwhile.
void runBox(QMessageBox &box)
{
    // A widget still holding the mouse grab would keep receiving the clicks meant for the box.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWidget *previous = QApplication::activeWindow();
    box.setWindowModality(Qt::ApplicationModal);
    // Wide enough for its caption and the window manager's buttons beside it.
    const int captionWidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
    // A caption 80 pixels wide gives the text label at least 180.
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(captionWidth + 100));
    CentreOnShow centre;
    box.installEventFilter(&centre);
    box.exec();
    box.removeEventFilter(&centre);
    if (previous && previous->isVisible())
        previous->activateWindow();
}

} // namespace

void showErrorBox(const QString &message, const QString &caption)
{
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("ErrorBox"));
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Without this Qt may take a message containing tags for rich text.
    box.setTextFormat(Qt::PlainText);
    runBox(box);
}

void showInformation(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("InformationBox"));
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setTextFormat(Qt::PlainText);
    FontSpec font;
    font.face = QStringLiteral("MS Sans Serif");
    font.height = 13;
    font.bold = true;
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setFont(font.screenFont());
    runBox(box);
}

void beep()
{
    // An empty hook tests false, so setting one restores the application's own beep.
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> hook)
{
    beepHook() = std::move(hook);
}

} // namespace vcl
