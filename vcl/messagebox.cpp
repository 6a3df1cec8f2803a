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
    static std::function<void()> hook;
    return hook;
}

void centreOnScreen(QWidget *box)
{
    box->adjustSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = box->frameGeometry().size().expandedTo(box->size());
    box->move(std::max(0, area.x() + (area.width() - size.width()) / 2),
              std::max(0, area.y() + (area.height() - size.height()) / 2));
}

// Runs a box modally; every other window of the program ignores input meanwhile.
void runBox(QMessageBox &box)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWidget *previous = QApplication::activeWindow();
    box.setWindowModality(Qt::ApplicationModal);
    centreOnScreen(&box);
    box.exec();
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
    FontSpec spec;
    spec.face = QStringLiteral("MS Sans Serif");
    spec.height = 13;
    spec.bold = true;
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setFont(spec.screenFont());
    runBox(box);
}

void beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

} // namespace vcl
