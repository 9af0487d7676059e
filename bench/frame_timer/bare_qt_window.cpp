// The floor of start-up for a Qt Widgets program on X: a window of the program's size
// with one line edit, shown, and nothing else. frame_timer starts it as it starts the
// program, so that the two start-ups meet the same load: what the program takes beyond
// this is its own.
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
