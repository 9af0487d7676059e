// The program's entry: the window is the start-up object. It opens the first dictionary
// found (beside the program, then in the data folders), or tells why it cannot and ends
// with a non-zero status before the window shows.
#include "store/dictionary_path.h"
#include "window/application_setup.h"
#include "window/frm_ara.h"
#include "window/open_failure.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const kelamor::QtTranslations translations = kelamor::setUpApplication();

    const kelamor::DictionarySearch search = kelamor::findDictionary(kelamor::dictionaryPlaces());
    if (search.found.isEmpty()) {
        kelamor::reportNoDictionary(search.tried, kelamor::userDictionaryPath());
        return 1;
    }
    kelamor::frmAra window(search.found);
    if (const auto failure = window.Form_Load()) {
        kelamor::reportOpenFailure(*failure, window.dictionaryPath());
        return 1;
    }
    window.show();
    return QApplication::exec();
}
