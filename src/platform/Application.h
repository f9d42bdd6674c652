// The application object. An error that escapes any event handler is shown to the user in a
// message box, and the program runs on.
#pragma once

#include <QApplication>

namespace qv {

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error the way the general handler does.
    static void ShowError(const QString& text);
};

} // namespace qv
