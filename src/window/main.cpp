// The program's entry: the command line is read before any display is opened, then the
// window opens the dictionary asked for, else the one chosen last, else the first found
// (beside the program, then in the data folders). When it fails to open, or none is
// found, the program tells why and ends with a non-zero status before the window shows.
#include "store/dictionary_catalog.h"
#include "store/dictionary_path.h"
#include "window/application_setup.h"
#include "window/command_line.h"
#include "window/desktop_service.h"
#include "window/frm_ara.h"
#include "window/last_dictionary.h"
#include "window/open_failure.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <variant>

namespace {

constexpr int kExitUsage = 2;

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// The dictionary to try first: the one named, else the one chosen last if it is still
// found, else the first. None when a name was given that names no dictionary.
std::optional<std::size_t> firstChoice(std::vector<kelamor::FoundDictionary>& found,
                                       const QString& named) {
    if (!named.isEmpty()) {
        return kelamor::dictionaryNamed(found, named);
    }
    if (const auto last = kelamor::readLastDictionary()) {
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (found[i].path == *last) {
                return i;
            }
        }
    }
    return 0;
}

kelamor::DesktopRequest requestOf(const kelamor::ViewerOptions& options) {
    using Kind = kelamor::DesktopRequest::Kind;
    switch (options.source) {
        case kelamor::ViewerOptions::Source::Selection:
            return {Kind::LookUpSelection, {}};
        case kelamor::ViewerOptions::Source::Clipboard:
            return {Kind::LookUpClipboard, {}};
        case kelamor::ViewerOptions::Source::Word:
            break;
    }
    return options.word.isEmpty() ? kelamor::DesktopRequest{}
                                  : kelamor::DesktopRequest{Kind::LookUp, options.word};
}

}  // namespace

int main(int argc, char* argv[]) {
    // 1. The arguments, without a display: --help and --version answer on the terminal.
    const auto parsed = kelamor::parseViewerArguments(argumentsOf(argc, argv));
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "kelamor: %s\nTry 'kelamor --help' for more information.\n",
                     qPrintable(*problem));
        return kExitUsage;
    }
    if (std::get<kelamor::ViewerOptions>(parsed).help) {
        std::fputs(qPrintable(kelamor::viewerUsage()), stdout);
        return 0;
    }
    if (std::get<kelamor::ViewerOptions>(parsed).version) {
        std::printf("kelamor %s\n", KELAMOR_VERSION);
        return 0;
    }

    QApplication application(argc, argv);
    const kelamor::QtTranslations translations = kelamor::setUpApplication();
    // 2. Read again without the options QApplication took for itself.
    const auto options = std::get<kelamor::ViewerOptions>(
        kelamor::parseViewerArguments(QCoreApplication::arguments().mid(1)));

    // 3. One window for the desktop: while one runs, it takes the request and this
    // program ends. One that does not answer (closing, hung) is left alone.
    const kelamor::DesktopRequest request = requestOf(options);
    kelamor::DesktopService desktop;
    if (desktop.claim() == kelamor::DesktopService::Claim::Taken && desktop.handOver(request)) {
        return 0;
    }

    // 4. The dictionaries, and the one to open.
    std::vector<kelamor::FoundDictionary> found =
        kelamor::describeDictionaries(kelamor::dictionaryFiles());
    if (found.empty() && options.dictionary.isEmpty()) {
        const kelamor::DictionarySearch search =
            kelamor::findDictionary(kelamor::dictionaryPlaces());
        kelamor::reportNoDictionary(search.tried, kelamor::userDictionaryFolder());
        return 1;
    }
    const std::optional<std::size_t> first = firstChoice(found, options.dictionary);
    if (!first) {
        kelamor::reportNoSuchDictionary(options.dictionary, found);
        return 1;
    }

    // 5. The choice opens, or the program says why and ends: a broken file is never
    // passed over for another dictionary.
    kelamor::frmAra window(found[*first].path);
    if (const auto failure = window.Form_Load()) {
        kelamor::reportOpenFailure(*failure, window.dictionaryPath());
        return 1;
    }
    window.setDictionaries(found, *first);
    // 6. The requests of other programs, and none once the window closes.
    QObject::connect(
        &desktop, &kelamor::DesktopService::requested, &window,
        [&window](const kelamor::DesktopRequest& asked) { window.answerRequest(asked); });
    QObject::connect(&application, &QApplication::lastWindowClosed, &desktop,
                     &kelamor::DesktopService::withdraw);
    window.show();
    if (request.kind != kelamor::DesktopRequest::Kind::Show) {
        window.answerRequest(request);
    }
    return QApplication::exec();
}
