#pragma once

#include "vcl/fonts.h"

#include <QObject>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace vcl {

class TForm;

using TNotifyEvent = std::function<void(QObject *sender)>;

// Reads one control's settings from the dynamic properties its form
// description gave it.
class PropertyReader {
public:
    explicit PropertyReader(const QObject *object) : m_object(object) {}
    bool has(const char *name) const;
    QString string(const char *name, const QString &fallback = {}) const;
    int integer(const char *name, int fallback = 0) const;
    bool boolean(const char *name, bool fallback = false) const;

private:
    const QObject *m_object;
};

// What every control of a form shares: its place in the tab order, whether it
// is a tab stop, its own font or its parent's, and its click notification.
class TControl {
public:
    explicit TControl(QWidget *self) : m_self(self) {}
    virtual ~TControl() = default;
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;

    QWidget *widget() const { return m_self; }
    TForm *form() const;

    int tabOrder() const { return m_tabOrder; }
    void assignTabOrder(int order) { m_tabOrder = order; }
    bool tabStop() const { return m_tabStop; }
    void setTabStop(bool stop) { m_tabStop = stop; }

    // A font of the control's own; a control without one takes its parent's.
    void setOwnFont(const FontSpec &font);
    bool hasOwnFont() const { return m_hasOwnFont; }
    FontSpec ownFont() const { return m_font; }

    // Whether the control can hold the focus at all (pages and labels cannot).
    virtual bool canTakeFocus() const { return true; }
    // Keys the control handles itself; the form handles the rest.
    virtual bool wantsArrows() const { return false; }
    virtual bool wantsReturn() const { return false; }
    virtual bool wantsChars() const { return false; }
    // Text views and lists get a sunken frame drawn around them by their parent.
    virtual bool framedByParent() const { return false; }

    // Applies the settings of the form description; called once after every
    // control of the form exists.
    virtual void readProperties(const PropertyReader &props);

    TNotifyEvent OnClick;

protected:
    void fireClick();

private:
    QWidget *m_self;
    int m_tabOrder = -1;
    bool m_tabStop = false;
    bool m_hasOwnFont = false;
    FontSpec m_font;
};

TControl *asControl(QWidget *widget);
// The control that holds a widget: internal parts such as a text view's
// viewport belong to their control.
TControl *owningControl(QWidget *widget);

// Whether a control is shown and usable within its form, whether or not the
// form itself is on screen.
bool canFocus(QWidget *widget);

} // namespace vcl
