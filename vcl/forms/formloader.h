#pragma once

#include <QString>

class QIODevice;
class QWidget;
class QXmlStreamReader;

namespace vcl {

class TForm;

// Reads a form description (Qt Designer's .ui format) into an existing form:
// the description's root is the form itself, every other element one of our
// T… controls. A control's properties become dynamic properties of the same
// name, read later by its PropertyReader; "geometry" places a control, and
// gives the form its size.
class FormLoader {
public:
    explicit FormLoader(TForm *form);

    // The form, or nullptr when the description cannot be read; errorString()
    // then says why.
    QWidget *load(QIODevice *device);
    QString errorString() const { return m_error; }

private:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name);
    bool readWidget(QXmlStreamReader &xml, QWidget *parent);
    bool readProperty(QXmlStreamReader &xml, QWidget *widget);

    TForm *m_form;
    bool m_rootCreated = false;
    QString m_error;
};

} // namespace vcl
