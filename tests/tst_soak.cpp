// SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
// SPDX-License-Identifier: MIT

// A seeded monkey soak of each program's booklet window: random keys, mouse
// presses, searches and every dialog, opened and dismissed, with what must
// hold checked after every step. BOOKLETS_SOAK_STEPS sets the number of
// steps per title, BOOKLETS_SOAK_SEED the seed; a failure names both, and
// the steps that led to it.

#include "booklet.h"
#include "cupstest.h"
#include "testmain.h"
#include "vcl/controls/tbitbtn.h"
#include "vcl/controls/tlistbox.h"
#include "vcl/dialogs/messagebox.h"
#include "vcl/dialogs/tfinddialog.h"
#include "vcl/dialogs/tprintdialog.h"
#include "vcl/printing/tprinter.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// The fallback applies when the variable is unset or is not a whole number; 0 and negative numbers
// are passed on as they are.
int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok ? n : fallback;
}

// Every CR, LF or CR LF as one CR LF: a pasted line break as a view stores it.
QString withCrLf(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            out += QLatin1String("\r\n");
            // The LF of a CR LF is skipped, so the pair counts once: "a\r\nb\nc" becomes
            // "a\r\nb\r\nc". An LF followed by a CR is two line breaks.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Ends the process, naming the seed and the step, when a step does not
// finish within a minute: a hang would otherwise only time out.
class Watchdog {
public:
    // The thread looks once a minute and ends the process when two looks in a row find the same
    // step. A hang is therefore reported between one and two minutes after its step began.
    Watchdog()
        : m_thread([this] {
              std::unique_lock lock(m_mutex);
              // No step has this number, so the first look only records where the soak is.
              long seen = -1;
              while (!m_stop) {
                  // The lock is given up during the wait, so stepping() can get in; it is held
                  // again for the comparison and the message below.
                  if (m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return m_stop; }))
                      return;
                  if (m_step == seen) {
                      std::fprintf(stderr, "soak hung: %s\n", m_what.c_str());
                      std::fflush(stderr);
                      // The test's own thread is stuck, so an ordinary test failure could not be
                      // reported from there.
                      std::abort();
                  }
                  seen = m_step;
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            // Set under the lock, so that the change cannot fall between the thread's check of
            // m_stop and its wait, where the wake-up would be lost for up to a minute.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        // The thread uses the members, and a std::thread that is destroyed unjoined ends the
        // program, so it must be over before they go.
        m_thread.join();
    }
    // Called from the test's thread. Only a new step number counts as progress: several actions
    // announced under one number change the message, not the time allowed.
    void stepping(long step, const QString &what)
    {
        std::lock_guard lock(m_mutex);
        m_step = step;
        m_what = what.toStdString();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    long m_step = 0;
    std::string m_what;
    // Declared last because the thread starts running as soon as it is built and uses all the
    // members above, which must exist by then.
    std::thread m_thread;
};

// Drives one open booklet by random steps and keeps its own idea of each view's text. step() acts
// and works out what the text must have become; broken() compares that with the view. Every choice
// of a step comes from the seed. The booklet is only referred to and must outlive this object.
class Soak {
public:
    // The answers get the seed plus one, so that their numbers are not the same sequence as the
    // steps'.
    Soak(const Booklet &b, bool titleA, quint32 seed, const QString &queue,
         std::function<void(QString)> announce)
        : m_b(b), m_titleA(titleA), m_rng(seed), m_answers(seed + 1), m_queue(queue),
          m_announce(std::move(announce))
    {
        // Views are numbered from 1 without gaps; the first number that has no view ends the loop.
        // The three lists stay in step, one entry for each view.
        for (int n = 1; b.memo(n); ++n) {
            m_views << b.memo(n);
            m_shadow << b.memo(n)->text();
            m_history << QStringList{b.memo(n)->text()};
        }
        vcl::setBeepHook([] {});
        vcl::TestPeer::setPrintDialogShownHook([this](QDialog *d) { printDialog(d); });
        // Modal windows run their own loops inside a step; this answers them.
        m_dismisser.setInterval(15);
        // The answer is a call of its own: a modal window it opens in turn
        // must find the timer running.
        QObject::connect(&m_dismisser, &QTimer::timeout,
                         [this] { QTimer::singleShot(0, &m_dismisser, [this] { dismissModal(); }); });
        m_dismisser.start();
    }
    ~Soak()
    {
        // The hook holds a pointer to this object and must not outlive it. The clipboard is
        // shared, so nothing of this run is left in it for the next title.
        vcl::TestPeer::setPrintDialogShownHook({});
        vcl::setBeepHook({});
        QApplication::clipboard()->clear();
    }

    // One random step, then everything settled; the description of the step.
    QString step();
    // What must hold after every step; empty when it does.
    QString broken();

    // Print dialogs accepted on the test queue, not jobs known to have finished.
    int printed = 0;
    // The text of every error box, as it came.
    QStringList errors;
    // Errors of the printing system, moved here by broken() for the summary; they do not fail the
    // soak.
    QStringList printingErrors;
    int exits = 0;
    // Edits that should have changed a text; a Backspace at the very start, for one, is not
    // counted.
    int edits = 0;
    int undos = 0;

private:
    // From 0 to n - 1, so n must be at least 1.
    int pick(int n) { return int(m_rng.bounded(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    QWidget *keyTarget() const;
    vcl::TMemo *editableFocus() const;
    void activate(QWidget *w);
    void settle();
    void dismissModal();
    void printDialog(QDialog *d);
    void setClipboard();
    QString randomText(int maxLength);

    QString keyStep();
    QString editKey(vcl::TMemo *view);
    QString mouseStep();
    QString searchStep();
    void edited(vcl::TMemo *view, const QString &expected);

    const Booklet &m_b;
    // Whether the title is the one with the section menu on page 3.
    bool m_titleA;
    QRandomGenerator m_rng;
    // The answers to modal windows draw on their own, so that how often the
    // timer looks does not change the steps.
    QRandomGenerator m_answers;
    QString m_queue;
    QList<vcl::TMemo *> m_views;
    // The text each view should hold, worked out from the edits and not read from the view, except
    // after an undo.
    QStringList m_shadow;
    // For each view the texts it has held, oldest first, to tell where an undo may go back to.
    QList<QStringList> m_history;
    QTimer m_dismisser;
    // Error boxes already noted, since the timer can find the same box more than once. A QPointer
    // turns null when its box is deleted, so a new box at the same address is not taken for the
    // old one.
    QList<QPointer<QMessageBox>> m_answered;
    // Names the action about to be taken, for a report of a hang.
    std::function<void(QString)> m_announce;
    // To be called before the action: if the action hangs, the watchdog names the last one
    // announced.
    QString said(const QString &what)
    {
        m_announce(what);
        return what;
    }
};

// Where a real key press would go: the widget with the focus, else the active window, else the
// booklet itself, so there is a target in each case.
QWidget *Soak::keyTarget() const
{
    if (QWidget *f = QApplication::focusWidget())
        return f;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    return m_b.dlg();
}

// Null when the focus is on something other than a view, or on a view that cannot be edited.
vcl::TMemo *Soak::editableFocus() const
{
    auto *view = qobject_cast<vcl::TMemo *>(QApplication::focusWidget());
    return view && !view->isReadOnly() ? view : nullptr;
}

void Soak::activate(QWidget *w)
{
    // A press on a window the window manager brings to the front first.
    QWidget *window = w->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 1000);
    }
}

// Lets the consequences of an action finish before its result is checked or the next step begins.
void Soak::settle()
{
    QCoreApplication::processEvents();
    // A button may still be held down, and a modal window may still be up:
    // wait for both to be over.
    QElapsedTimer t;
    t.start();
    // An upper limit, so that a button or window that stays does not hold the loop for good.
    while (t.elapsed() < 20000) {
        bool busy = QApplication::activeModalWidget() != nullptr;
        for (QAbstractButton *button : m_b.dlg()->findChildren<QAbstractButton *>())
            busy = busy || button->isDown();
        if (!busy)
            break;
        // Runs the event loop, so the timer that answers modal windows keeps working during the
        // wait.
        QTest::qWait(5);
    }
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests waiting, so they are carried out here and
    // closed windows are really gone before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One try at the window that is modal now. If it stays up, the timer comes back and tries again
// with a new random answer.
void Soak::dismissModal()
{
    // The window may have closed between the timer's tick and this call.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        // Only error boxes are noted, and before they are answered, since the text is gone with
        // the box.
        if (box->icon() == QMessageBox::Critical && !m_answered.contains(box)) {
            m_answered << box;
            errors << box->text();
        }
        // Return, Escape or a press on one of the box's buttons, equally likely.
        switch (int(m_answers.bounded(3))) {
        case 0:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            if (!box->buttons().isEmpty())
                box->buttons().at(int(m_answers.bounded(int(box->buttons().size()))))->click();
        }
        return;
    }
    if (modal == viewer::AboutBox) {
        // Esc and Tab leave the box up; Enter or OK closes it.
        const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space};
        if (m_answers.bounded(100) < 30) {
            viewer::AboutBox->OKButton->click();
        } else {
            QWidget *f = QApplication::focusWidget();
            // The key goes to the focused widget only if that lies inside the box; otherwise the
            // box itself gets it.
            QTest::keyClick(f && modal->isAncestorOf(f) ? f : modal, keys[m_answers.bounded(4)]);
        }
        return;
    }
    // Anything else modal: the window's own Escape or, failing that, close.
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

void Soak::printDialog(QDialog *d)
{
    // Mostly cancelled; now and then printed on the test queue.
    if (!m_queue.isEmpty() && m_answers.bounded(100) < 20 && cupstest::choosePrinter(d, m_queue)) {
        ++printed;
        d->accept();
    } else {
        d->reject();
    }
}

// Between 1 and maxLength characters, so never empty, and without line breaks. The space is in the
// alphabet twice and so comes up twice as often as a letter.
QString Soak::randomText(int maxLength)
{
    static const QString chars =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789.,-()'");
    QString s;
    const int n = 1 + pick(maxLength);
    for (int i = 0; i < n; ++i)
        s += chars[pick(int(chars.size()))];
    return s;
}

// Called before keys that use the clipboard, so that its content comes from the seed and not from
// an earlier copy. It is empty in 40 of 100 cases; otherwise it holds one line or, in 30 of 100,
// two.
void Soak::setClipboard()
{
    if (chance(40)) {
        QApplication::clipboard()->clear();
    } else {
        QString text = randomText(30);
        if (chance(30))
            text += QLatin1Char('\n') + randomText(20);
        QApplication::clipboard()->setText(text);
    }
}

// Records what the text of a view must be after an edit. The view itself is not read, so broken()
// can find a difference. Views that are read-only or unknown are skipped.
void Soak::edited(vcl::TMemo *view, const QString &expected)
{
    const int i = int(m_views.indexOf(view));
    if (i < 0 || view->isReadOnly())
        return;
    if (expected != m_shadow[i])
        ++edits;
    m_shadow[i] = expected;
    QStringList &h = m_history[i];
    // An edit that changes nothing adds no entry, so neighbouring entries differ.
    if (h.last() != expected)
        h << expected;
    // Each entry is a whole text, so the list is kept to 4000 by dropping the oldest.
    if (h.size() > 4000)
        h.removeFirst();
}

// Performs one random edit, announced before it is made, and records the text it must give. Undo
// alone is judged here and returns early, as its result is looked up and not worked out.
QString Soak::editKey(vcl::TMemo *view)
{
    // The edit as the view's text shows it: the selection replaced, or one
    // character (a line break being two) removed beside the caret.
    const int i = int(m_views.indexOf(view));
    const QString before = m_shadow[i];
    // Caret and selection are read before the key is sent, because the key changes them.
    const int s = view->selStart();
    const int l = view->selLength();
    // With no selection this is a plain insertion. In "abcd" with s = 1 and l = 2, "X" gives
    // "aXd".
    auto replaced = [&](const QString &with) { return before.left(s) + with + before.mid(s + l); };
    QString expected = before;
    QString what;
    switch (pick(8)) {
    case 0:
    case 1: {
        const QString typed = randomText(8);
        what = said(QStringLiteral("type \"%1\"").arg(typed));
        QTest::keyClicks(view, typed);
        // Each typed character replaces the selection and then goes on at
        // the caret.
        expected = replaced(typed);
        break;
    }
    case 2:
        what = said(QStringLiteral("Enter"));
        QTest::keyClick(view, Qt::Key_Return);
        expected = replaced(QStringLiteral("\r\n"));
        break;
    case 3:
        what = said(QStringLiteral("Backspace"));
        QTest::keyClick(view, Qt::Key_Backspace);
        // In "ab\r\ncd" with the caret at 4, the two characters before it are a line break, so
        // both go and "abcd" is left. At the start of the text nothing happens.
        if (l > 0)
            expected = replaced({});
        else if (s > 0)
            expected = before.left(s >= 2 && before.mid(s - 2, 2) == QLatin1String("\r\n") ? s - 2 : s - 1) +
                       before.mid(s);
        break;
    case 4:
        what = said(QStringLiteral("Delete"));
        QTest::keyClick(view, Qt::Key_Delete);
        // The same looking forward: with the caret at 2 in "ab\r\ncd", Delete takes both
        // characters of the break. At the end of the text nothing happens.
        if (l > 0)
            expected = replaced({});
        else if (s < before.size())
            expected = before.left(s) + before.mid(before.mid(s, 2) == QLatin1String("\r\n") ? s + 2 : s + 1);
        break;
    case 5: {
        setClipboard();
        // Read back from the clipboard, so the expected text rests on what a paste would get.
        // Pasting from an empty clipboard must leave even a selection alone.
        const QString clip = QApplication::clipboard()->text();
        what = said(QStringLiteral("Ctrl+V with %1")
                        .arg(clip.isEmpty() ? QStringLiteral("an empty clipboard")
                                            : QStringLiteral("\"%1\"").arg(clip)));
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        if (!clip.isEmpty())
            expected = replaced(withCrLf(clip));
        break;
    }
    case 6:
        setClipboard();
        what = said(QStringLiteral("Ctrl+X"));
        QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
        // Without a selection there is nothing to cut, and the text must stay as it was.
        if (l > 0)
            expected = replaced({});
        break;
    default: {
        setClipboard();
        what = said(QStringLiteral("Ctrl+Z"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        ++undos;
        // Undo goes back to a text the view held before, or changes nothing.
        const QString now = view->text();
        QStringList &h = m_history[i];
        // One undo may take back several edits, so the result cannot be worked out beforehand. The
        // latest match is taken, which is the last entry itself when the undo changed nothing.
        const qsizetype at = h.lastIndexOf(now);
        if (at >= 0) {
            // The texts after this one have been undone; without them the history ends with what
            // the view holds now.
            h.resize(at + 1);
            m_shadow[i] = now;
            return what + QStringLiteral(" (undone)");
        }
        // The expected text is left as it was, so broken() reports the difference after this step.
        return what + QStringLiteral(" (to a text the view never held)");
    }
    }
    settle();
    edited(view, expected);
    return what;
}

// Sends a key, or some typed text, to wherever the focus is. Keys that could change an editable
// view go through editKey(), so that the expected text is kept up to date.
QString Soak::keyStep()
{
    if (vcl::TMemo *view = editableFocus(); view && chance(40))
        return QStringLiteral("edit %1: ").arg(view->objectName()) + editKey(view);

    QWidget *target = keyTarget();
    // Widgets without an object name are reported by their class.
    const QString where = target->objectName().isEmpty()
                              ? QString::fromLatin1(target->metaObject()->className())
                              : target->objectName();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char *name;
    };
    static const Key keys[] = {
        {Qt::Key_P, Qt::AltModifier, "Alt+P"},
        {Qt::Key_S, Qt::AltModifier, "Alt+S"},
        {Qt::Key_A, Qt::AltModifier, "Alt+A"},
        {Qt::Key_E, Qt::AltModifier, "Alt+E"},
        {Qt::Key_O, Qt::AltModifier, "Alt+O"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Backtab"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
        {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+End"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Escape, Qt::NoModifier, "Esc"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    };
    vcl::TMemo *view = editableFocus();
    if (chance(25)) {
        // A letter or a few, typed where the focus is: on a button or the
        // tabs a letter may be an accelerator.
        const QString typed = chance(50) ? QString(QChar(u'a' + pick(26))) : randomText(6);
        // Worked out before typing, while the caret and the selection are still the old ones.
        // Outside an editable view there is nothing to expect.
        const QString expected =
            view ? m_shadow[m_views.indexOf(view)].left(view->selStart()) + typed +
                       m_shadow[m_views.indexOf(view)].mid(view->selStart() + view->selLength())
                 : QString();
        const QString what = said(QStringLiteral("type \"%1\" on %2").arg(typed, where));
        QTest::keyClicks(target, typed);
        settle();
        if (view)
            edited(view, expected);
        return what;
    }
    const Key &k = keys[pick(int(std::size(keys)))];
    // Even when the focus is not in an editable view, since Ctrl+V may also go to the find
    // dialog's edit.
    if (k.key == Qt::Key_V || k.key == Qt::Key_X || k.key == Qt::Key_Z || k.key == Qt::Key_C)
        setClipboard();
    // editKey() draws an edit of its own, so the key picked here need not be the one sent; the
    // description names the one that was.
    if (view && (k.key == Qt::Key_Return || k.key == Qt::Key_Enter || k.key == Qt::Key_Backspace ||
                 k.key == Qt::Key_Delete || k.key == Qt::Key_V || k.key == Qt::Key_X || k.key == Qt::Key_Z))
        return QStringLiteral("edit %1: ").arg(view->objectName()) + editKey(view);
    const QString what = said(QStringLiteral("%1 on %2").arg(QLatin1String(k.name), where));
    // Space types a space into an editable view; the other keys here edit
    // nothing.
    QString expected;
    if (view && k.key == Qt::Key_Space) {
        const QString &before = m_shadow[m_views.indexOf(view)];
        expected = before.left(view->selStart()) + QLatin1Char(' ') +
                   before.mid(view->selStart() + view->selLength());
    }
    QTest::keyClick(target, k.key, k.mods);
    settle();
    if (view && k.key == Qt::Key_Space)
        edited(view, expected);
    return what;
}

QString Soak::mouseStep()
{
    vcl::TTabbedNotebook *nb = m_b.notebook();
    // Of six equal choices two press a tab, one a button of the booklet and two the page's text.
    // The remaining one looks for the section menu or an open find dialog first.
    switch (pick(6)) {
    case 0:
    case 1: {
        // The tab already in front may come up too, and pressing it must do no harm to the page's
        // state.
        const int tab = pick(int(nb->pages().size()));
        const QString what = said(QStringLiteral("press tab %1").arg(tab));
        activate(nb);
        if (chance(10))
            QTest::mouseDClick(nb, Qt::LeftButton, {}, nb->tabRect(tab).center());
        else
            QTest::mouseClick(nb, Qt::LeftButton, {}, nb->tabRect(tab).center());
        settle();
        return what;
    }
    case 2: {
        vcl::TBitBtn *buttons[] = {m_b.dlg()->PrintBtn, m_b.dlg()->SearchBtn, m_b.dlg()->AboutBtn,
                                   m_b.dlg()->ExitBtn};
        vcl::TBitBtn *button = buttons[pick(4)];
        const QString what = said(QStringLiteral("press %1").arg(button->objectName()));
        activate(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return what;
    }
    case 3: {
        if (m_titleA && nb->pageIndex() == 3) {
            auto *list = m_b.get<vcl::TListBox>("ListBox1");
            auto *back = m_b.get<QAbstractButton>("Button1");
            if (back->isVisible() && chance(40)) {
                const QString what = said(QStringLiteral("press Button1"));
                activate(back);
                QTest::mouseClick(back, Qt::LeftButton);
                settle();
                return what;
            }
            // Under an open section text the list still counts as visible, but no part of it can
            // be seen; a press there would really land on the text.
            if (list->isVisible() && !list->visibleRegion().isEmpty()) {
                const int item = pick(list->count());
                const QString what = said(QStringLiteral("press list item %1").arg(item));
                activate(list);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(item)).center());
                settle();
                return what;
            }
        }
        vcl::TFindDialog *fd = m_b.dlg()->FindDialog1;
        if (findDialogOpen(fd)) {
            QPushButton *button = chance(60) ? findNextButton(fd) : findCancelButton(fd);
            const QString what = said(QStringLiteral("press %1 in the find dialog").arg(button->text()));
            activate(button);
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            return what;
        }
        // With neither the menu nor a find dialog to press, the step becomes a press in the page's
        // text.
        [[fallthrough]];
    }
    default: {
        vcl::TMemo *view = m_b.dlg()->pageView(nb->pageIndex());
        // On the menu page the text view is hidden, so there is nothing to press.
        if (!view || !view->isVisible())
            return QStringLiteral("press nothing");
        QWidget *port = view->viewport();
        const QPoint at(pick(port->width()), pick(port->height()));
        const QString what =
            said(QStringLiteral("press %1 at (%2, %3)").arg(view->objectName()).arg(at.x()).arg(at.y()));
        activate(port);
        // A press with Shift extends the selection, which gives later edits something to replace.
        const Qt::KeyboardModifiers mods = chance(20) ? Qt::ShiftModifier : Qt::NoModifier;
        if (chance(15))
            QTest::mouseDClick(port, Qt::LeftButton, mods, at);
        else
            QTest::mouseClick(port, Qt::LeftButton, mods, at);
        settle();
        return what;
    }
    }
}

// Opens the find dialog if need be, fills in a text and starts the search. A Text Not Found box or
// an error box that follows is answered by the timer while settle() or the press itself runs.
QString Soak::searchStep()
{
    vcl::TFindDialog *fd = m_b.dlg()->FindDialog1;
    if (!findDialogOpen(fd)) {
        // Only opening the dialog needs the button. A dialog left open is used on the menu page as
        // well, which can lead to the focus error that broken() accepts.
        if (!m_b.dlg()->SearchBtn->isEnabled())
            return QStringLiteral("search: Search is off");
        said(QStringLiteral("search: press SearchBtn"));
        activate(m_b.dlg()->SearchBtn);
        QTest::mouseClick(m_b.dlg()->SearchBtn, Qt::LeftButton);
        settle();
        if (!findDialogOpen(fd))
            return QStringLiteral("search: the find dialog did not open");
    }
    // Mostly a piece of the page, so that searches find something.
    QString pattern;
    const vcl::TMemo *view = m_b.dlg()->pageView(m_b.notebook()->pageIndex());
    const QString text = view ? view->text() : QString();
    if (!text.isEmpty() && chance(70)) {
        const int at = pick(int(text.size()));
        // Up to 12 characters, cut before the first CR. A piece that begins at a CR is empty and
        // replaced by random text below; one that begins at an LF keeps it.
        pattern = text.mid(at, 1 + pick(12)).split(QLatin1Char('\r')).first();
    }
    if (pattern.isEmpty())
        pattern = randomText(6);
    const QString what = said(QStringLiteral("search \"%1\"").arg(pattern));
    activate(findEdit(fd));
    findEdit(fd)->setFocus();
    // What is entered next replaces the text of the last search.
    findEdit(fd)->selectAll();
    // Typed keys stand for printable ASCII only, from 0x20 to 0x7e. A pattern such as "\nc" has to
    // be inserted instead.
    bool typeable = true;
    for (QChar c : std::as_const(pattern))
        typeable = typeable && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (typeable)
        QTest::keyClicks(findEdit(fd), pattern);
    else
        findEdit(fd)->insert(pattern); // as a paste would
    if (chance(50))
        QTest::keyClick(findEdit(fd), Qt::Key_Return);
    else
        QTest::mouseClick(findNextButton(fd), Qt::LeftButton);
    settle();
    return what;
}

QString Soak::step()
{
    // Out of 100: 50 key steps, 35 mouse steps, 10 searches and 5 changes of the clipboard.
    const int kind = pick(100);
    QString what;
    if (kind < 50)
        what = keyStep();
    else if (kind < 85)
        what = mouseStep();
    else if (kind < 95)
        what = searchStep();
    else {
        setClipboard();
        what = said(QStringLiteral("clipboard: %1").arg(QApplication::clipboard()->text()));
    }
    if (vcl::TestPeer::modalResult(*m_b.dlg()) != vcl::mrNone) {
        // Exit: the program would end here; the soak goes on in the same window.
        ++exits;
        // Cleared, so that the next exit is noticed and counted as a new one.
        m_b.dlg()->setModalResult(vcl::mrNone);
        what += QStringLiteral(" (exit)");
    }
    return what;
}

// Looks at the error boxes first, then the focus, the Print and Search buttons and finally each
// view's text, and describes the first thing that does not hold. Call it once after each step: it
// also sorts and empties the list of errors.
QString Soak::broken()
{
    // The two errors a reader can cause: a search that matches in title A's
    // hidden section text, and Print while a job is printing. The printer
    // object's reports of what the printing system did ("Printer ...") are
    // true answers of a busy shared scheduler, kept for the summary.
    for (const QString &error : std::as_const(errors)) {
        if (error.startsWith(QLatin1String("Printer ")))
            printingErrors << error;
        else if (error != QLatin1String("Cannot focus a disabled or invisible window.") &&
                 error != QLatin1String("Printing in progress."))
            return QStringLiteral("an error box says \"%1\"").arg(error);
    }
    errors.clear();
    // The application's focus, and the one the booklet's window keeps for itself while another
    // window is active. Either may be null, which is fine.
    for (QWidget *focus : {QApplication::focusWidget(), m_b.dlg()->focusWidget()}) {
        if (focus && (!focus->isVisible() || !focus->isEnabled()))
            return QStringLiteral("the focus is on %1, %2")
                .arg(focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                                   : focus->objectName(),
                     focus->isVisible() ? QStringLiteral("which is disabled")
                                        : QStringLiteral("which is hidden"));
    }
    // Both buttons are on everywhere but on title A's menu page, and there too once a section's
    // text is shown.
    const bool printAndSearch = !(m_titleA && m_b.notebook()->pageIndex() == 3 && m_b.memo(4)->isHidden());
    if (m_b.dlg()->PrintBtn->isEnabled() != printAndSearch ||
        m_b.dlg()->SearchBtn->isEnabled() != printAndSearch)
        return QStringLiteral("Print is %1 and Search %2 on page %3")
            .arg(m_b.dlg()->PrintBtn->isEnabled() ? "on" : "off",
                 m_b.dlg()->SearchBtn->isEnabled() ? "on" : "off")
            .arg(m_b.notebook()->pageIndex());
    for (int i = 0; i < m_views.size(); ++i) {
        const QString now = m_views[i]->text();
        if (now != m_shadow[i]) {
            qsizetype at = 0;
            // Stops at the first difference or at the end of the shorter text: for "abXd" against
            // "abcd" the position is 2. The report then shows 40 characters of each from there on.
            while (at < now.size() && at < m_shadow[i].size() && now[at] == m_shadow[i][at])
                ++at;
            return QStringLiteral(
                       "%1's text differs from what the edits made of it, from position %2: \"%3\" "
                       "where \"%4\" was expected")
                .arg(m_views[i]->objectName())
                .arg(at)
                .arg(now.mid(at, 40), m_shadow[i].mid(at, 40));
        }
    }
    return {};
}

} // namespace

class TestSoak : public BookletSuite {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void soak_data();
    void soak();

private:
    // Empty when no test queue could be set up; then nothing is printed.
    QString m_queue;
};

void TestSoak::initTestCase()
{
    if (cupstest::available()) {
        m_queue = cupstest::uniqueQueueName(QStringLiteral("soak"));
        // An empty answer means that the queue was not added. Its name is dropped, so that nothing
        // prints to it or tries to remove it later.
        if (cupstest::addQueue(m_queue).isEmpty())
            m_queue.clear();
    }
    if (m_queue.isEmpty())
        qInfo("no CUPS test environment: every print dialog is cancelled");
}

void TestSoak::cleanupTestCase()
{
    if (!m_queue.isEmpty())
        cupstest::removeQueue(m_queue);
}

void TestSoak::soak_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("orvane") << QStringLiteral("orvane");
    QTest::newRow("kestrin") << QStringLiteral("kestrin");
}

void TestSoak::soak()
{
    QFETCH(QString, program);
    // Both numbers can be set from outside, so a failure can be run again with the seed and step
    // count it names.
    const int steps = envNumber("BOOKLETS_SOAK_STEPS", 2000);
    const quint32 seed = quint32(envNumber("BOOKLETS_SOAK_SEED", 20261231));
    Booklet b(titleNamed(program));
    QVERIFY(b.open());
    // Declared before the soak, as are i and where, because the soak's callback refers to all
    // three; they must still exist while the soak is being destroyed.
    Watchdog watchdog;
    // Declared outside the loop because the callback reads its current value with each
    // announcement.
    int i = 0;
    QString where;
    Soak soak(b, program == QLatin1String("orvane"), seed, m_queue,
              [&](const QString &what) { watchdog.stepping(i, where + QStringLiteral(": ") + what); });
    QStringList recent;
    for (i = 1; i <= steps; ++i) {
        where = QStringLiteral("%1, seed %2, step %3").arg(program).arg(seed).arg(i);
        // Starts the watchdog's time for this step; the announcements made during it carry the
        // same number and do not extend it.
        watchdog.stepping(i, where);
        recent << soak.step();
        // The last 12 steps are enough to show what led to a failure without keeping the whole
        // run.
        if (recent.size() > 12)
            recent.removeFirst();
        // A sign of life for long runs; the default of 2000 steps does not reach it.
        if (i % 10000 == 0)
            qInfo("%s, seed %u: %d steps", qPrintable(program), seed, i);
        // Checked after every single step, so a failure is reported at the step that caused it or
        // first showed it.
        const QString fault = soak.broken();
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1: %2\nthe last steps:\n  %3")
                                 .arg(where, fault, recent.join(QStringLiteral("\n  ")))));
    }
    qInfo("%s: %d steps, seed %u: %d edits, %d undos, %d printed, %d exits", qPrintable(program), steps, seed,
          soak.edits, soak.undos, soak.printed, soak.exits);
    // Reported but not counted as failures, since they tell of the printing system and not of the
    // booklet.
    for (const QString &error : std::as_const(soak.printingErrors))
        qInfo("the printing system failed a job: %s", qPrintable(error));
    // Whatever printed must have finished before the next title starts.
    QTRY_VERIFY_WITH_TIMEOUT(!vcl::Printer().printing(), 30000);
}

BOOKLET_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
