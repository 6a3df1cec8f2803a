#pragma once

#include <QUiLoader>

namespace vcl {

class TForm;

// Reads a form description into an existing form: the description's root is
// the form itself, every other element one of our T… controls.
class FormLoader : public QUiLoader {
public:
    explicit FormLoader(TForm *form);

    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override;

private:
    TForm *m_form;
    bool m_rootCreated = false;
};

} // namespace vcl
