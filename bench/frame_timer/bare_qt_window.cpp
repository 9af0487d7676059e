// Qt's floor for a Qt Widgets program on X: a window of the program's size with one line
// edit where the program has its search box, shown, and nothing else. frame_timer starts
// it as it starts the program, in turn, and types the program's keys into it, so that both
// meet the same load: what the program takes beyond this, at start-up and for a key, is
// its own.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(756, 483);
    QLineEdit search(&window);
    search.setGeometry(144, 16, 169, 21);
    window.show();
    return QApplication::exec();
}
