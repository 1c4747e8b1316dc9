// The program's entry: one fixed-size window, run until it is closed.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavrel: "));
    window.setFixedSize(706, 704);
    window.show();
    return QApplication::exec();
}
