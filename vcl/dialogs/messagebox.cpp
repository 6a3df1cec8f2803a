// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

#include "vcl/dialogs/messagebox.h"

#include "vcl/core/formfont.h"
#include "vcl/platform/windowhints.h"
#include "vcl/platform/windowplacement.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QWidget>

namespace vcl {

namespace {

std::function<void()> &beepHook()
{
    static std::function<void()> hook;
    return hook;
}

// Room the window manager's caption bar needs besides the caption's text:
// its buttons and the frame at either end.
constexpr int kCaptionChrome = 140;
// The icon beside the text and the margins around both.
constexpr int kIconColumn = 100;
// Qt's box is at least half the screen wide, up to this many pixels.
constexpr int kQtBoxWidest = 500;
// The information box says its message in the old dialogs' bold face.
const QString kInformationFont = QStringLiteral("MS Sans Serif, 13, bold");

// A word wider than a box's narrowest text column (a long queue name) may
// break anywhere, so that no word is ever cut off at the box's edge; other
// texts stay as they are.
QString breakable(const QString &text, const QFontMetrics &fm, int width)
{
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QStringView word = QStringView(text).mid(start, end - start);
        const bool tooWide = fm.horizontalAdvance(word.toString()) > width;
        for (qsizetype k = 0; k < word.size(); ++k) {
            if (k > 0 && tooWide)
                out += QChar(0x200B); // zero width space: a place to break, never shown
            out += word[k];
        }
        while (end < text.size() && text[end].isSpace())
            out += text[end++];
        start = end;
    }
    return out;
}

// A box that shows its whole message: as wide as its caption bar needs, and
// as tall as its message needs at that width.
class Box final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // Restored from its icon: the window system shows it where it was.
        if (event->spontaneous()) {
            QMessageBox::showEvent(event);
            return;
        }
        showOwnIcon();
        if (const QScreen *screen = this->screen()) {
            // The icon and the margins take some of Qt's width.
            const int column = std::min(screen->availableGeometry().width() / 2, kQtBoxWidest) - kIconColumn;
            if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                setText(breakable(text(), QFontMetrics(label->font()), column));
        }
        // A caption bar with the window menu's box and nothing else: the
        // box can be moved and closed, not minimized, maximized or resized.
        FrameDecorations frame;
        frame.systemMenu = true;
        askForDecorations(this, frame);
        // The caption's room is part of the layout, so that Qt's own sizing
        // of the box, whenever it runs, keeps it.
        if (auto *grid = qobject_cast<QGridLayout *>(layout()); grid && !m_captionRoom) {
            QFont captionFont = font(); // caption bars set their text in bold
            captionFont.setBold(true);
            m_captionRoom =
                new QSpacerItem(QFontMetrics(captionFont).horizontalAdvance(windowTitle()) + kCaptionChrome,
                                0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            grid->addItem(m_captionRoom, grid->rowCount(), 0, 1, grid->columnCount());
        }
        // Qt sizes the box for its text here, at a width of its own choosing;
        // the rest is settled before the window is mapped, since a size
        // changed after that comes back from the window manager late.
        QMessageBox::showEvent(event);
        m_frame = frameMargins(this);
        fit(width());
        placeOnShow(this, Placement::Centred);
    }

    bool event(QEvent *event) override
    {
        // Qt sizes a shown box again at each layout request, by a rule of
        // its own under which the frame runs off a small screen; the box
        // keeps its width, and the height its text needs at that width.
        if (event->type() == QEvent::LayoutRequest && isVisible()) {
            const bool done = QDialog::event(event);
            fit(width());
            return done;
        }
        return QMessageBox::event(event);
    }

private:
    // The program's own sign, not the one a desktop's icon theme has for
    // the kind of message; the box keeps its kind.
    void showOwnIcon()
    {
        const QString name = icon() == QMessageBox::Critical      ? QStringLiteral("stop")
                             : icon() == QMessageBox::Information ? QStringLiteral("information")
                                                                  : QString();
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        if (label && !name.isEmpty())
            label->setPixmap(QPixmap(QStringLiteral(":/vcl/icons/%1.ico").arg(name)));
    }

    // The frame stays on the screen (by the frame the window manager gives
    // it, m_frame): long words break instead.
    void fit(int textWidth)
    {
        int width = textWidth;
        if (const QScreen *screen = this->screen())
            width = std::min(width, screen->availableGeometry().width() - m_frame.left() - m_frame.right());
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
        // As Qt does after sizing the box: the layout would size it back.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    QSpacerItem *m_captionRoom = nullptr;
    QMargins m_frame;
};

// Runs a box modally; every other window of the program ignores input meanwhile.
void runBox(QMessageBox &box)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWidget *previous = QApplication::activeWindow();
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (previous && previous->isVisible())
        previous->activateWindow();
}

} // namespace

void showErrorBox(const QString &message, const QString &caption)
{
    Box box(QMessageBox::Critical, caption, message, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("ErrorBox"));
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setTextFormat(Qt::PlainText);
    runBox(box);
}

void showInformation(const QString &text)
{
    Box box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("InformationBox"));
    QPushButton *ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setTextFormat(Qt::PlainText);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setFont(FormFont::parse(kInformationFont).screenFont());
    runBox(box);
}

void beep()
{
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
