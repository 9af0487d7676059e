// The program's entry: the window is the start-up object. It opens the dictionary
// beside the program, or tells why it cannot and ends with a non-zero status.
#include "store/dictionary_path.h"
#include "window/application_setup.h"
#include "window/frm_ara.h"
#include "window/open_failure.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    kelamor::setUpApplication();

    kelamor::frmAra window(Module1::DictionaryPath());
    if (const auto failure = window.Form_Load()) {
        kelamor::reportOpenFailure(*failure, window.dictionaryPath());
        return 1;
    }
    window.show();
    return QApplication::exec();
}
