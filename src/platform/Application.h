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

    // Gives the memory that start-up used and freed back to the system, a few seconds after the
    // event loop has started: the allocator keeps freed memory for reuse, and a program that idles
    // all day would otherwise hold on to it.
    static void ReturnStartupMemoryLater();
};

} // namespace qv
